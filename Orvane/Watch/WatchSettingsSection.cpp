/*
 * Shows the frame rate for watched regions as a row of segments and keeps it in step with the
 * stored setting both ways: a picked segment is written to the settings, and the settings' change
 * signal moves the picker. Segment indexes stand for positions in `choices`, so titles, lookup and
 * write-back share that one array. The settings are held by reference and must outlive the widget.
 */
#include "Orvane/Watch/WatchSettingsSection.h"

#include "Orvane/Settings/AppSettings.h"
#include "Orvane/Settings/Rows/SettingsRow.h"
#include "Orvane/Settings/Rows/SettingsSection.h"
#include "Orvane/Tools/SegmentedPicker.h"

#include <QVBoxLayout>

#include <iterator>

namespace orvane {

int WatchSettingsSection::segmentFor(std::int64_t framesPerSecond) {
    for (int index = 0; index < int(std::size(choices)); ++index)
        if (choices[index] == framesPerSecond) return index;
    // A rate outside `choices` falls back to the first segment: 5 gives index 2, while 3 gives 0.
    // The stored value itself is left alone.
    return 0;
}

WatchSettingsSection::WatchSettingsSection(AppSettings& settings, QWidget* parent) : QWidget(parent), settings_(settings) {
    QStringList titles;
    for (int choice : choices) titles << QString::number(choice);
    // Wide enough for three short numbers side by side, and no wider.
    picker_ = new SegmentedPicker(titles, 44 * int(std::size(choices)));
    picker_->setObjectName("WatchFramesPerSecond");
    picker_->setAccessibleName(tr("Frames per second"));
    picker_->setCurrent(segmentFor(settings_.watchFramesPerSecond()));
    connect(picker_, &SegmentedPicker::picked, this,
            [this](int index) { settings_.setWatchFramesPerSecond(choices[index]); });
    connect(&settings_, &AppSettings::watchFramesPerSecondChanged, this,
            [this] { picker_->setCurrent(segmentFor(settings_.watchFramesPerSecond())); });
    auto* row = new SettingsRow(tr("Frames per second"),
                                tr("Watch a Screen Region… in the Orvane icon’s menu mirrors part of the screen and tells "
                                   "you when text appears or it changes. In power saver mode it reads one frame every "
                                   "2 seconds."),
                                false, picker_);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new SettingsSection(tr("Watched regions"), {row}, this));
}

} // namespace orvane
