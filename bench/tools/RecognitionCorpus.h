#pragma once
// Scores what Copy as Code and Copy as Table give of real screenshots (xterm, vim, mousepad,
// sqlite3, df, column, Firefox) against their true text and cells. Shared by the corpus test and
// the score table of bench_recognition_corpus.
#include "OrvaneCore/Analysis/ImageInsights.h"
#include "OrvaneCore/Analysis/TableWriter.h"
#include "OrvaneCore/Support/UnicodeText.h"
#include "OrvaneSystem/Vision/VisionAnalyzer.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace orvane::corpus {

struct Screen {
    std::string name;  // the PNG's file name
    bool code = false; // code, else a table
    std::filesystem::path truth;
    std::size_t first = 0, last = 0; // for code, the lines of the truth it shows, from 1; 0: all
};

struct Score {
    std::size_t right = 0, total = 0;
    bool taggedCode = false;
    bool offersTable = false;
    bool offersCode = false;
    std::string copied; // what Copy as Code or Copy as Table gives
    std::string lines;  // the recognised lines, each with where it starts and ends across the image
    double share() const { return total ? double(right) / double(total) : 0; }
};

inline std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

inline std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline std::string withoutTrailingBlanks(std::string line) {
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) line.pop_back();
    return line;
}

// The screenshots a listing in `folder` names: corpus.txt, those the reading was tuned on, or
// held-out.txt, those kept apart to check it on.
inline std::vector<Screen> screens(const std::filesystem::path& folder, const std::string& listing = "corpus.txt") {
    std::vector<Screen> out;
    for (const std::string& line : linesOf(fileText(folder / listing))) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        Screen screen;
        std::string kind, truth;
        fields >> screen.name >> kind >> truth;
        fields >> screen.first >> screen.last;
        screen.code = kind == "code";
        screen.truth = folder / truth;
        out.push_back(std::move(screen));
    }
    return out;
}

// The longest run of lines, in order, that both have exactly.
inline std::size_t commonLines(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    std::vector<std::size_t> row(b.size() + 1, 0), next(b.size() + 1, 0);
    for (std::size_t i = a.size(); i-- > 0;) {
        for (std::size_t j = b.size(); j-- > 0;)
            next[j] = a[i] == b[j] ? row[j + 1] + 1 : std::max(row[j], next[j + 1]);
        std::swap(row, next);
    }
    return row[0];
}

// Lines of the truth (blank ones aside) that the copied code has exactly, indentation included.
inline std::size_t codeLinesRight(const std::vector<std::string>& truth, const std::string& code) {
    std::vector<std::string> copied;
    for (const auto& line : linesOf(code))
        if (!trimmingBlanks(line).empty()) copied.push_back(withoutTrailingBlanks(line));
    return commonLines(truth, copied);
}

using Cells = std::vector<std::vector<std::string>>;

// Cells of the truth found at their place in the table, the table's rows and columns shifted as
// suits it best (a prompt above a table is a row of its own).
inline std::size_t cellsRight(const Cells& truth, const Cells& table) {
    std::size_t best = 0;
    const long rows = long(table.size()), columns = table.empty() ? 0 : long(table.front().size());
    for (long dr = -long(truth.size()); dr <= rows; ++dr)
        for (long dc = -columns; dc <= columns; ++dc) {
            std::size_t right = 0;
            for (long r = 0; r < long(truth.size()); ++r)
                for (long c = 0; c < long(truth[std::size_t(r)].size()); ++c) {
                    const long tr = r + dr, tc = c + dc;
                    if (tr < 0 || tr >= rows || tc < 0 || tc >= long(table[std::size_t(tr)].size())) continue;
                    if (trimmingBlanks(table[std::size_t(tr)][std::size_t(tc)]) ==
                        truth[std::size_t(r)][std::size_t(c)])
                        ++right;
                }
            best = std::max(best, right);
        }
    return best;
}

inline Cells tsvCells(const std::string& text) {
    Cells cells;
    for (const auto& line : linesOf(text)) {
        std::vector<std::string> row;
        std::size_t at = 0;
        for (std::size_t tab; (tab = line.find('\t', at)) != std::string::npos; at = tab + 1)
            row.push_back(line.substr(at, tab - at));
        row.push_back(line.substr(at));
        cells.push_back(std::move(row));
    }
    return cells;
}

inline Score score(const Screen& screen, const std::filesystem::path& folder) {
    const LanternAnalysis analysis = VisionAnalyzer{}.analyze(folder / screen.name, LanternID::make());
    const ImageInsights insights(analysis, Date{0}, Calendar{"UTC", "en_US_POSIX", std::nullopt});
    Score score;
    for (const auto& line : analysis.lines)
        score.lines += "[" + std::to_string(line.box.minX()).substr(0, 5) + "-" + std::to_string(line.box.maxX()).substr(0, 5) +
                       "] " + line.text + "\n";
    score.taggedCode = analysis.tags.contains(ContentTag::code);
    score.offersTable = insights.table.has_value();
    score.offersCode = insights.code && !insights.code->empty();
    if (screen.code) {
        std::vector<std::string> truth;
        const auto all = linesOf(fileText(screen.truth));
        const std::size_t first = screen.first ? screen.first - 1 : 0;
        const std::size_t last = screen.last ? std::min(screen.last, all.size()) : all.size();
        for (std::size_t i = first; i < last; ++i)
            if (!trimmingBlanks(all[i]).empty()) truth.push_back(withoutTrailingBlanks(all[i]));
        score.total = truth.size();
        score.copied = insights.code.value_or("");
        score.right = codeLinesRight(truth, score.copied);
    } else {
        const Cells truth = tsvCells(fileText(screen.truth));
        for (const auto& row : truth) score.total += row.size();
        if (insights.table) {
            score.copied = TableWriter::tsv(*insights.table);
            score.right = cellsRight(truth, insights.table->rows());
        }
    }
    return score;
}

} // namespace orvane::corpus
