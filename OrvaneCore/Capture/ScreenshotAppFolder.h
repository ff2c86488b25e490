#pragma once
#include "OrvaneCore/Capture/PropertyListValue.h"

#include <functional>
#include <optional>
#include <string>

namespace orvane {

// Picks the most likely save folder out of another screenshot app's preferences. No app's keys are
// known, so one generic search serves every app: keys that name a folder, scored by how much they
// sound like screenshots, holding an existing folder outside the system's and the user's own roots.
struct ScreenshotAppFolder {
    using IsDirectory = std::function<bool(const std::string& path)>;

    static std::optional<std::string> folder(const PropertyListValue::Dictionary& preferences,
                                             const std::string& homePath, const IsDirectory& isDirectory);

    // 0 when the key names no folder; else 3 for screenshot or capture, 2 for export or save, 1.
    static int score(const std::string& key);
    // The value as an absolute path, or none: trimmed, file URLs decoded, "~" expanded, no trailing "/".
    static std::optional<std::string> normalizedPath(const std::string& value, const std::string& homePath);
};

} // namespace orvane
