#pragma once
#include "OrvaneCore/Assistant/GenerationSchema.h"

#include <optional>
#include <string>

namespace orvane {

class LanguageModel;

// The one request of a one-shot language-model service: a session of its own with the
// service's instructions, the prompt with the schema, greedy sampling. Gives nothing, without
// asking, when the prompt holds what would make a capture private (a secret, a token, a card
// number): such text never leaves for the model. Gives nothing too for whatever the model
// throws, and then puts its kind in `error` when one is given (any other exception counts as a
// failed request). Blocks while the model works.
std::optional<GeneratedContent> askGuided(LanguageModel& model, const std::string& instructions,
                                          const std::string& prompt, const GenerationSchema& schema,
                                          std::optional<LanguageModelError::Kind>* error = nullptr);

} // namespace orvane
