/*
 * Reduces language identifiers to comparable codes and picks a translation target by trying
 * candidates in order against the text's language.
 */
#include "OrvaneCore/Analysis/TranslationTarget.h"

#include <algorithm>
#include <vector>

namespace orvane::TranslationTarget {

namespace {
constexpr std::string_view fallbackTarget = "en";
} // namespace

std::string languageCode(std::string_view identifier) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : identifier) {
        if (c == '-' || c == '_') {
            if (!part.empty()) parts.push_back(std::move(part));
            // A moved-from string has an unspecified value, so it is cleared before the next part
            // is collected.
            part.clear();
        } else {
            part += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    if (!part.empty()) parts.push_back(std::move(part));
    if (parts.empty()) return "";
    if (parts.front() != "zh") return parts.front();
    // The identifier "zh_TW" splits into "zh" and "tw", and the second part makes it "zh-hant";
    // plain "zh" falls through to "zh-hans".
    const bool traditional = std::any_of(parts.begin(), parts.end(), [](const std::string& p) {
        return p == "hant" || p == "tw" || p == "hk" || p == "mo";
    });
    return traditional ? "zh-hant" : "zh-hans";
}

bool sameLanguage(std::string_view a, std::string_view b) { return languageCode(a) == languageCode(b); }

std::optional<std::string> target(std::string_view preferred, std::string_view interfaceLanguage,
                                  const std::optional<std::string>& source) {
    const std::string candidate(preferred.empty() ? interfaceLanguage : preferred);
    // With no known source language there is nothing to compare, so the candidate stands.
    if (!source) return candidate;
    if (!sameLanguage(candidate, *source)) return candidate;
    // A preferred "vi" with a source "vi-VN" ends here with "en".
    if (!sameLanguage(fallbackTarget, *source)) return std::string(fallbackTarget);
    if (!sameLanguage(interfaceLanguage, *source)) return std::string(interfaceLanguage);
    return std::nullopt;
}

} // namespace orvane::TranslationTarget
