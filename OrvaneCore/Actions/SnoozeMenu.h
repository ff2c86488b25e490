#pragma once
#include "OrvaneCore/Actions/SnoozeChoice.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

// What the "Light Again…" submenu offers, worked out apart from any menu so it can be checked
// against a clock: the preset times that still have a moment, and the running applications.
namespace SnoozeMenu {

// One preset with the moment it stands for, fixed when the menu is built: choosing it later
// snoozes until this moment, not one worked out at the click.
struct TimeEntry {
    SnoozeChoice choice;
    Date wakeAt;
    // For the evening preset: whether it reads "Tonight" (past 17:00) rather than "This Afternoon".
    bool tonight = false;
    friend bool operator==(const TimeEntry&, const TimeEntry&) = default;
};

// The presets in menu order; a preset without a moment now is left out.
std::vector<TimeEntry> timeEntries(Date now, const Calendar& calendar);

// An application with a window on the desktop: its desktop-entry id (none when the window maps
// to no entry), the name people know it by, and its icon's theme name.
struct RunningApp {
    std::optional<std::string> id;
    std::string name;
    std::string icon;
    friend bool operator==(const RunningApp&, const RunningApp&) = default;
};

inline constexpr std::size_t appLimit = 12;

// The applications "When I Open" offers: never this application itself, each id once (the first
// wins), the one in front first and the others by name in code-point order, at most `appLimit`.
std::vector<RunningApp> appChoices(std::vector<RunningApp> running, const std::optional<std::string>& frontmost,
                                   const std::string& ownID);

// When the wake-up timer fires for the earliest dated wake: never sooner than a second from now,
// so a moment already past does not fire at once, over and over.
Date fireDate(Date nextWake, Date now);

} // namespace SnoozeMenu
} // namespace orvane
