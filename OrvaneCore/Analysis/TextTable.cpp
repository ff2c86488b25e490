/*
 * Pads a table's rows to one width when it is built, so that the check for a real table can index
 * each row by any column number below that width.
 */
#include "OrvaneCore/Analysis/TextTable.h"

#include <algorithm>

namespace orvane {

TextTable::TextTable(std::vector<std::vector<std::string>> rows) : rows_(std::move(rows)) {
    std::size_t width = 0;
    for (const auto& row : rows_) width = std::max(width, row.size());
    for (auto& row : rows_) row.resize(width);
}

bool TextTable::looksLikeTable() const {
    const auto filledRows = std::count_if(rows_.begin(), rows_.end(), [](const auto& row) {
        return std::count_if(row.begin(), row.end(), [](const std::string& c) { return !c.empty(); }) >= 2;
    });
    std::size_t filledColumns = 0;
    for (std::size_t column = 0; column < columnCount(); ++column) {
        // Reading row[column] needs no bounds check, because the constructor gave the rows equal
        // lengths.
        const auto filled = std::count_if(rows_.begin(), rows_.end(), [&](const auto& row) { return !row[column].empty(); });
        if (filled >= 2) ++filledColumns;
    }
    return filledRows >= 2 && filledColumns >= 2;
}

} // namespace orvane
