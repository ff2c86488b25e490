/*
 * Drafts a calendar event from a screenshot's text. draft() cuts the text, turns away one that is
 * too short, asks the model through askGuided and cleans each field of the reply. Without a usable
 * title the whole draft is dropped; a location or notes can be missing on their own. The location
 * must also occur in the text that was sent, while the title and notes are not checked against it.
 */
#include "OrvaneCore/Assistant/OnDeviceEventDrafter.h"

#include "OrvaneCore/Assistant/GuidedRequest.h"
#include "OrvaneCore/Assistant/LanguageModel.h"
#include "OrvaneCore/Assistant/ModelText.h"
#include "OrvaneCore/Support/IcuConversion.h"
#include "OrvaneCore/Support/TextFolding.h"
#include "OrvaneCore/Support/UnicodeText.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <array>
#include <string_view>

namespace orvane::OnDeviceEventDrafter {
namespace {

// Models fill a field they have nothing for with a word that means nothing.
bool isPlaceholder(const std::string& text) {
    // Compared with the whole field in lower case: "N/A" is a placeholder, but a title that merely
    // contains "unknown" is not.
    static constexpr std::array<std::string_view, 6> words{"", "none", "n/a", "unknown", "null", "-"};
    const std::string lowered = lowercased(text);
    for (std::string_view word : words)
        if (lowered == word) return true;
    return false;
}

// The quotes come off before the test, so a "none" that the model wrapped in quotation marks is
// still a placeholder.
std::optional<std::string> cleaned(const std::string& field) {
    std::string text = ModelText::trimmingQuotes(field);
    if (isPlaceholder(text)) return std::nullopt;
    return text;
}

// Folded, with every run of white space and line ends one blank.
std::string comparable(const std::string& text) {
    std::string out;
    // The blank goes in front of each word but the first, so none is left at either end to spoil
    // the search in writtenLocation(). "Gate 4,", a line end and "Hall B" compare equal to "Gate
    // 4, Hall B".
    for (const std::string& word : splitAtWhiteSpace(foldText(text))) out += (out.empty() ? "" : " ") + word;
    return out;
}

// A place the model could have made up is kept only when the screenshot's text holds it.
std::optional<std::string> writtenLocation(const std::string& field, const std::string& text) {
    std::optional<std::string> location = cleaned(field);
    // The empty case is tested first, since the search dereferences the location. Both sides are
    // folded alike, but the location returned keeps the model's own spelling. This is a plain
    // substring search, so part of a longer word matches too.
    if (!location || comparable(text).find(comparable(*location)) == std::string::npos) return std::nullopt;
    return location;
}

} // namespace

const char* const instructions =
    "You turn a screenshot into a calendar event. You receive the text recognised in the screenshot and the date "
    "the event is on, as written there. Name the event, and copy its place and useful details only from the text. "
    "Never invent a place, a person or a code. Write in the language of the screenshot's text.";

// Built once and shared by later calls; draft() reads the reply by these three names.
const GenerationSchema& schema() {
    static const GenerationSchema s{
        "EventDraft",
        {
            {"title", SchemaFieldType::text,
             "The event's name in at most 8 words, in the language of the screenshot, such as \u201CDinner with "
             "Lan\u201D or \u201CFlight VN213 to Hanoi\u201D.",
             {}, std::nullopt},
            {"location", SchemaFieldType::text,
             "The place or address exactly as written in the screenshot; empty when it names none.", {}, std::nullopt},
            {"notes", SchemaFieldType::text,
             "At most two short lines the user would want in the event: booking codes, seat, who to meet, what to "
             "bring. Empty when there is nothing useful.",
             {}, std::nullopt},
        }};
    return s;
}

std::string prompt(const std::string& text, const std::string& date) {
    return "Date of the event: " + date + "\n\nText in the screenshot:\n" + text;
}

std::optional<Draft> draft(LanguageModel& model, const std::string& text, const std::string& date) {
    if (!model.isAvailable()) return std::nullopt;
    const std::string trimmed = ModelText::cutAndTrimmed(text, maximumTextLength);
    // Measured after the cut and trim, so blanks around a short text do not help it reach the
    // minimum, and the model is not asked.
    if (characterCount(trimmed) < static_cast<std::size_t>(minimumTextLength)) return std::nullopt;
    auto content = askGuided(model, instructions, prompt(trimmed, date), schema());
    if (!content) return std::nullopt;
    std::optional<std::string> title = cleaned(content->text("title"));
    if (!title) return std::nullopt;
    // The location is compared with the cut text, the one the model was given: a place written
    // only beyond the first 2000 characters is dropped.
    return Draft{*title, writtenLocation(content->text("location"), trimmed), cleaned(content->text("notes"))};
}

} // namespace orvane::OnDeviceEventDrafter
