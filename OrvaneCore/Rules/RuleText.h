#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

// The words of a "text contains" condition and how they are found in recognised text. One folding
// serves both sides, so accents, capitals and the Vietnamese "đ" never decide a match. UTF-8 in and out.
namespace orvane::RuleText {

// The four commas that separate the words: ASCII, full-width, ideographic and Arabic.
inline constexpr std::array<std::string_view, 4> separators{",", "\uFF0C", "\u3001", "\u060C"};

// The most a "text contains" condition keeps of its words when the rules are read: a list a
// person types is far shorter, and every capture's rules fold it.
inline constexpr std::size_t maximumBytes = 10'000;

// The text, or, past `maximumBytes`, its whole words before the last separator within the bound
// (without one, its whole characters within it).
std::string bounded(std::string_view text);

// The shared folding (see foldText) and nothing more.
std::string normalize(std::string_view text);

// The pieces between separators, in order, empty ones dropped, none trimmed.
std::vector<std::string> parts(std::string_view text);

// Each piece folded, its white-space runs (line breaks too) joined by single spaces; blank pieces
// dropped, repeats kept.
std::vector<std::string> terms(std::string_view text);

// Whether the folded, space-joined text holds any of the terms anywhere, word boundaries ignored.
// False for no terms.
bool matches(std::string_view text, const std::vector<std::string>& terms);

// The text folded and its white-space runs joined by single spaces, as `matches` compares it.
std::string preparedText(std::string_view text);
// `matches` on a text already prepared.
bool containsAny(std::string_view prepared, const std::vector<std::string>& terms);

// Whether two texts are the same Unicode text: canonically equivalent spellings count as equal.
bool same(std::string_view a, std::string_view b);
bool same(const std::vector<std::string>& a, const std::vector<std::string>& b);

} // namespace orvane::RuleText
