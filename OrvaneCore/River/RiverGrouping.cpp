#include "OrvaneCore/River/RiverGrouping.h"

#include "OrvaneCore/Support/DayReckoner.h"

#include <algorithm>
#include <optional>

namespace orvane::RiverGrouping {

void sortNewestFirst(std::vector<Lantern>& lanterns) {
    std::stable_sort(lanterns.begin(), lanterns.end(),
                     [](const Lantern& a, const Lantern& b) { return a.createdAt > b.createdAt; });
}

std::vector<RiverGroup> group(const std::vector<Lantern>& lanterns, Date now, const Calendar& calendar) {
    std::vector<const Lantern*> held;
    held.reserve(lanterns.size());
    for (const auto& lantern : lanterns) held.push_back(&lantern);
    std::vector<RiverGroup> groups;
    for (auto& each : groupHeld(std::move(held), now, calendar)) {
        RiverGroup& group = groups.emplace_back(RiverGroup{each.period, {}});
        group.lanterns.reserve(each.lanterns.size());
        for (const Lantern* lantern : each.lanterns) group.lanterns.push_back(*lantern);
    }
    return groups;
}

std::vector<HeldGroup> groupHeld(std::vector<const Lantern*> newestFirst, Date now, const Calendar& calendar) {
    std::vector<HeldGroup> groups;
    if (newestFirst.empty()) return groups;
    DayReckoner reckoner(calendar);
    const Date today = reckoner.startOfDay(now).value_or(now);
    // Day starts, compared with day starts: where a clock change skips one midnight, yesterday
    // may begin at 00:00 while today began at 01:00.
    const Date yesterday = reckoner.startOfDayAdding(today, -1).value_or(today);
    const Date windowStart = reckoner.startOfDayAdding(today, -30).value_or(today);

    // The order is found on pointers: a river of ten thousand is regrouped at every key of its search.
    // The river's own list comes newest first already: a year of it is only looked over.
    const auto newer = [](const Lantern* a, const Lantern* b) { return a->createdAt > b->createdAt; };
    if (!std::is_sorted(newestFirst.begin(), newestFirst.end(), newer))
        std::stable_sort(newestFirst.begin(), newestFirst.end(), newer);
    std::optional<Date> lastDay;
    RiverGroup::Period period = RiverGroup::Period::today();
    for (const Lantern* each : newestFirst) {
        const Lantern& lantern = *each;
        const Date dayStart = reckoner.startOfDay(lantern.createdAt).value_or(lantern.createdAt);
        // A day's captures share its period: the month is reckoned once for each day, not for each capture.
        if (dayStart != lastDay) {
            lastDay = dayStart;
            if (dayStart < windowStart)
                period = RiverGroup::Period::month(reckoner.startOfMonth(dayStart).value_or(dayStart));
            else if (dayStart >= today)
                period = RiverGroup::Period::today();
            else if (dayStart == yesterday)
                period = RiverGroup::Period::yesterday();
            else
                period = RiverGroup::Period::day(dayStart);
        }
        if (!groups.empty() && groups.back().period == period) groups.back().lanterns.push_back(each);
        else groups.push_back(HeldGroup{period, {each}});
    }
    return groups;
}

} // namespace orvane::RiverGrouping
