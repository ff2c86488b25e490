/*
 * Turns a described look into an edit by two readings: the phrases, read from the whole
 * description, and the model's, read from a cut one. edit() merges them. suggestedEdit() does the
 * model's part alone, returning nothing at the first step that fails, and edit() then falls back
 * on the phrases.
 */
#include "OrvaneCore/Assistant/OnDeviceLookDesigner.h"

#include "OrvaneCore/Assistant/GuidedRequest.h"
#include "OrvaneCore/Assistant/LanguageModel.h"
#include "OrvaneCore/Assistant/LookSuggestion.h"
#include "OrvaneCore/Assistant/ModelText.h"
#include "OrvaneCore/Brand/LookPrompt.h"

namespace orvane::OnDeviceLookDesigner {

const char* const instructions =
    "You style screenshots for sharing: a background behind the screenshot, a frame, a shadow, a canvas size. The "
    "user describes the look they want, in any language. Change only what the description asks for or clearly "
    "implies, and answer \"unchanged\" for everything else. Keep the screenshot readable: prefer calm backgrounds "
    "unless the user asks for bold ones.";

std::string prompt(const std::string& description) { return "Description: " + description; }

LookEdit edit(LanguageModel& model, const std::string& description, const BrandPreset& preset) {
    LookEdit parsed = LookPrompt::edit(description, preset);
    std::optional<LookEdit> suggested = suggestedEdit(model, description, preset);
    // The order matters: the phrase reading is the argument, laid over the model's edit, so
    // swapping the two would let the model override the phrases.
    return suggested ? suggested->merging(parsed) : parsed;
}

std::optional<LookEdit> suggestedEdit(LanguageModel& model, const std::string& description, const BrandPreset& preset) {
    if (!model.isAvailable()) return std::nullopt;
    const std::string trimmed = ModelText::cutAndTrimmed(description, maximumDescriptionLength);
    // A description of blanks alone stops here, before the model is asked.
    if (trimmed.empty()) return std::nullopt;
    auto content = askGuided(model, instructions, prompt(trimmed), LookSuggestion::schema());
    if (!content) return std::nullopt;
    return LookSuggestion::from(*content).edit(preset);
}

} // namespace orvane::OnDeviceLookDesigner
