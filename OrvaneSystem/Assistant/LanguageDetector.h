#pragma once
#include <optional>
#include <string>
#include <string_view>

// The language a text is mostly written in, as CLD2 names it ("en", "vi", "zh-Hant").
namespace orvane::LanguageDetector {

// None for a text in which no language can be made out (empty, digits, punctuation).
std::optional<std::string> dominantLanguage(std::string_view text);

// Only a language the text's words make certain: none where `dominantLanguage` would guess. A
// short line can read as English to the guess ("El perro come pan en la casa grande"), which
// must not decide what it is translated from.
std::optional<std::string> certainLanguage(std::string_view text);

} // namespace orvane::LanguageDetector
