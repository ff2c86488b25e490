/*
 * Collapses white space by splitting the text into pieces and rejoining them, a space going in
 * only once something precedes it.
 */
#include "OrvaneCore/Assistant/Transcript.h"

#include "OrvaneCore/Support/UnicodeText.h"

namespace orvane::Transcript {

std::optional<std::string> normalized(std::string_view text) {
    std::string joined;
    for (const auto& piece : splitAtWhiteSpace(text)) {
        if (!joined.empty()) joined += ' ';
        joined += piece;
    }
    if (joined.empty()) return std::nullopt;
    return joined;
}

} // namespace orvane::Transcript
