/*
 * Carries the status menu's questions and commands to the parts of the application that answer
 * them, mostly the hub and the features it owns. The hub is tested before it is called: without
 * one, questions get a neutral answer such as zero, false or the main strip, and commands do
 * nothing. Putting an image back and switching strips go to the environment's store, where
 * failures are caught so that no exception reaches the menu. Login, updates, problem reports and
 * quitting are handed to their own helpers.
 */
#include "Orvane/Hub/HubStatusMenu.h"

#include "Orvane/App/AppEnvironment.h"
#include "Orvane/App/FirstRunOffers.h"
#include "Orvane/App/Relaunch.h"
#include "Orvane/App/Updater.h"
#include "Orvane/Clipboard/ClipboardFeature.h"
#include "Orvane/Hub/AppController.h"
#include "Orvane/Hub/SettingsHub.h"
#include "Orvane/Privacy/PrivacyLock.h"
#include "Orvane/Strip/HoverZoom.h"
#include "Orvane/Settings/AppSettings.h"
#include "Orvane/Settings/ProblemReport.h"
#include "Orvane/Snooze/SnoozeFeature.h"
#include "OrvaneCore/LanternStore.h"

#include <QMetaObject>
#include "OrvaneSystem/Inbox/FileScreenshotPreferences.h"
#include "OrvaneSystem/Inbox/ScreenshotLocation.h"
#include "OrvaneSystem/Log/AppLog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

#include <exception>

namespace orvane {

// The settings, the environment and the offers are kept as references, so they must outlive this
// object. Only the hub may go first.
HubStatusMenu::HubStatusMenu(AppController& hub, AppSettings& settings, AppEnvironment& environment,
                             FirstRunOffers& offers)
    : hub_(&hub), settings_(settings), environment_(environment), offers_(offers) {}

int HubStatusMenu::lanternCount() const { return hub_ ? static_cast<int>(hub_->lanterns().size()) : 0; }
bool HubStatusMenu::isStripShown() const { return hub_ && hub_->isStripShown(); }
bool HubStatusMenu::isSearching() const { return hub_ && hub_->stripOverlay().isSearching(); }
bool HubStatusMenu::canPutBack() const { return hub_ && hub_->canPutBack(); }

void HubStatusMenu::toggleStrip() {
    if (hub_) hub_->toggleStrip();
}
void HubStatusMenu::beginSearch(std::optional<StripMode> mode) {
    if (hub_) hub_->beginSearch(mode);
}
void HubStatusMenu::endSearch() {
    if (hub_) hub_->endSearch();
}

void HubStatusMenu::putBack() {
    if (!hub_) return;
    try {
        // The strip's capacity goes along with the request. An empty result means there was
        // nothing to put back and earns a beep, whereas an exception means the attempt failed and
        // is told in an alert.
        if (environment_.store().putBack(hub_->stripCapacity()).empty()) QApplication::beep();
    } catch (const std::exception&) {
        hub_->showAlert(QCoreApplication::translate("HubStatusMenu", "The image could not be put back.").toStdString());
    }
}

void HubStatusMenu::removeAll() {
    if (hub_) hub_->removeAllFromStrip();
}

void HubStatusMenu::showBasket(const std::string& searchText) {
    if (hub_) hub_->showBasket(searchText);
}

void HubStatusMenu::reloadLanterns() {
    // The hub re-lays its lanterns for the new capacity as it applies its appearance.
    applyAppearance();
}
void HubStatusMenu::applyAppearance() {
    if (hub_) hub_->applyAppearance();
}

// The main strip comes first and is always there, even without a hub. It is made afresh with only
// its id set, and the hub's own entry for it is skipped so that it is not listed twice: main, A
// and B in the hub give main, A, B.
std::vector<Strip> HubStatusMenu::allStrips() const {
    Strip main;
    main.id = StripID::main();
    std::vector<Strip> strips{main};
    if (hub_)
        for (const Strip& strip : hub_->strips())
            if (strip.id != StripID::main()) strips.push_back(strip);
    return strips;
}

// Falls back to the main strip, which allStrips() lists in any case, so the menu can mark a
// current strip even without a hub.
StripID HubStatusMenu::currentStrip() const { return hub_ ? hub_->currentStrip() : StripID::main(); }

// Goes straight to the store, so unlike most commands here it does not need the hub.
void HubStatusMenu::switchStrip(const StripID& strip) {
    try {
        environment_.store().switchStrip(strip);
    } catch (const std::exception&) {
        // The strip shown stays as it was.
    }
}

// The hub is tested twice, now and again when the queued call runs, since it may be destroyed in
// between.
void HubStatusMenu::promptNewStrip() {
    // Asked after the menu's event is answered: a panel's click arrives as a D-Bus call, and the
    // prompt's own loop run inside it left every other call on the bus unanswered while it was open.
    if (hub_) QMetaObject::invokeMethod(hub_.data(), [hub = hub_] { if (hub) hub->promptNewStrip(); }, Qt::QueuedConnection);
}

void HubStatusMenu::revealFromMenuBar(QPoint point) {
    if (hub_) hub_->revealFromMenuBar(point);
}
void HubStatusMenu::applyRevealSettings() {
    if (hub_) hub_->applyRevealSettings();
}
void HubStatusMenu::registerHotKeys() {
    if (hub_) hub_->registerHotKeys();
}
void HubStatusMenu::setHoverZoomEnabled(bool enabled) {
    if (hub_) hub_->hoverZoom().setEnabled(enabled);
}

void HubStatusMenu::showSettings(SettingsPane pane) {
    if (hub_) hub_->showSettings(pane);
}

void HubStatusMenu::setInboxEnabled(bool on) {
    if (hub_) hub_->setInboxEnabled(on);
}

std::filesystem::path HubStatusMenu::capturesFolder() const { return environment_.capturesFolder(); }

// Made anew at each call and read without the hub, so nothing has to be kept up to date between
// two openings of the menu.
std::filesystem::path HubStatusMenu::screenshotFolder() const {
    FileScreenshotPreferences preferences;
    return ScreenshotLocation::screenshotFolder(preferences);
}

void HubStatusMenu::openFolder(const std::filesystem::path& folder) {
    // fromLocalFile keeps special characters as part of the path: a folder named "Shots #2" would
    // otherwise lose everything from the # on as a fragment.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(folder.string()))))
        logNotice("No file manager opened " + folder.string());
}

void HubStatusMenu::chooseFolderToWatch() {
    if (hub_) hub_->chooseFolderToWatch();
}
void HubStatusMenu::unwatchFolder(const std::string& path) {
    if (hub_) hub_->unwatchFolder(path);
}

void HubStatusMenu::startScrollingCapture() {
    if (hub_) hub_->startScrollingCapture();
}

QList<QAction*> HubStatusMenu::featureStatusItems(QObject* parent) {
    return hub_ ? hub_->featureStatusItems(parent) : QList<QAction*>();
}

void HubStatusMenu::toggleHangCopiedImages() {
    if (hub_) hub_->clipboardFeature().toggleHangCopiedImages();
}
bool HubStatusMenu::offersClipboardMode() const { return hub_ && hub_->clipboardFeature().offersTextTab(); }
// Images is the mode reported when there is no overlay to ask.
StripMode HubStatusMenu::stripMode() const { return hub_ ? hub_->stripOverlay().mode() : StripMode::images; }
void HubStatusMenu::setStripMode(StripMode mode) {
    if (hub_) hub_->setStripMode(mode);
}
void HubStatusMenu::updateClipboardWatcher() {
    if (hub_) hub_->clipboardFeature().updateWatcher();
}
void HubStatusMenu::configureStripOverlay() {
    if (hub_) hub_->configureStripOverlay();
}

// Through the hub: while locked, lifting the veil waits for the owner as it does in the settings.
void HubStatusMenu::toggleVeil() {
    if (hub_) hub_->privacyLock().toggleVeil();
}
bool HubStatusMenu::isLocked() const { return hub_ && hub_->privacyLock().isLocked(); }
bool HubStatusMenu::isLockEnabled() const { return hub_ && hub_->privacyLock().isLockEnabled(); }
void HubStatusMenu::authenticate() {
    if (hub_) hub_->authenticate();
}
void HubStatusMenu::lockNow() {
    if (hub_) hub_->privacyLock().lock(LockTrigger::of(LockTrigger::Kind::manual));
}
bool HubStatusMenu::hasPendingWipe() const { return hub_ && hub_->hasPendingWipe(); }
void HubStatusMenu::wipe() {
    if (hub_) hub_->askToWipe();
}

bool HubStatusMenu::isOpenAtLogin() const { return offers_.isOpenAtLogin(); }
void HubStatusMenu::setOpenAtLogin() { offers_.setOpenAtLogin(); }
void HubStatusMenu::checkForUpdates() { Updater::shared().checkForUpdates(); }
void HubStatusMenu::reportProblem() { ProblemReport::compose(problemReportSettings(hub_.data())); }
void HubStatusMenu::quit() { terminateApp(); }

// Null without a hub, so the caller must test the item before adding it to a menu.
QAction* HubStatusMenu::snoozedMenuItem(QObject* parent) { return hub_ ? hub_->snoozing().statusItem(parent) : nullptr; }

} // namespace orvane
