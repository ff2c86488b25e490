/*
 * Asks the model for a title and a description of a screenshot. summarize() cuts the text, turns
 * away one that is too short, sends the prompt and schema through askGuided and cleans the two
 * fields it reads back. Only the title decides success: an empty description is returned as it is.
 */
#include "OrvaneCore/Assistant/OnDeviceSummarizer.h"

#include "OrvaneCore/Assistant/GuidedRequest.h"
#include "OrvaneCore/Assistant/LanguageModel.h"
#include "OrvaneCore/Assistant/ModelText.h"
#include "OrvaneCore/Support/UnicodeText.h"

namespace orvane {
namespace OnDeviceSummarizer {

const char* const instructions =
    "You name screenshots for a personal screenshot shelf. You receive the text recognised in one screenshot, "
    "and sometimes the app it was taken in and rough labels. Answer in the same language as the screenshot's text.";

const GenerationSchema& schema() {
    static const GenerationSchema s{
        "CaptureSummary",
        {
            {"title", SchemaFieldType::text,
             "A title of at most 8 words naming what the screenshot shows, in the language of its text. "
             "No quotes, no trailing period.",
             {}, std::nullopt},
            {"description", SchemaFieldType::text,
             "One plain sentence describing the screenshot for someone who cannot see it, in the language of its text.",
             {}, std::nullopt},
        }};
    return s;
}

std::string prompt(const std::string& text, const std::vector<std::string>& labels,
                   const std::optional<std::string>& appName) {
    std::string p = "Text in the screenshot:\n" + text;
    // The app and labels lines are left out when there is nothing to put in them. Labels "chart"
    // and "invoice" give "Labels: chart, invoice".
    if (appName) p += "\nApp: " + *appName;
    if (!labels.empty()) {
        p += "\nLabels: ";
        for (std::size_t i = 0; i < labels.size(); ++i) p += (i ? ", " : "") + labels[i];
    }
    return p;
}

std::optional<CaptureSummary> summarize(LanguageModel& model, const std::string& text,
                                        const std::vector<std::string>& labels,
                                        const std::optional<std::string>& appName) {
    if (!model.isAvailable()) return std::nullopt;
    std::string trimmed = ModelText::cutAndTrimmed(text, maximumTextLength);
    // Only the screenshot's text counts here: labels and an app name do not make up for a text of
    // fewer than 12 characters.
    if (characterCount(trimmed) < static_cast<std::size_t>(minimumTextLength)) return std::nullopt;
    auto content = askGuided(model, instructions, prompt(trimmed, labels, appName), schema());
    if (!content) return std::nullopt;
    // The schema asks for no quotes or final period, but a model may add them anyway. A title made
    // only of such marks comes out empty and is refused below.
    std::string title = ModelText::trimmingQuotesAndFullStops(content->text("title"));
    if (title.empty()) return std::nullopt;
    // Only white space is trimmed here, so the description, a full sentence, keeps its final stop
    // and its quotes.
    return CaptureSummary{title, trimmingWhiteSpaceAndNewlines(content->text("description"))};
}

} // namespace OnDeviceSummarizer
} // namespace orvane
