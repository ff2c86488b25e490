#pragma once
#include "OrvaneCore/BugReport/BugReport.h"

#include <QImage>

#include <filesystem>
#include <optional>
#include <vector>

// A bug report as a paginated PDF: the heading, the numbered steps with their pictures, details
// and notes, then what was expected, what happened and the environment. Letter pages where the
// locale measures in US units, A4 elsewhere. Stateless; each call lays out on its own, so any
// thread may call it.
namespace orvane::BugReportPDF {

inline constexpr double margin = 48;

// `images` runs parallel to the steps; a missing or absent entry leaves the step without a picture.
// The file appears whole or not at all. Throws BugReportPDFError when it cannot be written.
void write(const BugReport& report, const std::vector<std::optional<QImage>>& images, const BugReportLabels& labels,
           const std::filesystem::path& file);

// Letter (612 × 792 points) under the US measurement system, A4 (595 × 842) otherwise.
bool usesLetter();

} // namespace orvane::BugReportPDF
