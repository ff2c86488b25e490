#pragma once
#include "OrvaneCore/Support/HashCombine.h"

#include <functional>
#include <optional>
#include <string>

namespace orvane {

// What the user is told about a watched region: the watched text came into view (as the user
// typed it, trimmed of white space at both ends), or the region changed.
class WatchTrigger {
public:
    enum class Kind { textAppeared, changed };

    static WatchTrigger textAppeared(std::string text) { return WatchTrigger(Kind::textAppeared, std::move(text)); }
    static WatchTrigger changed() { return WatchTrigger(Kind::changed, {}); }

    Kind kind() const { return kind_; }
    // The watched text of `textAppeared`; empty for `changed`.
    const std::string& text() const { return text_; }

    friend bool operator==(const WatchTrigger&, const WatchTrigger&) = default;

private:
    WatchTrigger(Kind kind, std::string text) : kind_(kind), text_(std::move(text)) {}

    Kind kind_;
    std::string text_;
};

} // namespace orvane

template <> struct std::hash<orvane::WatchTrigger> {
    std::size_t operator()(const orvane::WatchTrigger& t) const noexcept {
        std::size_t seed = 0;
        orvane::hashCombine(seed, static_cast<int>(t.kind()));
        orvane::hashCombine(seed, t.text());
        return seed;
    }
};
