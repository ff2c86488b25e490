#include "OrvaneSystem/Assistant/LanguageDetector.h"

#include "OrvaneCore/Support/UnicodeText.h"

#include <cstdio> // CLD2's header uses FILE without including it
#include <cld2/public/compact_lang_det.h>
#include <cld2/public/encodings.h>

#include <algorithm>
#include <climits>

namespace orvane::LanguageDetector {

namespace {

std::optional<std::string> detect(std::string_view text, bool bestEffort) {
    // CLD2 reads only well-formed UTF-8, and its length as an int.
    const std::string utf8 = wellFormedUTF8(text);
    const int length = int(std::min<std::size_t>(utf8.size(), INT_MAX));
    CLD2::CLDHints hints{nullptr, nullptr, CLD2::UNKNOWN_ENCODING, CLD2::UNKNOWN_LANGUAGE};
    CLD2::Language top[3];
    int percent[3];
    double scores[3];
    int textBytes = 0;
    bool reliable = false;
    // Best effort: a short line ("Xin chào các bạn") still gets its language. A text with
    // nothing to score comes back unknown rather than as CLD2's default, English.
    const CLD2::Language language =
        CLD2::ExtDetectLanguageSummary(utf8.data(), length, true, &hints, bestEffort ? CLD2::kCLDFlagBestEffort : 0, top,
                                       percent, scores, nullptr, &textBytes, &reliable);
    if (language == CLD2::UNKNOWN_LANGUAGE || top[0] == CLD2::UNKNOWN_LANGUAGE) return std::nullopt;
    if (!bestEffort && !reliable) return std::nullopt;
    return std::string(CLD2::LanguageCode(language));
}

} // namespace

std::optional<std::string> dominantLanguage(std::string_view text) { return detect(text, true); }

std::optional<std::string> certainLanguage(std::string_view text) { return detect(text, false); }

} // namespace orvane::LanguageDetector
