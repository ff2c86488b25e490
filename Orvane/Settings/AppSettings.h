#pragma once
#include "OrvaneCore/Analysis/SensitiveKind.h"
#include "OrvaneCore/Input/KeyCombo.h"
#include "OrvaneCore/Model/CaptureAnimation.h"
#include "OrvaneCore/Model/ClipboardStorage.h"
#include "OrvaneCore/Model/LanternSize.h"
#include "OrvaneCore/Model/PinnedPlacement.h"
#include "OrvaneCore/Security/TextCipher.h"
#include "OrvaneCore/Support/Date.h"

#include <QObject>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

class QSettings;

namespace orvane {

// The raw names of the kinds, in the same order.
std::vector<std::string> sensitiveKindRawNames(const std::vector<SensitiveKind>& kinds);

// The application's persisted settings. Every key is read once, when the object is made, with a
// default for a missing or malformed value; from then on reads come from memory, and every
// assignment writes its key at once. Each setting has its own change signal, emitted only when
// an assignment changes the value. Used on the main thread only.
//
// Three numbers are kept to the ranges their pickers offer, since a stored value outside them
// would break their consumers: `basketDays` 1 to 30, `clipboardLimit` 20 to 500,
// `watchFramesPerSecond` 1 to 5.
class AppSettings : public QObject {
    Q_OBJECT

public:
    explicit AppSettings(QSettings& defaults, QObject* parent = nullptr);

    // The stored shortcut: the default for a missing key or data that does not decode, none
    // for empty data (the user cleared it).
    static std::optional<KeyCombo> decodeShortcut(QSettings& defaults, const QString& key, const KeyCombo& fallback);
    // None is stored as empty data, so a cleared shortcut stays cleared.
    static void writeShortcut(QSettings& defaults, const std::optional<KeyCombo>& combo, const QString& key);

    static const std::vector<std::string>& defaultExcludedApps();

    // The store behind the settings, for the keys that are no setting of this object
    // ("captureShortcut" is read afresh for every capture).
    QSettings& defaults() const { return defaults_; }

    // The kinds named in `sensitiveKinds`; unknown names are skipped.
    std::set<SensitiveKind> enabledSensitiveKinds() const;

    bool revealOnHover() const { return revealOnHover_; }
    void setRevealOnHover(bool value);
    bool peekOnNewCapture() const { return peekOnNewCapture_; }
    void setPeekOnNewCapture(bool value);
    bool revealOverFullScreen() const { return revealOverFullScreen_; }
    void setRevealOverFullScreen(bool value);
    const std::optional<KeyCombo>& toggleShortcut() const { return toggleShortcut_; }
    void setToggleShortcut(const std::optional<KeyCombo>& value);
    const std::optional<KeyCombo>& clipboardShortcut() const { return clipboardShortcut_; }
    void setClipboardShortcut(const std::optional<KeyCombo>& value);
    const std::optional<KeyCombo>& searchShortcut() const { return searchShortcut_; }
    void setSearchShortcut(const std::optional<KeyCombo>& value);
    LanternSize lanternSize() const { return lanternSize_; }
    void setLanternSize(LanternSize value);
    std::int64_t capacity() const { return capacity_; }
    void setCapacity(std::int64_t value);
    CaptureAnimation captureAnimation() const { return captureAnimation_; }
    void setCaptureAnimation(CaptureAnimation value);
    bool soundEnabled() const { return soundEnabled_; }
    void setSoundEnabled(bool value);
    bool seasonalLight() const { return seasonalLight_; }
    void setSeasonalLight(bool value);
    PinnedPlacement pinnedPlacement() const { return pinnedPlacement_; }
    void setPinnedPlacement(PinnedPlacement value);
    bool inboxEnabled() const { return inboxEnabled_; }
    void setInboxEnabled(bool value);
    bool inboxPrompted() const { return inboxPrompted_; }
    void setInboxPrompted(bool value);
    const std::optional<std::string>& loginOfferedVersion() const { return loginOfferedVersion_; }
    void setLoginOfferedVersion(const std::optional<std::string>& value);
    bool loginItemDeclined() const { return loginItemDeclined_; }
    void setLoginItemDeclined(bool value);
    bool recordingsOnStrip() const { return recordingsOnStrip_; }
    void setRecordingsOnStrip(bool value);
    bool hangCopiedImages() const { return hangCopiedImages_; }
    void setHangCopiedImages(bool value);
    bool copyNewScreenshots() const { return copyNewScreenshots_; }
    void setCopyNewScreenshots(bool value);
    bool takeDownAfterDrop() const { return takeDownAfterDrop_; }
    void setTakeDownAfterDrop(bool value);
    bool swipeFromMenuBar() const { return swipeFromMenuBar_; }
    void setSwipeFromMenuBar(bool value);
    const std::optional<Bytes>& inboxFolderBookmark() const { return inboxFolderBookmark_; }
    void setInboxFolderBookmark(const std::optional<Bytes>& value);
    const std::vector<std::string>& watchedFolders() const { return watchedFolders_; }
    void setWatchedFolders(const std::vector<std::string>& value);
    std::int64_t basketDays() const { return basketDays_; }
    void setBasketDays(std::int64_t value);
    bool clipboardHistoryEnabled() const { return clipboardHistoryEnabled_; }
    void setClipboardHistoryEnabled(bool value);
    bool hangCopiedLinks() const { return hangCopiedLinks_; }
    void setHangCopiedLinks(bool value);
    const std::optional<std::string>& copyOfferedVersion() const { return copyOfferedVersion_; }
    void setCopyOfferedVersion(const std::optional<std::string>& value);
    bool zoomOnHover() const { return zoomOnHover_; }
    void setZoomOnHover(bool value);
    ClipboardStorage clipboardStorage() const { return clipboardStorage_; }
    void setClipboardStorage(ClipboardStorage value);
    std::int64_t clipboardLimit() const { return clipboardLimit_; }
    void setClipboardLimit(std::int64_t value);
    const std::vector<std::string>& excludedApps() const { return excludedApps_; }
    void setExcludedApps(const std::vector<std::string>& value);
    const std::optional<Date>& clipboardPausedUntil() const { return clipboardPausedUntil_; }
    void setClipboardPausedUntil(const std::optional<Date>& value);
    bool textRecognitionEnabled() const { return textRecognitionEnabled_; }
    void setTextRecognitionEnabled(bool value);
    bool joinRecognizedLines() const { return joinRecognizedLines_; }
    void setJoinRecognizedLines(bool value);
    const std::vector<std::string>& sensitiveKinds() const { return sensitiveKinds_; }
    void setSensitiveKinds(const std::vector<std::string>& value);
    const std::string& redactionStyle() const { return redactionStyle_; }
    void setRedactionStyle(const std::string& value);
    const std::string& beautifyPreset() const { return beautifyPreset_; }
    void setBeautifyPreset(const std::string& value);
    bool smartDropEnabled() const { return smartDropEnabled_; }
    void setSmartDropEnabled(bool value);
    const std::optional<KeyCombo>& quickPasteShortcut() const { return quickPasteShortcut_; }
    void setQuickPasteShortcut(const std::optional<KeyCombo>& value);
    bool autoPaste() const { return autoPaste_; }
    void setAutoPaste(bool value);
    bool clustersEnabled() const { return clustersEnabled_; }
    void setClustersEnabled(bool value);
    bool hideFromScreenSharing() const { return hideFromScreenSharing_; }
    void setHideFromScreenSharing(bool value);
    bool spotlightEnabled() const { return spotlightEnabled_; }
    void setSpotlightEnabled(bool value);
    bool smartTitlesEnabled() const { return smartTitlesEnabled_; }
    void setSmartTitlesEnabled(bool value);
    // The base address of a local OpenAI-compatible model server, and the model's name there;
    // an empty address means no language model.
    const std::string& languageModelAddress() const { return languageModelAddress_; }
    void setLanguageModelAddress(const std::string& value);
    const std::string& languageModelName() const { return languageModelName_; }
    void setLanguageModelName(const std::string& value);
    // The roadmap service's base address; empty means no roadmap.
    const std::string& roadmapServer() const { return roadmapServer_; }
    void setRoadmapServer(const std::string& value);
    bool notchAnnounce() const { return notchAnnounce_; }
    void setNotchAnnounce(bool value);
    bool focusQuietStrip() const { return focusQuietStrip_; }
    void setFocusQuietStrip(bool value);
    bool focusPausesClipboard() const { return focusPausesClipboard_; }
    void setFocusPausesClipboard(bool value);
    bool riverEnabled() const { return riverEnabled_; }
    void setRiverEnabled(bool value);
    std::int64_t riverDays() const { return riverDays_; }
    void setRiverDays(std::int64_t value);
    bool secretShieldEnabled() const { return secretShieldEnabled_; }
    void setSecretShieldEnabled(bool value);
    const std::string& translationTarget() const { return translationTarget_; }
    void setTranslationTarget(const std::string& value);
    bool captureContextEnabled() const { return captureContextEnabled_; }
    void setCaptureContextEnabled(bool value);
    std::int64_t watchFramesPerSecond() const { return watchFramesPerSecond_; }
    void setWatchFramesPerSecond(std::int64_t value);
    const std::string& brandPresetsJSON() const { return brandPresetsJSON_; }
    void setBrandPresetsJSON(const std::string& value);
    const std::string& selectedBrandPreset() const { return selectedBrandPreset_; }
    void setSelectedBrandPreset(const std::string& value);
    const std::string& editorLookJSON() const { return editorLookJSON_; }
    void setEditorLookJSON(const std::string& value);
    bool veilOn() const { return veilOn_; }
    void setVeilOn(bool value);
    const std::optional<KeyCombo>& veilShortcut() const { return veilShortcut_; }
    void setVeilShortcut(const std::optional<KeyCombo>& value);
    bool veilWhenWatched() const { return veilWhenWatched_; }
    void setVeilWhenWatched(bool value);
    const std::vector<std::string>& privateApps() const { return privateApps_; }
    void setPrivateApps(const std::vector<std::string>& value);
    bool privateFromApps() const { return privateFromApps_; }
    void setPrivateFromApps(bool value);
    bool privateFromContent() const { return privateFromContent_; }
    void setPrivateFromContent(bool value);
    bool appLockEnabled() const { return appLockEnabled_; }
    void setAppLockEnabled(bool value);
    std::int64_t appLockIdleMinutes() const { return appLockIdleMinutes_; }
    void setAppLockIdleMinutes(std::int64_t value);
    const std::optional<KeyCombo>& wipeShortcut() const { return wipeShortcut_; }
    void setWipeShortcut(const std::optional<KeyCombo>& value);
    std::int64_t privateLifetimeMinutes() const { return privateLifetimeMinutes_; }
    void setPrivateLifetimeMinutes(std::int64_t value);
    bool excludeFromBackups() const { return excludeFromBackups_; }
    void setExcludeFromBackups(bool value);
    bool scrubMetadata() const { return scrubMetadata_; }
    void setScrubMetadata(bool value);
    bool iCloudSyncEnabled() const { return iCloudSyncEnabled_; }
    void setICloudSyncEnabled(bool value);
    // The folder a file-sync service mirrors, where pinned lanterns and shared strips are kept; "~/"
    // stands for the home folder, and empty means no cloud at all.
    const std::string& cloudFolder() const { return cloudFolder_; }
    void setCloudFolder(const std::string& value);
    bool checkForUpdates() const { return checkForUpdates_; }
    void setCheckForUpdates(bool value);

signals:
    void revealOnHoverChanged();
    void peekOnNewCaptureChanged();
    void revealOverFullScreenChanged();
    void toggleShortcutChanged();
    void clipboardShortcutChanged();
    void searchShortcutChanged();
    void lanternSizeChanged();
    void capacityChanged();
    void captureAnimationChanged();
    void soundEnabledChanged();
    void seasonalLightChanged();
    void pinnedPlacementChanged();
    void inboxEnabledChanged();
    void inboxPromptedChanged();
    void loginOfferedVersionChanged();
    void loginItemDeclinedChanged();
    void recordingsOnStripChanged();
    void hangCopiedImagesChanged();
    void copyNewScreenshotsChanged();
    void takeDownAfterDropChanged();
    void swipeFromMenuBarChanged();
    void inboxFolderBookmarkChanged();
    void watchedFoldersChanged();
    void basketDaysChanged();
    void clipboardHistoryEnabledChanged();
    void hangCopiedLinksChanged();
    void copyOfferedVersionChanged();
    void zoomOnHoverChanged();
    void clipboardStorageChanged();
    void clipboardLimitChanged();
    void excludedAppsChanged();
    void clipboardPausedUntilChanged();
    void textRecognitionEnabledChanged();
    void joinRecognizedLinesChanged();
    void sensitiveKindsChanged();
    void redactionStyleChanged();
    void beautifyPresetChanged();
    void smartDropEnabledChanged();
    void quickPasteShortcutChanged();
    void autoPasteChanged();
    void clustersEnabledChanged();
    void hideFromScreenSharingChanged();
    void spotlightEnabledChanged();
    void smartTitlesEnabledChanged();
    void languageModelAddressChanged();
    void roadmapServerChanged();
    void languageModelNameChanged();
    void notchAnnounceChanged();
    void focusQuietStripChanged();
    void focusPausesClipboardChanged();
    void riverEnabledChanged();
    void riverDaysChanged();
    void secretShieldEnabledChanged();
    void translationTargetChanged();
    void captureContextEnabledChanged();
    void watchFramesPerSecondChanged();
    void brandPresetsJSONChanged();
    void selectedBrandPresetChanged();
    void editorLookJSONChanged();
    void veilOnChanged();
    void veilShortcutChanged();
    void veilWhenWatchedChanged();
    void privateAppsChanged();
    void privateFromAppsChanged();
    void privateFromContentChanged();
    void appLockEnabledChanged();
    void appLockIdleMinutesChanged();
    void wipeShortcutChanged();
    void privateLifetimeMinutesChanged();
    void excludeFromBackupsChanged();
    void scrubMetadataChanged();
    void iCloudSyncEnabledChanged();
    void cloudFolderChanged();
    void checkForUpdatesChanged();

private:
    bool revealOnHover_;
    bool peekOnNewCapture_;
    bool revealOverFullScreen_;
    std::optional<KeyCombo> toggleShortcut_;
    std::optional<KeyCombo> clipboardShortcut_;
    std::optional<KeyCombo> searchShortcut_;
    LanternSize lanternSize_;
    std::int64_t capacity_;
    CaptureAnimation captureAnimation_;
    bool soundEnabled_;
    bool seasonalLight_;
    PinnedPlacement pinnedPlacement_;
    bool inboxEnabled_;
    bool inboxPrompted_;
    std::optional<std::string> loginOfferedVersion_;
    bool loginItemDeclined_;
    bool recordingsOnStrip_;
    bool hangCopiedImages_;
    bool copyNewScreenshots_;
    bool takeDownAfterDrop_;
    bool swipeFromMenuBar_;
    std::optional<Bytes> inboxFolderBookmark_;
    std::vector<std::string> watchedFolders_;
    std::int64_t basketDays_;
    bool clipboardHistoryEnabled_;
    bool hangCopiedLinks_;
    std::optional<std::string> copyOfferedVersion_;
    bool zoomOnHover_;
    ClipboardStorage clipboardStorage_;
    std::int64_t clipboardLimit_;
    std::vector<std::string> excludedApps_;
    std::optional<Date> clipboardPausedUntil_;
    bool textRecognitionEnabled_;
    bool joinRecognizedLines_;
    std::vector<std::string> sensitiveKinds_;
    std::string redactionStyle_;
    std::string beautifyPreset_;
    bool smartDropEnabled_;
    std::optional<KeyCombo> quickPasteShortcut_;
    bool autoPaste_;
    bool clustersEnabled_;
    bool hideFromScreenSharing_;
    bool spotlightEnabled_;
    bool smartTitlesEnabled_;
    std::string languageModelAddress_;
    std::string roadmapServer_;
    std::string languageModelName_;
    bool notchAnnounce_;
    bool focusQuietStrip_;
    bool focusPausesClipboard_;
    bool riverEnabled_;
    std::int64_t riverDays_;
    bool secretShieldEnabled_;
    std::string translationTarget_;
    bool captureContextEnabled_;
    std::int64_t watchFramesPerSecond_;
    std::string brandPresetsJSON_;
    std::string selectedBrandPreset_;
    std::string editorLookJSON_;
    bool veilOn_;
    std::optional<KeyCombo> veilShortcut_;
    bool veilWhenWatched_;
    std::vector<std::string> privateApps_;
    bool privateFromApps_;
    bool privateFromContent_;
    bool appLockEnabled_;
    std::int64_t appLockIdleMinutes_;
    std::optional<KeyCombo> wipeShortcut_;
    std::int64_t privateLifetimeMinutes_;
    bool excludeFromBackups_;
    bool scrubMetadata_;
    bool iCloudSyncEnabled_;
    std::string cloudFolder_;
    bool checkForUpdates_;

    template <class T> void assign(T& field, const T& value, const char* key, void (AppSettings::*changed)());

    QSettings& defaults_;
};

} // namespace orvane
