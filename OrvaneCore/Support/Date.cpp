/*
 * Reads the system clock as seconds since 1970 in a double, keeping the fraction.
 */
#include "OrvaneCore/Support/Date.h"

#include <chrono>

namespace orvane {

Date SystemClock::now() const {
    using namespace std::chrono;
    auto since = duration_cast<duration<double>>(system_clock::now().time_since_epoch());
    return Date{since.count()};
}

} // namespace orvane
