#pragma once
#include "Orvane/Automation/StripMode.h"
#include "Orvane/Settings/SettingsPane.h"
#include "OrvaneCore/Model/Strip.h"

#include <QList>
#include <QPoint>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QObject;

namespace orvane {

class AppSettings;

// What the status item and its menu read of the running hub and ask of it. Every action is
// carried out by the hub and its features; the menu only reads state and calls. Main thread only.
class StatusMenuHub {
public:
    virtual ~StatusMenuHub() = default;

    virtual AppSettings& settings() const = 0;

    // --- The strip ---
    virtual int lanternCount() const = 0;
    // Peeking, summoned or hovering.
    virtual bool isStripShown() const = 0;
    virtual bool isSearching() const = 0;
    virtual bool canPutBack() const = 0;
    virtual void toggleStrip() = 0;
    virtual void beginSearch(std::optional<StripMode> mode) = 0;
    virtual void endSearch() = 0;
    virtual void putBack() = 0;
    // Every unpinned lantern of the current strip goes out, without asking; a failure is dropped.
    virtual void removeAll() = 0;
    virtual void showBasket(const std::string& searchText) = 0;
    // The snoozed captures' item, owned by `parent`; none when nothing is snoozed.
    virtual QAction* snoozedMenuItem(QObject* parent) = 0;
    // Opening the menu counts as a click on the menu bar at that point.
    virtual void revealFromMenuBar(QPoint point) = 0;

    // --- How the strip behaves ---
    virtual void applyRevealSettings() = 0;
    virtual void reloadLanterns() = 0;
    virtual void applyAppearance() = 0;
    // The main strip first.
    virtual std::vector<Strip> allStrips() const = 0;
    virtual StripID currentStrip() const = 0;
    virtual void switchStrip(const StripID& strip) = 0;
    virtual void promptNewStrip() = 0;
    virtual void showSettings(SettingsPane pane) = 0;
    virtual void registerHotKeys() = 0;
    // After `zoomOnHover` changed; turning it off hides a preview on screen.
    virtual void setHoverZoomEnabled(bool enabled) = 0;

    // --- Screenshots ---
    virtual void setInboxEnabled(bool on) = 0;
    // The Inbox folder chosen, or the application's "Captures" folder.
    virtual std::filesystem::path capturesFolder() const = 0;
    // Where the system saves screenshots.
    virtual std::filesystem::path screenshotFolder() const = 0;
    virtual void openFolder(const std::filesystem::path& folder) = 0;
    virtual void chooseFolderToWatch() = 0;
    virtual void unwatchFolder(const std::string& path) = 0;
    virtual void startScrollingCapture() = 0;
    // The river, watched-regions and paste-queue items, each only when its feature offers one.
    virtual QList<QAction*> featureStatusItems(QObject* parent) = 0;

    // --- Hang what you copy ---
    virtual void toggleHangCopiedImages() = 0;
    virtual bool offersClipboardMode() const = 0;
    virtual StripMode stripMode() const = 0;
    virtual void setStripMode(StripMode mode) = 0;
    virtual void updateClipboardWatcher() = 0;
    virtual void configureStripOverlay() = 0;

    // --- Privacy ---
    virtual void toggleVeil() = 0;
    virtual bool isLocked() const = 0;
    virtual bool isLockEnabled() const = 0;
    // Asks the owner ("unlock Orvane"); success ends the lock.
    virtual void authenticate() = 0;
    virtual void lockNow() = 0;
    virtual bool hasPendingWipe() const = 0;
    // The wipe with its undo time.
    virtual void wipe() = 0;

    // --- The application ---
    virtual bool isOpenAtLogin() const = 0;
    virtual void setOpenAtLogin() = 0;
    virtual void checkForUpdates() = 0;
    virtual void reportProblem() = 0;
    virtual void quit() = 0;
};

} // namespace orvane
