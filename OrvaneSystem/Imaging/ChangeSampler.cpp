/*
 * Shrinks two pictures to gray grids of equal dimensions and hands them to the region finder. The
 * stored sizes are compared first, so that mismatched pictures are turned away before either is
 * sampled, and the second file is sampled once the first has succeeded.
 */
#include "OrvaneSystem/Imaging/ChangeSampler.h"

#include "OrvaneCore/Capture/ChangeRegions.h"
#include "OrvaneSystem/Imaging/ImageDecoding.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace orvane::ChangeSampler {

std::optional<LuminanceGrid> sample(const std::filesystem::path& file, int width, int height) {
    if (width <= 0 || height <= 0) return std::nullopt;
    // Four times the longer grid side leaves the smooth scaling below detail to average: a 64 x
    // 128 grid asks for 512.
    const auto thumbnail = decodeScaledImage(file, 4 * std::max(width, height));
    if (!thumbnail) return std::nullopt;
    QImage canvas(width, height, QImage::Format_RGB32);
    if (canvas.isNull()) return std::nullopt;
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        painter.drawImage(QRect(0, 0, width, height),
                          thumbnail->scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    const QImage gray = canvas.convertToFormat(QImage::Format_Grayscale8);
    std::vector<std::uint8_t> values(std::size_t(width) * std::size_t(height));
    // Row by row, because QImage pads its lines to a multiple of 4 bytes while the grid is packed.
    for (int y = 0; y < height; ++y)
        std::copy_n(gray.constScanLine(y), width, values.begin() + std::ptrdiff_t(y) * width);
    return LuminanceGrid::make(width, height, std::move(values));
}

std::vector<Rect> changes(const std::filesystem::path& earlier, const std::filesystem::path& later, int width) {
    const auto size = storedPixelSize(earlier);
    if (!size || size != storedPixelSize(later) || size->isEmpty() || width <= 0) return {};
    // Keeps the picture's proportions: 1000 x 2000 at width 64 gives 128 rows, and a very flat
    // picture still gets one.
    const int height = std::max(1, int(std::lround(double(size->height()) * width / size->width())));
    const auto before = sample(earlier, width, height);
    const auto after = before ? sample(later, width, height) : std::nullopt;
    if (!after) return {};
    return ChangeRegions::regions(*before, *after, changeThreshold, mostRegions);
}

} // namespace orvane::ChangeSampler
