/*
 * Turns mode names into language pairs and chooses among them. pair() checks the shape of both
 * sides before languageCode() converts them; the lookups then work on a list of pairs the caller
 * holds. onlyPairInto() settles just the source language and leaves the choice of mode to find(),
 * so both prefer plain modes alike.
 */
#include "OrvaneCore/Analysis/ApertiumPairs.h"

#include "OrvaneCore/Analysis/LineTranslation.h"
#include "OrvaneCore/Analysis/TranslationTarget.h"

#include <unicode/locid.h>

#include <algorithm>

namespace orvane::ApertiumPairs {

namespace {

bool isLanguage(std::string_view code) {
    return (code.size() == 2 || code.size() == 3) &&
           std::all_of(code.begin(), code.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

bool isVariant(std::string_view variant) {
    return !variant.empty() && std::all_of(variant.begin(), variant.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

// "eng" or "eng_US"; a mode with another shape is not a translation pair.
bool isApertiumLanguage(std::string_view code) {
    const auto underscore = code.find('_');
    if (underscore == std::string_view::npos) return isLanguage(code);
    return isLanguage(code.substr(0, underscore)) && isVariant(code.substr(underscore + 1));
}

} // namespace

std::optional<Pair> pair(std::string_view modeName) {
    // Only the first dash splits the name: "eng-spa-tagger" leaves "spa-tagger" as the target,
    // which fails the shape check.
    const auto dash = modeName.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    const auto from = modeName.substr(0, dash), to = modeName.substr(dash + 1);
    if (!isApertiumLanguage(from) || !isApertiumLanguage(to)) return std::nullopt;
    return Pair{std::string(modeName), languageCode(from), languageCode(to)};
}

std::string languageCode(std::string_view apertiumLanguage) {
    const auto underscore = apertiumLanguage.find('_');
    // Without an underscore the count is npos, which takes the whole text.
    const std::string language(apertiumLanguage.substr(0, underscore));
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale(language.c_str());
    locale.canonicalize(status);
    // ICU shortens "eng" to "en", and "eng_US" then becomes "en-US". If ICU fails or yields no
    // language, the code given is kept.
    std::string code = U_SUCCESS(status) && *locale.getLanguage() ? locale.getLanguage() : language;
    if (underscore != std::string_view::npos) code += "-" + std::string(apertiumLanguage.substr(underscore + 1));
    return code;
}

std::optional<Pair> find(const std::vector<Pair>& pairs, std::string_view source, std::string_view target) {
    std::optional<Pair> found;
    for (const Pair& p : pairs) {
        if (!TranslationTarget::sameLanguage(p.source, source) || !TranslationTarget::sameLanguage(p.target, target))
            continue;
        const bool plain = p.mode.find('_') == std::string::npos;
        // A plain mode ends the search at once, while the first variant is only remembered until
        // the loop has seen every pair.
        if (plain) return p;
        if (!found) found = p;
    }
    return found;
}

std::optional<Pair> onlyPairInto(const std::vector<Pair>& pairs, std::string_view target) {
    std::optional<std::string> source;
    for (const Pair& p : pairs) {
        if (!TranslationTarget::sameLanguage(p.target, target)) continue;
        // A second source language makes the choice ambiguous, so the answer is none even if a
        // plain mode exists.
        if (source && !TranslationTarget::sameLanguage(*source, p.source)) return std::nullopt;
        source = p.source;
    }
    if (!source) return std::nullopt;
    return find(pairs, *source, target);
}

std::vector<std::string> targets(const std::vector<Pair>& pairs) {
    std::vector<std::string> codes;
    for (const Pair& p : pairs) codes.push_back(p.target);
    return LineTranslation::distinctLanguages(codes);
}

} // namespace orvane::ApertiumPairs
