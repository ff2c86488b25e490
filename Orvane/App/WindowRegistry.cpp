/*
 * Brings windows to the front and takes them off the screen around a lock. Settings and onboarding
 * are owned here, while tools and capture windows are only tracked through QPointers that turn
 * null when the window is deleted. presentTool and hideForLock both fill heldForLock_, which
 * bringBackAfterUnlock shows and empties.
 */
#include "Orvane/App/WindowRegistry.h"

#include "Orvane/Basket/BasketPanelController.h"
#include "Orvane/Preview/QuickLookSource.h"
#include "Orvane/Settings/Window/SettingsView.h"
#include "Orvane/VideoTools/VideoHoverPreview.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <utility>

namespace orvane {

WindowRegistry::WindowRegistry(HubLinks hub, QObject* parent)
    : QObject(parent), hub_(std::move(hub)), videoPreview_(std::make_unique<VideoHoverPreview>()),
      quickLook_(std::make_unique<QuickLookSource>()) {}

WindowRegistry::~WindowRegistry() = default;

void WindowRegistry::setBasket(std::unique_ptr<BasketPanelController> basket) { basket_ = std::move(basket); }

void WindowRegistry::showSettings(SettingsPane pane) {
    if (settings_) {
        settings_->showPane(pane);
    } else {
        settings_ = std::make_unique<SettingsView>(
            pane, hub_.settingsPanes);
        settings_->setWindowTitle(SettingsView::tr("Orvane Settings"));
        settings_->resize(860, 620);
        // Centred only when made, so later calls leave the window where the user moved it.
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect frame = settings_->geometry();
            frame.moveCenter(screen->availableGeometry().center());
            settings_->move(frame.topLeft());
        }
    }
    // Clears just the minimized bit, so a maximized window stays maximized.
    settings_->setWindowState(settings_->windowState() & ~Qt::WindowMinimized);
    settings_->show();
    settings_->raise();
    settings_->activateWindow();
}

void WindowRegistry::showOnboarding(const std::function<std::unique_ptr<QWidget>()>& make) {
    if (!onboarding_) {
        onboarding_ = make();
        // Nothing is kept when make returns null, so the next call tries again.
        if (!onboarding_) return;
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect frame = onboarding_->geometry();
            frame.moveCenter(screen->availableGeometry().center());
            onboarding_->move(frame.topLeft());
        }
    }
    onboarding_->show();
    onboarding_->raise();
    onboarding_->activateWindow();
}

void WindowRegistry::presentTool(QWidget* window) {
    tools_.emplace_back(window);
    QPointer<WindowRegistry> self(this);
    QPointer<QWidget> watched(window);
    // Closing (or going) takes exactly that window out; the others keep their order.
    auto forget = [self, watched] {
        if (self) std::erase_if(self->tools_, [&](const QPointer<QWidget>& tool) { return !tool || tool == watched; });
    };
    // Closing now deletes the window, which emits destroyed and runs forget. Qt has cleared the
    // QPointers by then, so the entry is found as a null one.
    window->setAttribute(Qt::WA_DeleteOnClose);
    connect(window, &QObject::destroyed, this, forget);
    // Asked for before the lock came (an image still being read), it shows only to the owner.
    if (hub_.isLocked && hub_.isLocked()) {
        // The window was never shown, so hideForLock would skip it; this entry is what brings it
        // up after the unlock.
        heldForLock_.emplace_back(window);
        return;
    }
    window->show();
    window->raise();
    window->activateWindow();
}

void WindowRegistry::addCaptureWindow(QWidget* window, AfterUnlock after) {
    // Adding a window again replaces its entry, so the latest AfterUnlock counts. Entries of
    // deleted windows are swept out here as well.
    std::erase_if(captureWindows_, [&](const auto& known) { return !known.first || known.first == window; });
    captureWindows_.emplace_back(window, after);
}

void WindowRegistry::hideForLock() {
    const auto hold = [this](const QPointer<QWidget>& window) {
        if (std::ranges::none_of(heldForLock_, [&](const QPointer<QWidget>& held) { return held == window; }))
            heldForLock_.push_back(window);
    };
    for (const auto& [window, after] : captureWindows_) {
        // A window already off the screen is not held, so the unlock does not open what the user
        // had closed.
        if (!window || !window->isVisible()) continue;
        window->hide();
        if (after == AfterUnlock::comesBack) hold(window);
    }
    for (const QPointer<QWidget>& tool : tools_) {
        if (!tool || !tool->isVisible()) continue;
        tool->hide();
        hold(tool);
    }
}

void WindowRegistry::bringBackAfterUnlock() {
    // The list is emptied before the loop, so a show that leads back into this class cannot change
    // what is being walked.
    for (const QPointer<QWidget>& tool : std::exchange(heldForLock_, {})) {
        if (!tool) continue;
        tool->show();
        tool->raise();
    }
}

} // namespace orvane
