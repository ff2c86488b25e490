#pragma once
#include "OrvaneCore/Database/DatabaseError.h"
#include "OrvaneCore/Support/Date.h"
#include "OrvaneCore/Support/Uuid.h"

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace orvane {

using Blob = std::vector<std::uint8_t>;

// One SQLite value: NULL, integer, real, text or blob. Statement arguments are made of these, and
// fetched rows hold them. Flags become 0 and 1, dates their seconds since 1970, UUIDs their
// canonical upper-case text, and an empty optional NULL.
class DatabaseValue {
public:
    using Storage = std::variant<std::monostate, std::int64_t, double, std::string, Blob>;

    DatabaseValue() = default;
    DatabaseValue(std::nullptr_t) {}
    DatabaseValue(std::nullopt_t) {}
    DatabaseValue(bool b) : storage_(std::int64_t{b ? 1 : 0}) {}
    template <std::integral I>
        requires(!std::same_as<I, bool>)
    DatabaseValue(I i) : storage_(static_cast<std::int64_t>(i)) {}
    DatabaseValue(double d) : storage_(d) {}
    DatabaseValue(std::string s) : storage_(std::move(s)) {}
    DatabaseValue(std::string_view s) : storage_(std::string(s)) {}
    DatabaseValue(const char* s) : storage_(std::string(s)) {}
    DatabaseValue(Blob b) : storage_(std::move(b)) {}
    DatabaseValue(Date d) : storage_(d.secondsSince1970) {}
    DatabaseValue(const Uuid& u) : storage_(u.text()) {}
    template <class T> DatabaseValue(const std::optional<T>& o) {
        if (o) *this = DatabaseValue(*o);
    }

    bool isNull() const { return std::holds_alternative<std::monostate>(storage_); }
    const Storage& storage() const { return storage_; }
    const std::int64_t* integer() const { return std::get_if<std::int64_t>(&storage_); }
    const double* real() const { return std::get_if<double>(&storage_); }
    const std::string* text() const { return std::get_if<std::string>(&storage_); }
    const Blob* blob() const { return std::get_if<Blob>(&storage_); }

    friend bool operator==(const DatabaseValue&, const DatabaseValue&) = default;

private:
    Storage storage_;
};

using StatementArguments = std::vector<DatabaseValue>;

// How a fetched value becomes a C++ value: `decode` gives none when the value is of another kind.
// Specialise it to fetch a type of your own.
template <class T> struct DatabaseValueConvertible;

template <> struct DatabaseValueConvertible<std::int64_t> {
    static std::optional<std::int64_t> decode(const DatabaseValue& v) {
        if (auto i = v.integer()) return *i;
        return std::nullopt;
    }
};
template <> struct DatabaseValueConvertible<int> {
    static std::optional<int> decode(const DatabaseValue& v) {
        if (auto i = v.integer()) return static_cast<int>(*i);
        return std::nullopt;
    }
};
template <> struct DatabaseValueConvertible<bool> {
    static std::optional<bool> decode(const DatabaseValue& v) {
        if (auto i = v.integer()) return *i != 0;
        return std::nullopt;
    }
};
// SQLite hands back a whole-number REAL as an integer, so both make a double.
template <> struct DatabaseValueConvertible<double> {
    static std::optional<double> decode(const DatabaseValue& v) {
        if (auto d = v.real()) return *d;
        if (auto i = v.integer()) return static_cast<double>(*i);
        return std::nullopt;
    }
};
template <> struct DatabaseValueConvertible<Date> {
    static std::optional<Date> decode(const DatabaseValue& v) {
        if (auto d = DatabaseValueConvertible<double>::decode(v)) return Date{*d};
        return std::nullopt;
    }
};
template <> struct DatabaseValueConvertible<std::string> {
    static std::optional<std::string> decode(const DatabaseValue& v) {
        if (auto t = v.text()) return *t;
        return std::nullopt;
    }
};
template <> struct DatabaseValueConvertible<Blob> {
    static std::optional<Blob> decode(const DatabaseValue& v) {
        if (auto b = v.blob()) return *b;
        return std::nullopt;
    }
};
template <> struct DatabaseValueConvertible<Uuid> {
    static std::optional<Uuid> decode(const DatabaseValue& v) {
        if (auto t = v.text()) return Uuid::parse(*t);
        return std::nullopt;
    }
};

namespace detail {
template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};
[[noreturn]] void throwUndecodable(const DatabaseValue& value, std::string_view column, const char* wanted);
template <class T> const char* typeWord() {
    if constexpr (std::is_same_v<T, std::string>) return "text";
    else if constexpr (std::is_same_v<T, Blob>) return "blob";
    else if constexpr (std::is_same_v<T, double> || std::is_same_v<T, Date>) return "real";
    else if constexpr (std::is_same_v<T, Uuid>) return "UUID text";
    else if constexpr (std::is_same_v<T, bool>) return "flag";
    else if constexpr (std::is_integral_v<T>) return "integer";
    else return "value";
}
} // namespace detail

// Decodes `value` as T. An optional T takes NULL as none; any other T throws DatabaseError
// (kind decoding) for NULL or for a value of another kind. `column` only names it in the error.
template <class T> T decodeDatabaseValue(const DatabaseValue& value, std::string_view column = {}) {
    if constexpr (detail::IsOptional<T>::value) {
        using U = typename T::value_type;
        if (value.isNull()) return std::nullopt;
        return decodeDatabaseValue<U>(value, column);
    } else {
        if (auto decoded = DatabaseValueConvertible<T>::decode(value)) return std::move(*decoded);
        detail::throwUndecodable(value, column, detail::typeWord<T>());
    }
}

} // namespace orvane
