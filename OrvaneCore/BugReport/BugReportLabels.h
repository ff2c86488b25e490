#pragma once
#include <string>

namespace orvane {

// The words a bug report is written with. The defaults are English; the report's window puts the
// interface language's texts in every field but `system` and `mac`.
struct BugReportLabels {
    std::string untitled = "Bug report";
    std::string steps = "Steps";
    std::string expected = "Expected";
    std::string actual = "Actual";
    std::string environment = "Environment";
    std::string system = "macOS";
    std::string mac = "Mac";
    std::string screen = "Screen";
    std::string app = "App";
    std::string place = "Captured at";
    std::string note = "Voice note";
    friend bool operator==(const BugReportLabels&, const BugReportLabels&) = default;
};

} // namespace orvane
