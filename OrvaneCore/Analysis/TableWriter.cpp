/*
 * Walks a table's rows and turns each cell into text that cannot be mistaken for the format's own
 * separators or tags. The tab-separated and CSV forms share joinRows, which hands each cell to the
 * caller's function before placing separators. HTML has its own loop, since its cells are wrapped
 * rather than separated.
 */
#include "OrvaneCore/Analysis/TableWriter.h"

#include "OrvaneCore/Support/CsvFormulaGuard.h"

#include <algorithm>

namespace orvane::TableWriter {

namespace {

void replaceAll(std::string& s, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text; otherwise the ampersand in "&amp;" would match
    // again and the loop would never end.
    for (auto at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
}

template <class F> std::string joinRows(const TextTable& table, std::string_view cellSeparator, std::string_view rowEnd,
                                        bool endLastRow, F cell) {
    std::string out;
    const auto& rows = table.rows();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            if (c > 0) out += cellSeparator;
            out += cell(rows[r][c]);
        }
        // With endLastRow false, two rows give one row end; with it true, two.
        if (endLastRow || r + 1 < rows.size()) out += rowEnd;
    }
    return out;
}

} // namespace

std::string tsv(const TextTable& table) {
    return joinRows(table, "\t", "\n", false, [](std::string cell) {
        std::replace(cell.begin(), cell.end(), '\t', ' ');
        std::replace(cell.begin(), cell.end(), '\n', ' ');
        return cell;
    });
}

std::string csvField(std::string_view text) {
    // Cells come from recognised images: one that starts like a formula must not run as one.
    const std::string cell = guardingFormula(text);
    // Tested on the guarded text, so =A1,B1 first becomes '=A1,B1 and is then quoted for its
    // comma.
    const bool quoted = cell.find_first_of(",\"\n\r") != std::string_view::npos ||
                        (!cell.empty() && (cell.front() == ' ' || cell.back() == ' '));
    if (!quoted) return cell;
    std::string out;
    out.reserve(cell.size() + 2);
    out += '"';
    for (char c : cell) {
        // An inner quote is doubled: 5" pipe is written as "5"" pipe".
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
    return out;
}

std::string csv(const TextTable& table) {
    // Without rows joinRows would return an empty string, so the line end is written here.
    if (table.rows().empty()) return "\r\n";
    return joinRows(table, ",", "\r\n", true, [](const std::string& cell) { return csvField(cell); });
}

std::string csvData(const TextTable& table) { return "\xEF\xBB\xBF" + csv(table); }

std::string html(const TextTable& table) {
    std::string out = "<html><head><meta charset=\"utf-8\"></head><body><table>";
    for (const auto& row : table.rows()) {
        out += "<tr>";
        for (std::string cell : row) {
            // The ampersand first, so the entities written next are not escaped again.
            replaceAll(cell, "&", "&amp;");
            replaceAll(cell, "<", "&lt;");
            replaceAll(cell, ">", "&gt;");
            replaceAll(cell, "\"", "&quot;");
            out += "<td>" + cell + "</td>";
        }
        out += "</tr>";
    }
    return out + "</table></body></html>";
}

} // namespace orvane::TableWriter
