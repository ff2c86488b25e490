#pragma once
// UTF-8 text to ICU's UTF-16 and back, as the core's text code needs it. Pulls in ICU: include it
// only from .cpp files.
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvane {

inline icu::UnicodeString unicode(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

inline std::string utf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

// Lower-cased by the full Unicode case rules of no language in particular.
inline std::string lowercased(std::string_view text) {
    std::string out;
    unicode(text).toLower(icu::Locale::getRoot()).toUTF8String(out);
    return out;
}

// The number of UTF-8 bytes that hold the text before a UTF-16 offset.
inline std::size_t utf8Offset(const icu::UnicodeString& text, int32_t offset16) {
    std::string prefix;
    text.tempSubString(0, offset16).toUTF8String(prefix);
    return prefix.size();
}

} // namespace orvane
