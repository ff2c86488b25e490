#pragma once
#include "OrvaneCore/Assistant/GenerationSchema.h"
#include "OrvaneCore/Support/Rect.h"

#include <optional>
#include <string>
#include <vector>

namespace orvane {

class LanguageModel;

// Drafts the caption of one step of a bug report: a short sentence saying what the user did or
// what the screen shows. Every failure (no model, too little text without a note, text that would
// make the capture private, a model error, an empty sentence) gives nothing and is not logged:
// the step keeps its caption. Blocks while the model works.
namespace BugStepDrafter {

struct Input {
    std::string text; // the screenshot's recognised text
    std::optional<std::string> title;
    std::optional<std::string> appName;
    // Regions that changed since the previous step, in unit coordinates with the origin at the
    // top left and y growing downward.
    std::vector<Rect> changes;
    std::optional<std::string> note; // what the user said for this step
    friend bool operator==(const Input&, const Input&) = default;
};

inline constexpr int maximumTextLength = 1200; // user-perceived characters
inline constexpr int minimumTextLength = 6;

extern const char* const instructions;
const GenerationSchema& schema();

// Where a region lies, from its centre: "center", or a band word and a side word such as
// "top left", "middle right" or "bottom center".
std::string positionWord(const Rect& region);

// The prompt for an input whose text is already cut and trimmed.
std::string prompt(const Input& input);

std::optional<std::string> caption(LanguageModel& model, const Input& input);

} // namespace BugStepDrafter
} // namespace orvane
