#pragma once
#include "OrvaneCore/Model/CaptureOrigin.h"
#include "OrvaneCore/Model/LanternKind.h"
#include "OrvaneCore/Model/LanternSource.h"

#include <filesystem>
#include <optional>
#include <string>

namespace orvane {

// A capture reported by a source (a watched folder, the clipboard, a drop onto the strip).
struct CaptureEvent {
    std::filesystem::path fileURL;
    LanternSource source = LanternSource::screenshotFolder;
    CaptureOrigin origin;
    // None lets the store derive the kind from the file name extension.
    std::optional<LanternKind> kind;
    // Identifier of the application in front when the capture was taken.
    std::optional<std::string> sourceApp;

    friend bool operator==(const CaptureEvent&, const CaptureEvent&) = default;
};

} // namespace orvane

template <> struct std::hash<orvane::CaptureEvent> {
    std::size_t operator()(const orvane::CaptureEvent& event) const noexcept;
};
