#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <variant>

namespace orvane {

// One value of the system screenshot preference domain. Built through the named makers so a
// text literal can never silently become a Boolean.
class PreferenceValue {
public:
    enum class Case { string, boolean, integer, real };

    static PreferenceValue string(std::string text) { return PreferenceValue(Storage(std::in_place_index<0>, std::move(text))); }
    static PreferenceValue boolean(bool value) { return PreferenceValue(Storage(std::in_place_index<1>, value)); }
    static PreferenceValue integer(std::int64_t value) { return PreferenceValue(Storage(std::in_place_index<2>, value)); }
    static PreferenceValue real(double value) { return PreferenceValue(Storage(std::in_place_index<3>, value)); }

    Case kind() const { return static_cast<Case>(storage_.index()); }
    const std::string* stringValue() const { return std::get_if<0>(&storage_); }
    const bool* boolValue() const { return std::get_if<1>(&storage_); }
    const std::int64_t* intValue() const { return std::get_if<2>(&storage_); }
    const double* doubleValue() const { return std::get_if<3>(&storage_); }

    // Doubles compare numerically: NaN equals nothing, -0 equals +0.
    friend bool operator==(const PreferenceValue&, const PreferenceValue&) = default;

private:
    using Storage = std::variant<std::string, bool, std::int64_t, double>;
    explicit PreferenceValue(Storage storage) : storage_(std::move(storage)) {}
    Storage storage_;
};

} // namespace orvane

template <> struct std::hash<orvane::PreferenceValue> {
    std::size_t operator()(const orvane::PreferenceValue& value) const noexcept;
};
