/*
 * Keeps either a date or an application's identifier in one variant, with an accessor for each
 * that returns null when the other is held. The hash uses those accessors to feed in the one that
 * is there.
 */
#pragma once
#include "OrvaneCore/Support/Date.h"
#include "OrvaneCore/Support/HashCombine.h"

#include <string>
#include <variant>

namespace orvane {

// When a snoozed lantern comes back: at a moment, or when an application comes to the front.
struct WakeCondition {
    struct App {
        std::string bundleID;
        friend bool operator==(const App&, const App&) = default;
    };
    std::variant<Date, App> value;

    static WakeCondition date(Date d) { return WakeCondition{d}; }
    static WakeCondition app(std::string bundleID) { return WakeCondition{App{std::move(bundleID)}}; }

    // Points into this condition, so it must not outlive it or a new value assigned to it.
    const Date* wakeDate() const { return std::get_if<Date>(&value); }
    const std::string* wakeApp() const {
        const App* a = std::get_if<App>(&value);
        return a ? &a->bundleID : nullptr;
    }

    friend bool operator==(const WakeCondition&, const WakeCondition&) = default;
};

} // namespace orvane

template <> struct std::hash<orvane::WakeCondition> {
    std::size_t operator()(const orvane::WakeCondition& w) const noexcept {
        // Starts at 0 for a date and 1 for an application.
        std::size_t seed = w.value.index();
        if (auto d = w.wakeDate()) orvane::hashCombine(seed, *d);
        if (auto a = w.wakeApp()) orvane::hashCombine(seed, *a);
        return seed;
    }
};
