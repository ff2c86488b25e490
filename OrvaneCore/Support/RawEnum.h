#pragma once
#include <optional>
#include <string_view>

namespace orvane {

// An enumeration with stored raw texts specialises RawCases with a `cases` table of
// {case, raw text} pairs; toRaw/fromRaw then work for it. fromRaw takes only an exact,
// case-sensitive match, so unknown stored texts never turn into a value.
template <class E> struct RawCases;

template <class E> std::string_view toRaw(E value) {
    for (const auto& [c, raw] : RawCases<E>::cases)
        if (c == value) return raw;
    return {};
}

template <class E> std::optional<E> fromRaw(std::string_view text) {
    for (const auto& [c, raw] : RawCases<E>::cases)
        if (raw == text) return c;
    return std::nullopt;
}

} // namespace orvane
