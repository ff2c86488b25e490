#include "OrvaneSystem/Vision/PageBands.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace orvane {

namespace {

constexpr int inkLevel = 128;
// Rows without ink between two lines of text; a cut inside a letter never finds that many.
constexpr int gapRows = 3;
// A column inked in more than this share of the rows is a rule or a border, not text.
constexpr double ruleShare = 0.5;
// Below this much ink on the smaller side, the second engine would wait longer than it reads.
constexpr double smallestShare = 0.2;

// Ink per row, leaving out the columns that hold rules.
std::vector<std::int64_t> inkPerRow(const QImage& page) {
    const int width = page.width(), height = page.height();
    std::vector<int> perColumn(std::size_t(width), 0);
    for (int y = 0; y < height; ++y) {
        const uchar* row = page.constScanLine(y);
        for (int x = 0; x < width; ++x) perColumn[std::size_t(x)] += row[x] < inkLevel;
    }
    std::vector<bool> isRule(static_cast<std::size_t>(width));
    for (int x = 0; x < width; ++x) isRule[std::size_t(x)] = perColumn[std::size_t(x)] > ruleShare * height;
    std::vector<std::int64_t> ink(std::size_t(height), 0);
    for (int y = 0; y < height; ++y) {
        const uchar* row = page.constScanLine(y);
        for (int x = 0; x < width; ++x) ink[std::size_t(y)] += row[x] < inkLevel && !isRule[std::size_t(x)];
    }
    return ink;
}

} // namespace

std::vector<PageBands::Band> PageBands::halves(const QImage& page) {
    const std::vector<Band> whole{Band{0, page.height()}};
    if (page.isNull() || page.format() != QImage::Format_Grayscale8) return whole;
    const std::vector<std::int64_t> ink = inkPerRow(page);
    std::int64_t total = 0;
    for (auto n : ink) total += n;
    if (total == 0) return whole;

    // The middle of the empty run whose ink above is nearest to half.
    int cut = -1;
    std::int64_t above = 0, best = total;
    for (int y = 0, emptySince = 0; y < page.height(); ++y) {
        if (ink[std::size_t(y)] > 0) {
            if (y - emptySince >= gapRows) {
                const std::int64_t off = std::llabs(2 * above - total);
                if (off < best) best = off, cut = (emptySince + y) / 2;
            }
            emptySince = y + 1;
        }
        above += ink[std::size_t(y)];
    }
    if (cut < 0 || double(total - best) / 2 < smallestShare * double(total)) return whole;
    return {Band{0, cut}, Band{cut, page.height() - cut}};
}

} // namespace orvane
