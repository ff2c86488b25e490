#pragma once
#include "OrvaneCore/Support/Calendar.h"
#include "OrvaneCore/Support/Date.h"

#include <string>
#include <vector>

namespace orvane {

// How each step of a bug report shows when it was captured: the first step, and any step on
// another day than the first, with its medium date and a time with seconds; the others with the
// time alone.
std::vector<std::string> bugStepTimes(const std::vector<Date>& captured, const Calendar& calendar);

} // namespace orvane
