#pragma once
#include "OrvaneCore/Actions/ClusterReport.h"

#include <filesystem>
#include <string>
#include <vector>

namespace orvane {

// Writes a cluster report into a new folder: the numbered copies, then report.md atomically. The
// first failure ends the writing and removes the folder this writing created, so a failed export
// leaves no half report behind; the error is thrown on.
struct ClusterReportWriter {
    static void write(const std::vector<ReportEntry>& entries, const std::string& markdown,
                      const std::filesystem::path& folder);
};

} // namespace orvane
