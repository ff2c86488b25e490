#pragma once
#include "OrvaneCore/BugReport/BugReport.h"

#include <string>

// The Markdown of a report folder's "bug-report.md", also what Copy Markdown hands out. Images are
// linked by their names, relative to the folder. Never fails.
namespace orvane::BugReportMarkdown {

std::string render(const BugReport& report, const BugReportLabels& labels);

// A link's visible text with the characters that would end it early escaped.
std::string linkText(const std::string& title);

} // namespace orvane::BugReportMarkdown
