#pragma once
#include "OrvaneCore/Assistant/GenerationSchema.h"

#include <optional>
#include <string>
#include <vector>

namespace orvane {

class LanguageModel;

// Answers a question the user asks of their captures from the text of a few numbered
// screenshots, and says which of them the answer comes from. Every failure (no model, no
// screenshots, text that would make a capture private, a model error, an empty answer) gives
// nothing and is not logged: the caller shows its own message. Blocks while the model works.
namespace OnDeviceAnswerer {

struct Answer {
    std::string text; // one sentence, trimmed, never empty
    bool found = false; // whether the model found the answer in the screenshots' text
    // Screenshot numbers from 1 to the count given, without repeats, in the model's order.
    std::vector<int> sources;
    friend bool operator==(const Answer&, const Answer&) = default;
};

extern const char* const instructions;
const GenerationSchema& schema();

std::string prompt(const std::string& question, const std::string& screenshots);

// `screenshots` are the numbered blocks as the ask feature writes them, `count` how many there are.
std::optional<Answer> answer(LanguageModel& model, const std::string& question, const std::string& screenshots,
                             int count);

} // namespace OnDeviceAnswerer
} // namespace orvane
