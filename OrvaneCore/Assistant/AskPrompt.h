#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

// One capture as the language model reads it.
struct AskSource {
    std::string title;              // may be empty
    std::string date;               // already formatted for display
    std::optional<std::string> app; // the app's display name; absent or empty when unknown
    std::vector<std::string> lines; // the recognised lines, in reading order

    friend bool operator==(const AskSource&, const AskSource&) = default;
};

// The numbered screenshots under a question in the language model's prompt: a block per capture
// with its title, date, app and an excerpt of its text that fits a fixed budget, favouring the
// lines that hold the question's words and those around them. The answer names its sources by
// these numbers. Pure; any thread.
namespace AskPrompt {

inline constexpr std::size_t maxSources = 6;
// In user-perceived characters, line breaks included.
inline constexpr std::size_t excerptBudget = 800;

// The first six sources, numbered from [1], separated by a blank line; keywords as typed.
std::string sources(const std::vector<AskSource>& sources, const std::vector<std::string>& keywords);
// `index` counts from 0.
std::string block(std::size_t index, const AskSource& source, const std::vector<std::string>& keywords);
// At most `limit` characters of the trimmed, non-blank lines.
std::string excerpt(const std::vector<std::string>& lines, const std::vector<std::string>& keywords,
                    std::size_t limit = excerptBudget);

} // namespace AskPrompt
} // namespace orvane
