/*
 * Holds styled text as runs, where append drops empty text and merges it into the last run when
 * the styles match.
 */
#include "OrvaneCore/Clipboard/StyledText.h"

namespace orvane {

std::string StyledText::plainText() const {
    std::string text;
    for (const StyledRun& run : runs) text += run.text;
    return text;
}

bool StyledText::isEmpty() const {
    // Runs can be empty, so having some does not prove there is text.
    for (const StyledRun& run : runs)
        if (!run.text.empty()) return false;
    return true;
}

void StyledText::append(std::string text, const TextStyle& style) {
    if (text.empty()) return;
    if (!runs.empty() && runs.back().style == style) runs.back().text += text;
    else runs.push_back({std::move(text), style});
}

} // namespace orvane
