#pragma once
#include <optional>
#include <string>
#include <string_view>

// The language a text is mostly written in, as CLD2 names it ("en", "vi", "zh-Hant").
namespace orvane::LanguageDetector {

// None for a text in which no language can be made out (empty, digits, punctuation).
std::optional<std::string> dominantLanguage(std::string_view text);

} // namespace orvane::LanguageDetector
