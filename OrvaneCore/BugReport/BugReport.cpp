/*
 * Works out the texts that the report's outputs share, with a fallback or no value where nothing
 * is left to show.
 */
#include "OrvaneCore/BugReport/BugReport.h"

#include "OrvaneCore/BugReport/BugReportText.h"
#include "OrvaneCore/Support/UnicodeText.h"

#include <string>

namespace orvane {

// The padding keeps names in step order when sorted as text, up to "99".
std::string BugReport::imageName(std::size_t position, const std::string& extension) {
    std::string number = std::to_string(position + 1);
    if (number.size() < 2) number.insert(0, "0");
    return number + "." + extension;
}

std::string BugReport::heading(const BugReportLabels& labels) const {
    std::string line = BugReportText::singleLine(title);
    return line.empty() ? labels.untitled : line;
}

std::optional<std::string> BugReport::Step::distinctNote() const {
    if (!note) return std::nullopt;
    std::string trimmed = trimmingWhiteSpaceAndNewlines(*note);
    // Both sides are trimmed before comparing, so only surrounding white space is ignored.
    if (trimmed.empty() || trimmed == trimmingWhiteSpaceAndNewlines(caption)) return std::nullopt;
    return trimmed;
}

} // namespace orvane
