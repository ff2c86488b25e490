/*
 * Puts a time in minutes into words for the pickers, and selects a stored time there, adding it
 * when missing.
 */
#include "Orvane/Settings/Panes/MinuteChoiceLabel.h"

#include <QComboBox>
#include <QCoreApplication>

namespace orvane {

// Only exactly 60 and 1440 get words of their own: 120 is still given in minutes.
QString minuteChoiceLabel(std::int64_t minutes) {
    //: A settings choice meaning no time limit
    if (minutes <= 0) return QCoreApplication::translate("MinuteChoice", "Never");
    //: Settings choice
    if (minutes == 60) return QCoreApplication::translate("MinuteChoice", "1 hour");
    //: Settings choice
    if (minutes == 1440) return QCoreApplication::translate("MinuteChoice", "1 day");
    //: Settings choice
    return QCoreApplication::translate("MinuteChoice", "%n minute(s)", nullptr, int(minutes));
}

void selectMinuteChoice(QComboBox& picker, std::int64_t minutes) {
    int index = picker.findData(qint64(minutes));
    if (index < 0) {
        // Needs the items in ascending order: with 5, 15 and 60 offered, 30 stops at index 2,
        // before 60, and 90 goes to the end.
        index = 0;
        while (index < picker.count() && picker.itemData(index).toLongLong() < minutes)
            ++index;
        picker.insertItem(index, minuteChoiceLabel(minutes), qint64(minutes));
    }
    picker.setCurrentIndex(index);
}

} // namespace orvane
