#pragma once
#include "OrvaneCore/Support/Calendar.h"
#include "OrvaneCore/Support/Date.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Readable names for lanterns without a language model.
namespace orvane::SmartName {

// The first line that reads like a heading (at most the first 16), skipping menu bars, code and
// noise, cut to `maxWords` words. A line starting with a capital wins at once; otherwise the
// first lower-case line of four words or more is kept as a fallback.
std::optional<std::string> title(const std::vector<std::string>& lines, std::size_t maxWords);

// Lower-case ASCII letters and digits with single hyphens between runs; at most maxLength + 1
// characters (a hyphen comes with the character after it).
std::string slug(std::string_view text, std::size_t maxLength);

// "<slug>-YYYY-MM-DD.<extension>", the date taken in `calendar`; none without a title, when
// the slug is shorter than 3 characters, or when the calendar's time zone is not known.
std::optional<std::string> fileName(const std::optional<std::string>& title, Date date, std::string_view fileExtension,
                                    const Calendar& calendar);

} // namespace orvane::SmartName
