#pragma once
#include <array>
#include <string_view>

namespace orvane {

// The keys of the system screenshot preference domain that the Inbox takeover manages.
struct ScreenshotPreferenceKeys {
    static constexpr std::array<std::string_view, 3> locations{"location", "location-screenshot", "location-screenrecording"};
    static constexpr std::array<std::string_view, 3> targets{"target", "target-screenshot", "target-screenrecording"};
    static constexpr std::string_view showThumbnail = "show-thumbnail";
    static constexpr std::array<std::string_view, 7> all{"location", "location-screenshot", "location-screenrecording",
                                                         "target", "target-screenshot", "target-screenrecording",
                                                         "show-thumbnail"};
};

} // namespace orvane
