#pragma once
#include "OrvaneCore/Analysis/DateDetecting.h"
#include "OrvaneCore/Support/Calendar.h"
#include "OrvaneCore/Support/Date.h"

namespace orvane {

// Finds English and Vietnamese date and time phrases by rule: numeric dates ("15/03/2025",
// "2025-03-15"), named months ("March 15", "15 Mar 2025"), "15 tháng 3", weekdays, relative days
// ("tomorrow", "ngày mai"), times ("10:30", "9h30", "7 pm", "9 giờ sáng") with ranges, and a
// date joined to its time. Partial dates are resolved against `now` in `calendar`: a date without
// a year takes the year that brings it nearest to now, a weekday the next such day, a time alone
// today. Its words live in DatePhrases.
class RuleDateDetector final : public DateDetecting {
public:
    RuleDateDetector(Date now, Calendar calendar) : now_(now), calendar_(std::move(calendar)) {}

    std::vector<DateMatch> matches(std::string_view text) const override;

private:
    Date now_;
    Calendar calendar_;
};

} // namespace orvane
