#pragma once
#include "OrvaneCore/Brand/LookEdit.h"

#include <optional>
#include <string>

namespace orvane {

class LanguageModel;

// Turns a look the user describes in words, in any language, into an edit of the look being
// edited. The brand kit's phrase reading always runs; the language model, where there is one,
// fills the fields the phrases left unset. Blocks while the model works.
namespace OnDeviceLookDesigner {

inline constexpr int maximumDescriptionLength = 400; // user-perceived characters

extern const char* const instructions;

// The prompt for an already cut and trimmed description.
std::string prompt(const std::string& description);

// The phrase reading, with the model's edit under it field by field; the background comes whole
// from one side. Never fails: without the model it is the phrase reading alone.
LookEdit edit(LanguageModel& model, const std::string& description, const BrandPreset& preset);

// The model's reading alone: nothing when there is no model, no description, the model fails or
// its answer leaves the allowed words; an answer that changes nothing is an empty edit.
std::optional<LookEdit> suggestedEdit(LanguageModel& model, const std::string& description, const BrandPreset& preset);

} // namespace OnDeviceLookDesigner
} // namespace orvane
