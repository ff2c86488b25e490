#pragma once
#include "OrvaneCore/Capture/PropertyListValue.h"
#include "OrvaneCore/Support/Rect.h"

#include <filesystem>
#include <optional>
#include <string>

namespace orvane {

// Tells whether an image or recording is a screen capture and where on screen it was taken, from
// what screenshot tools leave on their files: property-list extended attributes (in the "user."
// namespace on Linux), the EXIF user comment "Screenshot", and a date and time in the file name.
// Pure reads, safe from any thread; every failure answers none or false.
struct ScreenCaptureAttributes {
    static constexpr const char* isScreenCaptureAttribute = "user.com.apple.metadata:kMDItemIsScreenCapture";
    static constexpr const char* globalRectAttribute = "user.com.apple.metadata:kMDItemScreenCaptureGlobalRect";

    struct PixelSize {
        int width = 0;
        int height = 0;
        friend bool operator==(const PixelSize&, const PixelSize&) = default;
    };

    static bool isScreenCapture(const std::filesystem::path& file);
    // Top-left origin, global display coordinates; none unless four numbers with non-zero sizes.
    static std::optional<Rect> captureRect(const std::filesystem::path& file);
    // The rectangle with a bottom-left origin in a space of the given total height.
    static Rect appKitRect(const Rect& rect, double height);
    static std::optional<PixelSize> pixelSize(const std::filesystem::path& file);
    static bool hasScreenshotDateName(const std::filesystem::path& file);
    static std::optional<PropertyListValue> propertyListAttribute(const std::string& name, const std::filesystem::path& file);
    static std::optional<std::string> exifUserComment(const std::filesystem::path& file);
};

} // namespace orvane
