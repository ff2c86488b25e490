#pragma once
#include "Orvane/App/StatusMenuHub.h"

#include <QPointer>

#include <functional>
#include <set>
#include <string>

namespace orvane {

class AppController;
class AppEnvironment;
class FirstRunOffers;

// The status menu's view of the running hub: the AppController over the application's
// environment, with the open-at-login switch of the first-run offers. Every entry is the hub's
// own operation, the privacy ones included, so the menu meets the lock exactly as every other
// road does. What this build cannot do (scrolling capture) says so in an
// alert instead of pretending.
class HubStatusMenu final : public StatusMenuHub {
public:
    HubStatusMenu(AppController& hub, AppSettings& settings, AppEnvironment& environment, FirstRunOffers& offers);

    AppSettings& settings() const override { return settings_; }

    int lanternCount() const override;
    bool isStripShown() const override;
    bool isSearching() const override;
    bool canPutBack() const override;
    void toggleStrip() override;
    void beginSearch(std::optional<StripMode> mode) override;
    void endSearch() override;
    void putBack() override;
    void removeAll() override;
    void showBasket(const std::string& searchText) override;
    QAction* snoozedMenuItem(QObject* parent) override;
    void revealFromMenuBar(QPoint point) override;

    void applyRevealSettings() override;
    void reloadLanterns() override;
    void applyAppearance() override;
    std::vector<Strip> allStrips() const override;
    StripID currentStrip() const override;
    void switchStrip(const StripID& strip) override;
    void promptNewStrip() override;
    void showSettings(SettingsPane pane) override;
    void registerHotKeys() override;
    void setHoverZoomEnabled(bool enabled) override;

    void setInboxEnabled(bool on) override;
    std::filesystem::path capturesFolder() const override;
    std::filesystem::path screenshotFolder() const override;
    void openFolder(const std::filesystem::path& folder) override;
    void chooseFolderToWatch() override;
    void unwatchFolder(const std::string& path) override;
    void startScrollingCapture() override;
    QList<QAction*> featureStatusItems(QObject* parent) override;

    void toggleHangCopiedImages() override;
    bool offersClipboardMode() const override;
    StripMode stripMode() const override;
    void setStripMode(StripMode mode) override;
    void updateClipboardWatcher() override;
    void configureStripOverlay() override;

    void toggleVeil() override;
    bool isLocked() const override;
    bool isLockEnabled() const override;
    void authenticate() override;
    void lockNow() override;
    bool hasPendingWipe() const override;
    void wipe() override;

    bool isOpenAtLogin() const override;
    void setOpenAtLogin() override;
    void checkForUpdates() override;
    void reportProblem() override;
    void quit() override;

private:

    QPointer<AppController> hub_;
    AppSettings& settings_;
    AppEnvironment& environment_;
    FirstRunOffers& offers_;
};

} // namespace orvane
