/*
 * Loads settings from a QSettings store into memory and writes assignments back to it. The table
 * in the header drives both ways: for each row the constructor picks a reader by stored form,
 * which gives the default for what does not fit, and applies the bounds. The generated setters
 * apply the same bounds and share one routine that updates the field, writes the key, tells
 * SettingsFileWriter and signals a change. The writers are overloads picked by the setting's type,
 * so a new type needs one whose output its reader accepts.
 */
#include "Orvane/Settings/AppSettings.h"
#include "Orvane/Settings/SettingsFileWriter.h"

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

// One reader per stored form of the table, each giving the fallback for a missing or malformed value.

template <class T> T readBool(QSettings& s, const char* key, const T& fallback) {
    QVariant v = s.value(key);
    if (v.typeId() == QMetaType::Bool) return v.toBool();
    // Only these two exact words count: "1" or "TRUE" gives the fallback.
    if (isText(v) && (v.toString() == "true" || v.toString() == "false")) return v.toString() == "true";
    return fallback;
}

// Text that is not recognised means off here, not the fallback. A sign and then the leading zeros
// are dropped, though never the last character, and the first character left decides: "-007"
// becomes "7" and is on, "0" stays "0" and is off, "no" is off.
template <class T> T readFlag(QSettings& s, const char* key, const T& fallback) {
    QVariant v = s.value(key);
    if (v.typeId() == QMetaType::Bool) return v.toBool();
    if (isNumber(v)) return v.toLongLong() != 0;
    if (!isText(v)) return fallback;
    QString t = v.toString().trimmed();
    if (t.startsWith('+') || t.startsWith('-')) t = t.mid(1);
    while (t.startsWith('0') && t.size() > 1) t = t.mid(1);
    return !t.isEmpty() && QString("YyTt123456789").contains(t[0]);
}

template <class T> T readNumber(QSettings& s, const char* key, const T& fallback) {
    QVariant v = s.value(key);
    if (isNumber(v)) return v.toLongLong();
    if (isText(v)) {
        bool ok = false;
        // The whole text has to be a number that fits: "12 days" or a value too large for 64 bits
        // gives the fallback.
        qlonglong n = v.toString().toLongLong(&ok);
        if (ok) return n;
    }
    return fallback;
}

// Like reading an integer out of a text: the leading digits count.
template <class T> T readLeadingNumber(QSettings& s, const char* key, const T& fallback) {
    QVariant v = s.value(key);
    if (isNumber(v)) return v.toLongLong();
    if (v.typeId() == QMetaType::Bool) return v.toBool() ? 1 : 0;
    if (!isText(v)) return fallback;
    std::string t = v.toString().trimmed().toStdString();
    // Steps over one sign and the digits after it: "15 min" leaves "15". With no digits the
    // conversion below fails and the fallback is used.
    std::size_t end = (!t.empty() && (t[0] == '-' || t[0] == '+')) ? 1 : 0;
    while (end < t.size() && std::isdigit(static_cast<unsigned char>(t[end]))) ++end;
    bool ok = false;
    qlonglong n = QString::fromStdString(t.substr(0, end)).toLongLong(&ok);
    return ok ? n : fallback;
}

template <class T> T readText(QSettings& s, const char* key, const T& fallback) {
    QVariant v = s.value(key);
    if (isText(v) || isNumber(v) || v.typeId() == QMetaType::Bool) return v.toString().toStdString();
    return fallback;
}

template <class T> T readList(QSettings& s, const char* key, const T& fallback) {
    if (!s.contains(key)) return fallback;
    QVariant v = s.value(key);
    if (!v.isValid()) return T{}; // an empty list is stored as no value
    // An INI file gives a list of one item back as plain text, so text is accepted too and
    // toStringList turns it into a list of one.
    if (v.typeId() != QMetaType::QStringList && !isText(v)) return fallback;
    T out;
    for (const QString& item : v.toStringList()) out.push_back(item.toStdString());
    return out;
}

template <class T> T readDate(QSettings& s, const char* key, const T& fallback) {
    QVariant v = s.value(key);
    if (v.typeId() != QMetaType::QDateTime || !v.toDateTime().isValid()) return fallback;
    // Milliseconds become seconds with a fraction: 1500 is read as 1.5.
    return Date{static_cast<double>(v.toDateTime().toMSecsSinceEpoch()) / 1000.0};
}

template <class T> T readData(QSettings& s, const char* key, const T& fallback) {
    QVariant v = s.value(key);
    if (v.typeId() != QMetaType::QByteArray) return fallback;
    QByteArray data = v.toByteArray();
    return Bytes(data.begin(), data.end());
}

template <class E> E readChoice(QSettings& s, const char* key, const E& fallback) {
    QVariant v = s.value(key);
    if (!isText(v)) return fallback;
    // Text that names no case of the enumeration gives the fallback as well.
    return fromRaw<E>(v.toString().toStdString()).value_or(fallback);
}

// The type argument goes unused; it is there because the constructor's macro passes one to every
// reader.
template <class T> T readShortcut(QSettings& s, const char* key, const KeyCombo& fallback) {
    return AppSettings::decodeShortcut(s, key, fallback);
}

// The table's bounds.
struct NoBounds {};
constexpr NoBounds Unbounded{};
struct Range {
    std::int64_t low, high;
};
constexpr Range Within(std::int64_t low, std::int64_t high) { return {low, high}; }

template <class T> const T& bounded(NoBounds, const T& value) { return value; }
// Pulls a value to the nearer end instead of rejecting it: with Within(1, 30), 0 becomes 1 and 90
// becomes 30.
std::int64_t bounded(Range range, std::int64_t value) { return std::clamp(value, range.low, range.high); }

void write(QSettings& s, const char* key, bool value) { s.setValue(key, value); }
void write(QSettings& s, const char* key, std::int64_t value) { s.setValue(key, static_cast<qlonglong>(value)); }
void write(QSettings& s, const char* key, const std::string& value) { s.setValue(key, QString::fromStdString(value)); }

// None removes the key, so the next start reads the table's default, which is none for every
// setting of this type.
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
    // Rounded, because the product can land just below the whole millisecond and truncation would
    // then lose one.
    auto ms = static_cast<qint64>(std::llround(value->secondsSince1970 * 1000.0));
    s.setValue(key, QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc()));
}

void write(QSettings& s, const char* key, const std::optional<Bytes>& value) {
    if (!value) return s.remove(key);
    s.setValue(key, QByteArray(reinterpret_cast<const char*>(value->data()), static_cast<qsizetype>(value->size())));
}

// Unlike the other optional types, none must not remove the key here: the table's default is a
// real shortcut, which would come back on the next start.
void write(QSettings& s, const char* key, const std::optional<KeyCombo>& value) {
    AppSettings::writeShortcut(s, value, key);
}

// Stores the case's raw text, the form readChoice looks up, so reordering the cases leaves stored
// values readable.
template <class E> requires std::is_enum_v<E> void write(QSettings& s, const char* key, E value) {
    s.setValue(key, QString::fromUtf8(toRaw(value).data(), static_cast<qsizetype>(toRaw(value).size())));
}

} // namespace

std::vector<std::string> sensitiveKindRawNames(const std::vector<SensitiveKind>& kinds) {
    std::vector<std::string> names;
    for (auto kind : kinds) names.emplace_back(toRaw(kind));
    return names;
}

const std::vector<std::string>& AppSettings::defaultSensitiveKinds() {
    static const std::vector<std::string> kinds = sensitiveKindRawNames({allSensitiveKinds.begin(), allSensitiveKinds.end()});
    return kinds;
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
    // Tested before decoding, since a failed decode ends in the fallback and a cleared shortcut
    // has to stay none.
    if (data.isEmpty()) return std::nullopt;
    return KeyCombo::fromJson(std::string_view(data.constData(), static_cast<std::size_t>(data.size())))
        .value_or(fallback);
}

void AppSettings::writeShortcut(QSettings& defaults, const std::optional<KeyCombo>& combo, const QString& key) {
    defaults.setValue(key, combo ? QByteArray::fromStdString(combo->json()) : QByteArray());
}

// Builds a new set on each call. Skipped names remain in the stored list, and a name listed twice
// counts once.
std::set<SensitiveKind> AppSettings::enabledSensitiveKinds() const {
    std::set<SensitiveKind> kinds;
    for (const auto& name : sensitiveKinds_)
        if (auto kind = fromRaw<SensitiveKind>(name)) kinds.insert(*kind);
    return kinds;
}

// The comparison comes before the field is overwritten. The key is written even when the value is
// the same, which turns a default that was only assumed into a stored value. The signal goes out
// last, so its listeners find the new value both in memory and in the store.
template <class T> void AppSettings::assign(T& field, const T& value, const char* key, void (AppSettings::*changed)()) {
    bool differs = !(field == value);
    field = value;
    write(defaults_, key, value);
    SettingsFileWriter::changed(defaults_);
    if (differs) emit(this->*changed)();
}

AppSettings::AppSettings(QSettings& defaults, QObject* parent) : QObject(parent), defaults_(defaults) {
// The row for basketDays becomes basketDays_ = bounded(Within(1, 30),
// readNumber<std::int64_t>(defaults, "basketDays", 7)). The rows run in order, and a default may
// use a field set by an earlier row, so clipboardHistoryEnabled has to stay above hangCopiedLinks.
// Nothing is written here: a stored 90 is held as 30, while the store keeps 90 until the setting
// is assigned.
#define ORVANE_SETTING_READ(name, Name, Type, Form, Default, Bounds)                                       \
    name##_ = bounded(Bounds, read##Form<Type>(defaults, #name, Default));
    ORVANE_APP_SETTINGS(ORVANE_SETTING_READ)
#undef ORVANE_SETTING_READ
}

// Bounds are applied before assign compares, so setting basketDays to 50 when it is already 30
// stores 30 and emits no signal.
#define ORVANE_SETTING_SETTER(name, Name, Type, Form, Default, Bounds)                                     \
    void AppSettings::set##Name(SettingValue<Type> value) {                                                \
        assign<Type>(name##_, bounded(Bounds, value), #name, &AppSettings::name##Changed);                 \
    }
ORVANE_APP_SETTINGS(ORVANE_SETTING_SETTER)
#undef ORVANE_SETTING_SETTER

} // namespace orvane
