#include "Orvane/Settings/AppSettings.h"

#include "OrvaneCore/Clipboard/ClipboardPolicy.h"
#include "OrvaneCore/Privacy/PrivacyRules.h"

#include "OrvaneCore/Support/RawEnum.h"

#include <QDateTime>
#include <QTimeZone>
#include <QSettings>
#include <QStringList>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace orvane {
namespace {

// QSettings keeps typed values while the file is open in this process, but reads text back from
// the file on a later start (INI files hold no types); both forms count.

bool isNumber(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

bool isText(const QVariant& v) { return v.typeId() == QMetaType::QString; }

bool readBool(QSettings& s, const char* key, bool fallback) {
    QVariant v = s.value(key);
    if (v.typeId() == QMetaType::Bool) return v.toBool();
    if (isText(v) && (v.toString() == "true" || v.toString() == "false")) return v.toString() == "true";
    return fallback;
}

// A missing or unreadable flag is off; texts beginning with Y, T or a non-zero digit are on.
bool readFlag(QSettings& s, const char* key) {
    QVariant v = s.value(key);
    if (v.typeId() == QMetaType::Bool) return v.toBool();
    if (isNumber(v)) return v.toLongLong() != 0;
    if (!isText(v)) return false;
    QString t = v.toString().trimmed();
    if (t.startsWith('+') || t.startsWith('-')) t = t.mid(1);
    while (t.startsWith('0') && t.size() > 1) t = t.mid(1);
    return !t.isEmpty() && QString("YyTt123456789").contains(t[0]);
}

std::int64_t readInt(QSettings& s, const char* key, std::int64_t fallback) {
    QVariant v = s.value(key);
    if (isNumber(v)) return v.toLongLong();
    if (isText(v)) {
        bool ok = false;
        qlonglong n = v.toString().toLongLong(&ok);
        if (ok) return n;
    }
    return fallback;
}

// Like reading an integer out of a text: the leading digits count, anything else is 0.
std::int64_t readInteger(QSettings& s, const char* key) {
    QVariant v = s.value(key);
    if (isNumber(v)) return v.toLongLong();
    if (v.typeId() == QMetaType::Bool) return v.toBool() ? 1 : 0;
    if (!isText(v)) return 0;
    std::string t = v.toString().trimmed().toStdString();
    std::size_t end = (!t.empty() && (t[0] == '-' || t[0] == '+')) ? 1 : 0;
    while (end < t.size() && std::isdigit(static_cast<unsigned char>(t[end]))) ++end;
    bool ok = false;
    qlonglong n = QString::fromStdString(t.substr(0, end)).toLongLong(&ok);
    return ok ? n : 0;
}

std::optional<std::string> readText(QSettings& s, const char* key) {
    QVariant v = s.value(key);
    if (isText(v) || isNumber(v) || v.typeId() == QMetaType::Bool) return v.toString().toStdString();
    return std::nullopt;
}

std::optional<std::vector<std::string>> readList(QSettings& s, const char* key) {
    if (!s.contains(key)) return std::nullopt;
    QVariant v = s.value(key);
    if (!v.isValid()) return std::vector<std::string>{}; // an empty list is stored as no value
    if (v.typeId() != QMetaType::QStringList && !isText(v)) return std::nullopt;
    std::vector<std::string> out;
    for (const QString& item : v.toStringList()) out.push_back(item.toStdString());
    return out;
}

std::optional<Date> readDate(QSettings& s, const char* key) {
    QVariant v = s.value(key);
    if (v.typeId() != QMetaType::QDateTime || !v.toDateTime().isValid()) return std::nullopt;
    return Date{static_cast<double>(v.toDateTime().toMSecsSinceEpoch()) / 1000.0};
}

std::optional<Bytes> readData(QSettings& s, const char* key) {
    QVariant v = s.value(key);
    if (v.typeId() != QMetaType::QByteArray) return std::nullopt;
    QByteArray data = v.toByteArray();
    return Bytes(data.begin(), data.end());
}

template <class E> E readChoice(QSettings& s, const char* key, E fallback) {
    QVariant v = s.value(key);
    if (!isText(v)) return fallback;
    return fromRaw<E>(v.toString().toStdString()).value_or(fallback);
}

void write(QSettings& s, const char* key, bool value) { s.setValue(key, value); }
void write(QSettings& s, const char* key, std::int64_t value) { s.setValue(key, static_cast<qlonglong>(value)); }
void write(QSettings& s, const char* key, const std::string& value) { s.setValue(key, QString::fromStdString(value)); }

void write(QSettings& s, const char* key, const std::optional<std::string>& value) {
    if (value) write(s, key, *value);
    else s.remove(key);
}

void write(QSettings& s, const char* key, const std::vector<std::string>& value) {
    QStringList list;
    for (const auto& item : value) list << QString::fromStdString(item);
    s.setValue(key, list);
}

void write(QSettings& s, const char* key, const std::optional<Date>& value) {
    if (!value) return s.remove(key);
    auto ms = static_cast<qint64>(std::llround(value->secondsSince1970 * 1000.0));
    s.setValue(key, QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc()));
}

void write(QSettings& s, const char* key, const std::optional<Bytes>& value) {
    if (!value) return s.remove(key);
    s.setValue(key, QByteArray(reinterpret_cast<const char*>(value->data()), static_cast<qsizetype>(value->size())));
}

void write(QSettings& s, const char* key, const std::optional<KeyCombo>& value) {
    AppSettings::writeShortcut(s, value, key);
}

template <class E> requires std::is_enum_v<E> void write(QSettings& s, const char* key, E value) {
    s.setValue(key, QString::fromUtf8(toRaw(value).data(), static_cast<qsizetype>(toRaw(value).size())));
}

} // namespace

std::vector<std::string> sensitiveKindRawNames(const std::vector<SensitiveKind>& kinds) {
    std::vector<std::string> names;
    for (auto kind : kinds) names.emplace_back(toRaw(kind));
    return names;
}

const std::vector<std::string>& AppSettings::defaultExcludedApps() {
    // The clipboard policy's password managers, in ascending order.
    static const std::vector<std::string> apps(ClipboardPolicy::defaultExcludedApps().begin(),
                                               ClipboardPolicy::defaultExcludedApps().end());
    return apps;
}

std::optional<KeyCombo> AppSettings::decodeShortcut(QSettings& defaults, const QString& key, const KeyCombo& fallback) {
    QVariant v = defaults.value(key);
    if (v.typeId() != QMetaType::QByteArray) return fallback;
    QByteArray data = v.toByteArray();
    if (data.isEmpty()) return std::nullopt;
    return KeyCombo::fromJson(std::string_view(data.constData(), static_cast<std::size_t>(data.size())))
        .value_or(fallback);
}

void AppSettings::writeShortcut(QSettings& defaults, const std::optional<KeyCombo>& combo, const QString& key) {
    defaults.setValue(key, combo ? QByteArray::fromStdString(combo->json()) : QByteArray());
}

std::set<SensitiveKind> AppSettings::enabledSensitiveKinds() const {
    std::set<SensitiveKind> kinds;
    for (const auto& name : sensitiveKinds_)
        if (auto kind = fromRaw<SensitiveKind>(name)) kinds.insert(*kind);
    return kinds;
}

template <class T> void AppSettings::assign(T& field, const T& value, const char* key, void (AppSettings::*changed)()) {
    bool differs = !(field == value);
    field = value;
    write(defaults_, key, value);
    if (differs) emit(this->*changed)();
}

AppSettings::AppSettings(QSettings& defaults, QObject* parent) : QObject(parent), defaults_(defaults) {
    revealOnHover_ = readBool(defaults, "revealOnHover", true);
    peekOnNewCapture_ = readBool(defaults, "peekOnNewCapture", true);
    revealOverFullScreen_ = readBool(defaults, "revealOverFullScreen", false);
    toggleShortcut_ = decodeShortcut(defaults, "toggleShortcut", KeyCombo::defaultToggle);
    clipboardShortcut_ = decodeShortcut(defaults, "clipboardShortcut", KeyCombo::defaultClipboard);
    searchShortcut_ = decodeShortcut(defaults, "searchShortcut", KeyCombo::defaultSearch);
    lanternSize_ = readChoice(defaults, "lanternSize", LanternSize::medium);
    capacity_ = readInt(defaults, "capacity", 25);
    captureAnimation_ = readChoice(defaults, "captureAnimation", CaptureAnimation::fly);
    soundEnabled_ = readBool(defaults, "soundEnabled", true);
    seasonalLight_ = readBool(defaults, "seasonalLight", true);
    pinnedPlacement_ = readChoice(defaults, "pinnedPlacement", PinnedPlacement::front);
    inboxEnabled_ = readFlag(defaults, "inboxEnabled");
    inboxPrompted_ = readFlag(defaults, "inboxPrompted");
    loginOfferedVersion_ = readText(defaults, "loginOfferedVersion");
    loginItemDeclined_ = readFlag(defaults, "loginItemDeclined");
    recordingsOnStrip_ = readBool(defaults, "recordingsOnStrip", true);
    hangCopiedImages_ = readFlag(defaults, "hangCopiedImages");
    copyNewScreenshots_ = readFlag(defaults, "copyNewScreenshots");
    takeDownAfterDrop_ = readFlag(defaults, "takeDownAfterDrop");
    swipeFromMenuBar_ = readBool(defaults, "swipeFromMenuBar", true);
    inboxFolderBookmark_ = readData(defaults, "inboxFolderBookmark");
    watchedFolders_ = readList(defaults, "watchedFolders").value_or(std::vector<std::string>{});
    basketDays_ = std::clamp<std::int64_t>(readInt(defaults, "basketDays", 7), 1, 30);
    clipboardHistoryEnabled_ = readBool(defaults, "clipboardHistoryEnabled", true);
    hangCopiedLinks_ = readBool(defaults, "hangCopiedLinks", clipboardHistoryEnabled_);
    copyOfferedVersion_ = readText(defaults, "copyOfferedVersion");
    zoomOnHover_ = readFlag(defaults, "zoomOnHover");
    clipboardStorage_ = readChoice(defaults, "clipboardStorage", ClipboardStorage::encrypted);
    clipboardLimit_ = std::clamp<std::int64_t>(readInt(defaults, "clipboardLimit", 100), 20, 500);
    excludedApps_ = readList(defaults, "excludedApps").value_or(defaultExcludedApps());
    clipboardPausedUntil_ = readDate(defaults, "clipboardPausedUntil");
    textRecognitionEnabled_ = readBool(defaults, "textRecognitionEnabled", true);
    joinRecognizedLines_ = readFlag(defaults, "joinRecognizedLines");
    sensitiveKinds_ = readList(defaults, "sensitiveKinds").value_or(sensitiveKindRawNames({allSensitiveKinds.begin(),allSensitiveKinds.end()}));
    redactionStyle_ = readText(defaults, "redactionStyle").value_or("blur");
    beautifyPreset_ = readText(defaults, "beautifyPreset").value_or("gradient");
    smartDropEnabled_ = readBool(defaults, "smartDropEnabled", true);
    quickPasteShortcut_ = decodeShortcut(defaults, "quickPasteShortcut", KeyCombo::defaultQuickPaste);
    autoPaste_ = readFlag(defaults, "autoPaste");
    clustersEnabled_ = readBool(defaults, "clustersEnabled", true);
    hideFromScreenSharing_ = readBool(defaults, "hideFromScreenSharing", true);
    spotlightEnabled_ = readBool(defaults, "spotlightEnabled", true);
    smartTitlesEnabled_ = readBool(defaults, "smartTitlesEnabled", true);
    languageModelAddress_ = readText(defaults, "languageModelAddress").value_or("");
    languageModelName_ = readText(defaults, "languageModelName").value_or("");
    roadmapServer_ = readText(defaults, "roadmapServer").value_or("");
    notchAnnounce_ = readFlag(defaults, "notchAnnounce");
    focusQuietStrip_ = readFlag(defaults, "focusQuietStrip");
    focusPausesClipboard_ = readFlag(defaults, "focusPausesClipboard");
    riverEnabled_ = readBool(defaults, "riverEnabled", true);
    riverDays_ = readInt(defaults, "riverDays", 365);
    secretShieldEnabled_ = readBool(defaults, "secretShieldEnabled", true);
    translationTarget_ = readText(defaults, "translationTarget").value_or("");
    captureContextEnabled_ = readFlag(defaults, "captureContextEnabled");
    watchFramesPerSecond_ = std::clamp<std::int64_t>(readInt(defaults, "watchFramesPerSecond", 1), 1, 5);
    brandPresetsJSON_ = readText(defaults, "brandPresetsJSON").value_or("");
    selectedBrandPreset_ = readText(defaults, "selectedBrandPreset").value_or("");
    editorLookJSON_ = readText(defaults, "editorLookJSON").value_or("");
    veilOn_ = readFlag(defaults, "veilOn");
    veilShortcut_ = decodeShortcut(defaults, "veilShortcut", KeyCombo::defaultVeil);
    veilWhenWatched_ = readBool(defaults, "veilWhenWatched", true);
    privateApps_ = readList(defaults, "privateApps").value_or(PrivacyRules::defaultPrivateApps());
    privateFromApps_ = readBool(defaults, "privateFromApps", true);
    privateFromContent_ = readBool(defaults, "privateFromContent", true);
    appLockEnabled_ = readFlag(defaults, "appLockEnabled");
    appLockIdleMinutes_ = readInt(defaults, "appLockIdleMinutes", 15);
    wipeShortcut_ = decodeShortcut(defaults, "wipeShortcut", KeyCombo::defaultWipe);
    privateLifetimeMinutes_ = readInteger(defaults, "privateLifetimeMinutes");
    excludeFromBackups_ = readFlag(defaults, "excludeFromBackups");
    scrubMetadata_ = readBool(defaults, "scrubMetadata", true);
    iCloudSyncEnabled_ = readFlag(defaults, "iCloudSyncEnabled");
    cloudFolder_ = readText(defaults, "cloudFolder").value_or("~/Orvane Cloud");
    checkForUpdates_ = readBool(defaults, "checkForUpdates", true);
}

void AppSettings::setRevealOnHover(bool value) { assign(revealOnHover_, value, "revealOnHover", &AppSettings::revealOnHoverChanged); }
void AppSettings::setPeekOnNewCapture(bool value) { assign(peekOnNewCapture_, value, "peekOnNewCapture", &AppSettings::peekOnNewCaptureChanged); }
void AppSettings::setRevealOverFullScreen(bool value) { assign(revealOverFullScreen_, value, "revealOverFullScreen", &AppSettings::revealOverFullScreenChanged); }
void AppSettings::setToggleShortcut(const std::optional<KeyCombo>& value) { assign(toggleShortcut_, value, "toggleShortcut", &AppSettings::toggleShortcutChanged); }
void AppSettings::setClipboardShortcut(const std::optional<KeyCombo>& value) { assign(clipboardShortcut_, value, "clipboardShortcut", &AppSettings::clipboardShortcutChanged); }
void AppSettings::setSearchShortcut(const std::optional<KeyCombo>& value) { assign(searchShortcut_, value, "searchShortcut", &AppSettings::searchShortcutChanged); }
void AppSettings::setLanternSize(LanternSize value) { assign(lanternSize_, value, "lanternSize", &AppSettings::lanternSizeChanged); }
void AppSettings::setCapacity(std::int64_t value) { assign(capacity_, value, "capacity", &AppSettings::capacityChanged); }
void AppSettings::setCaptureAnimation(CaptureAnimation value) { assign(captureAnimation_, value, "captureAnimation", &AppSettings::captureAnimationChanged); }
void AppSettings::setSoundEnabled(bool value) { assign(soundEnabled_, value, "soundEnabled", &AppSettings::soundEnabledChanged); }
void AppSettings::setSeasonalLight(bool value) { assign(seasonalLight_, value, "seasonalLight", &AppSettings::seasonalLightChanged); }
void AppSettings::setPinnedPlacement(PinnedPlacement value) { assign(pinnedPlacement_, value, "pinnedPlacement", &AppSettings::pinnedPlacementChanged); }
void AppSettings::setInboxEnabled(bool value) { assign(inboxEnabled_, value, "inboxEnabled", &AppSettings::inboxEnabledChanged); }
void AppSettings::setInboxPrompted(bool value) { assign(inboxPrompted_, value, "inboxPrompted", &AppSettings::inboxPromptedChanged); }
void AppSettings::setLoginOfferedVersion(const std::optional<std::string>& value) { assign(loginOfferedVersion_, value, "loginOfferedVersion", &AppSettings::loginOfferedVersionChanged); }
void AppSettings::setLoginItemDeclined(bool value) { assign(loginItemDeclined_, value, "loginItemDeclined", &AppSettings::loginItemDeclinedChanged); }
void AppSettings::setRecordingsOnStrip(bool value) { assign(recordingsOnStrip_, value, "recordingsOnStrip", &AppSettings::recordingsOnStripChanged); }
void AppSettings::setHangCopiedImages(bool value) { assign(hangCopiedImages_, value, "hangCopiedImages", &AppSettings::hangCopiedImagesChanged); }
void AppSettings::setCopyNewScreenshots(bool value) { assign(copyNewScreenshots_, value, "copyNewScreenshots", &AppSettings::copyNewScreenshotsChanged); }
void AppSettings::setTakeDownAfterDrop(bool value) { assign(takeDownAfterDrop_, value, "takeDownAfterDrop", &AppSettings::takeDownAfterDropChanged); }
void AppSettings::setSwipeFromMenuBar(bool value) { assign(swipeFromMenuBar_, value, "swipeFromMenuBar", &AppSettings::swipeFromMenuBarChanged); }
void AppSettings::setInboxFolderBookmark(const std::optional<Bytes>& value) { assign(inboxFolderBookmark_, value, "inboxFolderBookmark", &AppSettings::inboxFolderBookmarkChanged); }
void AppSettings::setWatchedFolders(const std::vector<std::string>& value) { assign(watchedFolders_, value, "watchedFolders", &AppSettings::watchedFoldersChanged); }
void AppSettings::setBasketDays(std::int64_t value) {
    assign(basketDays_, std::clamp<std::int64_t>(value, 1, 30), "basketDays", &AppSettings::basketDaysChanged);
}
void AppSettings::setClipboardHistoryEnabled(bool value) { assign(clipboardHistoryEnabled_, value, "clipboardHistoryEnabled", &AppSettings::clipboardHistoryEnabledChanged); }
void AppSettings::setHangCopiedLinks(bool value) { assign(hangCopiedLinks_, value, "hangCopiedLinks", &AppSettings::hangCopiedLinksChanged); }
void AppSettings::setCopyOfferedVersion(const std::optional<std::string>& value) { assign(copyOfferedVersion_, value, "copyOfferedVersion", &AppSettings::copyOfferedVersionChanged); }
void AppSettings::setZoomOnHover(bool value) { assign(zoomOnHover_, value, "zoomOnHover", &AppSettings::zoomOnHoverChanged); }
void AppSettings::setClipboardStorage(ClipboardStorage value) { assign(clipboardStorage_, value, "clipboardStorage", &AppSettings::clipboardStorageChanged); }
void AppSettings::setClipboardLimit(std::int64_t value) {
    assign(clipboardLimit_, std::clamp<std::int64_t>(value, 20, 500), "clipboardLimit", &AppSettings::clipboardLimitChanged);
}
void AppSettings::setExcludedApps(const std::vector<std::string>& value) { assign(excludedApps_, value, "excludedApps", &AppSettings::excludedAppsChanged); }
void AppSettings::setClipboardPausedUntil(const std::optional<Date>& value) { assign(clipboardPausedUntil_, value, "clipboardPausedUntil", &AppSettings::clipboardPausedUntilChanged); }
void AppSettings::setTextRecognitionEnabled(bool value) { assign(textRecognitionEnabled_, value, "textRecognitionEnabled", &AppSettings::textRecognitionEnabledChanged); }
void AppSettings::setJoinRecognizedLines(bool value) { assign(joinRecognizedLines_, value, "joinRecognizedLines", &AppSettings::joinRecognizedLinesChanged); }
void AppSettings::setSensitiveKinds(const std::vector<std::string>& value) { assign(sensitiveKinds_, value, "sensitiveKinds", &AppSettings::sensitiveKindsChanged); }
void AppSettings::setRedactionStyle(const std::string& value) { assign(redactionStyle_, value, "redactionStyle", &AppSettings::redactionStyleChanged); }
void AppSettings::setBeautifyPreset(const std::string& value) { assign(beautifyPreset_, value, "beautifyPreset", &AppSettings::beautifyPresetChanged); }
void AppSettings::setSmartDropEnabled(bool value) { assign(smartDropEnabled_, value, "smartDropEnabled", &AppSettings::smartDropEnabledChanged); }
void AppSettings::setQuickPasteShortcut(const std::optional<KeyCombo>& value) { assign(quickPasteShortcut_, value, "quickPasteShortcut", &AppSettings::quickPasteShortcutChanged); }
void AppSettings::setAutoPaste(bool value) { assign(autoPaste_, value, "autoPaste", &AppSettings::autoPasteChanged); }
void AppSettings::setClustersEnabled(bool value) { assign(clustersEnabled_, value, "clustersEnabled", &AppSettings::clustersEnabledChanged); }
void AppSettings::setHideFromScreenSharing(bool value) { assign(hideFromScreenSharing_, value, "hideFromScreenSharing", &AppSettings::hideFromScreenSharingChanged); }
void AppSettings::setSpotlightEnabled(bool value) { assign(spotlightEnabled_, value, "spotlightEnabled", &AppSettings::spotlightEnabledChanged); }
void AppSettings::setSmartTitlesEnabled(bool value) { assign(smartTitlesEnabled_, value, "smartTitlesEnabled", &AppSettings::smartTitlesEnabledChanged); }
void AppSettings::setLanguageModelAddress(const std::string& value) { assign(languageModelAddress_, value, "languageModelAddress", &AppSettings::languageModelAddressChanged); }
void AppSettings::setRoadmapServer(const std::string& value) { assign(roadmapServer_, value, "roadmapServer", &AppSettings::roadmapServerChanged); }
void AppSettings::setLanguageModelName(const std::string& value) { assign(languageModelName_, value, "languageModelName", &AppSettings::languageModelNameChanged); }
void AppSettings::setNotchAnnounce(bool value) { assign(notchAnnounce_, value, "notchAnnounce", &AppSettings::notchAnnounceChanged); }
void AppSettings::setFocusQuietStrip(bool value) { assign(focusQuietStrip_, value, "focusQuietStrip", &AppSettings::focusQuietStripChanged); }
void AppSettings::setFocusPausesClipboard(bool value) { assign(focusPausesClipboard_, value, "focusPausesClipboard", &AppSettings::focusPausesClipboardChanged); }
void AppSettings::setRiverEnabled(bool value) { assign(riverEnabled_, value, "riverEnabled", &AppSettings::riverEnabledChanged); }
void AppSettings::setRiverDays(std::int64_t value) { assign(riverDays_, value, "riverDays", &AppSettings::riverDaysChanged); }
void AppSettings::setSecretShieldEnabled(bool value) { assign(secretShieldEnabled_, value, "secretShieldEnabled", &AppSettings::secretShieldEnabledChanged); }
void AppSettings::setTranslationTarget(const std::string& value) { assign(translationTarget_, value, "translationTarget", &AppSettings::translationTargetChanged); }
void AppSettings::setCaptureContextEnabled(bool value) { assign(captureContextEnabled_, value, "captureContextEnabled", &AppSettings::captureContextEnabledChanged); }
void AppSettings::setWatchFramesPerSecond(std::int64_t value) {
    assign(watchFramesPerSecond_, std::clamp<std::int64_t>(value, 1, 5), "watchFramesPerSecond", &AppSettings::watchFramesPerSecondChanged);
}
void AppSettings::setBrandPresetsJSON(const std::string& value) { assign(brandPresetsJSON_, value, "brandPresetsJSON", &AppSettings::brandPresetsJSONChanged); }
void AppSettings::setSelectedBrandPreset(const std::string& value) { assign(selectedBrandPreset_, value, "selectedBrandPreset", &AppSettings::selectedBrandPresetChanged); }
void AppSettings::setEditorLookJSON(const std::string& value) { assign(editorLookJSON_, value, "editorLookJSON", &AppSettings::editorLookJSONChanged); }
void AppSettings::setVeilOn(bool value) { assign(veilOn_, value, "veilOn", &AppSettings::veilOnChanged); }
void AppSettings::setVeilShortcut(const std::optional<KeyCombo>& value) { assign(veilShortcut_, value, "veilShortcut", &AppSettings::veilShortcutChanged); }
void AppSettings::setVeilWhenWatched(bool value) { assign(veilWhenWatched_, value, "veilWhenWatched", &AppSettings::veilWhenWatchedChanged); }
void AppSettings::setPrivateApps(const std::vector<std::string>& value) { assign(privateApps_, value, "privateApps", &AppSettings::privateAppsChanged); }
void AppSettings::setPrivateFromApps(bool value) { assign(privateFromApps_, value, "privateFromApps", &AppSettings::privateFromAppsChanged); }
void AppSettings::setPrivateFromContent(bool value) { assign(privateFromContent_, value, "privateFromContent", &AppSettings::privateFromContentChanged); }
void AppSettings::setAppLockEnabled(bool value) { assign(appLockEnabled_, value, "appLockEnabled", &AppSettings::appLockEnabledChanged); }
void AppSettings::setAppLockIdleMinutes(std::int64_t value) { assign(appLockIdleMinutes_, value, "appLockIdleMinutes", &AppSettings::appLockIdleMinutesChanged); }
void AppSettings::setWipeShortcut(const std::optional<KeyCombo>& value) { assign(wipeShortcut_, value, "wipeShortcut", &AppSettings::wipeShortcutChanged); }
void AppSettings::setPrivateLifetimeMinutes(std::int64_t value) { assign(privateLifetimeMinutes_, value, "privateLifetimeMinutes", &AppSettings::privateLifetimeMinutesChanged); }
void AppSettings::setExcludeFromBackups(bool value) { assign(excludeFromBackups_, value, "excludeFromBackups", &AppSettings::excludeFromBackupsChanged); }
void AppSettings::setScrubMetadata(bool value) { assign(scrubMetadata_, value, "scrubMetadata", &AppSettings::scrubMetadataChanged); }
void AppSettings::setICloudSyncEnabled(bool value) { assign(iCloudSyncEnabled_, value, "iCloudSyncEnabled", &AppSettings::iCloudSyncEnabledChanged); }
void AppSettings::setCloudFolder(const std::string& value) { assign(cloudFolder_, value, "cloudFolder", &AppSettings::cloudFolderChanged); }
void AppSettings::setCheckForUpdates(bool value) { assign(checkForUpdates_, value, "checkForUpdates", &AppSettings::checkForUpdatesChanged); }

} // namespace orvane
