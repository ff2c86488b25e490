#pragma once
#include <compare>
#include <functional>

namespace orvane {

// An instant: seconds since 1970-01-01 00:00:00 UTC, which is also the stored form.
struct Date {
    double secondsSince1970 = 0;

    static Date fromSeconds(double s) { return Date{s}; }
    Date adding(double seconds) const { return Date{secondsSince1970 + seconds}; }
    double secondsSince(Date other) const { return secondsSince1970 - other.secondsSince1970; }

    friend bool operator==(const Date&, const Date&) = default;
    friend auto operator<=>(const Date&, const Date&) = default;
};

// The clock every core component reads, so tests can move time by hand.
class Clock {
public:
    virtual ~Clock() = default;
    virtual Date now() const = 0;
};

class SystemClock final : public Clock {
public:
    Date now() const override;
};

} // namespace orvane

template <> struct std::hash<orvane::Date> {
    std::size_t operator()(const orvane::Date& d) const noexcept { return std::hash<double>{}(d.secondsSince1970); }
};
