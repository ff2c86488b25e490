#pragma once
#include <QWidget>

class QPushButton;
class QTimer;

namespace orvane {

class CaptureControls;
class SettingsRow;

// "Capture tools", shared with the status menu: scrolling capture, and watching screen regions
// with how many are watched (at most three). Redrawn every second while its window is shown, so it
// follows a watch that ends elsewhere.
class CaptureToolsSection : public QWidget {
    Q_OBJECT

public:
    explicit CaptureToolsSection(CaptureControls& controller, QWidget* parent = nullptr);

    void refresh();

    QPushButton* scrollingButton() const { return scrolling_; }
    SettingsRow* watchRow() const { return watchRow_; }
    QPushButton* watchButton() const { return watch_; }
    QPushButton* stopAllButton() const { return stopAll_; }

private:
    CaptureControls& controller_;
    QTimer* timeline_;
    QPushButton* scrolling_;
    SettingsRow* watchRow_;
    QPushButton* watch_;
    QPushButton* stopAll_;
};

} // namespace orvane
