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
// nothing and is not logged: the caller shows its own message, told why when it asks. Blocks
// while the model works.
namespace OnDeviceAnswerer {

struct Answer {
    std::string text; // one sentence, trimmed, never empty
    bool found = false; // whether the model found the answer in the screenshots' text
    // Screenshot numbers from 1 to the count given, without repeats, in the model's order.
    std::vector<int> sources;
    friend bool operator==(const Answer&, const Answer&) = default;
};

// Why no answer came, in the words a person is told.
enum class Failure {
    unreachable, // no model is set up, or nothing answers at its address
    failed,      // the server took the question and reported an error (or gave up)
    unreadable,  // the server's reply is no answer of the kind asked for
    empty,       // the reply held no answer text
    privateText, // the screenshots' text holds something private, so nothing was sent
};

extern const char* const instructions;
const GenerationSchema& schema();

std::string prompt(const std::string& question, const std::string& screenshots);

// `screenshots` are the numbered blocks as the ask feature writes them, `count` how many there are.
// No screenshots at all is no failure of the model: `failure` is left alone then.
std::optional<Answer> answer(LanguageModel& model, const std::string& question, const std::string& screenshots,
                             int count, std::optional<Failure>* failure = nullptr);

} // namespace OnDeviceAnswerer
} // namespace orvane
