#pragma once
#include <algorithm>

namespace orvane {

// Reading screenshots is background work: the strip's thread and the database writes of a new
// capture go first when the cores are busy. QThread's low priority means nothing to Linux's ordinary
// scheduling class; a nice value does. It is counted from the application's own, so an application
// started niced never has readers that outrank it, and stays within the weakest value there is.
inline int readingNiceness(int application) {
    constexpr int stepsWeaker = 5;
    constexpr int weakest = 19;
    return std::min(application + stepsWeaker, weakest);
}

} // namespace orvane
