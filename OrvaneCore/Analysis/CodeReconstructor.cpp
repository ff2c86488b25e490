/*
 * Rebuilds code text from positioned lines in stages whose order matters. Cells are grouped into
 * rows and joined, and the typical character width is measured; line numbers are then removed,
 * which needs that width, and only afterwards are empty rows and a pager prompt dropped. Margin,
 * indent step and line pitch are taken from the rows that remain, so numbers and prompts cannot
 * distort them. Vertical positions grow upwards: a later row has a smaller midY.
 */
#include "OrvaneCore/Analysis/CodeReconstructor.h"

#include "OrvaneCore/Analysis/TableReconstructor.h"
#include "OrvaneCore/Support/UnicodeText.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <regex>

namespace orvane::CodeReconstructor {

namespace {

constexpr double minimumWidth = 0.0001;
constexpr std::size_t longCellCharacters = 5;
constexpr double fallbackCharacterWidth = 0.01;
constexpr std::size_t maximumNumberDigits = 5;
constexpr double numberedShare = 0.6;
constexpr double unitTolerance = 0.45;
constexpr double paragraphPitches = 1.7;
// Boxes lie within the image and a character is at least minimumWidth wide, so no gap or indent
// spans more characters than this; a damaged analysis asks for more.
constexpr double widestRun = 1 / minimumWidth;

// One row of the screenshot as the stages pass it on. Removing a line number changes text and minX
// but leaves cells as they were.
struct Row {
    double minX = 0;
    double midY = 0;
    std::string text;
    // Set when a row held nothing but its line number. It stands for a real blank line, so it
    // outlives the removal of empty rows.
    bool isNumberedBlank = false;
    std::vector<TextLine> cells;
};

// A number found at the start of a row. When it is a cell of its own the whole cell is dropped,
// otherwise length tells how many characters to cut from the text.
struct LeadingNumber {
    long value;
    std::size_t length;
    bool separateCell;
};

// Half away from zero.
long nearest(double v) { return std::lround(v); }

std::string joinCells(std::vector<TextLine>::const_iterator first, std::vector<TextLine>::const_iterator last) {
    std::string out;
    for (auto it = first; it != last; ++it) {
        if (it != first) {
            const auto& previous = *(it - 1);
            // The width of one character in the previous cell; both floors keep empty text and a
            // box without width from dividing by zero.
            const double cw = std::max(previous.box.absWidth() / double(std::max<std::size_t>(characterCount(previous.text), 1)),
                                       minimumWidth);
            const double gap = std::min((it->box.minX() - previous.box.maxX()) / cw, widestRun);
            // A previous cell of 10 characters and width 0.2 has 0.02 per character, so a gap of
            // 0.06 becomes 3 blanks. Touching or overlapping cells still get one.
            const long blanks = gap > 1 ? nearest(gap) : 1;
            out.append(static_cast<std::size_t>(blanks), ' ');
        }
        out += trimmingBlanks(it->text);
    }
    return out;
}

Row makeRow(std::vector<TextLine> cells) {
    Row row;
    if (!cells.empty()) {
        row.minX = cells.front().box.minX();
        double sum = 0;
        for (const auto& c : cells) sum += c.box.midY();
        row.midY = sum / double(cells.size());
    }
    row.text = joinCells(cells.begin(), cells.end());
    row.cells = std::move(cells);
    return row;
}

double characterWidth(const std::vector<Row>& rows) {
    auto widths = [&](bool longOnly) {
        std::vector<double> out;
        for (const auto& row : rows)
            for (const auto& cell : row.cells) {
                const std::size_t n = characterCount(cell.text);
                if (!longOnly || n > longCellCharacters)
                    out.push_back(cell.box.absWidth() / double(std::max<std::size_t>(n, 1)));
            }
        std::sort(out.begin(), out.end());
        return out;
    };
    // The median is taken over cells of more than five characters; shorter ones count only when
    // there are no others.
    auto w = widths(true);
    if (w.empty()) w = widths(false);
    return w.empty() ? fallbackCharacterWidth : w[w.size() / 2];
}

bool isASCIIDigit(char c) { return c >= '0' && c <= '9'; }

std::optional<LeadingNumber> leadingNumber(const Row& row) {
    if (row.cells.empty()) return std::nullopt;
    const std::string first = trimmingBlanks(row.cells.front().text);
    // The limit of five digits also keeps std::stol from overflowing.
    if (!first.empty() && first.size() <= maximumNumberDigits && std::all_of(first.begin(), first.end(), isASCIIDigit))
        return LeadingNumber{std::stol(first), first.size(), true};
    std::size_t digits = 0;
    while (digits < row.text.size() && isASCIIDigit(row.text[digits])) ++digits;
    // The number must be followed by a blank or tab, so "3px" does not count while "12 return"
    // gives 12.
    if (digits >= 1 && digits <= maximumNumberDigits && digits < row.text.size() &&
        (row.text[digits] == ' ' || row.text[digits] == '\t'))
        return LeadingNumber{std::stol(row.text.substr(0, digits)), digits, false};
    return std::nullopt;
}

void stripLineNumbers(std::vector<Row>& rows, double w) {
    std::vector<std::optional<LeadingNumber>> numbers;
    std::vector<long> found;
    for (const auto& row : rows) {
        numbers.push_back(leadingNumber(row));
        if (numbers.back()) found.push_back(numbers.back()->value);
    }
    // Numbers must stand on 60% of the rows, and at least three of them, and 60% of neighbouring
    // numbers must rise by one. Among 10 rows, six numbers are enough if three of their five steps
    // are by one; misread numbers are thus tolerated.
    if (found.size() <= 2 || double(found.size()) < numberedShare * double(rows.size())) return;
    std::size_t consecutive = 0;
    for (std::size_t i = 1; i < found.size(); ++i)
        if (found[i] == found[i - 1] + 1) ++consecutive;
    if (double(consecutive) < numberedShare * double(found.size() - 1)) return;

    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!numbers[i]) continue;
        Row& row = rows[i];
        if (numbers[i]->separateCell) {
            // A row with only the number cell joins an empty range and so becomes a numbered
            // blank.
            row.text = joinCells(row.cells.begin() + 1, row.cells.end());
            if (row.cells.size() > 1) row.minX = row.cells[1].box.minX();
        } else {
            std::size_t drop = numbers[i]->length, blanks = 0;
            while (drop + blanks < row.text.size() && row.text[drop + blanks] == ' ') ++blanks;
            row.text.erase(0, drop + blanks);
            // The removed blanks are indentation, which is later read from minX alone, so the edge
            // moves right by as many characters as were cut: "12  x" loses four.
            row.minX += double(drop + blanks) * w;
        }
        row.isNumberedBlank = row.text.empty();
    }
}

// A step that every indent keeps to within a fraction of a character: the one blank before the
// star of each line of a block comment is no step of four.
int indentUnit(const std::vector<double>& indents) {
    // Four is tried first because indents that fit it fit two as well. Indents of 0, 4.2 and 7.9
    // give 4; adding a 6, two away from the nearest multiple of four, gives 2.
    for (int unit : {4, 2}) {
        const bool fits = std::all_of(indents.begin(), indents.end(), [&](double v) {
            return std::fabs(v - double(unit * nearest(v / unit))) <= unitTolerance;
        });
        if (fits) return unit;
    }
    return 1;
}

double linePitch(const std::vector<Row>& rows) {
    std::vector<double> gaps;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const double gap = rows[i - 1].midY - rows[i].midY;
        if (gap > 0) gaps.push_back(gap);
    }
    if (gaps.empty()) return 0;
    std::sort(gaps.begin(), gaps.end());
    // The lower quartile, not the median, since blank lines widen many gaps: from 0.02, 0.02,
    // 0.04, 0.04, 0.04 it picks 0.02.
    return gaps[(gaps.size() - 1) / 4];
}

// Whether a row is the prompt a pager (less, more, man) shows below the text it pages through:
// what the pager says, never part of the code. Its reverse video reads poorly, and the cursor
// after it as an underscore or a bar.
bool isPagerPrompt(const std::string& text) {
    std::string s;
    for (char c : text)
        if (c != ' ' && c != '\t') s += c;
    while (!s.empty() && (s.back() == '_' || s.back() == '|')) s.pop_back();
    if (s == ":" || s.starts_with("--More--") || s.starts_with("--Less--")) return true;
    if (s.ends_with("(END)") || s.ends_with("(END")) return true;
    // Searched in the untouched text because the pattern relies on its blanks, which s has lost.
    static const std::regex position(R"((^|\s)(lines \d+-\d+(/\d+)?|byte \d+(/\d+)?)( \(?\d+%\)?)?( \(press h for help or q to quit\))?\s*[_|]?$)");
    return text.find("(press h for help or q to quit)") != std::string::npos || std::regex_search(text, position);
}

} // namespace

std::string reconstruct(const std::vector<TextLine>& lines) {
    std::vector<Row> rows;
    for (auto& group : TableReconstructor::rows(lines)) rows.push_back(makeRow(std::move(group)));
    if (rows.empty()) return "";
    const double w = characterWidth(rows);
    stripLineNumbers(rows, w);
    std::erase_if(rows, [](const Row& r) { return r.text.empty() && !r.isNumberedBlank; });
    // Only the last row can be a prompt, and a sole row is kept whatever it says.
    if (rows.size() > 1 && isPagerPrompt(rows.back().text)) rows.pop_back();
    if (rows.empty()) return "";

    // Numbered blanks are left out: their minX may still be that of the number column, which would
    // push all code to the right.
    std::optional<double> margin;
    for (const auto& r : rows)
        if (!r.text.empty()) margin = std::min(margin.value_or(r.minX), r.minX);
    std::vector<double> indents;
    std::vector<double> textIndents;
    for (const auto& r : rows) {
        const double indent = (r.minX - margin.value_or(0)) / std::max(w, minimumWidth);
        indents.push_back(indent > 0 ? std::min(indent, widestRun) : 0); // negative or not a number: no indent
        if (!r.text.empty()) textIndents.push_back(indents.back());
    }
    const int unit = indentUnit(textIndents);
    const double pitch = linePitch(rows);

    std::vector<std::string> out;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        // With a pitch of 0.02, a gap above 0.034 adds one blank line, however wide it is. Beside
        // a numbered blank none is added, as that row already supplies it.
        if (i > 0 && pitch > 0 && rows[i - 1].midY - row.midY > paragraphPitches * pitch && !row.isNumberedBlank &&
            !rows[i - 1].isNumberedBlank)
            out.emplace_back();
        if (row.text.empty()) {
            out.emplace_back();
            continue;
        }
        // Rounds to whole steps: an indent of 7.9 with a unit of 4 gives 8 blanks.
        const long k = nearest(indents[i] / unit);
        out.push_back(std::string(static_cast<std::size_t>(k * unit), ' ') + row.text);
    }
    std::string code;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (i > 0) code += '\n';
        code += out[i];
    }
    return code;
}

} // namespace orvane::CodeReconstructor
