/*
 * Turns one screenshot's text and hints into a single caption sentence by asking a language model.
 * `caption` checks the model and the amount of text, builds the request with `prompt`, sends it
 * with the fixed instructions and schema through `askGuided`, then cleans the sentence that comes
 * back. A check that fails ends the draft, so a caller sees a sentence or nothing.
 */
#include "OrvaneCore/Assistant/BugStepDrafter.h"

#include "OrvaneCore/Assistant/GuidedRequest.h"
#include "OrvaneCore/Assistant/LanguageModel.h"
#include "OrvaneCore/Assistant/ModelText.h"
#include "OrvaneCore/Support/UnicodeText.h"

namespace orvane::BugStepDrafter {
namespace {

constexpr double nearEdge = 0.33;
constexpr double farEdge = 0.67;

// The edges themselves count as the middle: a centre at y 0.33 or 0.67 is "middle", one at 0.32 is
// "top".
const char* band(double y) { return y < nearEdge ? "top" : y > farEdge ? "bottom" : "middle"; }
const char* side(double x) { return x < nearEdge ? "left" : x > farEdge ? "right" : "center"; }

bool given(const std::optional<std::string>& text) { return text && !text->empty(); }

} // namespace

const char* const instructions =
    "You write the steps of a bug report from a sequence of screenshots. For one screenshot you receive its "
    "recognised text, and sometimes its title, the app, where the screen changed since the previous step, and a note "
    "the user spoke. Describe only what these show; never invent buttons or values.";

const GenerationSchema& schema() {
    static const GenerationSchema s{
        "BugStepCaption",
        {
            {"sentence", SchemaFieldType::text,
             "One short sentence for this step of a bug report: what the user did or what the screen shows, in the "
             "imperative when it is an action. At most 16 words, in the language of the screenshot's text. No quotes.",
             {}, std::nullopt},
        }};
    return s;
}

std::string positionWord(const Rect& region) {
    const std::string vertical = band(region.midY()), horizontal = side(region.midX());
    // Only the double middle collapses to one word; a centre at x 0.8, y 0.5 still gives "middle
    // right".
    if (vertical == "middle" && horizontal == "center") return "center";
    return vertical + " " + horizontal;
}

std::string prompt(const Input& input) {
    std::string p = "Text in the screenshot:\n" + input.text;
    if (given(input.title)) p += "\nTitle: " + *input.title;
    if (input.appName) p += "\nApp: " + *input.appName;
    if (!input.changes.empty()) {
        p += "\nChanged since the previous step: ";
        for (std::size_t i = 0; i < input.changes.size(); ++i) p += (i ? ", " : "") + positionWord(input.changes[i]);
    }
    if (given(input.note)) p += "\nThe user said: " + *input.note;
    return p;
}

std::optional<std::string> caption(LanguageModel& model, const Input& input) {
    if (!model.isAvailable()) return std::nullopt;
    // Works on a copy, so the length check and the prompt both see the shortened text while the
    // caller's input stays whole.
    Input step = input;
    step.text = ModelText::cutAndTrimmed(input.text, maximumTextLength);
    // A spoken note is enough to caption a screen with little or no text.
    if (characterCount(step.text) < static_cast<std::size_t>(minimumTextLength) && !given(step.note))
        return std::nullopt;
    // Private text in the title, app name or note also ends the draft here, since `askGuided`
    // tests the whole prompt.
    auto content = askGuided(model, instructions, prompt(step), schema());
    if (!content) return std::nullopt;
    std::string sentence = ModelText::trimmingQuotes(content->text("sentence"));
    if (sentence.empty()) return std::nullopt;
    return sentence;
}

} // namespace orvane::BugStepDrafter
