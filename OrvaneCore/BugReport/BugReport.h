#pragma once
#include "OrvaneCore/Assistant/CaptureContext.h"
#include "OrvaneCore/BugReport/BugReportLabels.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

// One labelled line of a report's environment section.
struct EnvironmentLine {
    std::string label;
    std::string value;
    friend bool operator==(const EnvironmentLine&, const EnvironmentLine&) = default;
};

// A bug report as its outputs (Markdown, HTML, PDF) read it: numbered steps, then what was
// expected, what happened and the environment. The heading, a step's note and its image name are
// worked out here once so every output says the same.
struct BugReport {
    struct Step {
        std::string caption; // may be empty or hold line breaks
        std::string imageName;
        std::string time; // already display text
        std::optional<std::string> appName;
        std::optional<CaptureContext> context;
        std::optional<std::string> note; // the voice note's transcript

        // The trimmed note, unless it is empty or only repeats the trimmed caption.
        std::optional<std::string> distinctNote() const;
        friend bool operator==(const Step&, const Step&) = default;
    };

    std::string title;
    std::string expected;
    std::string actual;
    std::vector<Step> steps;
    std::vector<EnvironmentLine> environment; // empty when the user left it out

    // "01.png" for position 0, "100.png" for position 99.
    static std::string imageName(std::size_t position, const std::string& extension);
    // The title on one line, or the labels' `untitled` when nothing is left of it.
    std::string heading(const BugReportLabels& labels) const;
    friend bool operator==(const BugReport&, const BugReport&) = default;
};

} // namespace orvane
