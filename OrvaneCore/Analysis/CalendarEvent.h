#pragma once
#include "OrvaneCore/Analysis/DetectedDate.h"
#include "OrvaneCore/Support/Calendar.h"
#include "OrvaneCore/Support/Date.h"
#include "OrvaneCore/Support/HashCombine.h"

#include <optional>
#include <string>

namespace orvane {

// An event for the user's calendar made from a date found in a capture, timed or all-day.
struct CalendarEvent {
    std::string title;
    Date start;       // all-day: the first instant of its day
    Date end;         // all-day: the first instant of the next day
    bool isAllDay = false;
    std::optional<std::string> location;
    std::optional<std::string> notes;
    std::string uid;  // a fresh random UUID's text

    CalendarEvent(std::string title, Date start, Date end, bool isAllDay, std::optional<std::string> location,
                  std::optional<std::string> notes, std::string uid)
        : title(std::move(title)), start(start), end(end), isAllDay(isAllDay), location(std::move(location)),
          notes(std::move(notes)), uid(std::move(uid)) {}

    // A timed event lasts the date's duration (one hour when it has none); a date without a time
    // of day becomes an all-day event of its day in `calendar`. An empty or absent title falls
    // back to the line the date stood in.
    CalendarEvent(const DetectedDate& date, const std::optional<std::string>& title,
                  std::optional<std::string> location, std::optional<std::string> notes, const Calendar& calendar);

    friend bool operator==(const CalendarEvent&, const CalendarEvent&) = default;
};

} // namespace orvane

template <> struct std::hash<orvane::CalendarEvent> {
    std::size_t operator()(const orvane::CalendarEvent& e) const noexcept {
        std::size_t seed = 0;
        orvane::hashCombine(seed, e.title);
        orvane::hashCombine(seed, e.start);
        orvane::hashCombine(seed, e.end);
        orvane::hashCombine(seed, e.isAllDay);
        orvane::hashCombine(seed, e.location);
        orvane::hashCombine(seed, e.notes);
        orvane::hashCombine(seed, e.uid);
        return seed;
    }
};
