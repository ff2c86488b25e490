#pragma once
#include "OrvaneCore/Assistant/GenerationSchema.h"

#include <optional>
#include <string>
#include <vector>

namespace orvane {

class LanguageModel;

// A title and a one-sentence description of a screenshot. The title is never empty.
struct CaptureSummary {
    std::string title;
    std::string description;
    friend bool operator==(const CaptureSummary&, const CaptureSummary&) = default;
};

// Names a screenshot with the language model, from its recognised text, rough labels of its
// content and the app it was taken in. Every failure (no model, too little text, text that would
// make the capture private, a model error, an empty title) gives nothing and is not logged: the
// caller keeps or makes its own title.
// Blocks while the model works; call it off the main thread.
namespace OnDeviceSummarizer {

inline constexpr int maximumTextLength = 1500; // user-perceived characters
inline constexpr int minimumTextLength = 12;

extern const char* const instructions;
const GenerationSchema& schema();

// The prompt for an already cut and trimmed text.
std::string prompt(const std::string& text, const std::vector<std::string>& labels,
                   const std::optional<std::string>& appName);

std::optional<CaptureSummary> summarize(LanguageModel& model, const std::string& text,
                                        const std::vector<std::string>& labels,
                                        const std::optional<std::string>& appName);

} // namespace OnDeviceSummarizer
} // namespace orvane
