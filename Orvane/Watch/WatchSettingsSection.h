#pragma once
#include <QWidget>

#include <cstdint>

namespace orvane {

class AppSettings;
class SegmentedPicker;

// "Watched regions" in the Tools pane: how many frames a second a watched region is looked at.
// The running regions follow the setting's change signal, so they are retimed however it changes.
class WatchSettingsSection : public QWidget {
    Q_OBJECT

public:
    // The rates offered; a stored rate that is none of them shows as the first.
    static constexpr int choices[] = {1, 2, 5};

    explicit WatchSettingsSection(AppSettings& settings, QWidget* parent = nullptr);

    SegmentedPicker* picker() const { return picker_; }
    // The segment that shows the stored rate.
    static int segmentFor(std::int64_t framesPerSecond);

private:
    AppSettings& settings_;
    SegmentedPicker* picker_ = nullptr;
};

} // namespace orvane
