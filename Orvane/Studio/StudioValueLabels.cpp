/*
 * Turns slider values into text, one form in plain digits and one in the locale's style.
 */
#include "Orvane/Studio/StudioValueLabels.h"

#include <QLocale>

#include <cmath>

namespace orvane::StudioValueLabels {

QString wholeNumber(double value) { return QString::number(std::llround(value)); }

QString oneDecimal(double value) {
    QLocale locale;
    // Without this, 1234.5 could gain a thousands separator.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', 1);
}

} // namespace orvane::StudioValueLabels
