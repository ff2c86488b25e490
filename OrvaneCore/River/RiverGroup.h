#pragma once
#include "OrvaneCore/Model/Lantern.h"
#include "OrvaneCore/Support/Date.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace orvane {

// One section of the river: a period and its lanterns, newest first.
struct RiverGroup {
    // Today (with anything dated after it), yesterday, one of the other days of the recent month,
    // or a calendar month before that. Only a day or a month carries its start.
    class Period {
    public:
        enum class Kind { today, yesterday, day, month };

        static Period today() { return Period(Kind::today, Date{}); }
        static Period yesterday() { return Period(Kind::yesterday, Date{}); }
        static Period day(Date start) { return Period(Kind::day, start); }
        static Period month(Date start) { return Period(Kind::month, start); }

        Kind kind() const { return kind_; }
        // The start of the day or month; the zero date for today and yesterday.
        Date start() const { return start_; }

        friend bool operator==(const Period&, const Period&) = default;

    private:
        Period(Kind kind, Date start) : kind_(kind), start_(start) {}

        Kind kind_;
        Date start_;
    };

    Period period;
    std::vector<Lantern> lanterns;

    friend bool operator==(const RiverGroup&, const RiverGroup&) = default;
};

} // namespace orvane

template <> struct std::hash<orvane::RiverGroup::Period> {
    std::size_t operator()(const orvane::RiverGroup::Period& period) const noexcept;
};

template <> struct std::hash<orvane::RiverGroup> {
    std::size_t operator()(const orvane::RiverGroup& group) const noexcept;
};
