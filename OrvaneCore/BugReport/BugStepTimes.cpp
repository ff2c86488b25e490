/*
 * Gives one display text per capture, in the order given, by comparing each capture's day with the
 * first one's.
 */
#include "OrvaneCore/BugReport/BugStepTimes.h"

#include "OrvaneCore/Support/CalendarMath.h"
#include "OrvaneCore/Support/MediumDateText.h"
#include "OrvaneCore/Support/SkeletonDateText.h"

namespace orvane {

std::vector<std::string> bugStepTimes(const std::vector<Date>& captured, const Calendar& calendar) {
    std::vector<std::string> times;
    if (captured.empty()) return times;
    const auto firstDay = CalendarMath::startOfDay(captured.front(), calendar);
    for (std::size_t i = 0; i < captured.size(); ++i) {
        // Without a known first day every step gets its full date, since two missing days would
        // otherwise compare as the same day.
        const bool sameDay = i > 0 && firstDay && CalendarMath::startOfDay(captured[i], calendar) == firstDay;
        // "jms": the hour as the locale writes it, with minutes and seconds.
        times.push_back(sameDay ? skeletonDateText(captured[i], "jms", calendar)
                                : mediumDateTimeText(captured[i], calendar));
    }
    return times;
}

} // namespace orvane
