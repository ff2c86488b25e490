/*
 * Turns the saved language choice, or the desktop's own list of languages, into installed
 * translators and a matching locale for numbers and dates. The wishes are matched against the
 * translation files carried in the program, the match is loaded, and the loaded translators are
 * handed to the application. Two function-level statics carry the outcome onwards: the
 * localization now running, and those whose main file failed to load. The pending check compares
 * against the first, so it reflects the real interface only after the installation has run.
 */
#include "Orvane/App/AppLanguage.h"
#include "Orvane/Settings/SettingsFileWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSettings>
#include <QTranslator>

#include <unicode/locid.h>

namespace orvane::AppLanguages {

namespace {

// The ":/" prefix is Qt's resource system: these files are compiled into the program, not read
// from an installed folder.
constexpr const char* translationsFolder = ":/i18n";

// Returned by reference so that installTranslation can write it. It starts as the development
// language, which is what shows before any translator is installed.
QString& running() {
    static QString localization = development;
    return localization;
}

// Localizations whose file is there but did not load: not shipped, so the row says so rather
// than promising a switch at every start.
QStringList& unreadable() {
    // Filled only by installTranslation and kept for the whole run, so a file that failed once
    // stays out of shippedLocalizations until the next start.
    static QStringList localizations;
    return localizations;
}

// "zh-Hans" is the file name's "zh_Hans", as Qt names its translations.
QString fileCode(const QString& code) { return QString(code).replace('-', '_'); }

// "pt-BR" gives "pt", "zh_Hans" gives "zh", and a code without a separator comes back whole.
QString languagePart(const QString& code) { return code.section(QRegularExpression("[-_]"), 0, 0); }

// Null on failure, so callers can test the pointer and never install an empty translator.
std::unique_ptr<QTranslator> loaded(const QString& file) {
    auto translator = std::make_unique<QTranslator>();
    return translator->load(file) ? std::move(translator) : nullptr;
}

} // namespace

// Null where Qt's translations folder has no fitting qtbase file; translators() then simply goes
// on without it.
std::unique_ptr<QTranslator> qtTranslation(const QString& localization) {
    auto translator = std::make_unique<QTranslator>();
    // "zh-Hans" finds zh_CN by the locale's likely region; "gl" finds no file rather than another language's.
    const bool found = translator->load(QLocale(localization), "qtbase", "_",
                                        QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return found ? std::move(translator) : nullptr;
}

// Copied once from the raw table, so the order here is the table's. A new language must raise the
// size in the table and here alike.
const std::array<AppLanguage, 14>& allCases() {
    static const std::array<AppLanguage, 14> cases = [] {
        std::array<AppLanguage, 14> all{};
        for (std::size_t i = 0; i < all.size(); ++i) all[i] = RawCases<AppLanguage>::cases[i].first;
        return all;
    }();
    return cases;
}

QString code(AppLanguage language) {
    // The view carries its own length and need not end in a null character, hence the explicit
    // size.
    const std::string_view raw = toRaw(language);
    return QString::fromUtf8(raw.data(), static_cast<qsizetype>(raw.size()));
}

QString pickerLabel(AppLanguage language) {
    switch (language) {
    case AppLanguage::system: return QCoreApplication::translate("orvane::LanguageRow", "Same as the computer");
    case AppLanguage::english: return QStringLiteral("English");
    case AppLanguage::vietnamese: return QStringLiteral("Tiếng Việt");
    case AppLanguage::spanish: return QStringLiteral("Español");
    case AppLanguage::chinese: return QStringLiteral("简体中文");
    case AppLanguage::turkish: return QStringLiteral("Türkçe");
    case AppLanguage::azerbaijani: return QStringLiteral("Azərbaycanca");
    case AppLanguage::french: return QStringLiteral("Français");
    case AppLanguage::portuguese: return QStringLiteral("Português (Brasil)");
    case AppLanguage::japanese: return QStringLiteral("日本語");
    case AppLanguage::korean: return QStringLiteral("한국어");
    case AppLanguage::galician: return QStringLiteral("Galego");
    case AppLanguage::hindi: return QStringLiteral("हिन्दी");
    case AppLanguage::italian: return QStringLiteral("Italiano");
    }
    // Reached only by a value outside the enum. With no default label above, a compiler can warn
    // when a new language lacks its name.
    return {};
}

AppLanguage stored(const QSettings& defaults) {
    const QVariant value = defaults.value(key);
    // The settings file cannot tell a list of one from a plain text: both read as the list.
    if (value.typeId() != QMetaType::QStringList && value.typeId() != QMetaType::QString) return AppLanguage::system;
    const QStringList list = value.toStringList();
    if (list.isEmpty()) return AppLanguage::system;
    // Only the first entry counts: {"fr", "de"} reads as French, while {"de"}, which is not in the
    // table, reads as `system`.
    return fromRaw<AppLanguage>(list.first().toStdString()).value_or(AppLanguage::system);
}

// With the key removed, stored() finds a value that is neither list nor text and answers `system`
// again. The installed translators are left alone.
void apply(QSettings& defaults, AppLanguage language) {
    if (language == AppLanguage::system)
        defaults.remove(key);
    else
        defaults.setValue(key, QStringList{code(language)});
    SettingsFileWriter::sync(defaults);
}

QStringList shippedLocalizations() {
    QStringList shipped{development};
    const QStringList files = QDir(translationsFolder).entryList({"orvane_*.qm"}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        // "orvane_" is 7 characters and ".qm" is 3: "orvane_zh_Hans.qm" has 17, so 7 are taken
        // from position 7, "zh_Hans", which becomes "zh-Hans".
        const QString localization = file.mid(7, file.size() - 10).replace('_', '-');
        if (!shipped.contains(localization) && !unreadable().contains(localization)) shipped << localization;
    }
    return shipped;
}

// Each preference is tried whole and then by its language part before the next one is looked at:
// {"fr-CA", "es"} against {"en", "es", "fr"} gives "fr". Only the preference is shortened; the
// available code is compared whole.
QString preferredLocalization(const QStringList& preferences, const QStringList& available) {
    for (const QString& preference : preferences) {
        for (const QString& localization : available)
            if (localization.compare(preference, Qt::CaseInsensitive) == 0) return localization;
        for (const QString& localization : available)
            if (localization.compare(languagePart(preference), Qt::CaseInsensitive) == 0) return localization;
    }
    return development;
}

QStringList desktopLanguages() { return QLocale::system().uiLanguages(); }

QString bundleLocalization() { return running(); }

std::optional<std::vector<std::unique_ptr<QTranslator>>> translators(const QString& localization) {
    std::vector<std::unique_ptr<QTranslator>> all;
    // The source texts' own plural forms ("1 image"), under whatever translation follows.
    if (auto english = loaded(QString(translationsFolder) + "/orvane_" + development + ".qm"))
        all.push_back(std::move(english));
    // The development language returns a list even when its plural file did not load, so it never
    // yields nullopt. installTranslation relies on this for its fallback.
    if (localization == development) return all;
    // Ours follow Qt's, so a word of ours is the one read where both translate a text.
    if (auto qt = qtTranslation(localization)) all.push_back(std::move(qt));
    if (auto keys = loaded(QString(translationsFolder) + "/keys_" + fileCode(localization) + ".qm"))
        all.push_back(std::move(keys));
    auto ours = loaded(QString(translationsFolder) + "/orvane_" + fileCode(localization) + ".qm");
    // Only our own file is required; the Qt and key name translations are extras whose absence is
    // passed over.
    if (!ours) return std::nullopt;
    all.push_back(std::move(ours));
    return all;
}

QLocale interfaceLocale(const QString& localization, const QLocale& system) {
    const QLocale language(localization);
    if (system.language() == language.language() &&
        (language.script() == QLocale::AnyScript || system.script() == language.script()))
        return system;
    // QLocale substitutes another locale when it has no data for the combination, so language and
    // territory are both checked afterwards. "en" with Germany holds; a combination that came back
    // changed gives way to the plain language.
    const QLocale inCountry(language.language(), language.script(), system.territory());
    return inCountry.language() == language.language() && inCountry.territory() == system.territory() ? inCountry
                                                                                                       : language;
}

void installTranslation(const QSettings& defaults) {
    const AppLanguage chosen = stored(defaults);
    const QStringList preferences = chosen == AppLanguage::system ? desktopLanguages() : QStringList{code(chosen)};
    QString localization = preferredLocalization(preferences, shippedLocalizations());
    auto shown = translators(localization);
    // The file was listed but did not load. Noting it takes it off the shipped list, and the
    // development language is shown instead.
    if (!shown) {
        unreadable() << localization;
        localization = development, shown = translators(development);
    }
    for (auto& translator : *shown) {
        // Installing does not pass ownership, so the application object becomes the parent and
        // deletes the translator. That object must therefore exist before this function is called.
        translator->setParent(QCoreApplication::instance());
        QCoreApplication::installTranslator(translator.release());
    }
    // Written after the fallback, so it names what is really shown, not what was asked for.
    running() = localization;
    useLocale(localization, QLocale::system());
}

void useLocale(const QString& localization, const QLocale& system) {
    // Qt's own formatters (sizes, numbers, dates, lists) otherwise follow the system's locale, and
    // a Vietnamese interface on an English desktop said "0 bytes".
    QLocale::setDefault(interfaceLocale(localization, system));
    // Dates and counts written by ICU (a copied text's age) speak the interface's language too.
    UErrorCode status = U_ZERO_ERROR;
    // ICU expects the hyphenated tag here, the form the codes have outside file names. If it
    // cannot be parsed, ICU's default stays as it was.
    const icu::Locale locale = icu::Locale::forLanguageTag(localization.toStdString(), status);
    if (U_SUCCESS(status)) icu::Locale::setDefault(locale, status);
}

bool isPending(AppLanguage language, const QStringList& desktop, const QStringList& shipped, const QString& runningNow) {
    const QStringList preferences = language == AppLanguage::system ? desktop : QStringList{code(language)};
    // With "en" running, French is pending if "fr" is shipped; if it is not, the match falls back
    // to "en" and nothing is pending.
    return preferredLocalization(preferences, shipped) != runningNow;
}

bool ships(AppLanguage language, const QStringList& shipped) {
    if (language == AppLanguage::system || code(language) == QLatin1String(development)) return true;
    // A missing translation falls back to the development language, so any other result means a
    // translation was found.
    return preferredLocalization({code(language)}, shipped) != QLatin1String(development);
}

bool isPending(AppLanguage language) {
    return isPending(language, desktopLanguages(), shippedLocalizations(), bundleLocalization());
}

} // namespace orvane::AppLanguages
