#pragma once
#include "OrvaneCore/River/RiverGroup.h"
#include "OrvaneCore/Support/Calendar.h"

#include <vector>

namespace orvane {

// Cuts the river into its sections by age, in the calendar's days and months: today, yesterday,
// the other 29 days of the recent window one by one, then whole calendar months. Pure.
namespace RiverGrouping {

// The groups, newest first; the lanterns may come in any order. Day and month arithmetic is the
// calendar's, so across a clock change a day is a day of the calendar, not 86,400 seconds.
std::vector<RiverGroup> group(const std::vector<Lantern>& lanterns, Date now, const Calendar& calendar);

// A group of lanterns held elsewhere: the period and, newest first, where each lantern is held.
struct HeldGroup {
    RiverGroup::Period period;
    std::vector<const Lantern*> lanterns;

    friend bool operator==(const HeldGroup&, const HeldGroup&) = default;
};

// The same for lanterns held elsewhere, which are not copied: a river of ten thousand is grouped
// again at every key of its search, and copying each lantern into its group was most of the cost.
std::vector<HeldGroup> groupHeld(std::vector<const Lantern*> lanterns, Date now, const Calendar& calendar);

// Newest capture first, in place; lanterns made at the same moment keep the order they came in.
void sortNewestFirst(std::vector<Lantern>& lanterns);

} // namespace RiverGrouping
} // namespace orvane
