#pragma once
#include <functional>
#include <string>

namespace orvane {

// Any text names a strip; comparison is exact.
struct StripID {
    std::string rawValue;

    StripID() = default;
    StripID(std::string raw) : rawValue(std::move(raw)) {}
    StripID(const char* raw) : rawValue(raw) {}

    static StripID main() { return StripID("main"); }
    // Reserved; nothing gives it a meaning.
    static StripID vault() { return StripID("vault"); }

    friend bool operator==(const StripID&, const StripID&) = default;
    friend auto operator<=>(const StripID&, const StripID&) = default;
};

} // namespace orvane

template <> struct std::hash<orvane::StripID> {
    std::size_t operator()(const orvane::StripID& id) const noexcept { return std::hash<std::string>{}(id.rawValue); }
};
