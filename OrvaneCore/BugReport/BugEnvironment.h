#pragma once
#include "OrvaneCore/Assistant/CaptureContext.h"
#include "OrvaneCore/BugReport/BugReport.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

// What a bug report's environment lines are made from: the system, the machine, the screens, and
// the apps and places the captures came from.
struct BugEnvironment {
    struct Screen {
        std::int64_t width = 0; // in points
        std::int64_t height = 0;
        double scale = 1; // device pixels per point
        // "3024 × 1964 px (1512 × 982 pt @2x)", or "1920 × 1080 px" at a scale of 1 or less.
        std::string text() const;
        friend bool operator==(const Screen&, const Screen&) = default;
    };
    struct App {
        std::string name;
        std::optional<std::string> version;
        friend bool operator==(const App&, const App&) = default;
    };

    std::string systemVersion;
    std::string model; // empty when the machine does not tell it
    std::vector<Screen> screens;
    std::vector<App> apps; // in step order
    std::vector<CaptureContext> contexts; // in step order

    // The system line always; then the machine, the screens, each app name once (its first
    // version) and each place once.
    std::vector<EnvironmentLine> lines(const BugReportLabels& labels) const;
    friend bool operator==(const BugEnvironment&, const BugEnvironment&) = default;
};

} // namespace orvane
