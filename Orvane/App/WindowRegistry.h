#pragma once
#include "Orvane/Settings/SettingsPane.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace orvane {

class BasketPanelController;
class QuickLookSource;
class SettingsView;
class VideoHoverPreview;

// The hub's keeper of the application's long-lived windows. It lives as long as the hub; a window
// it made is kept when closed, so the next request shows the same window as the user left it.
// Main thread only.
class WindowRegistry : public QObject {
    Q_OBJECT

public:
    // What the windows take from the hub, when there is one: the settings window's panes, and
    // whether the lock holds a window back until the owner is there.
    struct HubLinks {
        std::function<QWidget*(SettingsPane)> settingsPanes;
        std::function<bool()> isLocked;
    };
    WindowRegistry() : WindowRegistry(HubLinks{}) {}
    explicit WindowRegistry(HubLinks hub, QObject* parent = nullptr);
    ~WindowRegistry() override;

    // Shows the settings window at that pane and brings it to the front: made on first use, else
    // switched to the pane (its search left as it is).
    void showSettings(SettingsPane pane);
    // None until settings were first shown.
    SettingsView* settings() const { return settings_.get(); }

    // Brings the onboarding window to the front, made by `make` on first use and kept after that.
    void showOnboarding(const std::function<std::unique_ptr<QWidget>()>& make);
    // None until the onboarding was first shown.
    QWidget* onboarding() const { return onboarding_.get(); }

    // Keeps a tool window until it closes and brings it to the front; two windows of one kind stay
    // independent. While the application is locked it waits off the screen for the owner's unlock.
    void presentTool(QWidget* window);
    const std::vector<QPointer<QWidget>>& tools() const { return tools_; }

    // What becomes of a window the lock took off the screen once the owner unlocks: the basket and
    // the river wait to be opened again; what holds the person's work (the tools, the floating notes
    // and the text editor) comes back as it was.
    enum class AfterUnlock { staysHidden, comesBack };
    // Every window that shows a capture or its text is known here (the tools through presentTool,
    // coming back), so the lock takes each one off the screen.
    void addCaptureWindow(QWidget* window, AfterUnlock after);
    void hideForLock();
    void bringBackAfterUnlock();

    // The basket panel's controller: none until the basket is first opened, then the same one for
    // the rest of the run.
    BasketPanelController* basket() const { return basket_.get(); }
    void setBasket(std::unique_ptr<BasketPanelController> basket);

    // The files the preview panel pages through while a window of ours controls it.
    QuickLookSource& quickLook() const { return *quickLook_; }

    // The one preview of a recording under the pointer, idle from the start.
    VideoHoverPreview& videoPreview() const { return *videoPreview_; }

private:
    HubLinks hub_;
    std::unique_ptr<SettingsView> settings_;
    std::unique_ptr<QWidget> onboarding_;
    std::vector<QPointer<QWidget>> tools_;
    std::vector<std::pair<QPointer<QWidget>, AfterUnlock>> captureWindows_;
    std::vector<QPointer<QWidget>> heldForLock_;
    std::unique_ptr<VideoHoverPreview> videoPreview_;
    std::unique_ptr<BasketPanelController> basket_;
    std::unique_ptr<QuickLookSource> quickLook_;
};

} // namespace orvane
