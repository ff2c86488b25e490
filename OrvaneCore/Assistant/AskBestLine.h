#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// The line of one capture that answers a question best: the one holding most of its words, and for
// a question after an amount the one with money in it, a label joined with the value on the line
// below it. Pure; any thread.
namespace AskBestLine {

// None when no line holds a keyword (so never for a question without keywords).
std::optional<std::string> pick(const std::vector<std::string>& lines, const std::vector<std::string>& keywords,
                                bool wantsNumber);

// A number with a currency after it ("45,000 VND", "12k") or before it ("$45").
bool hasAmount(std::string_view text);

} // namespace AskBestLine
} // namespace orvane
