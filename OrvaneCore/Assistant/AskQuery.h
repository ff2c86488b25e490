#pragma once
#include "OrvaneCore/Support/Calendar.h"
#include "OrvaneCore/Support/Date.h"
#include "OrvaneCore/Support/DateInterval.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// The text functions every step of asking shares: one folding, one word breaking, one prefix match.
namespace AskText {

// Case, diacritics and width folded away locale-independently ("Đâu" and "dau" fold alike).
std::string fold(std::string_view text);
// The runs of letters and numbers (with their combining marks); everything else separates words.
std::vector<std::string> words(std::string_view text);
std::vector<std::string> foldedWords(std::string_view text);
// Whether the words of `query` stand in `words` consecutively and in order, each as a prefix of
// its entry. A query without words is never contained. Callers fold both sides first.
bool containsWords(const std::vector<std::string>& words, std::string_view query);

} // namespace AskText

namespace AskQuestion {

// A question ends in a question mark ("?", "？" or "؟") and has at least two characters once
// blanks and line breaks are trimmed; question words alone do not make one.
bool isQuestion(std::string_view text);

} // namespace AskQuestion

// A typed question made ready for asking: the question itself, its content words as typed, the
// span its date words name and whether it asks for a number.
struct AskQuery {
    std::string question;
    std::vector<std::string> keywords;
    std::optional<DateInterval> range;
    bool wantsNumber = false;

    static AskQuery fromText(std::string_view text, Date now, const Calendar& calendar);
    // The text an ordinary search runs with: for a question its keywords and its date words, so
    // the search keeps the question's date restriction; any other text unchanged.
    static std::string searchText(std::string_view text, Date now, const Calendar& calendar);

    std::vector<std::string> foldedKeywords() const;

    friend bool operator==(const AskQuery&, const AskQuery&) = default;
};

} // namespace orvane
