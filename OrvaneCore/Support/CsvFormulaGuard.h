#pragma once
#include <string>
#include <string_view>

namespace orvane {

// A CSV cell that starts like a spreadsheet formula ("=", "+", "-", "@", a tab or a carriage
// return) gets an apostrophe in front, so opening the file cannot run what a captured text
// wrote; a plain decimal number such as "-500" stays as it is.
std::string guardingFormula(std::string_view cell);

} // namespace orvane
