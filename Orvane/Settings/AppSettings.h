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
#include <type_traits>
#include <vector>

class QSettings;

namespace orvane {

// Every persisted setting, once: X(name, Name, type, stored form, default, bounds).
// - name is the getter and the stored key; `setName` is the setter and `nameChanged` the signal
//   (declared below for moc, which cannot see generated signals; the table names each one, so a
//   missing one does not compile, and a test checks there is no other).
// - The stored form says how a stored value is read back; what is written follows from the type
//   (see AppSettings.cpp). Bool: "true"/"false", anything else is the default. Flag: off unless the
//   text begins with Y, T or a non-zero digit. Number: a whole number, else the default.
//   LeadingNumber: the leading digits of a text, else 0. Text, List: as stored. Date, Data: only the
//   typed value. Choice: the case's raw text. Shortcut: JSON data, empty data for none (the user
//   cleared it), the default for anything else.
// - Bounds keep a number within what its picker offers, on reading and on assignment, since a value
//   outside would break its consumers (an empty basket, a negative count, a division by zero).
// - Defaults are expressions read in the constructor, in the table's order: hangCopiedLinks follows
//   clipboardHistoryEnabled until it is stored.
// languageModelAddress is the base address of a local OpenAI-compatible model server and
// languageModelName the model's name there; an empty address means no language model.
// roadmapServer is the roadmap service's base address; empty means no roadmap. cloudFolder is the
// folder a file-sync service mirrors, where pinned lanterns and shared strips are kept; "~/" stands
// for the home folder, and empty means no cloud at all.
#define ORVANE_APP_SETTINGS(X) \
    X(revealOnHover,           RevealOnHover,           bool,                       Bool,          true,                               Unbounded)       \
    X(peekOnNewCapture,        PeekOnNewCapture,        bool,                       Bool,          true,                               Unbounded)       \
    X(revealOverFullScreen,    RevealOverFullScreen,    bool,                       Bool,          false,                              Unbounded)       \
    X(toggleShortcut,          ToggleShortcut,          std::optional<KeyCombo>,    Shortcut,      KeyCombo::defaultToggle,            Unbounded)       \
    X(clipboardShortcut,       ClipboardShortcut,       std::optional<KeyCombo>,    Shortcut,      KeyCombo::defaultClipboard,         Unbounded)       \
    X(searchShortcut,          SearchShortcut,          std::optional<KeyCombo>,    Shortcut,      KeyCombo::defaultSearch,            Unbounded)       \
    X(lanternSize,             LanternSize,             LanternSize,                Choice,        LanternSize::medium,                Unbounded)       \
    X(capacity,                Capacity,                std::int64_t,               Number,        25,                                 Unbounded)       \
    X(captureAnimation,        CaptureAnimation,        CaptureAnimation,           Choice,        CaptureAnimation::fly,              Unbounded)       \
    X(soundEnabled,            SoundEnabled,            bool,                       Bool,          true,                               Unbounded)       \
    X(seasonalLight,           SeasonalLight,           bool,                       Bool,          true,                               Unbounded)       \
    X(pinnedPlacement,         PinnedPlacement,         PinnedPlacement,            Choice,        PinnedPlacement::front,             Unbounded)       \
    X(inboxEnabled,            InboxEnabled,            bool,                       Flag,          false,                              Unbounded)       \
    X(inboxPrompted,           InboxPrompted,           bool,                       Flag,          false,                              Unbounded)       \
    X(loginOfferedVersion,     LoginOfferedVersion,     std::optional<std::string>, Text,          std::nullopt,                       Unbounded)       \
    X(loginItemDeclined,       LoginItemDeclined,       bool,                       Flag,          false,                              Unbounded)       \
    X(recordingsOnStrip,       RecordingsOnStrip,       bool,                       Bool,          true,                               Unbounded)       \
    X(hangCopiedImages,        HangCopiedImages,        bool,                       Flag,          false,                              Unbounded)       \
    X(copyNewScreenshots,      CopyNewScreenshots,      bool,                       Flag,          false,                              Unbounded)       \
    X(takeDownAfterDrop,       TakeDownAfterDrop,       bool,                       Flag,          false,                              Unbounded)       \
    X(swipeFromMenuBar,        SwipeFromMenuBar,        bool,                       Bool,          true,                               Unbounded)       \
    X(inboxFolderBookmark,     InboxFolderBookmark,     std::optional<Bytes>,       Data,          std::nullopt,                       Unbounded)       \
    X(watchedFolders,          WatchedFolders,          std::vector<std::string>,   List,          std::vector<std::string>{},         Unbounded)       \
    X(basketDays,              BasketDays,              std::int64_t,               Number,        7,                                  Within(1, 30))   \
    X(clipboardHistoryEnabled, ClipboardHistoryEnabled, bool,                       Bool,          true,                               Unbounded)       \
    X(hangCopiedLinks,         HangCopiedLinks,         bool,                       Bool,          clipboardHistoryEnabled_,           Unbounded)       \
    X(copyOfferedVersion,      CopyOfferedVersion,      std::optional<std::string>, Text,          std::nullopt,                       Unbounded)       \
    X(zoomOnHover,             ZoomOnHover,             bool,                       Flag,          false,                              Unbounded)       \
    X(clipboardStorage,        ClipboardStorage,        ClipboardStorage,           Choice,        ClipboardStorage::encrypted,        Unbounded)       \
    X(clipboardLimit,          ClipboardLimit,          std::int64_t,               Number,        100,                                Within(20, 500)) \
    X(excludedApps,            ExcludedApps,            std::vector<std::string>,   List,          defaultExcludedApps(),              Unbounded)       \
    X(clipboardPausedUntil,    ClipboardPausedUntil,    std::optional<Date>,        Date,          std::nullopt,                       Unbounded)       \
    X(textRecognitionEnabled,  TextRecognitionEnabled,  bool,                       Bool,          true,                               Unbounded)       \
    X(joinRecognizedLines,     JoinRecognizedLines,     bool,                       Flag,          false,                              Unbounded)       \
    X(sensitiveKinds,          SensitiveKinds,          std::vector<std::string>,   List,          defaultSensitiveKinds(),            Unbounded)       \
    X(redactionStyle,          RedactionStyle,          std::string,                Text,          "blur",                             Unbounded)       \
    X(beautifyPreset,          BeautifyPreset,          std::string,                Text,          "gradient",                         Unbounded)       \
    X(smartDropEnabled,        SmartDropEnabled,        bool,                       Bool,          true,                               Unbounded)       \
    X(quickPasteShortcut,      QuickPasteShortcut,      std::optional<KeyCombo>,    Shortcut,      KeyCombo::defaultQuickPaste,        Unbounded)       \
    X(autoPaste,               AutoPaste,               bool,                       Flag,          false,                              Unbounded)       \
    X(clustersEnabled,         ClustersEnabled,         bool,                       Bool,          true,                               Unbounded)       \
    X(hideFromScreenSharing,   HideFromScreenSharing,   bool,                       Bool,          true,                               Unbounded)       \
    X(spotlightEnabled,        SpotlightEnabled,        bool,                       Bool,          true,                               Unbounded)       \
    X(smartTitlesEnabled,      SmartTitlesEnabled,      bool,                       Bool,          true,                               Unbounded)       \
    X(languageModelAddress,    LanguageModelAddress,    std::string,                Text,          "",                                 Unbounded)       \
    X(languageModelName,       LanguageModelName,       std::string,                Text,          "",                                 Unbounded)       \
    X(roadmapServer,           RoadmapServer,           std::string,                Text,          "",                                 Unbounded)       \
    X(notchAnnounce,           NotchAnnounce,           bool,                       Flag,          false,                              Unbounded)       \
    X(focusQuietStrip,         FocusQuietStrip,         bool,                       Flag,          false,                              Unbounded)       \
    X(focusPausesClipboard,    FocusPausesClipboard,    bool,                       Flag,          false,                              Unbounded)       \
    X(riverEnabled,            RiverEnabled,            bool,                       Bool,          true,                               Unbounded)       \
    X(riverDays,               RiverDays,               std::int64_t,               Number,        365,                                Unbounded)       \
    X(secretShieldEnabled,     SecretShieldEnabled,     bool,                       Bool,          true,                               Unbounded)       \
    X(translationTarget,       TranslationTarget,       std::string,                Text,          "",                                 Unbounded)       \
    X(captureContextEnabled,   CaptureContextEnabled,   bool,                       Flag,          false,                              Unbounded)       \
    X(watchFramesPerSecond,    WatchFramesPerSecond,    std::int64_t,               Number,        1,                                  Within(1, 5))    \
    X(brandPresetsJSON,        BrandPresetsJSON,        std::string,                Text,          "",                                 Unbounded)       \
    X(selectedBrandPreset,     SelectedBrandPreset,     std::string,                Text,          "",                                 Unbounded)       \
    X(editorLookJSON,          EditorLookJSON,          std::string,                Text,          "",                                 Unbounded)       \
    X(veilOn,                  VeilOn,                  bool,                       Flag,          false,                              Unbounded)       \
    X(veilShortcut,            VeilShortcut,            std::optional<KeyCombo>,    Shortcut,      KeyCombo::defaultVeil,              Unbounded)       \
    X(veilWhenWatched,         VeilWhenWatched,         bool,                       Bool,          true,                               Unbounded)       \
    X(privateApps,             PrivateApps,             std::vector<std::string>,   List,          PrivacyRules::defaultPrivateApps(), Unbounded)       \
    X(privateFromApps,         PrivateFromApps,         bool,                       Bool,          true,                               Unbounded)       \
    X(privateFromContent,      PrivateFromContent,      bool,                       Bool,          true,                               Unbounded)       \
    X(appLockEnabled,          AppLockEnabled,          bool,                       Flag,          false,                              Unbounded)       \
    X(appLockIdleMinutes,      AppLockIdleMinutes,      std::int64_t,               Number,        15,                                 Unbounded)       \
    X(wipeShortcut,            WipeShortcut,            std::optional<KeyCombo>,    Shortcut,      KeyCombo::defaultWipe,              Unbounded)       \
    X(privateLifetimeMinutes,  PrivateLifetimeMinutes,  std::int64_t,               LeadingNumber, 0,                                  Unbounded)       \
    X(excludeFromBackups,      ExcludeFromBackups,      bool,                       Flag,          false,                              Unbounded)       \
    X(scrubMetadata,           ScrubMetadata,           bool,                       Bool,          true,                               Unbounded)       \
    X(iCloudSyncEnabled,       ICloudSyncEnabled,       bool,                       Flag,          false,                              Unbounded)       \
    X(cloudFolder,             CloudFolder,             std::string,                Text,          "~/Orvane Cloud",                   Unbounded)       \
    X(checkForUpdates,         CheckForUpdates,         bool,                       Bool,          true,                               Unbounded)

// How a setting's value is handed in and out: small values by value, the rest by reference.
template <class T> using SettingValue = std::conditional_t<std::is_scalar_v<T>, T, const T&>;

// The raw names of the kinds, in the same order.
std::vector<std::string> sensitiveKindRawNames(const std::vector<SensitiveKind>& kinds);

// The application's persisted settings. Every key is read once, when the object is made, with a
// default for a missing or malformed value; from then on reads come from memory, and every
// assignment writes its key at once. Each setting has its own change signal, emitted only when
// an assignment changes the value. Used on the main thread only.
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
    // Every kind, by its raw name.
    static const std::vector<std::string>& defaultSensitiveKinds();

    // The store behind the settings, for the keys that are no setting of this object
    // (captureShortcutKey is read afresh for every capture).
    QSettings& defaults() const { return defaults_; }

    // The kinds named in `sensitiveKinds`; unknown names are skipped.
    std::set<SensitiveKind> enabledSensitiveKinds() const;

#define ORVANE_SETTING_ACCESSORS(name, Name, Type, Form, Default, Bounds)                                  \
    SettingValue<Type> name() const { return name##_; }                                                    \
    void set##Name(SettingValue<Type> value);
    ORVANE_APP_SETTINGS(ORVANE_SETTING_ACCESSORS)
#undef ORVANE_SETTING_ACCESSORS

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
    void languageModelNameChanged();
    void roadmapServerChanged();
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
#define ORVANE_SETTING_FIELD(name, Name, Type, Form, Default, Bounds) Type name##_;
    ORVANE_APP_SETTINGS(ORVANE_SETTING_FIELD)
#undef ORVANE_SETTING_FIELD

    template <class T> void assign(T& field, const T& value, const char* key, void (AppSettings::*changed)());

    QSettings& defaults_;
};

// A setting named as a value, for code that handles any setting alike (a row bound to it, the
// walk over the table): `Setting::peekOnNewCapture`.
template <class T> struct SettingRef {
    using Value = T;
    const char* key;
    SettingValue<T> (AppSettings::*get)() const;
    void (AppSettings::*set)(SettingValue<T>);
    void (AppSettings::*changed)();
};

namespace Setting {
#define ORVANE_SETTING_REF(name, Name, Type, Form, Default, Bounds)                                        \
    inline constexpr SettingRef<Type> name{#name, &AppSettings::name, &AppSettings::set##Name,             \
                                           &AppSettings::name##Changed};
ORVANE_APP_SETTINGS(ORVANE_SETTING_REF)
#undef ORVANE_SETTING_REF
} // namespace Setting

// Calls `visit` with every setting's SettingRef, in the table's order.
template <class Visit> void forEachSetting(Visit&& visit) {
#define ORVANE_SETTING_VISIT(name, Name, Type, Form, Default, Bounds) visit(Setting::name);
    ORVANE_APP_SETTINGS(ORVANE_SETTING_VISIT)
#undef ORVANE_SETTING_VISIT
}

} // namespace orvane
