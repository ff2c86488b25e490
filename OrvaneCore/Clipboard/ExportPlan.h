#pragma once
#include "OrvaneCore/Clipboard/DropDestination.h"
#include "OrvaneCore/Support/Rect.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

// How an image is rewritten before it leaves for another app.
struct ExportPlan {
    struct Format {
        enum class Kind { jpeg, png };
        Kind kind = Kind::png;
        double quality = 1; // JPEG only, 0 to 1

        static Format jpeg(double quality) { return {Kind::jpeg, quality}; }
        static Format png() { return {Kind::png, 1}; }
        friend bool operator==(const Format& a, const Format& b) {
            return a.kind == b.kind && (a.kind == Kind::png || a.quality == b.quality);
        }
    };

    static constexpr int64_t chatByteBudget = 1'500'000;
    static constexpr int64_t chatMaxPixelSize = 2400;
    static constexpr int64_t assistantMaxPixelSize = 1568;

    Format format;
    std::optional<int64_t> maxPixelSize; // longest edge after scaling; none keeps the size
    bool stripsMetadata = false;
    std::vector<Rect> redactions; // normalized, origin lower-left; order matters

    // "png" or "jpg".
    std::string fileExtension() const;

    // The copy a destination gets when the image may be converted; none hands over the
    // original. Never enlarges: a cap is set only when the longest edge exceeds it.
    static std::optional<ExportPlan> conversionPlan(DropDestination destination, bool keepOriginal, int64_t byteCount,
                                                    std::optional<std::pair<double, double>> pixelSize);

    friend bool operator==(const ExportPlan&, const ExportPlan&) = default;
};

} // namespace orvane

template <> struct std::hash<orvane::ExportPlan> {
    std::size_t operator()(const orvane::ExportPlan& p) const noexcept;
};
