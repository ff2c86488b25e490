#pragma once
#include <string>

namespace orvane {

// A recording's length as cards, the basket, the river and previews show it: "m:ss" below an
// hour, "h:mm:ss" from an hour on, whole seconds rounded half away from zero. A length that is
// negative or not a finite number reads as zero.
std::string formatDuration(double seconds);

} // namespace orvane
