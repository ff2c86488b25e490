#pragma once
#include "OrvaneCore/Database/DatabaseValue.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// One fetched row: its values in column order, reachable by index or by column name.
class Row {
public:
    Row(std::shared_ptr<const std::vector<std::string>> columnNames, std::vector<DatabaseValue> values)
        : columnNames_(std::move(columnNames)), values_(std::move(values)) {}

    std::size_t size() const { return values_.size(); }
    const std::vector<std::string>& columnNames() const { return *columnNames_; }
    bool hasColumn(std::string_view name) const { return indexOf(name) != npos; }

    const DatabaseValue& operator[](std::size_t index) const;
    // Throws DatabaseError (kind decoding) when the row has no such column.
    const DatabaseValue& operator[](std::string_view column) const;

    // Decoded as T; see decodeDatabaseValue for what throws.
    template <class T> T get(std::size_t index) const {
        return decodeDatabaseValue<T>((*this)[index], columnName(index));
    }
    template <class T> T get(std::string_view column) const {
        return decodeDatabaseValue<T>((*this)[column], column);
    }

private:
    friend class Database;
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
    std::size_t indexOf(std::string_view name) const;
    std::string_view columnName(std::size_t index) const;

    std::shared_ptr<const std::vector<std::string>> columnNames_;
    std::vector<DatabaseValue> values_;
};

} // namespace orvane
