/*
 * Turns language codes into display names through ICU and sorts codes by those names. The short
 * forms of both public functions pass the bundle's localization as the interface language, and the
 * full forms take an empty one as English. A tag that ICU cannot parse becomes the root locale,
 * and its code then comes back unchanged as its name. Sorting goes through the same naming, so
 * unknown codes are placed by their own spelling.
 */
#include "Orvane/Translate/TranslationLanguageName.h"

#include "Orvane/App/AppLanguage.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>

namespace orvane {

namespace {

// QString and ICU both hold UTF-16, so the units are copied over without conversion.
icu::UnicodeString unicode(const QString& text) {
    return icu::UnicodeString(reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()));
}

QString qString(const icu::UnicodeString& text) {
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

// The root locale has an empty language, which is what translationLanguageName checks to recognise
// a tag that failed to parse.
icu::Locale locale(const QString& code) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale made = icu::Locale::forLanguageTag(code.toStdString(), status);
    return U_FAILURE(status) ? icu::Locale::getRoot() : made;
}

} // namespace

QString translationLanguageName(const QString& code) { return translationLanguageName(code, AppLanguages::bundleLocalization()); }

QString translationLanguageName(const QString& code, const QString& interfaceLanguage) {
    const icu::Locale display = locale(interfaceLanguage.isEmpty() ? QStringLiteral("en") : interfaceLanguage);
    const icu::Locale language = locale(code);
    icu::UnicodeString name;
    // ICU answers the identifier itself (in its own spelling, "zz" or "zz_ZZ") for a language it
    // does not know: that is no name, and the code is shown as it came.
    if (code.isEmpty() || *language.getLanguage() == '\0') return code;
    language.getDisplayName(display, name);
    // The language is named apart from the whole locale, because a region in the code would make
    // the whole name differ from the bare identifier even when the language is unknown.
    icu::UnicodeString languageOnly;
    language.getDisplayLanguage(display, languageOnly);
    if (name.isEmpty() || languageOnly == icu::UnicodeString(language.getLanguage())) return code;
    // The first letter is measured as a whole code point, since one outside the basic plane takes
    // two UTF-16 units and must not be split.
    const int32_t firstLength = U16_LENGTH(name.char32At(0));
    icu::UnicodeString first(name, 0, firstLength);
    first.toUpper(display);
    return qString(first + icu::UnicodeString(name, firstLength));
}

QStringList sortedByLanguageName(QStringList codes) { return sortedByLanguageName(std::move(codes), AppLanguages::bundleLocalization()); }

QStringList sortedByLanguageName(QStringList codes, const QString& interfaceLanguage) {
    const icu::Locale display = locale(interfaceLanguage.isEmpty() ? QStringLiteral("en") : interfaceLanguage);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(display, status));
    if (U_FAILURE(status) || !collator) {
        // Without a collator the names are compared by plain character value with case ignored, so
        // the language's own sorting rules do not apply.
        std::sort(codes.begin(), codes.end(), [&](const QString& a, const QString& b) {
            return translationLanguageName(a, interfaceLanguage).compare(translationLanguageName(b, interfaceLanguage),
                                                                         Qt::CaseInsensitive) < 0;
        });
        return codes;
    }
    // Secondary strength: accents count, case does not; numbers sort by their value.
    collator->setStrength(icu::Collator::SECONDARY);
    collator->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_ON, status);
    std::vector<std::pair<icu::UnicodeString, QString>> named;
    named.reserve(std::size_t(codes.size()));
    // Each name is worked out once here rather than again in every comparison.
    for (const QString& code : codes) named.emplace_back(unicode(translationLanguageName(code, interfaceLanguage)), code);
    // Codes whose names compare as equal keep the order they came in.
    std::stable_sort(named.begin(), named.end(), [&](const auto& a, const auto& b) {
        UErrorCode compared = U_ZERO_ERROR;
        return collator->compare(a.first, b.first, compared) == UCOL_LESS;
    });
    QStringList sorted;
    for (const auto& entry : named) sorted << entry.second;
    return sorted;
}

} // namespace orvane
