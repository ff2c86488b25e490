#pragma once
#include "OrvaneCore/Support/HashCombine.h"

#include <cstddef>
#include <string>
#include <vector>

namespace orvane {

// A table recognised in an image: rows of cell texts, top row first, cells left to right. Every
// row has as many cells as the longest one; shorter rows are filled with empty cells.
class TextTable {
public:
    TextTable() = default;
    explicit TextTable(std::vector<std::vector<std::string>> rows);

    const std::vector<std::vector<std::string>>& rows() const { return rows_; }
    std::size_t columnCount() const { return rows_.empty() ? 0 : rows_.front().size(); }
    // At least two rows with two filled cells and two columns filled in two rows.
    bool looksLikeTable() const;

    friend bool operator==(const TextTable&, const TextTable&) = default;

private:
    std::vector<std::vector<std::string>> rows_;
};

} // namespace orvane

template <> struct std::hash<orvane::TextTable> {
    std::size_t operator()(const orvane::TextTable& t) const noexcept {
        std::size_t seed = 0;
        for (const auto& row : t.rows()) {
            orvane::hashCombine(seed, row.size());
            for (const auto& cell : row) orvane::hashCombine(seed, cell);
        }
        return seed;
    }
};
