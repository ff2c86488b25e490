#pragma once
#include <QObject>

#include <functional>
#include <memory>

class QSettings;

namespace orvane {

class QuickLookSource;
class RiverModel;
class RiverView;
class RiverWindow;

// Owns the river window and its model: builds the window at 980 × 680 (at least 600 × 420),
// centred on its screen or where the user left it, and tells the river when it closes. It does
// not show the window. Main thread only.
class RiverWindowController final : public QObject {
    Q_OBJECT

public:
    RiverWindowController(QuickLookSource& quickLook, QSettings& store, bool reduceMotion);
    ~RiverWindowController() override;

    RiverModel& model() const { return *model_; }
    RiverWindow& window() const { return *window_; }
    RiverView& view() const { return *view_; }

    // Brings the window to the front with the keyboard.
    void showAndActivate();

    std::function<void()> onClose = [] {};

    static constexpr int width = 980, height = 680, minimumWidth = 600, minimumHeight = 420;

private:
    std::unique_ptr<RiverModel> model_;
    std::unique_ptr<RiverWindow> window_;
    RiverView* view_;
};

} // namespace orvane
