/*
 * Cleans and sorts a list of shortcut names. Empty names and exact repeats go first, then ICU
 * collation for the user's locale orders the rest.
 */
#include "OrvaneCore/Rules/ShortcutNames.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>
#include <string_view>

namespace orvane {

std::vector<std::string> sortedShortcutNames(std::vector<std::string> names) {
    std::erase_if(names, [](const std::string& name) { return name.empty(); });
    std::vector<std::string> unique;
    // The comparison is exact, so "Notes" and "notes" both stay. The first of each name keeps its
    // place, which sets the order used when names tie.
    for (std::string& name : names)
        if (std::find(unique.begin(), unique.end(), name) == unique.end()) unique.push_back(std::move(name));

    // The POSIX locale's collation is code-point order (capitals first): the root order is meant there.
    icu::Locale locale = icu::Locale::getDefault();
    if (std::string_view(locale.getName()) == "en_US_POSIX") locale = icu::Locale::getRoot();
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(locale, status));
    // Without a collator the names still come back cleaned, in the order they were given.
    if (U_FAILURE(status) || !collator) return unique;
    // Secondary strength tells accents apart but not capitals.
    collator->setStrength(icu::Collator::SECONDARY);
    collator->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_ON, status);
    // Names that differ only in capitals compare as equal, and the stable sort keeps them in their
    // given order.
    std::stable_sort(unique.begin(), unique.end(), [&](const std::string& a, const std::string& b) {
        // Each comparison starts with a fresh status, since ICU calls do nothing when handed one
        // that already holds a failure.
        UErrorCode error = U_ZERO_ERROR;
        return collator->compareUTF8(a, b, error) == UCOL_LESS;
    });
    return unique;
}

} // namespace orvane
