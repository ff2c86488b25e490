#pragma once
#include <QImage>

#include <cstdint>
#include <optional>

namespace orvane {

// Every pixel of two captures compared: changed pixels marked in orange, the rest dimmed, and how
// many changed.
struct ImageDifference {
    QImage image;
    std::int64_t changedPixels = 0;
};

// `before` with its unchanged pixels at 40 % brightness and its changed ones orange, `after`
// stretched to the size of `before` first. A pixel changed when its red, green and blue bytes
// (premultiplied) differ by 25 or more in all; alpha alone does not count. None when a bitmap
// cannot be made. Pure; any thread.
std::optional<ImageDifference> computeDifference(const QImage& before, const QImage& after);

} // namespace orvane
