#include "OrvaneSystem/Imaging/ImageEffects.h"

#include "OrvaneSystem/Imaging/SRGBBitmap.h"

#include <QColorSpace>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace orvane::ImageEffects {
namespace {

// The block of one pixel's centre along a side; `fromEnd` counts from the far end (rows, whose grid
// starts at the bottom).
int blockOf(int index, int length, double block, bool fromEnd) {
    const double along = fromEnd ? length - index - 0.5 : index + 0.5;
    return int(std::floor(along / block));
}

// For each index of a side, the number of its block among the blocks the area touches, and the
// span of indices those blocks cover inside the image.
struct Blocks {
    int first = 0, last = 0;      // pixel indices covered, inclusive
    std::vector<int> of;          // block number (from 0) of each index first…last
    int count = 0;
};

Blocks blocksAlong(int from, int to, int length, double block, bool fromEnd) {
    Blocks b;
    const int low = blockOf(from, length, block, fromEnd), high = blockOf(to, length, block, fromEnd);
    const int first = std::min(low, high), last = std::max(low, high);
    b.first = from;
    while (b.first > 0 && blockOf(b.first - 1, length, block, fromEnd) >= first &&
           blockOf(b.first - 1, length, block, fromEnd) <= last)
        --b.first;
    b.last = to;
    while (b.last + 1 < length && blockOf(b.last + 1, length, block, fromEnd) >= first &&
           blockOf(b.last + 1, length, block, fromEnd) <= last)
        ++b.last;
    for (int i = b.first; i <= b.last; ++i) b.of.push_back(blockOf(i, length, block, fromEnd) - first);
    b.count = last - first + 1;
    return b;
}

} // namespace

double amount(QSize image) { return std::max(std::max(image.width(), image.height()) / 120.0, 8.0); }

QImage blurred(const QImage& source, const QRect& area, double sigma) {
    const QRect inside = area & source.rect();
    if (inside.isEmpty()) return {};
    const QImage image = SRGBBitmap::of(source);
    const int reach = int(std::ceil(3 * sigma));
    const QRect grown = inside.adjusted(-reach, -reach, reach, reach) & image.rect();
    QImage work = image.copy(grown);
    cv::Mat pixels(work.height(), work.width(), CV_8UC4, work.bits(), std::size_t(work.bytesPerLine()));
    // Replicated edges: where the grown area meets the image's edge this is the image's own edge
    // stretched outward; inside the image the grown margin keeps the replicated pixels out of reach.
    cv::GaussianBlur(pixels, pixels, cv::Size(), sigma, sigma, cv::BORDER_REPLICATE);
    return work.copy(inside.translated(-grown.topLeft()));
}

QImage pixellated(const QImage& source, const QRect& area, double block) {
    const QRect inside = area & source.rect();
    if (inside.isEmpty() || !(block > 0)) return {};
    const QImage image = SRGBBitmap::of(source);
    const Blocks columns = blocksAlong(inside.left(), inside.right(), image.width(), block, false);
    const Blocks rows = blocksAlong(inside.top(), inside.bottom(), image.height(), block, true);
    std::vector<std::array<std::uint64_t, 5>> sums(std::size_t(columns.count * rows.count), {0, 0, 0, 0, 0});
    for (int y = rows.first; y <= rows.last; ++y) {
        const uchar* line = image.constScanLine(y);
        const int row = rows.of[std::size_t(y - rows.first)];
        for (int x = columns.first; x <= columns.last; ++x) {
            auto& sum = sums[std::size_t(row * columns.count + columns.of[std::size_t(x - columns.first)])];
            for (int c = 0; c < 4; ++c) sum[std::size_t(c)] += line[x * 4 + c];
            ++sum[4];
        }
    }
    QImage out(inside.size(), QImage::Format_RGBA8888_Premultiplied);
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        uchar* line = out.scanLine(y - inside.top());
        const int row = rows.of[std::size_t(y - rows.first)];
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const auto& sum = sums[std::size_t(row * columns.count + columns.of[std::size_t(x - columns.first)])];
            for (int c = 0; c < 4; ++c)
                line[(x - inside.left()) * 4 + c] = uchar((sum[std::size_t(c)] + sum[4] / 2) / sum[4]);
        }
    }
    out.setColorSpace(image.colorSpace());
    return out;
}

} // namespace orvane::ImageEffects
