/*
 * Builds an event from a detected date, either timed or covering one calendar day.
 */
#include "OrvaneCore/Analysis/CalendarEvent.h"

#include "OrvaneCore/Support/CalendarMath.h"
#include "OrvaneCore/Support/Uuid.h"

namespace orvane {

namespace {
constexpr double defaultTimedLength = 3600;
constexpr double fallbackDayLength = 86400;
} // namespace

CalendarEvent::CalendarEvent(const DetectedDate& date, const std::optional<std::string>& givenTitle,
                             std::optional<std::string> location, std::optional<std::string> notes,
                             const Calendar& calendar)
    : title(givenTitle && !givenTitle->empty() ? *givenTitle : date.line), location(std::move(location)),
      notes(std::move(notes)), uid(Uuid::random().text()) {
    if (date.hasTime) {
        start = date.date;
        // A zero or negative duration counts as none, so the event never ends before it starts.
        end = start.adding(date.duration > 0 ? date.duration : defaultTimedLength);
        isAllDay = false;
        return;
    }
    start = CalendarMath::startOfDay(date.date, calendar).value_or(date.date);
    // The calendar finds the next day because a clock change makes a day shorter or longer than
    // 86,400 seconds, the length used only when it gives no date.
    end = CalendarMath::addingDays(start, 1, calendar).value_or(start.adding(fallbackDayLength));
    isAllDay = true;
}

} // namespace orvane
