#pragma once
#include "OrvaneCore/Actions/SnoozeChoice.h"
#include "OrvaneCore/Model/WakeCondition.h"
#include "OrvaneCore/Support/Calendar.h"
#include "OrvaneCore/Support/Date.h"

#include <array>
#include <optional>
#include <string>
#include <variant>

namespace orvane {

// When a lantern a rule snoozed lights again: one of the snooze menu's preset moments, reckoned
// from the capture's creation, or when an application comes to the front.
struct RuleWake {
    struct App {
        std::string bundleID;
    };
    std::variant<SnoozeChoice, App> value;

    static RuleWake preset(SnoozeChoice choice) { return RuleWake{choice}; }
    static RuleWake app(std::string bundleID) { return RuleWake{App{std::move(bundleID)}}; }

    const SnoozeChoice* choice() const { return std::get_if<SnoozeChoice>(&value); }
    const std::string* appID() const {
        const App* a = std::get_if<App>(&value);
        return a ? &a->bundleID : nullptr;
    }

    // The timed wakes, in menu order.
    static constexpr std::array<SnoozeChoice, 4> presets = allSnoozeChoices;

    // None when the preset has no moment left from `base` (this evening after 20:00).
    std::optional<WakeCondition> wakeCondition(Date base, const Calendar& calendar) const;

    friend bool operator==(const RuleWake& a, const RuleWake& b);
};

} // namespace orvane
