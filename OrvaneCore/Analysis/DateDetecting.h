#pragma once
#include "OrvaneCore/Support/Date.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace orvane {

// A date phrase a detector recognised in a text.
struct DateMatch {
    std::size_t start = 0; // UTF-8 byte offsets of the phrase in the text, [start, end)
    std::size_t end = 0;
    std::optional<Date> date; // the moment it denotes, when it could be resolved
    double duration = 0;      // seconds a range phrase spans, 0 when none

    friend bool operator==(const DateMatch&, const DateMatch&) = default;
};

// Finds date and time phrases in a text, in text order.
class DateDetecting {
public:
    virtual ~DateDetecting() = default;
    virtual std::vector<DateMatch> matches(std::string_view text) const = 0;
};

} // namespace orvane
