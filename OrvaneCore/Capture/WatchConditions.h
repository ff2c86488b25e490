#pragma once
#include "OrvaneCore/Support/HashCombine.h"

#include <functional>
#include <string>

namespace orvane {

// What the user asks of one watched region: a text to wait for (empty for none), to be told when
// the picture changes, and to have the frame hung on the strip whenever they are told.
struct WatchConditions {
    std::string text;
    bool notifyOnChange = false;
    bool captureOnNotify = false;

    // The text counts once it is folded and its white space collapsed: blanks alone are no text.
    bool hasText() const;
    bool isActive() const { return hasText() || notifyOnChange; }

    friend bool operator==(const WatchConditions&, const WatchConditions&) = default;
};

} // namespace orvane

template <> struct std::hash<orvane::WatchConditions> {
    std::size_t operator()(const orvane::WatchConditions& c) const noexcept {
        std::size_t seed = 0;
        orvane::hashCombine(seed, c.text);
        orvane::hashCombine(seed, c.notifyOnChange);
        orvane::hashCombine(seed, c.captureOnNotify);
        return seed;
    }
};
