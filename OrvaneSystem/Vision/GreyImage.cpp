#include "OrvaneSystem/Vision/GreyImage.h"

#include <QRect>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>
#include <vector>

namespace orvane {

namespace {

// Backgrounds are judged on a copy `scale` times smaller on each side, where a stroke is mixed
// with the background around it, through the median of a window of `window` of its pixels
// (36 screen pixels): more of any window is background than text, so the median is the
// background, and the edges of panels, bubbles and windows stay where they are.
constexpr int scale = 4;
constexpr int window = 9;
constexpr int darkBackground = 128;

cv::Mat greyMatOf(const QImage& grey) {
    return cv::Mat(grey.height(), grey.width(), CV_8UC1, const_cast<uchar*>(grey.constBits()),
                   std::size_t(grey.bytesPerLine()));
}

// Per pixel of the small copy: the level of the background there.
cv::Mat backgrounds(const QImage& grey) {
    cv::Mat small;
    cv::resize(greyMatOf(grey), small,
               cv::Size(std::max(1, grey.width() / scale), std::max(1, grey.height() / scale)), 0, 0,
               cv::INTER_AREA);
    cv::Mat background;
    cv::medianBlur(small, background, window);
    return background;
}

// For a background level and a pixel: the pixel as it reads on paper. On a dark background it
// is turned over and stretched so that the background becomes white; elsewhere it stays.
using Table = std::array<std::array<uchar, 256>, 256>;
const Table& paperTable() {
    static const Table table = [] {
        Table t{};
        for (int level = 0; level < 256; ++level)
            for (int v = 0; v < 256; ++v)
                t[std::size_t(level)][std::size_t(v)] =
                    level >= darkBackground ? uchar(v) : uchar(std::min(255, (255 - v) * 255 / (255 - level)));
        return t;
    }();
    return table;
}

// A cursor block is as tall as a line of text and narrower than it is tall, of one shade to its
// very edges: each side of its box is of its shade along most of it, which no glyph is, and the
// glyph in it leaves most of it so; or else, hollow, a box of that size around its glyph.
constexpr int blockInk = 128;
constexpr int smallestBlock = 8, tallestBlock = 120;
constexpr double narrowestBlock = 0.4, widestBlock = 0.9;
constexpr double blockEdges = 0.85;
// Its top and bottom rows, which a tall glyph in it may cross, and gaps of so many pixels in them.
constexpr double blockTop = 0.75;
constexpr int blockGap = 2;
// The glyphs beside it touch its sides in this share of its rows at most.
constexpr double besideBlock = 0.5;
constexpr double blockFill = 0.55;

} // namespace

QImage GreyImage::onWhite(const QImage& image) {
    if (image.format() == QImage::Format_Grayscale8 || image.isNull()) return image;
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    QImage grey(rgba.size(), QImage::Format_Grayscale8);
    if (grey.isNull()) return grey;
    for (int y = 0; y < rgba.height(); ++y) {
        const uchar* in = rgba.constScanLine(y);
        uchar* out = grey.scanLine(y);
        for (int x = 0; x < rgba.width(); ++x, in += 4) {
            // Premultiplied: what lies over white paper is the colour plus the paper left uncovered.
            const int paper = 255 - in[3];
            out[x] = uchar(((in[0] + paper) * 11 + (in[1] + paper) * 16 + (in[2] + paper) * 5) / 32);
        }
    }
    grey.setDotsPerMeterX(image.dotsPerMeterX());
    grey.setDotsPerMeterY(image.dotsPerMeterY());
    return grey;
}

QImage GreyImage::darkTextOnLight(const QImage& grey) {
    if (grey.isNull() || grey.format() != QImage::Format_Grayscale8) return grey;
    const cv::Mat background = backgrounds(grey);
    double darkest = 0;
    cv::minMaxLoc(background, &darkest);
    if (darkest >= darkBackground) return grey;
    std::vector<int> column(std::size_t(grey.width()));
    for (int x = 0; x < grey.width(); ++x) column[std::size_t(x)] = std::min(x / scale, background.cols - 1);
    const Table& table = paperTable();
    QImage turned = grey.copy();
    for (int y = 0; y < turned.height(); ++y) {
        const uchar* level = background.ptr<uchar>(std::min(y / scale, background.rows - 1));
        uchar* pixel = turned.scanLine(y);
        for (int x = 0; x < turned.width(); ++x) pixel[x] = table[level[column[std::size_t(x)]]][pixel[x]];
    }
    return turned;
}

void GreyImage::turnCursorBlocks(QImage& grey) {
    if (grey.isNull() || grey.format() != QImage::Format_Grayscale8) return;
    const int width = grey.width(), height = grey.height();
    // Blocks of either shade: a light one on a dark scheme, a dark one on a light scheme.
    for (const bool light : {false, true}) {
        const auto ink = [&](int x, int y) {
            return x >= 0 && y >= 0 && x < width && y < height && (grey.constScanLine(y)[x] >= blockInk) == light;
        };
        const auto rowInk = [&](int y, int x0, int x1) {
            int count = 0;
            for (int x = x0; x <= x1; ++x) count += ink(x, y);
            return count;
        };
        const auto columnInk = [&](int x, int y0, int y1) {
            int count = 0;
            for (int y = y0; y <= y1; ++y) count += ink(x, y);
            return count;
        };
        // A block is found by its top, a run of its shade along a row with none above it, and its
        // bottom, the first row below as full with none below it, at a height that suits the top's
        // width. Its sides are of its shade too. The glyph in it, or those beside it, may cross
        // them here and there (a # spans its cell, a tall one may reach its top), but a line's
        // glyphs keep off most of the top and the bottom of their cells, which the block fills.
        struct Block {
            QRect box;
            int edge = 1; // how thick its sides are, for one drawn hollow
            bool solid = true;
        };
        std::vector<Block> blocks;
        for (int y0 = 0; y0 < height; ++y0)
            for (int x = 0; x < width;) {
                if (!ink(x, y0)) {
                    ++x;
                    continue;
                }
                int x1 = x;
                for (int gap = 1; gap <= blockGap + 1 && x1 + gap < width;)
                    if (ink(x1 + gap, y0)) x1 += gap, gap = 1;
                    else ++gap;
                const int x0 = x, w = x1 - x0 + 1;
                x = x1 + 1;
                if (rowInk(y0, x0, x1) < blockTop * w || rowInk(y0 - 1, x0, x1) > (1 - blockEdges) * w) continue;
                const int shortest = std::max(smallestBlock, int(std::ceil(w / widestBlock)));
                const int tallest = std::min(tallestBlock, int(w / narrowestBlock));
                // The tallest that fits: a glyph's stroke across its cell (the bars of a #) is no bottom.
                for (int h = std::min(tallest, height - y0); h >= shortest; --h) {
                    const int y1 = y0 + h - 1;
                    if (rowInk(y1, x0, x1) < blockTop * w || rowInk(y1 + 1, x0, x1) > (1 - blockEdges) * w) continue;
                    if (columnInk(x0, y0, y1) < blockEdges * h || columnInk(x1, y0, y1) < blockEdges * h) continue;
                    // A glyph may cross its top or its bottom, not both: two strokes side by side
                    // (an M and an L) have paper between them from top to bottom.
                    if (std::max(rowInk(y0, x0, x1), rowInk(y1, x0, x1)) < blockEdges * w) continue;
                    // It stands apart on the left and the right, where a part of a bold letter's
                    // strokes would go on.
                    if (columnInk(x0 - 1, y0, y1) > besideBlock * h || columnInk(x1 + 1, y0, y1) > besideBlock * h) continue;
                    int filled = 0;
                    for (int row = y0; row <= y1; ++row) filled += rowInk(row, x0, x1);
                    Block block{QRect(x0, y0, w, h), 1, filled >= blockFill * w * h};
                    while (block.edge < h / 6 && rowInk(y0 + block.edge, x0, x1) >= blockTop * w) ++block.edge;
                    blocks.push_back(block);
                    break;
                }
            }
        const auto median = [](std::vector<uchar>& levels) {
            std::nth_element(levels.begin(), levels.begin() + long(levels.size() / 2), levels.end());
            return int(levels[levels.size() / 2]);
        };
        for (const Block& block : blocks) {
            const QRect& box = block.box;
            std::vector<uchar> inside, around;
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x)
                    if (ink(x, y)) inside.push_back(grey.constScanLine(y)[x]);
            for (int x = box.left(); x <= box.right(); ++x)
                for (int y : {box.top() - 1, box.bottom() + 1})
                    if (y >= 0 && y < height) around.push_back(grey.constScanLine(y)[x]);
            if (inside.empty() || around.empty()) continue;
            const int paper = median(around);
            if (block.solid) {
                // Reverse video: the block is drawn in the text's colour and its glyph in the
                // background's, so the two change places.
                const int sum = median(inside) + paper;
                for (int y = box.top(); y <= box.bottom(); ++y) {
                    uchar* row = grey.scanLine(y);
                    for (int x = box.left(); x <= box.right(); ++x) row[x] = uchar(std::clamp(sum - row[x], 0, 255));
                }
                continue;
            }
            // A hollow box (the cursor of a window without the keyboard) around a glyph drawn as
            // the others: the box goes.
            for (int y = box.top(); y <= box.bottom(); ++y) {
                uchar* row = grey.scanLine(y);
                const bool across = y < box.top() + block.edge || y > box.bottom() - block.edge;
                for (int x = box.left(); x <= box.right(); ++x)
                    if (across || x < box.left() + block.edge || x > box.right() - block.edge) row[x] = uchar(paper);
            }
        }
    }
}

} // namespace orvane
