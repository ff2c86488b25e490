#pragma once
#include "OrvaneCore/BugReport/BugReport.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The text rules every output of a bug report shares.
namespace orvane::BugReportText {

// The text on one line: cut at every line break (LF, VT, FF, CR, CR LF, NEL, U+2028, U+2029), each
// piece trimmed of blanks, the empty ones dropped, the rest joined by one blank.
std::string singleLine(std::string_view text);

// The parts of a step's meta line: its time, its app and where it was taken. `plain` writes a
// piece of text for the output; `link` writes a place title with its page address.
std::vector<std::string> metaParts(const BugReport::Step& step, const std::function<std::string(const std::string&)>& plain,
                                   const std::function<std::string(const std::string&, const std::string&)>& link);

// How the outputs join meta parts: a blank, a middle dot and a blank.
inline constexpr std::string_view metaSeparator = " \u00B7 ";

} // namespace orvane::BugReportText
