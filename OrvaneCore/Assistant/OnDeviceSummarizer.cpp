#include "OrvaneCore/Assistant/OnDeviceSummarizer.h"

#include "OrvaneCore/Assistant/LanguageModel.h"
#include "OrvaneCore/Support/IcuText.h"
#include "OrvaneCore/Support/UnicodeText.h"

#include <algorithm>

namespace orvane {
namespace {

bool isTitleEdge(std::string_view rest, std::size_t& length) {
    for (std::string_view mark : {"\"", "\u201C", "\u201D", "."})
        if (rest.substr(0, mark.size()) == mark) {
            length = mark.size();
            return true;
        }
    return false;
}

bool endsWithTitleEdge(std::string_view text, std::size_t& length) {
    for (std::string_view mark : {"\"", "\u201C", "\u201D", "."})
        if (text.size() >= mark.size() && text.substr(text.size() - mark.size()) == mark) {
            length = mark.size();
            return true;
        }
    return false;
}

// White space, line ends, straight and curly double quotes and full stops go from both ends,
// in any mix; the ones inside stay.
std::string cleanedTitle(const std::string& title) {
    std::string text = trimmingWhiteSpaceAndNewlines(title);
    while (true) {
        std::size_t length = 0;
        if (isTitleEdge(text, length)) text = trimmingWhiteSpaceAndNewlines(std::string_view(text).substr(length));
        else if (endsWithTitleEdge(text, length)) text = trimmingWhiteSpaceAndNewlines(std::string_view(text).substr(0, text.size() - length));
        else return text;
    }
}

} // namespace

std::string cutAndTrimmed(const std::string& text, int count) {
    IcuText characters(text);
    return trimmingWhiteSpaceAndNewlines(characters.characters(0, std::min(count, characters.characterCount())));
}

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
    std::string trimmed = cutAndTrimmed(text, maximumTextLength);
    if (characterCount(trimmed) < static_cast<std::size_t>(minimumTextLength)) return std::nullopt;
    try {
        auto session = model.makeSession(instructions);
        GeneratedContent content =
            session->respond(prompt(trimmed, labels, appName), schema(), GenerationOptions{SamplingMode::greedy});
        std::string title = cleanedTitle(content.text("title"));
        if (title.empty()) return std::nullopt;
        return CaptureSummary{title, trimmingWhiteSpaceAndNewlines(content.text("description"))};
    } catch (const std::exception&) {
        // Whatever went wrong, the caller only learns that there is no summary.
        return std::nullopt;
    }
}

} // namespace OnDeviceSummarizer
} // namespace orvane
