#pragma once
#include "Orvane/Automation/StripMode.h"
#include "OrvaneCore/Privacy/LockTrigger.h"
#include "OrvaneSystem/Security/OwnerAuthenticator.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

class AppSettings;
class HoverZoom;
class LanternList;
class PasteQueueFeature;
struct PrivacyReport;
class StripOverlayModel;
struct CloudPinsJoin;
struct Lantern;
struct LanguageModelServerCheck;
struct PrivacyChoices;
struct PrivacyState;
struct Strip;
struct LanternID;
struct StripID;
struct Date;
struct OrvaneDirectories;

// What the settings panes reach of the running application: the settings, and what follows a
// changed setting at once (the hub applies it to the strip, the keys, the watchers). Each pane is
// handed the face of its own area below, which carries these too; none sees the hub itself, so a
// pane's reach is what its face lists. The hub makes the faces (Orvane/Hub/SettingsHub.h) and they
// live as long as it.
class SettingsHub : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    ~SettingsHub() override;

    virtual AppSettings& settings() const = 0;
    virtual Date now() const = 0;

    virtual void applyAppearance() = 0;
    virtual void applyRevealSettings() = 0;
    virtual void configureStripOverlay() = 0;
    virtual void updateClipboardWatcher() = 0;
    virtual void applySpotlightSetting() = 0;
    virtual void registerHotKeys() = 0;
    virtual void releaseHotKey(std::uint32_t id) = 0;
    // Stores a keeping limit (`store`) going from `now` to `next`: one that keeps less takes what lies
    // past it away at once, so while locked it waits for the owner.
    virtual void changeKeepingLimit(std::int64_t now, std::int64_t next, std::function<void()> store) = 0;
    virtual void openCapturesFolder(const std::filesystem::path& folder) = 0;

    // The larger preview of the card the pointer rests on, and whether a screen has a camera housing.
    virtual HoverZoom& hoverZoom() = 0;
    virtual bool hasNotchedScreen() const = 0;
    // Whether a language model is set up, and the check of the server the settings name.
    virtual bool hasLanguageModel() const = 0;
    virtual void checkLanguageModel(std::function<void(std::optional<LanguageModelServerCheck>)> done) = 0;
};

// The General pane: opening at login, the pinned lanterns' place and the cloud folder.
class GeneralControls : public SettingsHub {
    Q_OBJECT

public:
    using SettingsHub::SettingsHub;

    // False where the desktop gives no login item.
    virtual bool opensAtLogin() const = 0;
    virtual void flipOpenAtLogin() = 0;
    virtual void applyPinnedPlacement() = 0;
    virtual std::filesystem::path cloudFolder() const = 0;
    virtual void chooseCloudFolder(const std::filesystem::path& folder) = 0;
    virtual void makeCloudFolder() = 0;
    virtual void updateCloudSync() = 0;
    // Turning sync on sends the pinned lanterns out, so under the lock it waits for the owner.
    virtual void turnCloudSync(bool on) = 0;
    virtual void joinCloudPins(const std::optional<std::string>& chosen,
                               std::function<void(const CloudPinsJoin&)> told) = 0;
};

// The Screenshots and Watched Folders panes: where captures come from and where they are kept,
// the basket, the river and the capture tools.
class CaptureControls : public SettingsHub {
    Q_OBJECT

public:
    using SettingsHub::SettingsHub;

    virtual std::filesystem::path capturesFolder() const = 0;
    virtual void setInboxEnabled(bool on) = 0;
    virtual void setInboxFolder(std::optional<std::filesystem::path> folder,
                                std::optional<std::vector<std::uint8_t>> bookmark) = 0;
    virtual void chooseInboxFolder() = 0;
    virtual void turnOffInbox() = 0;
    virtual void restartCaptureSources() = 0;

    virtual const LanternList& basket() const = 0;
    virtual void showBasket(const std::string& searchText) = 0;

    virtual void watchFolder(const std::filesystem::path& folder) = 0;
    virtual void unwatchFolder(const std::string& path) = 0;
    virtual void chooseFolderToWatch() = 0;
    virtual void chooseCaptureFolder(const std::string& appName) = 0;
    virtual bool isFolderMissing(const std::filesystem::path& folder) const = 0;

    virtual const OrvaneDirectories& directories() const = 0;
    // Counts the river where it is called: on a worker, as the count waits for the store.
    virtual std::function<std::int64_t()> riverCounter() const = 0;
    virtual void refreshRiver() = 0;
    virtual void showRiver(const std::optional<LanternID>& lantern) = 0;

    virtual int watchedRegionCount() const = 0;
    virtual void watchRegion() = 0;
    virtual void stopWatchingAll() = 0;
    virtual void startScrollingCapture() = 0;

signals:
    // A watched folder went missing or came back.
    void folderPresenceChanged();
};

// The strip's own actions, its strips and the snoozed lanterns, for the Strip pane's sections.
class StripControls : public SettingsHub {
    Q_OBJECT

public:
    using SettingsHub::SettingsHub;

    virtual const std::vector<Lantern>& lanterns() const = 0;
    virtual bool isStripShown() const = 0;
    virtual bool canPutBack() const = 0;
    virtual void toggleStrip() = 0;
    virtual void putBack() = 0;
    virtual void removeAllFromStrip() = 0;
    virtual void beginSearch(std::optional<StripMode> mode) = 0;

    virtual const std::vector<Strip>& strips() const = 0;
    virtual const StripID& currentStrip() const = 0;
    virtual StripOverlayModel& stripOverlay() = 0;
    virtual void switchStripTapped(const StripID& id) = 0;
    virtual void saveStrip(const Strip& strip) = 0;
    virtual void renameStrip(const StripID& id) = 0;
    virtual void confirmDeleteStrip(const StripID& id) = 0;
    virtual void promptNewStrip() = 0;
    virtual void reloadStrips() = 0;
    virtual void refreshStripChoices() = 0;

    virtual const std::vector<Lantern>& snoozedLanterns() const = 0;
    virtual QString snoozedName(const Lantern& lantern) const = 0;
    virtual QString snoozedWakeText(const Lantern& lantern) const = 0;
    virtual void lightAgainNow(const LanternID& id) = 0;

signals:
    void stripsDidChange();
    // A store update reached the strip.
    void updateApplied();
};

// The Clipboard pane: the history, its storage and the clipboard's side of the strip.
class ClipboardControls : public SettingsHub {
    Q_OBJECT

public:
    using SettingsHub::SettingsHub;

    virtual void applyClipboardStorage() = 0;
    virtual bool clipHistoryInMemory() const = 0;
    virtual void toggleHangCopiedImages() = 0;
    virtual void toggleClipboardPause() = 0;
    virtual void confirmClearClipboardHistory() = 0;
    virtual bool offersClipboardMode() const = 0;
    virtual StripOverlayModel& stripOverlay() = 0;
    virtual void setStripMode(StripMode mode) = 0;
    virtual void beginSearch(std::optional<StripMode> mode) = 0;
    // Null while the paste queue is not installed.
    virtual PasteQueueFeature* pasteQueue() const = 0;

signals:
    void clipHistoryInMemoryChanged();
};

// The Privacy pane: the privacy choices, the lock and the wipe.
class PrivacyControls : public SettingsHub {
    Q_OBJECT

public:
    using SettingsHub::SettingsHub;

    virtual PrivacyChoices privacyChoices() const = 0;
    virtual void changePrivacy(const PrivacyChoices& next) = 0;
    // The lock is on and someone can open it.
    virtual bool isLockEnabled() const = 0;
    virtual bool isLocked() const = 0;
    virtual OwnerAuthenticator::Availability ownerAvailability() const = 0;
    virtual void lock(LockTrigger trigger) = 0;
    virtual void authenticate(std::function<void()> then = {}) = 0;
    virtual void askToWipe() = 0;
    // Gathers what Orvane keeps and what it sent, off the main thread; `done` runs on it while
    // `context` lives.
    virtual void makePrivacyReport(QObject* context, std::function<void(PrivacyReport)> done) = 0;

signals:
    void privacyChanged();
};

} // namespace orvane
