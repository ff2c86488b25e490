#include "OrvaneCore/Analysis/TableReconstructor.h"

#include "OrvaneCore/Support/UnicodeText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

namespace orvane::TableReconstructor {

namespace {

constexpr double rowOverlap = 0.5;
constexpr double blockGapHeights = 2.5;
constexpr int bins = 600;
constexpr std::size_t longCell = 60;
constexpr double longCellShare = 0.3;
constexpr std::size_t medianCellLimit = 41;
constexpr double cellGapCharacters = 2;
constexpr std::size_t shortestRule = 3;
constexpr std::size_t fittedWordLength = 3;
constexpr double narrowestCharacter = 0.4;
constexpr double widestCharacter = 2.5;

// Boxes are normalized to the image; one that is not finite or lies a million image sizes away
// comes from a damaged analysis, and left in it would turn the arithmetic below into infinities.
bool isPlaced(const Rect& box) {
    constexpr double limit = 1e6;
    return std::isfinite(box.x) && std::isfinite(box.y) && std::isfinite(box.width) && std::isfinite(box.height) &&
           std::fabs(box.x) <= limit && std::fabs(box.y) <= limit && std::fabs(box.width) <= limit &&
           std::fabs(box.height) <= limit;
}

enum class Ruling { none, bar, rule };

// What a character at the start of `text` draws, and its length in bytes. Box-drawing characters
// other than the vertical ones are corners, joints and horizontal rules alike.
std::pair<Ruling, std::size_t> rulingAt(std::string_view text) {
    for (std::string_view bar : {"|", "\xC2\xA6", "\xE2\x94\x82", "\xE2\x94\x83", "\xE2\x95\x91"})
        if (text.starts_with(bar)) return {Ruling::bar, bar.size()};
    if (text.size() >= 3 && text[0] == '\xE2' && (text[1] == '\x94' || text[1] == '\x95')) return {Ruling::rule, 3};
    if (!text.empty() && std::string_view("-=_+").find(text[0]) != std::string_view::npos) return {Ruling::rule, 1};
    return {Ruling::none, 0};
}

// A word that only draws the table's lines: bars, or a run of rule characters long enough not to
// be a minus, a dash or a plus sign of the content.
bool isRuling(std::string_view word) {
    std::size_t characters = 0;
    bool bars = false;
    while (!word.empty()) {
        const auto [kind, length] = rulingAt(word);
        if (kind == Ruling::none) return false;
        bars = bars || kind == Ruling::bar;
        word.remove_prefix(length);
        ++characters;
    }
    return characters > 0 && (bars || characters >= shortestRule);
}

// The word without the bars a recognizer glues to its ends ("|Bread").
std::string_view withoutBars(std::string_view word) {
    for (bool trimmed = true; trimmed && !word.empty();) {
        trimmed = false;
        if (const auto [kind, length] = rulingAt(word); kind == Ruling::bar) word.remove_prefix(length), trimmed = true;
        for (std::size_t length = 1; length <= 3 && length <= word.size(); ++length)
            if (rulingAt(word.substr(word.size() - length)) == std::pair{Ruling::bar, length}) {
                word.remove_suffix(length);
                trimmed = true;
                break;
            }
    }
    return word;
}

// A cell of words `first` up to `last` of the line: their text joined by spaces, the box around
// their boxes.
TextLine cellOf(const std::vector<std::string_view>& words, const std::vector<Rect>& boxes, std::size_t first,
                std::size_t last) {
    std::string text;
    double minX = boxes[first].minX(), maxX = boxes[first].maxX(), minY = boxes[first].minY(), maxY = boxes[first].maxY();
    for (std::size_t i = first; i < last; ++i) {
        if (!text.empty()) text += ' ';
        text += words[i];
        minX = std::min(minX, boxes[i].minX()), maxX = std::max(maxX, boxes[i].maxX());
        minY = std::min(minY, boxes[i].minY()), maxY = std::max(maxY, boxes[i].maxY());
    }
    return TextLine{std::move(text), Rect{minX, minY, maxX - minX, maxY - minY}, {boxes.begin() + first, boxes.begin() + last}};
}

// Whether the word boxes stand where the words are: the engine sometimes reads the words of a line
// right and boxes them wrong (light text on a coloured banner), a long word in a sliver and a short
// one spread wide. Characters of one line differ in width, but not by that much over three or more
// of them.
bool boxesFitWords(const std::vector<std::string_view>& words, const std::vector<Rect>& boxes) {
    std::vector<double> widths;
    for (std::size_t i = 0; i < words.size(); ++i)
        if (const std::size_t n = characterCount(words[i]); n >= fittedWordLength) widths.push_back(boxes[i].width / double(n));
    if (widths.empty()) return true;
    std::vector<double> sorted = widths;
    std::sort(sorted.begin(), sorted.end());
    const double median = sorted[sorted.size() / 2];
    return std::all_of(widths.begin(), widths.end(), [&](double w) {
        return w >= narrowestCharacter * median && w <= widestCharacter * median;
    });
}

// A line's cells: cut at ruling and at gaps wider than two of its characters.
void appendCells(const TextLine& line, std::vector<TextLine>& out) {
    const std::vector<std::string_view> runs = wordTexts(line.text);
    if (runs.empty() || runs.size() != line.words.size() || !std::all_of(line.words.begin(), line.words.end(), isPlaced)) {
        if (!std::all_of(runs.begin(), runs.end(), isRuling)) out.push_back(line);
        return;
    }
    std::vector<std::string_view> words;
    std::vector<Rect> boxes;
    std::vector<bool> cutBefore;
    bool afterRuling = false;
    double width = 0;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const std::string_view word = withoutBars(runs[i]);
        if (isRuling(runs[i]) || word.empty()) {
            afterRuling = true;
            continue;
        }
        words.push_back(word);
        boxes.push_back(line.words[i].standardized());
        // A bar glued to a word parts cells as much as one standing alone.
        cutBefore.push_back(afterRuling || word.data() != runs[i].data());
        afterRuling = word.data() + word.size() != runs[i].data() + runs[i].size();
        width += boxes.back().width;
        characters += characterCount(word);
    }
    if (words.empty()) return;
    if (!boxesFitWords(words, boxes)) {
        out.push_back(line);
        return;
    }
    const double character = width / double(std::max<std::size_t>(characters, 1));
    // A line read column by column in a fixed-pitch font keeps its blanks, and its columns may stand
    // one blank apart (the right-aligned numbers of df): each of its words is a cell, and the
    // columns the words share across the rows part them again (table()).
    const bool keepsBlanks = line.text.find("  ") != std::string::npos;
    std::size_t first = 0;
    for (std::size_t i = 1; i < words.size(); ++i)
        if (cutBefore[i] || keepsBlanks || boxes[i].minX() - boxes[i - 1].maxX() > cellGapCharacters * character) {
            out.push_back(cellOf(words, boxes, first, i));
            first = i;
        }
    out.push_back(cellOf(words, boxes, first, words.size()));
}

double lowestMinY(const Row& row) {
    double y = std::numeric_limits<double>::infinity();
    for (const auto& l : row) y = std::min(y, l.box.minY());
    return y;
}

double highestMaxY(const Row& row) {
    double y = -std::numeric_limits<double>::infinity();
    for (const auto& l : row) y = std::max(y, l.box.maxY());
    return y;
}

// The coverage bin of a position, clamped to the bins; none for a position that is no number.
std::optional<int> binOf(double position) {
    const double bin = std::trunc(bins * position);
    if (std::isnan(bin)) return std::nullopt;
    return static_cast<int>(std::clamp(bin, -1.0, double(bins)));
}

// A block keeps no trailing one-line rows and needs two rows to count.
void close(Block& block, std::vector<Block>& out) {
    while (!block.empty() && block.back().size() < 2) block.pop_back();
    if (block.size() >= 2) out.push_back(std::move(block));
    block.clear();
}

} // namespace

std::vector<TextLine> cells(const std::vector<TextLine>& lines) {
    std::vector<TextLine> out;
    for (const auto& line : lines) appendCells(line, out);
    return out;
}

std::vector<Row> rows(const std::vector<TextLine>& lines) {
    std::vector<TextLine> kept;
    for (const auto& l : lines)
        if (!trimmingBlanks(l.text).empty() && isPlaced(l.box)) kept.push_back(l);
    std::stable_sort(kept.begin(), kept.end(), [](const TextLine& a, const TextLine& b) { return a.box.midY() > b.box.midY(); });

    std::vector<Row> out;
    for (const auto& line : kept) {
        if (!out.empty()) {
            const Rect& reference = out.back().front().box;
            const double overlap = std::min(reference.maxY(), line.box.maxY()) - std::max(reference.minY(), line.box.minY());
            if (overlap >= rowOverlap * std::min(reference.absHeight(), line.box.absHeight())) {
                out.back().push_back(line);
                continue;
            }
        }
        out.push_back({line});
    }
    for (auto& row : out)
        std::stable_sort(row.begin(), row.end(), [](const TextLine& a, const TextLine& b) { return a.box.minX() < b.box.minX(); });
    return out;
}

std::vector<Block> blocks(const std::vector<Row>& rows) {
    std::vector<double> heights;
    for (const auto& row : rows)
        for (const auto& l : row) heights.push_back(l.box.absHeight());
    std::sort(heights.begin(), heights.end());
    const double limit = heights.empty() ? 0 : blockGapHeights * heights[heights.size() / 2];

    std::vector<Block> out;
    Block current;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        if (!current.empty() && lowestMinY(current.back()) - highestMaxY(row) > limit) close(current, out);
        if (row.size() >= 2) {
            current.push_back(row);
            continue;
        }
        // A single cell between two table rows stays; anywhere else it ends the block.
        const bool between = !current.empty() && current.back().size() >= 2 && i + 1 < rows.size() && rows[i + 1].size() >= 2;
        if (between) current.push_back(row);
        else close(current, out);
    }
    close(current, out);
    return out;
}

std::optional<TextTable> table(const Block& block) {
    std::vector<int> coverage(bins, 0);
    int multiCellRows = 0;
    for (const auto& row : block) {
        if (row.size() < 2) continue;
        ++multiCellRows;
        std::vector<bool> marked(bins, false);
        for (const auto& l : row) {
            const auto lo = binOf(l.box.minX()), hi = binOf(l.box.maxX());
            if (!lo || !hi) continue;
            for (int b = std::max(0, *lo); b <= std::min(bins - 1, *hi); ++b) marked[static_cast<std::size_t>(b)] = true;
        }
        for (int b = 0; b < bins; ++b) coverage[static_cast<std::size_t>(b)] += marked[static_cast<std::size_t>(b)];
    }
    const int threshold = multiCellRows / 5;

    std::vector<std::pair<double, double>> columns;
    for (int b = 0; b < bins;) {
        if (coverage[static_cast<std::size_t>(b)] <= threshold) {
            ++b;
            continue;
        }
        int end = b;
        while (end < bins && coverage[static_cast<std::size_t>(end)] > threshold) ++end;
        columns.emplace_back(double(b) / bins, double(end) / bins);
        b = end;
    }
    if (columns.size() < 2) return std::nullopt;

    std::vector<std::vector<std::string>> cells;
    for (const auto& row : block) {
        std::vector<std::string> rowCells(columns.size());
        for (const auto& l : row) {
            std::size_t best = 0;
            double bestOverlap = -std::numeric_limits<double>::infinity();
            for (std::size_t c = 0; c < columns.size(); ++c) {
                const double overlap = std::min(columns[c].second, l.box.maxX()) - std::max(columns[c].first, l.box.minX());
                if (overlap > bestOverlap) bestOverlap = overlap, best = c;
            }
            const std::string text = trimmingBlanks(l.text);
            std::string& cell = rowCells[best];
            cell += cell.empty() ? text : " " + text;
        }
        cells.push_back(std::move(rowCells));
    }
    return TextTable(std::move(cells));
}

bool cellsLookTabular(const TextTable& table) {
    std::vector<std::size_t> lengths;
    for (const auto& row : table.rows())
        for (const auto& cell : row)
            if (!cell.empty()) lengths.push_back(characterCount(cell));
    if (lengths.empty()) return false;
    const auto longCells = std::count_if(lengths.begin(), lengths.end(), [](std::size_t n) { return n > longCell; });
    std::sort(lengths.begin(), lengths.end());
    return static_cast<double>(longCells) / static_cast<double>(lengths.size()) < longCellShare &&
           lengths[lengths.size() / 2] < medianCellLimit;
}

std::optional<TextTable> reconstruct(const std::vector<TextLine>& lines,
                                     const std::function<bool(const Block&)>& accepted) {
    std::optional<TextTable> best;
    std::size_t bestCells = 0;
    for (const auto& block : blocks(rows(cells(lines)))) {
        if (accepted && !accepted(block)) continue;
        auto candidate = table(block);
        if (!candidate || !candidate->looksLikeTable() || !cellsLookTabular(*candidate)) continue;
        const std::size_t cellCount = candidate->rows().size() * candidate->columnCount();
        if (cellCount > bestCells) {
            bestCells = cellCount;
            best = std::move(candidate);
        }
    }
    return best;
}

} // namespace orvane::TableReconstructor
