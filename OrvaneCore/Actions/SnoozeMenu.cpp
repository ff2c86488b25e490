/*
 * Works out the entries of a snooze menu and the moment its timer may fire, from arguments alone:
 * no function here keeps state or reads the clock.
 */
#include "OrvaneCore/Actions/SnoozeMenu.h"

#include <algorithm>
#include <unordered_set>

namespace orvane::SnoozeMenu {

std::vector<TimeEntry> timeEntries(Date now, const Calendar& calendar) {
    std::vector<TimeEntry> entries;
    for (const SnoozeChoice choice : allSnoozeChoices) {
        const auto wake = wakeDate(choice, now, calendar);
        if (!wake) continue;
        entries.push_back({choice, *wake, choice == SnoozeChoice::thisEvening && isPastAfternoon(now, calendar)});
    }
    return entries;
}

std::vector<RunningApp> appChoices(std::vector<RunningApp> running, const std::optional<std::string>& frontmost,
                                   const std::string& ownID) {
    // Dropping entries without an id comes first because the loop below dereferences each id.
    std::erase_if(running, [&](const RunningApp& app) { return !app.id || *app.id == ownID; });
    std::stable_sort(running.begin(), running.end(), [&](const RunningApp& a, const RunningApp& b) {
        const bool aFront = a.id == frontmost, bFront = b.id == frontmost;
        if (aFront != bFront) return aFront;
        return a.name < b.name;
    });
    std::vector<RunningApp> choices;
    std::unordered_set<std::string> taken;
    for (auto& app : running) {
        // Duplicates are skipped without using up the limit. As the list is already sorted, the
        // entry kept for an id is the first in menu order, not in input order.
        if (choices.size() == appLimit) break;
        if (taken.insert(*app.id).second) choices.push_back(std::move(app));
    }
    return choices;
}

Date fireDate(Date nextWake, Date now) {
    // With now at 100 s, a wake at 40 s gives 101 s; one at 160 s stays.
    const Date soonest = now.adding(1);
    return nextWake < soonest ? soonest : nextWake;
}

} // namespace orvane::SnoozeMenu
