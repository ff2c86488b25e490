#pragma once
#include "OrvaneCore/BugReport/BugReport.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One self-contained HTML page of a report, its images embedded as data addresses. Never fails.
namespace orvane::BugReportHTML {

struct Image {
    std::vector<std::uint8_t> data; // the encoded file
    std::string mimeType;
    friend bool operator==(const Image&, const Image&) = default;
};

// `images` runs parallel to the steps; a missing or absent entry leaves the step without a picture.
std::string render(const BugReport& report, const std::vector<std::optional<Image>>& images, const BugReportLabels& labels,
                   const std::string& language);

// & < > " ' as character references; everything else, non-ASCII included, unchanged.
std::string escape(const std::string& text);
std::string link(const std::string& title, const std::string& address);

} // namespace orvane::BugReportHTML
