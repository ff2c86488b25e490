#pragma once
#include "OrvaneCore/Support/Calendar.h"
#include "OrvaneCore/Support/Date.h"
#include "OrvaneCore/Analysis/ParsedQuery.h"

#include <string_view>

namespace orvane {

// Takes one English or Vietnamese date phrase ("yesterday", "hôm qua", "last month", a
// weekday ...) out of a search text and turns it into the interval it names, reckoned from
// `now` in `calendar`. Vietnamese matches with or without diacritics, and "đ" counts as "d".
class QueryParser {
public:
    static ParsedQuery parse(std::string_view text, Date now, const Calendar& calendar);
};

} // namespace orvane
