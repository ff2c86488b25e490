#pragma once
#include "OrvaneCore/Support/RawEnum.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

class QLocale;
class QSettings;
class QTranslator;

namespace orvane {

// The interface language the user chose, or the desktop's own; the raw value is the language's
// code, and the picker lists the cases in this order. The choice is stored under
// "AppleLanguages" as a list holding the one code, and takes effect at the next start.
enum class AppLanguage {
    system, english, vietnamese, spanish, chinese, turkish, azerbaijani, french,
    portuguese, japanese, korean, galician, hindi, italian
};

template <> struct RawCases<AppLanguage> {
    static constexpr std::array<std::pair<AppLanguage, std::string_view>, 14> cases{{
        {AppLanguage::system, ""},
        {AppLanguage::english, "en"},
        {AppLanguage::vietnamese, "vi"},
        {AppLanguage::spanish, "es"},
        {AppLanguage::chinese, "zh-Hans"},
        {AppLanguage::turkish, "tr"},
        {AppLanguage::azerbaijani, "az"},
        {AppLanguage::french, "fr"},
        {AppLanguage::portuguese, "pt-BR"},
        {AppLanguage::japanese, "ja"},
        {AppLanguage::korean, "ko"},
        {AppLanguage::galician, "gl"},
        {AppLanguage::hindi, "hi"},
        {AppLanguage::italian, "it"},
    }};
};

namespace AppLanguages {

inline constexpr const char* key = "AppleLanguages";
// The language the texts are written in, which needs no translation to be shown.
inline constexpr const char* development = "en";

const std::array<AppLanguage, 14>& allCases();
QString code(AppLanguage language);
// Each language by its own name; only the desktop's row is translated.
QString pickerLabel(AppLanguage language);

// The stored override: a list of texts whose first is a code of the table, else `system`.
AppLanguage stored(const QSettings& defaults);
// Writes the one code, or removes the key for `system`.
void apply(QSettings& defaults, AppLanguage language);

// The localizations this build ships: the development language and every translation it carries.
QStringList shippedLocalizations();
// The first of `available` that the preferred languages ask for, in their order, matching a
// whole code or its language part ("fr-CA" takes "fr"); the development language when none does.
QString preferredLocalization(const QStringList& preferences, const QStringList& available);
// The desktop's preferred interface languages, as codes.
QStringList desktopLanguages();

// The localization the running application shows ("en" until a translation was installed).
QString bundleLocalization();
// What a shipped localization is shown with, in the order to install them (the last is searched
// first): the source texts' own plural forms, Qt's own texts in that language where the system has
// them (the key names of shortcuts), then ours. Nothing when this build lacks the localization.
std::optional<std::vector<std::unique_ptr<QTranslator>>> translators(const QString& localization);
// Qt's own texts in a localization, from the system's translations (qt6-translations-l10n), where
// the system has them.
std::unique_ptr<QTranslator> qtTranslation(const QString& localization);
// The locale numbers, sizes, dates and lists are written in beside a localization's texts: the
// system's own where it speaks that language, else that language in the system's country where
// such a locale exists ("en" in Germany), else the language's own country.
QLocale interfaceLocale(const QString& localization, const QLocale& system);
// Makes that locale the default of Qt's formatters, and the localization ICU's (the dates and
// counts the core writes), as a start in that localization does.
void useLocale(const QString& localization, const QLocale& system);
// At start, before any window: installs the translation the stored choice or the desktop asks
// for, when this build ships it, and remembers which localization runs.
void installTranslation(const QSettings& defaults);

// Whether choosing `language` waits for a restart: the localization it would run in differs
// from the one running. A language without a translation would run in the development language.
bool isPending(AppLanguage language, const QStringList& desktop, const QStringList& shipped, const QString& running);
bool isPending(AppLanguage language);

// Whether the language is shown in its own texts: the desktop's choice and the development
// language always are, any other only with its translation among `shipped`.
bool ships(AppLanguage language, const QStringList& shipped);

} // namespace AppLanguages
} // namespace orvane
