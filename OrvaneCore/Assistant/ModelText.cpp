/*
 * Cuts and trims text for the language-model services. The two quote-trimming functions differ
 * only in the marks they hand to trimming(), which takes marks off either end, one at a time, and
 * trims white space after each.
 */
#include "OrvaneCore/Assistant/ModelText.h"

#include "OrvaneCore/Support/UnicodeText.h"

#include <algorithm>
#include <initializer_list>

namespace orvane::ModelText {
namespace {

using Marks = std::initializer_list<std::string_view>;

std::size_t leadingMark(std::string_view text, Marks marks) {
    for (std::string_view mark : marks)
        if (text.substr(0, mark.size()) == mark) return mark.size();
    return 0;
}

// The size test comes first: with a text shorter than the mark, the subtraction would wrap around
// and substr would throw.
std::size_t trailingMark(std::string_view text, Marks marks) {
    for (std::string_view mark : marks)
        if (text.size() >= mark.size() && text.substr(text.size() - mark.size()) == mark) return mark.size();
    return 0;
}

std::string trimming(std::string_view raw, Marks marks) {
    std::string text = trimmingWhiteSpaceAndNewlines(raw);
    // Each pass removes a mark or returns, so the loop ends. With full stops among the marks,
    // “Hi.” loses “, then ”, then the stop, and gives Hi.
    while (true) {
        if (std::size_t n = leadingMark(text, marks)) text = trimmingWhiteSpaceAndNewlines(std::string_view(text).substr(n));
        else if (std::size_t m = trailingMark(text, marks))
            text = trimmingWhiteSpaceAndNewlines(std::string_view(text).substr(0, text.size() - m));
        else return text;
    }
}

} // namespace

std::string cutAndTrimmed(std::string_view text, int count) {
    // A negative count becomes 0 before the cast, which would otherwise make it a huge size and
    // cut nothing.
    return trimmingWhiteSpaceAndNewlines(prefixCharacters(text, static_cast<std::size_t>(std::max(count, 0))));
}

std::string trimmingQuotes(std::string_view text) { return trimming(text, {"\"", "\u201C", "\u201D"}); }

std::string trimmingQuotesAndFullStops(std::string_view text) {
    return trimming(text, {"\"", "\u201C", "\u201D", "."});
}

} // namespace orvane::ModelText
