#pragma once
#include "OrvaneCore/Assistant/GenerationSchema.h"

#include <optional>
#include <string>

namespace orvane {

class LanguageModel;

// Drafts a calendar event (its name, place and a few notes) from the text recognised in a
// screenshot and the event's date as written there. A place is kept only when the screenshot's
// text holds it. Every failure (no model, too little text, text that would make the capture
// private, a model error, no usable name) gives nothing and is not logged. Blocks while the
// model works.
namespace OnDeviceEventDrafter {

struct Draft {
    std::string title; // never empty
    std::optional<std::string> location;
    std::optional<std::string> notes;
    friend bool operator==(const Draft&, const Draft&) = default;
};

inline constexpr int maximumTextLength = 2000; // user-perceived characters
inline constexpr int minimumTextLength = 8;

extern const char* const instructions;
const GenerationSchema& schema();

// The prompt for an already cut and trimmed text.
std::string prompt(const std::string& text, const std::string& date);

std::optional<Draft> draft(LanguageModel& model, const std::string& text, const std::string& date);

} // namespace OnDeviceEventDrafter
} // namespace orvane
