/*
 * Brings two images to one size and byte layout, then walks them row by row and sums the colour
 * differences of each pixel pair. The first bitmap is both input and output: a pixel is read for
 * the comparison before it is overwritten.
 */
#include "Orvane/Tools/ImageDifference.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace orvane {
namespace {

// The image drawn over the whole of a transparent bitmap of that size.
QImage bitmap(const QImage& image, int width, int height) {
    // This format stores red, green, blue and alpha in that byte order on every platform, which
    // the byte offsets in computeDifference rely on.
    QImage drawn(width, height, QImage::Format_RGBA8888_Premultiplied);
    if (drawn.isNull()) return drawn;
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QRect(0, 0, width, height), image);
    return drawn;
}

// Below this sum of the three colour differences a pixel counts as unchanged.
constexpr int changeThreshold = 25;

} // namespace

std::optional<ImageDifference> computeDifference(const QImage& before, const QImage& after) {
    // An empty image has size 0, so it is compared as one transparent pixel.
    const int width = std::max(1, before.width()), height = std::max(1, before.height());
    QImage marked = bitmap(before, width, height);
    const QImage other = bitmap(after, width, height);
    if (marked.isNull() || other.isNull()) return std::nullopt;
    std::int64_t changed = 0;
    for (int y = 0; y < height; ++y) {
        uchar* mine = marked.scanLine(y);
        const uchar* theirs = other.constScanLine(y);
        for (int x = 0; x < width * 4; x += 4) {
            // Differences of 10, 10 and 5 add up to 25 and count as a change; 10, 10 and 4 do not.
            const int sum = std::abs(mine[x] - theirs[x]) + std::abs(mine[x + 1] - theirs[x + 1]) +
                            std::abs(mine[x + 2] - theirs[x + 2]);
            if (sum < changeThreshold) {
                // Two fifths in whole numbers: 200 becomes 80. Alpha stays as it was.
                for (int c = 0; c < 3; ++c) mine[x + c] = uchar(2 * mine[x + c] / 5);
            } else {
                mine[x] = 255;
                mine[x + 1] = 120;
                mine[x + 2] = 30;
                ++changed;
            }
        }
    }
    return ImageDifference{std::move(marked), changed};
}

} // namespace orvane
