/*
 * Turns the facts gathered about a report's captures into labelled lines. The order is fixed, and
 * all screens share one line, parted by semicolons. Apps and places each go through a set of what
 * was already written, so the first mention wins.
 */
#include "OrvaneCore/BugReport/BugEnvironment.h"

#include "OrvaneCore/Assistant/CaptureContextTitle.h"

#include <charconv>
#include <cmath>
#include <unordered_set>

namespace orvane {

namespace {

// Locale-free, so a German desktop still writes "@1.5x".
std::string scaleText(double scale) {
    char buffer[32];
    // A scale of 2 gives "2"; 1.5 gives "1.5", with one decimal.
    const bool whole = scale == std::trunc(scale);
    const auto end = whole ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(scale)).ptr
                           : std::to_chars(buffer, buffer + sizeof buffer, scale, std::chars_format::fixed, 1).ptr;
    // to_chars writes no terminating null, so the returned end marks the length.
    return std::string(buffer, end);
}

} // namespace

std::string BugEnvironment::Screen::text() const {
    // Rounded after scaling: 1512 points at 2 give 3024 pixels.
    const auto pixels = [this](std::int64_t points) { return std::to_string(std::llround(double(points) * scale)); };
    std::string text = pixels(width) + " \u00D7 " + pixels(height) + " px";
    if (scale > 1)
        text += " (" + std::to_string(width) + " \u00D7 " + std::to_string(height) + " pt @" + scaleText(scale) + "x)";
    return text;
}

std::vector<EnvironmentLine> BugEnvironment::lines(const BugReportLabels& labels) const {
    std::vector<EnvironmentLine> lines{{labels.system, systemVersion}};
    if (!model.empty()) lines.push_back({labels.mac, model});
    if (!screens.empty()) {
        std::string value;
        for (const Screen& screen : screens) value += (value.empty() ? "" : "; ") + screen.text();
        lines.push_back({labels.screen, value});
    }
    std::unordered_set<std::string> names;
    // An app first met without a version stays without one, even if a later entry has it.
    for (const App& app : apps)
        if (names.insert(app.name).second) lines.push_back({labels.app, app.version ? app.name + " " + *app.version : app.name});
    std::unordered_set<std::string> places;
    for (const CaptureContext& context : contexts)
        if (auto summary = context.summaryLine(); summary && places.insert(*summary).second)
            lines.push_back({labels.place, std::move(*summary)});
    return lines;
}

} // namespace orvane
