#include "OrvaneCore/River/RiverGrouping.h"

#include "OrvaneCore/Support/DayReckoner.h"

#include <algorithm>

namespace orvane::RiverGrouping {

void sortNewestFirst(std::vector<Lantern>& lanterns) {
    std::stable_sort(lanterns.begin(), lanterns.end(),
                     [](const Lantern& a, const Lantern& b) { return a.createdAt > b.createdAt; });
}

std::vector<RiverGroup> group(const std::vector<Lantern>& lanterns, Date now, const Calendar& calendar) {
    std::vector<RiverGroup> groups;
    if (lanterns.empty()) return groups;
    DayReckoner reckoner(calendar);
    const Date today = reckoner.startOfDay(now).value_or(now);
    // Day starts, compared with day starts: where a clock change skips one midnight, yesterday
    // may begin at 00:00 while today began at 01:00.
    const Date yesterday = reckoner.startOfDayAdding(today, -1).value_or(today);
    const Date windowStart = reckoner.startOfDayAdding(today, -30).value_or(today);

    std::vector<Lantern> newestFirst = lanterns;
    sortNewestFirst(newestFirst);
    for (auto& lantern : newestFirst) {
        const Date dayStart = reckoner.startOfDay(lantern.createdAt).value_or(lantern.createdAt);
        RiverGroup::Period period = RiverGroup::Period::today();
        if (dayStart < windowStart)
            period = RiverGroup::Period::month(reckoner.startOfMonth(dayStart).value_or(dayStart));
        else if (dayStart >= today)
            period = RiverGroup::Period::today();
        else if (dayStart == yesterday)
            period = RiverGroup::Period::yesterday();
        else
            period = RiverGroup::Period::day(dayStart);
        if (!groups.empty() && groups.back().period == period) groups.back().lanterns.push_back(std::move(lantern));
        else groups.push_back(RiverGroup{period, {std::move(lantern)}});
    }
    return groups;
}

} // namespace orvane::RiverGrouping
