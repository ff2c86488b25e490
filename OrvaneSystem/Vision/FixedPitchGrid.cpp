#include "OrvaneSystem/Vision/FixedPitchGrid.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string_view>
#include <tuple>
#include <cmath>
#include <numbers>

namespace orvane::FixedPitchGrid {

namespace {

// Neighbours in a word stand one pitch apart, give or take what the engine's boxes vary by.
constexpr double pitchTolerance = 0.15;
// Of a fixed-pitch page's neighbours, this share at least stand one pitch apart; proportional text,
// whose letters range from an i to an m, has far fewer at any one distance.
constexpr double fixedShare = 0.75;
// A line keeps the grid when this share of its own neighbours do.
constexpr double lineShare = 0.7;
constexpr std::size_t fewestNeighbours = 20;
constexpr std::size_t fewestKeepingLines = 4;
// Ink is darker than halfway from the line's darkest ink to its paper; a stroke one pixel thick on
// the screen is grey once enlarged, and counts up to most of the way to the paper.
constexpr double inkLevel = 0.5;
constexpr double strokeLevel = 0.7;
// An underscore's stroke spans most of its cell and lies below the baseline, within this share of
// the line's height; above the baseline its cell is empty.
constexpr double strokeCover = 0.6;
constexpr double strokeDepth = 0.35;
constexpr double strokeThickness = 0.15;
constexpr double emptyAbove = 0.04;
// The fewest dark pixels that make a mark, on the enlarged page: a full stop has a dozen.
constexpr int inkPixels = 3;
// What the engine makes of a bar of a drawn table, and in how many rows at least bars stand.
constexpr std::string_view misreadBars = "|+[]{}()1lIij!t4";
constexpr int barRows = 3;
// A rule's band of dashes covers this share of its line at least, in at most this share of its height.
constexpr double ruleCover = 0.4;
constexpr double ruleThickness = 0.25;
constexpr double ruleDashes = 0.7;

std::size_t codePoints(const std::string& text) {
    return std::size_t(std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// What a fixed-pitch font draws that the engine, trained on print, reads as its typographic
// cousins: the slashed zero, curly quotes.
std::string plain(std::string character) {
    if (character == "\xC3\x98" || character == "\xC3\xB8") return "0";
    if (character == "\xE2\x80\x98" || character == "\xE2\x80\x99") return "'";
    if (character == "\xE2\x80\x9C" || character == "\xE2\x80\x9D") return "\"";
    return character;
}

double centre(const PixelBox& box) { return box.x + box.width / 2; }

// The distances between the middles of characters side by side in one word, in pixels.
std::vector<double> neighbourDistances(const RecognizedLine& line) {
    std::vector<double> out;
    for (std::size_t i = 1; i < line.glyphs.size(); ++i) {
        const auto& a = line.glyphs[i - 1];
        const auto& b = line.glyphs[i];
        if (a.word == b.word && codePoints(a.text) == 1 && codePoints(b.text) == 1)
            out.push_back(centre(b.box) - centre(a.box));
    }
    return out;
}

double shareNear(const std::vector<double>& distances, double pitch) {
    if (distances.empty()) return 0;
    const auto near = std::count_if(distances.begin(), distances.end(),
                                    [&](double d) { return std::fabs(d - pitch) <= pitchTolerance * pitch; });
    return double(near) / double(distances.size());
}

// The levels below which a pixel of a line is ink, and is a stroke's.
struct Levels {
    int ink = 128;
    int stroke = 170;
};

// From the line's darkest ink (coloured text on a dark scheme turns grey) and its paper.
Levels levelsOf(const QImage& page, const PixelBox& box) {
    std::array<int, 256> counts{};
    int total = 0;
    for (int y = std::max(0, int(box.y)); y < std::min(page.height(), int(std::ceil(box.y + box.height))); ++y) {
        const uchar* row = page.constScanLine(y);
        for (int x = std::max(0, int(box.x)); x < std::min(page.width(), int(std::ceil(box.x + box.width))); ++x)
            ++counts[row[x]], ++total;
    }
    if (total == 0) return {};
    const auto level = [&](double share) {
        int seen = 0;
        for (int v = 0; v < 256; ++v)
            if ((seen += counts[std::size_t(v)]) >= share * total) return v;
        return 255;
    };
    const int ink = level(0.03), paper = level(0.6);
    if (paper - ink < 60) return {};
    return Levels{ink + int(inkLevel * (paper - ink)), ink + int(strokeLevel * (paper - ink))};
}

// The share of the pixels in a row of the page, from x0 to x1, that are dark.
double darkShare(const QImage& page, int y, int x0, int x1, int strokeDark) {
    if (y < 0 || y >= page.height() || x1 <= x0) return 0;
    const uchar* row = page.constScanLine(y);
    int count = 0;
    for (int x = std::max(0, x0); x < std::min(page.width(), x1); ++x) count += row[x] < strokeDark;
    return double(count) / double(x1 - x0);
}

bool underscoreIn(const QImage& page, double left, double right, double baseline, double lineHeight, const Levels& levels) {
    // The middle of the cell: the strokes of the characters either side may reach into its edges.
    const int x0 = int(std::lround(left + 0.2 * (right - left))), x1 = int(std::lround(right - 0.2 * (right - left)));
    if (x1 - x0 < 2 || !(lineHeight > 0)) return false;
    const int base = int(std::lround(baseline));
    const int thickest = int(std::ceil(strokeThickness * lineHeight));
    // A line drawn in reverse below this one (a pager's prompt) is dark across this cell and the
    // cells either side from the row it starts on; an underscore is dark across its own cell only.
    const int wide0 = int(std::lround(2 * left - right)), wide1 = int(std::lround(2 * right - left));
    int band = base + int(std::ceil(strokeDepth * lineHeight)) + thickest + 2;
    for (int y = base + 1; y < band; ++y)
        if (darkShare(page, y, wide0, wide1, levels.stroke) >= 0.9) band = y;
    // A thin stroke, with paper below it, or else the reversed line: the reversed line's own
    // background is no underscore, but a stroke that starts above it is.
    bool stroke = false;
    for (int y = base + 1; y <= base + int(std::ceil(strokeDepth * lineHeight)) && y < band && !stroke; ++y) {
        if (darkShare(page, y, x0, x1, levels.stroke) < strokeCover) continue;
        int end = y;
        while (end - y <= thickest && end < band && darkShare(page, end, x0, x1, levels.stroke) >= strokeCover) ++end;
        stroke = end - y <= thickest && (end == band || darkShare(page, end, x0, x1, levels.stroke) < strokeCover / 2);
        y = end;
    }
    if (!stroke) return false;
    double above = 0;
    const int top = base - int(std::lround(0.6 * lineHeight));
    for (int y = top; y < base - 1; ++y) above += darkShare(page, y, x0, x1, levels.stroke);
    return above / double(std::max(1, base - 1 - top)) <= emptyAbove;
}

// The cells a word's ink spans: the strokes of its first and last characters stand a little in from
// the edges of their cells.
long spannedCells(const PixelBox& word, double pitch) { return std::max(1L, std::lround(word.width / pitch + 0.3)); }

// The text of a line that is a rule of a table drawn with characters (+-----+---+, as sqlite3 and
// psql draw them), which the engine reads as letters: a thin band of dashes across the middle of
// the line, crossed by a joint here and there and with no ink above or below it elsewhere. None
// for any other line.
std::optional<std::string> ruleText(const QImage& page, const RecognizedLine& line, const Grid& grid, int dark) {
    const auto cellLeft = [&](long column) { return (double(column) + grid.phase - 0.5) * grid.pitch; };
    const long from = std::lround(line.box.x / grid.pitch - grid.phase);
    const long to = std::lround((line.box.x + line.box.width) / grid.pitch - grid.phase);
    if (to - from < 3) return std::nullopt;
    const int y0 = std::max(0, int(line.box.y)), y1 = std::min(page.height(), int(std::ceil(line.box.y + line.box.height)));
    const int x0 = std::max(0, int(cellLeft(from))), x1 = std::min(page.width(), int(cellLeft(to)));
    if (y1 - y0 < 4 || x1 - x0 < 4) return std::nullopt;
    std::vector<double> shares;
    for (int y = y0; y < y1; ++y) {
        const uchar* row = page.constScanLine(y);
        int count = 0;
        for (int x = x0; x < x1; ++x) count += row[x] < dark;
        shares.push_back(double(count) / double(x1 - x0));
    }
    const auto widest = std::max_element(shares.begin(), shares.end());
    if (*widest < ruleCover) return std::nullopt;
    // The band: the rows next to the widest as dark as half of it.
    int top = int(widest - shares.begin()), bottom = top;
    while (top > 0 && shares[std::size_t(top - 1)] >= *widest / 2) --top;
    while (bottom + 1 < int(shares.size()) && shares[std::size_t(bottom + 1)] >= *widest / 2) ++bottom;
    if (double(bottom - top + 1) > ruleThickness * double(y1 - y0)) return std::nullopt;
    std::string text;
    for (long column = from; column < to; ++column) {
        const int c0 = int(std::lround(cellLeft(column) + 0.3 * grid.pitch)), c1 = int(std::lround(cellLeft(column + 1) - 0.3 * grid.pitch));
        bool band = false, across = false;
        for (int y = y0; y < y1; ++y) {
            const uchar* row = page.constScanLine(y);
            bool ink = false;
            for (int x = std::max(0, c0); x < std::min(page.width(), c1); ++x) ink = ink || row[x] < dark;
            if (!ink) continue;
            if (y - y0 >= top && y - y0 <= bottom) band = true;
            else across = true;
        }
        if (across && !band) return std::nullopt; // a mark that is no part of a rule
        text += across ? '+' : band ? '-' : ' ';
    }
    const auto first = text.find_first_not_of(' '), last = text.find_last_not_of(' ');
    // Mostly dashes: the joints are few.
    if (first == std::string::npos || std::count(text.begin(), text.end(), ' ') > 2 ||
        double(std::count(text.begin(), text.end(), '-')) < ruleDashes * double(text.size()))
        return std::nullopt;
    return text.substr(first, last - first + 1);
}

// Whether what the engine read as a capital L is a small l: the small l of a fixed-pitch font has a
// serif to the left of its stem at the top, which a capital L has not (Courier's has one on both
// sides). The engine reads the one with a foot as the other.
bool smallL(const QImage& page, double left, double right, double top, double baseline, int dark) {
    const int x0 = std::max(0, int(std::floor(left))), x1 = std::min(page.width(), int(std::ceil(right)));
    const int y0 = std::max(0, int(std::floor(top))), y1 = std::min(page.height(), int(std::lround(baseline)));
    const auto span = [&](int y) {
        std::pair<int, int> out{x1, x0 - 1};
        const uchar* row = page.constScanLine(y);
        for (int x = x0; x < x1; ++x)
            if (row[x] < dark) out.first = std::min(out.first, x), out.second = std::max(out.second, x);
        return out;
    };
    int t = y0, b = y1 - 1;
    while (t < y1 && span(t).second < span(t).first) ++t;
    while (b > t && span(b).second < span(b).first) --b;
    if (b - t < 6) return false;
    const auto stem = span(t + (b - t) / 2);
    if (stem.second < stem.first) return false;
    // The head is the ink joined to the stem: a stroke of the letter beside it may reach into the
    // cell's edge at the top (an E's arm before an L).
    std::pair<int, int> head{x1, x0 - 1};
    for (int y = t; y <= t + std::max(1, (b - t) / 8); ++y) {
        const uchar* row = page.constScanLine(y);
        for (int x = stem.first; x <= stem.second; ++x) {
            if (row[x] >= dark) continue;
            int from = x, to = x;
            while (from > x0 && row[from - 1] < dark) --from;
            while (to + 1 < x1 && row[to + 1] < dark) ++to;
            head.first = std::min(head.first, from), head.second = std::max(head.second, to);
            break;
        }
    }
    const double reach = 0.12 * (right - left);
    return head.first < stem.first - reach && head.second <= stem.second + reach;
}

// The rows, from y0 up to y1, in which a cell's columns from x0 up to x1 have ink.
std::vector<bool> inkRows(const QImage& page, int x0, int x1, int y0, int y1, int dark) {
    std::vector<bool> rows;
    for (int y = y0; y < y1; ++y) {
        bool ink = false;
        if (y >= 0 && y < page.height()) {
            const uchar* row = page.constScanLine(y);
            for (int x = std::max(0, x0); x < std::min(page.width(), x1) && !ink; ++x) ink = row[x] < dark;
        }
        rows.push_back(ink);
    }
    return rows;
}

// The first and the last row that has ink, or none.
std::optional<std::pair<int, int>> inkExtent(const std::vector<bool>& rows) {
    const auto first = std::find(rows.begin(), rows.end(), true);
    if (first == rows.end()) return std::nullopt;
    const auto last = std::find(rows.rbegin(), rows.rend(), true);
    return std::pair{int(first - rows.begin()), int(rows.rend() - last) - 1};
}

// Whether what the engine read as an S is a dollar sign: the dollar's stroke stands out of the
// letter above and below, in the middle of the cell, where an S's curves end level with the rest.
bool dollar(const QImage& page, double left, double right, double top, double height, int dark) {
    const double width = right - left;
    const int y0 = int(std::floor(top - 0.25 * height)), y1 = int(std::ceil(top + 1.25 * height));
    const int m0 = int(std::lround(left + 0.42 * width)), m1 = int(std::lround(right - 0.42 * width));
    if (m1 <= m0) return false;
    const auto middle = inkExtent(inkRows(page, m0, m1, y0, y1, dark));
    std::vector<bool> sides = inkRows(page, int(std::lround(left + 0.1 * width)), int(std::lround(left + 0.3 * width)), y0, y1, dark);
    const std::vector<bool> right_ = inkRows(page, int(std::lround(right - 0.3 * width)), int(std::lround(right - 0.1 * width)), y0, y1, dark);
    for (std::size_t i = 0; i < sides.size(); ++i) sides[i] = sides[i] || right_[i];
    const auto letter = inkExtent(sides);
    if (!middle || !letter) return false;
    const double stub = 0.05 * height;
    return letter->first - middle->first >= stub && middle->second - letter->second >= stub;
}

// The middles of the holes of a cell's ink: the paper its strokes close in, a few pixels at least.
std::vector<std::pair<double, double>> holesIn(const QImage& page, double left, double right, double top, double bottom, int dark) {
    const int x0 = std::max(0, int(std::floor(left))), x1 = std::min(page.width(), int(std::ceil(right)));
    const int y0 = std::max(0, int(std::floor(top))), y1 = std::min(page.height(), int(std::ceil(bottom)));
    const int w = x1 - x0, h = y1 - y0;
    if (w < 3 || h < 3) return {};
    // 0 paper not yet reached, 1 ink, 2 paper reached from the cell's edge or counted.
    std::vector<uchar> cells(std::size_t(w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) cells[std::size_t(y * w + x)] = page.constScanLine(y0 + y)[x0 + x] < dark ? 1 : 0;
    std::vector<int> stack;
    const auto fill = [&](int start) {
        std::size_t area = 0;
        double sx = 0, sy = 0;
        stack.assign(1, start);
        cells[std::size_t(start)] = 2;
        while (!stack.empty()) {
            const int at = stack.back();
            stack.pop_back();
            ++area, sx += at % w, sy += at / w;
            const int x = at % w, y = at / w;
            for (const auto [nx, ny] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}})
                if (nx >= 0 && ny >= 0 && nx < w && ny < h && cells[std::size_t(ny * w + nx)] == 0) {
                    cells[std::size_t(ny * w + nx)] = 2;
                    stack.push_back(ny * w + nx);
                }
        }
        return std::tuple{area, x0 + sx / double(area), y0 + sy / double(area)};
    };
    for (int x = 0; x < w; ++x)
        for (int y : {0, h - 1})
            if (cells[std::size_t(y * w + x)] == 0) fill(y * w + x);
    for (int y = 0; y < h; ++y)
        for (int x : {0, w - 1})
            if (cells[std::size_t(y * w + x)] == 0) fill(y * w + x);
    std::vector<std::pair<double, double>> holes;
    for (int at = 0; at < w * h; ++at)
        if (cells[std::size_t(at)] == 0)
            if (const auto [area, x, y] = fill(at); area >= 3) holes.emplace_back(x, y);
    return holes;
}

// Whether what the engine read as a dollar, an S or a 3 is a percent sign: its two rings close two
// holes, the upper one to the left of the lower, where those have none (and an 8 or a B has its two
// one over the other).
bool percent(const QImage& page, double left, double right, double top, double height, int dark) {
    const auto holes = holesIn(page, left, right, top - 0.1 * height, top + 1.1 * height, dark);
    if (holes.size() != 2) return false;
    const auto& upper = holes[0].second < holes[1].second ? holes[0] : holes[1];
    const auto& lower = holes[0].second < holes[1].second ? holes[1] : holes[0];
    return lower.first - upper.first >= 0.25 * (right - left) && lower.second - upper.second >= 0.2 * height;
}

// Whether what the engine read as a one, a small l or a capital I is a small i: its dot stands
// apart above its stem, with paper between them, in the middle of the cell.
bool dottedI(const QImage& page, double left, double right, double top, double baseline, double height, int dark) {
    const double width = right - left;
    if (!(baseline > top)) return false;
    const int x0 = int(std::lround(left + 0.25 * width)), x1 = int(std::lround(right - 0.25 * width));
    // From the top of the line's box, which takes in the dots of its i's, and no higher: a rule
    // of a table drawn just above is no dot.
    const int y0 = int(std::floor(top)), y1 = int(std::ceil(baseline + 0.15 * height));
    if (x1 <= x0) return false;
    // Judged by the cell's own ink: a stem in a light colour of the syntax beside black keywords
    // is no darker than halfway to the paper along all of it, and comes apart in pieces.
    int darkest = 255, lightest = 0;
    for (int y = std::max(0, y0); y < std::min(page.height(), y1); ++y)
        for (int x = std::max(0, x0); x < std::min(page.width(), x1); ++x)
            darkest = std::min<int>(darkest, page.constScanLine(y)[x]), lightest = std::max<int>(lightest, page.constScanLine(y)[x]);
    dark = std::max(dark, (darkest + lightest) / 2);
    const std::vector<bool> rows = inkRows(page, x0, x1, y0, y1, dark);
    std::vector<std::pair<int, int>> runs;
    for (int y = 0; y < int(rows.size()); ++y)
        if (rows[std::size_t(y)]) {
            if (runs.empty() || runs.back().second != y - 1) runs.emplace_back(y, y);
            else runs.back().second = y;
        }
    if (runs.size() != 2) return false;
    const int dot = runs[0].second - runs[0].first + 1, stem = runs[1].second - runs[1].first + 1;
    if (runs[1].first - runs[0].second - 1 < std::max(2.0, 0.06 * height)) return false;
    // The stem stands on the baseline; below it, a j's tail.
    const double base = baseline - y0;
    return dot <= 0.45 * stem && std::fabs(runs[1].second - base) <= 0.12 * height;
}

// Whether what the engine read as a 9, a 6 or a copyright sign is a zero: a zero's ink is closed on
// both sides all the way down, where a 9 is open at the lower left and a 6 at the upper right.
bool zero(const QImage& page, double left, double right, double top, double height, int dark) {
    const int x0 = std::max(0, int(std::floor(left))), x1 = std::min(page.width(), int(std::ceil(right)));
    const int y0 = std::max(0, int(std::floor(top - 0.1 * height))), y1 = std::min(page.height(), int(std::ceil(top + 1.1 * height)));
    std::vector<std::pair<int, int>> spans;
    int inkLeft = x1, inkRight = x0 - 1;
    for (int y = y0; y < y1; ++y) {
        const uchar* row = page.constScanLine(y);
        std::pair<int, int> span{x1, x0 - 1};
        for (int x = x0; x < x1; ++x)
            if (row[x] < dark) span.first = std::min(span.first, x), span.second = std::max(span.second, x);
        spans.push_back(span);
        if (span.second >= span.first) inkLeft = std::min(inkLeft, span.first), inkRight = std::max(inkRight, span.second);
    }
    const auto rows = [&] {
        std::vector<bool> out;
        for (const auto& span : spans) out.push_back(span.second >= span.first);
        return out;
    }();
    const auto extent = inkExtent(rows);
    if (!extent || extent->second - extent->first < 8 || inkRight - inkLeft < 4) return false;
    // A digit is as tall as a capital: the small o is no zero.
    if (double(extent->second - extent->first) < 0.55 * height) return false;
    const int tall = extent->second - extent->first;
    const double reach = 0.3 * double(inkRight - inkLeft);
    for (int y = extent->first + int(0.15 * tall); y <= extent->second - int(0.15 * tall); ++y) {
        const auto& span = spans[std::size_t(y)];
        if (span.second < span.first || span.first > inkLeft + reach || span.second < inkRight - reach) return false;
    }
    return true;
}

// Whether a tick high in the cell leans, its top to the left of its foot, as a backquote does; a
// fixed-pitch font draws its apostrophe upright. None where the cell has no such tick.
std::optional<bool> leaning(const QImage& page, double left, double right, double top, double height, int dark) {
    // Within the cell's middle, above the small letters: its neighbours' strokes reach no further.
    const int x0 = std::max(0, int(std::lround(left + 0.1 * (right - left)))), x1 = std::min(page.width(), int(std::lround(right - 0.1 * (right - left))));
    const int y0 = std::max(0, int(std::floor(top - 0.1 * height))), y1 = std::min(page.height(), int(std::ceil(top + 0.5 * height)));
    std::vector<double> middles;
    for (int y = y0; y < y1; ++y) {
        const uchar* row = page.constScanLine(y);
        double sum = 0;
        int count = 0;
        for (int x = x0; x < x1; ++x)
            if (row[x] < dark) sum += x, ++count;
        if (count) middles.push_back(sum / count);
        else if (!middles.empty()) break;
    }
    // A backquote is a few pixels of the screen across, one or two per row.
    if (middles.size() < 3) return std::nullopt;
    return middles.back() - middles.front() >= 0.1 * (right - left);
}

// The character a fixed-pitch font draws in a cell, where the engine's reading is one of the
// characters it confuses with another of like shape.
std::string checkedCharacter(const QImage& page, const std::string& character, double left, double right,
                             const RecognizedLine& line, int dark) {
    const double top = line.box.y, height = line.box.height;
    if (character == "L" && smallL(page, left, right, top, line.baseline, dark)) return "l";
    if (character == "S" || character == "$" || character == "3" || character == "\xC2\xA7") {
        // A dollar's stroke crossing its S closes two holes as a percent sign's rings do.
        if (character != "3" && dollar(page, left, right, top, height, dark)) return "$";
        if (percent(page, left, right, top, height, dark)) return "%";
    }
    if ((character == "1" || character == "l" || character == "I" || character == "|" || character == "\xC2\xA1") &&
        dottedI(page, left, right, top, line.baseline, height, dark))
        return "i";
    if (character == "'" || character == "`")
        if (const auto leans = leaning(page, left, right, top, height, dark)) return *leans ? "`" : "'";
    if ((character == "9" || character == "6" || character == "\xC2\xA9") && zero(page, left, right, top, height, dark))
        return "0";
    return character;
}

// How well `reading` fits the cell's ink, where a check of its shape can tell it from the characters
// of like shape: 2 where the check finds it, 0 where the check finds the other, else 1.
int fitOf(const QImage& page, const std::string& reading, double left, double right, const RecognizedLine& line, int dark) {
    const double top = line.box.y, height = line.box.height;
    if (reading == "$" || reading == "S") {
        const bool drawn = dollar(page, left, right, top, height, dark);
        return reading == "$" ? (drawn ? 2 : 0) : (drawn ? 0 : 1);
    }
    if (reading == "0" || reading == "9" || reading == "6") {
        const bool drawn = zero(page, left, right, top, height, dark);
        return reading == "0" ? (drawn ? 2 : 0) : (drawn ? 0 : 1);
    }
    return 1;
}

// The engine at times reads one character as two, their boxes one over the other in one cell
// ("$%" for a %, "90" for a 0): of each run of such glyphs, the one the cell's ink is drawn as, or
// else the one whose box covers most of the cell.
std::vector<const RecognizedGlyph*> oneForEachCell(const QImage& page, const Grid& grid, const RecognizedLine& line,
                                                   const std::vector<const RecognizedGlyph*>& glyphs, int dark) {
    const auto columnOf = [&](const RecognizedGlyph* glyph) { return std::lround(centre(glyph->box) / grid.pitch - grid.phase); };
    std::vector<const RecognizedGlyph*> out;
    for (std::size_t i = 0; i < glyphs.size();) {
        std::size_t end = i + 1;
        while (end < glyphs.size() && codePoints(glyphs[i]->text) == 1 && codePoints(glyphs[end]->text) == 1 &&
               columnOf(glyphs[end]) == columnOf(glyphs[i]))
            ++end;
        const long column = columnOf(glyphs[i]);
        const double left = (double(column) + grid.phase - 0.5) * grid.pitch, right = left + grid.pitch;
        const RecognizedGlyph* best = glyphs[i];
        int bestScore = -1;
        for (std::size_t k = i; k < end && end - i > 1; ++k) {
            const int score = fitOf(page, plain(glyphs[k]->text), left, right, line, dark);
            if (score > bestScore || (score == bestScore && glyphs[k]->box.width > best->box.width))
                best = glyphs[k], bestScore = score;
        }
        out.push_back(best);
        i = end;
    }
    return out;
}

// Whether the middle of a cell, over the height of its line, has any ink: the strokes of the
// characters either side reach into its edges, never into its middle.
bool inkIn(const QImage& page, double left, double right, double top, double bottom, int dark) {
    const int x0 = int(std::lround(left + 0.2 * (right - left))), x1 = int(std::lround(right - 0.2 * (right - left)));
    int count = 0;
    for (int y = std::max(0, int(std::floor(top))); y < std::min(page.height(), int(std::ceil(bottom))); ++y) {
        const uchar* row = page.constScanLine(y);
        for (int x = std::max(0, x0); x < std::min(page.width(), x1); ++x) count += row[x] < dark;
    }
    return count >= inkPixels;
}

std::vector<std::string> charactersOf(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length = 1;
        while (at + length < text.size() && (static_cast<unsigned char>(text[at + length]) & 0xC0) == 0x80) ++length;
        out.push_back(text.substr(at, length));
        at += length;
    }
    return out;
}

// The bars of a table drawn with characters (| and +, as sqlite3 and psql draw them) stand in the
// same columns on every row, where the engine reads some of them as brackets or a one: in a column
// that half the rows across it draw a bar in, such a character is a bar, or on a rule a joint.
void mendRuling(const std::vector<std::pair<RecognizedLine*, long>>& placed) {
    std::map<long, int> bars, across;
    std::vector<std::vector<std::string>> characters;
    for (const auto& [line, first] : placed) {
        characters.push_back(charactersOf(line->text));
        for (std::size_t i = 0; i < characters.back().size(); ++i) {
            const std::string& c = characters.back()[i];
            across[first + long(i)] += 1;
            bars[first + long(i)] += c == "|" || c == "+";
        }
    }
    const auto isBarColumn = [&](long column) {
        const auto found = bars.find(column);
        return found != bars.end() && found->second >= barRows && 2 * found->second >= across[column];
    };
    for (std::size_t n = 0; n < placed.size(); ++n) {
        auto& [line, first] = placed[n];
        const auto& row = characters[n];
        const auto dashes = std::count(row.begin(), row.end(), std::string("-"));
        const bool rule = 2 * std::size_t(dashes) > row.size();
        std::string text;
        for (std::size_t i = 0; i < row.size(); ++i)
            text += isBarColumn(first + long(i)) && std::string_view(misreadBars).find(row[i]) != std::string_view::npos && row[i].size() == 1
                        ? (rule ? "+" : "|")
                        : row[i];
        line->text = std::move(text);
    }
}

} // namespace

std::optional<Grid> find(const std::vector<RecognizedLine>& lines) {
    std::vector<double> distances;
    for (const auto& line : lines)
        for (double d : neighbourDistances(line)) distances.push_back(d);
    if (distances.size() < fewestNeighbours) return std::nullopt;
    std::vector<double> sorted = distances;
    std::nth_element(sorted.begin(), sorted.begin() + long(sorted.size() / 2), sorted.end());
    const double median = sorted[sorted.size() / 2];
    if (!(median > 1)) return std::nullopt;
    // Fixed pitch where most of the neighbours keep it, or most of the lines do: the rules of a
    // table drawn with characters read as long runs of letters the engine places anyhow.
    std::size_t lined = 0, keeping = 0;
    for (const auto& line : lines)
        if (const auto own = neighbourDistances(line); !own.empty()) {
            ++lined;
            keeping += shareNear(own, median) >= lineShare;
        }
    if (shareNear(distances, median) < fixedShare && (keeping < fewestKeepingLines || 2 * keeping < lined))
        return std::nullopt;
    // The pitch as the mean of the distances near the median: the cells of a line add up exactly.
    double sum = 0;
    std::size_t count = 0;
    for (double d : distances)
        if (std::fabs(d - median) <= pitchTolerance * median) sum += d, ++count;
    const double pitch = sum / double(count);
    // The phase as the mean angle of the words' middles on a circle of one pitch, which no
    // wrap-around skews: the box of a word's ink is the engine's surest measure, and its middle lies
    // in the middle of its cells, whichever characters begin and end it.
    double x = 0, y = 0;
    for (const auto& line : lines)
        for (const auto& word : line.words) {
            const double cells = spannedCells(word, pitch);
            const double angle = 2 * std::numbers::pi * (centre(word) / pitch - (cells - 1) / 2);
            x += std::cos(angle), y += std::sin(angle);
        }
    double phase = std::atan2(y, x) / (2 * std::numbers::pi);
    if (phase < 0) phase += 1;
    return Grid{pitch, phase};
}

void place(const QImage& page, const Grid& grid, std::vector<RecognizedLine>& lines) {
    const auto cellLeft = [&](long column) { return (double(column) + grid.phase - 0.5) * grid.pitch; };
    // The lines placed, each with the column of its first character.
    std::vector<std::pair<RecognizedLine*, long>> placed;
    for (auto& line : lines) {
        if (line.glyphs.empty() || line.words.empty()) continue;
        if (auto rule = ruleText(page, line, grid, levelsOf(page, line.box).ink)) {
            const long first = std::lround(line.box.x / grid.pitch - grid.phase);
            line.text = std::move(*rule);
            line.words = {line.box};
            placed.emplace_back(&line, first);
            continue;
        }
        // The engine's own places of the characters are trusted only on a line that keeps the pitch;
        // the ink's columns on any line whose characters they fit one for one.
        const auto distances = neighbourDistances(line);
        const bool keepsPitch = distances.empty() || shareNear(distances, grid.pitch) >= lineShare;
        const double height = line.box.height;
        const Levels levels = levelsOf(page, line.box);
        const auto underscoreAt = [&](long column) {
            return line.baseline > 0 && underscoreIn(page, cellLeft(column), cellLeft(column + 1), line.baseline, height, levels);
        };
        // Column by column: a character, or for an empty column none.
        std::vector<std::pair<long, std::string>> cells;
        // The surest reading takes only the order of the characters from the engine, and their
        // columns from the ink: when the columns with ink, underscores aside, are as many as the
        // characters, each character takes the next of them.
        {
            std::vector<std::string> characters;
            for (auto& character : charactersOf(line.text))
                if (character != " " && character != "_") characters.push_back(plain(std::move(character)));
            const long from = std::lround(line.box.x / grid.pitch - grid.phase);
            const long to = std::lround((line.box.x + line.box.width) / grid.pitch - grid.phase);
            const double top = line.box.y - 0.1 * height, bottom = line.box.y + 1.1 * height;
            // A column whose only ink is a speck on the baseline: a full stop the engine left out,
            // as it does between the digits of a number.
            const auto fullStop = [&](long column) {
                const double left = cellLeft(column), right = cellLeft(column + 1);
                return line.baseline > 0 && !inkIn(page, left, right, top, line.baseline - 0.3 * height, levels.ink) &&
                       !inkIn(page, left, right, line.baseline + 0.1 * height, bottom, levels.ink);
            };
            // And one whose only ink is a tick high in the cell: a quote, upright or leaning.
            const auto tick = [&](long column) -> std::optional<std::string> {
                const double left = cellLeft(column), right = cellLeft(column + 1);
                if (!(line.baseline > 0) || inkIn(page, left, right, line.box.y + 0.5 * height, line.baseline + 0.1 * height, levels.ink))
                    return std::nullopt;
                const auto leans = leaning(page, left, right, line.box.y, height, levels.ink);
                if (!leans) return std::nullopt;
                return *leans ? "`" : "'";
            };
            // Where the ink's columns outnumber the characters, once more with such columns as what
            // their ink draws.
            for (int pass = 0; pass < 2 && cells.empty(); ++pass) {
                std::vector<std::pair<long, std::string>> read;
                std::size_t next = 0;
                bool fits = true, more = false;
                for (long column = from - 1; column <= to && fits; ++column) {
                    if (underscoreAt(column)) read.emplace_back(column, "_");
                    else if (inkIn(page, cellLeft(column), cellLeft(column + 1), top, bottom, levels.ink)) {
                        const std::string* expected = next < characters.size() ? &characters[next] : nullptr;
                        if (pass == 1 && (!expected || *expected != ".") && fullStop(column)) read.emplace_back(column, ".");
                        else if (const auto quote = pass == 1 && (!expected || (*expected != "'" && *expected != "`"))
                                                        ? tick(column)
                                                        : std::nullopt)
                            read.emplace_back(column, *quote);
                        else if (next == characters.size()) fits = false, more = true;
                        else read.emplace_back(column, characters[next++]);
                    }
                }
                if (fits && next == characters.size() && !read.empty()) cells = std::move(read);
                else if (!more) break;
            }
        }
        const bool byInk = !cells.empty();
        if (!byInk && !keepsPitch) continue;
        const auto put = [&](long column, std::string text) {
            if (!cells.empty()) column = std::max(column, cells.back().first + 1);
            cells.emplace_back(column, std::move(text));
        };
        // Else word by word.
        for (std::size_t w = 0; w < line.words.size() && !byInk; ++w) {
            std::vector<const RecognizedGlyph*> glyphs;
            for (const auto& glyph : line.glyphs)
                if (glyph.word == w) glyphs.push_back(&glyph);
            if (glyphs.empty()) continue;
            const PixelBox& box = line.words[w];
            const long spanned = spannedCells(box, grid.pitch);
            if (long(glyphs.size()) > spanned) glyphs = oneForEachCell(page, grid, line, glyphs, levels.ink);
            std::vector<std::string> characters;
            for (const auto* glyph : glyphs) {
                // One cell for each character of what the engine read as one.
                for (std::size_t at = 0; at < glyph->text.size();) {
                    std::size_t length = 1;
                    while (at + length < glyph->text.size() && (static_cast<unsigned char>(glyph->text[at + length]) & 0xC0) == 0x80)
                        ++length;
                    characters.push_back(glyph->text.substr(at, length));
                    at += length;
                }
            }
            // The word's ink runs from the cell of its first character to that of its last, whatever
            // the engine made of the characters' own places.
            const long first = std::lround(centre(box) / grid.pitch - grid.phase - double(spanned - 1) / 2);
            const long last = first + spanned - 1;
            if (spanned == long(characters.size())) {
                for (long i = 0; i < spanned; ++i) put(first + i, characters[std::size_t(i)]);
                continue;
            }
            // More cells than characters: the engine took the word's underscores for nothing.
            std::vector<bool> underscores;
            long found = 0;
            for (long column = first; column <= last; ++column) {
                underscores.push_back(spanned > long(characters.size()) && underscoreAt(column));
                found += underscores.back();
            }
            if (spanned - found == long(characters.size())) {
                std::size_t next = 0;
                for (long column = first; column <= last; ++column)
                    put(column, underscores[std::size_t(column - first)] ? std::string("_") : characters[next++]);
                continue;
            }
            // Else each character where the engine put it.
            for (const auto* glyph : glyphs) {
                const double width = double(codePoints(glyph->text));
                long column = std::lround(centre(glyph->box) / grid.pitch - grid.phase - (width - 1) / 2);
                for (std::size_t i = 0; i < std::size_t(width); ++i) put(column + long(i), {});
                // The characters of this glyph take the cells just put.
                std::size_t at = 0;
                for (std::size_t i = cells.size() - std::size_t(width); i < cells.size(); ++i) {
                    std::size_t length = 1;
                    while (at + length < glyph->text.size() && (static_cast<unsigned char>(glyph->text[at + length]) & 0xC0) == 0x80)
                        ++length;
                    cells[i].second = glyph->text.substr(at, length);
                    at += length;
                }
            }
        }
        if (cells.empty()) continue;
        std::string text;
        std::vector<PixelBox> words;
        bool inWord = false;
        const double top = line.box.y;
        const auto extend = [&](long column) {
            if (!inWord) words.push_back(PixelBox{cellLeft(column), top, 0, height});
            words.back().width = cellLeft(column + 1) - words.back().x;
            inWord = true;
        };
        long column = cells.front().first;
        for (const auto& [at, character] : cells) {
            for (; column < at; ++column) {
                if (underscoreAt(column)) {
                    text += '_';
                    extend(column);
                } else {
                    text += ' ';
                    inWord = false;
                }
            }
            text += checkedCharacter(page, plain(character), cellLeft(at), cellLeft(at + 1), line, levels.ink);
            extend(at);
            column = at + 1;
        }
        line.text = std::move(text);
        line.words = std::move(words);
        line.box = PixelBox{cellLeft(cells.front().first), top, cellLeft(column) - cellLeft(cells.front().first), height};
        placed.emplace_back(&line, cells.front().first);
    }
    mendRuling(placed);
}

} // namespace orvane::FixedPitchGrid
