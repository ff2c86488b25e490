/*
 * Turns a column name or index into a stored value and words the errors for reads that fail.
 * Access by name scans for the index and then reads by it, and a missing column or index throws a
 * decoding error.
 */
#include "OrvaneCore/Database/Row.h"

namespace orvane {

namespace detail {
void throwUndecodable(const DatabaseValue& value, std::string_view column, const char* wanted) {
    // Picked by storage().index(), so this order must match the order of the alternatives in the
    // stored value: index 0 reads as "NULL".
    static constexpr const char* kinds[] = {"NULL", "an integer", "a real", "a text", "a blob"};
    std::string where = column.empty() ? std::string("a value") : "column " + std::string(column);
    throw DatabaseError(DatabaseErrorKind::decoding,
                        where + " holds " + kinds[value.storage().index()] + ", not a " + wanted);
}
} // namespace detail

std::size_t Row::indexOf(std::string_view name) const {
    // The comparison is case-sensitive, and when a query returns the same name twice the first
    // column wins.
    for (std::size_t i = 0; i < columnNames_->size(); ++i)
        if ((*columnNames_)[i] == name) return i;
    return npos;
}

std::string_view Row::columnName(std::size_t index) const {
    // Answers an empty name instead of throwing, because get(index) may evaluate this before
    // operator[] reports the bad index.
    return index < columnNames_->size() ? std::string_view((*columnNames_)[index]) : std::string_view();
}

const DatabaseValue& Row::operator[](std::size_t index) const {
    if (index >= values_.size())
        throw DatabaseError(DatabaseErrorKind::decoding,
                            "column index " + std::to_string(index) + " is out of range for a row of " +
                                std::to_string(values_.size()) + " columns");
    return values_[index];
}

const DatabaseValue& Row::operator[](std::string_view column) const {
    std::size_t i = indexOf(column);
    if (i == npos) throw DatabaseError(DatabaseErrorKind::decoding, "no column named " + std::string(column));
    return values_[i];
}

} // namespace orvane
