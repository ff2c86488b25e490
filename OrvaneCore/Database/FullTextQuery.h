#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// The one way typed search text becomes an FTS5 MATCH expression, so words match alike in
// recognised text, titles, window titles and notes: every word must match, each as a prefix,
// and a plain "d" also finds the Vietnamese "đ" (which the tokenizer keeps apart from "d").

// The maximal runs of letters and numbers, whole characters, unchanged.
std::vector<std::string> searchWords(std::string_view text);

// One word as a quoted prefix phrase, with its "đ" alternative when it holds a "d".
std::string fullTextTerm(std::string_view word);

// None when the text holds no word, or when the FTS5 parser would reject the expression.
std::optional<std::string> fullTextQuery(std::string_view text);

// The looser query of the keyword search behind asking: any word of any term may match, each
// as a prefix, and each word also in its "d"-for-"đ" and "đ"-for-"d" spellings. None when the
// terms hold no word.
std::optional<std::string> keywordQuery(const std::vector<std::string>& terms);

} // namespace orvane
