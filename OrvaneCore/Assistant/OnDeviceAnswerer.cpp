/*
 * Asks the model a question about numbered screenshots and turns its reply into an Answer or a
 * reason for the failure. answer() checks the count and the model, sends the prompt and schema
 * through askGuided, maps an error's kind to a Failure, and then trims the text and filters the
 * source numbers. The names in the schema are the keys it reads back, so they must change
 * together.
 */
#include "OrvaneCore/Assistant/OnDeviceAnswerer.h"

#include "OrvaneCore/Assistant/GuidedRequest.h"
#include "OrvaneCore/Assistant/LanguageModel.h"
#include "OrvaneCore/Support/UnicodeText.h"

#include <algorithm>

namespace orvane::OnDeviceAnswerer {
namespace {

// The numbers that name a screenshot, first occurrences only.
std::vector<int> keptSources(const std::vector<std::int64_t>& generated, int count) {
    std::vector<int> kept;
    for (std::int64_t n : generated) {
        // Tested before the cast below, so a 64-bit number too large for an int never reaches it.
        // With count 3, the numbers 2, 5, 2, 0, 1 come out as 2, 1.
        if (n < 1 || n > count) continue;
        if (std::find(kept.begin(), kept.end(), n) == kept.end()) kept.push_back(static_cast<int>(n));
    }
    return kept;
}

} // namespace

const char* const instructions =
    "You answer questions about the user's own screenshots. You receive the question and up to six numbered "
    "screenshots: the text recognised in each one, with its title, the date it was taken and the app. Answer only "
    "from that text, never from your own knowledge, and never guess: if the text does not contain the answer, say "
    "so. Codes, amounts and dates must be copied exactly as they appear. Answer in the language of the question.";

const GenerationSchema& schema() {
    static const GenerationSchema s{
        "CaptureAnswer",
        {
            {"found", SchemaFieldType::boolean, "True only when the numbered screenshots' text contains the answer.",
             {}, std::nullopt},
            {"answer", SchemaFieldType::text,
             "One short sentence answering the question in the question's language, using only the screenshots' "
             "text, followed by the screenshot numbers in parentheses, like \u201C(2)\u201D. When not found, say "
             "briefly that these captures do not show it.",
             {}, std::nullopt},
            {"sources", SchemaFieldType::integerList,
             "The numbers of the screenshots the answer comes from; empty when not found.", {}, std::nullopt},
        }};
    return s;
}

std::string prompt(const std::string& question, const std::string& screenshots) {
    return "Question: " + question + "\n\nScreenshots:\n" + screenshots;
}

std::optional<Answer> answer(LanguageModel& model, const std::string& question, const std::string& screenshots,
                             int count, std::optional<Failure>* failure) {
    // Stores the reason only if the caller passed somewhere to put it, and returns the empty
    // result, so that each failing path is one return.
    const auto failed = [&](Failure why) -> std::optional<Answer> {
        if (failure) *failure = why;
        return std::nullopt;
    };
    if (count < 1) return std::nullopt;
    if (!model.isAvailable()) return failed(Failure::unreachable);
    std::optional<LanguageModelError::Kind> error;
    auto content = askGuided(model, instructions, prompt(question, screenshots), schema(), &error);
    if (!content) {
        // Nothing came back and no kind was set: askGuided held the prompt back as private. The
        // prompt includes the question, so private text typed there ends here too, not just text
        // from a screenshot.
        if (!error) return failed(Failure::privateText);
        // Several kinds share a reason: a malformed answer and a schema mismatch both mean that a
        // reply came but could not be used.
        switch (*error) {
        case LanguageModelError::Kind::unavailable: return failed(Failure::unreachable);
        case LanguageModelError::Kind::malformedAnswer:
        case LanguageModelError::Kind::schemaMismatch: return failed(Failure::unreadable);
        case LanguageModelError::Kind::requestFailed:
        case LanguageModelError::Kind::unreadableImage: return failed(Failure::failed);
        }
        // Reached only by a kind that the switch does not list. Leaving out a default label lets
        // compilers warn when a new kind is added.
        return failed(Failure::failed);
    }
    // Trimmed before the test, so a reply of nothing but blanks counts as empty.
    std::string text = trimmingWhiteSpaceAndNewlines(content->text("answer"));
    if (text.empty()) return failed(Failure::empty);
    // The flag and the numbers are kept as the model gave them, even when they disagree.
    return Answer{text, content->boolean("found"), keptSources(content->integers("sources"), count)};
}

} // namespace orvane::OnDeviceAnswerer
