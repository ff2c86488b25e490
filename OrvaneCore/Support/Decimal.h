#pragma once
#include <compare>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

// An exact base-10 number for money: a sign, a mantissa of any number of decimal digits and a
// power of ten. No binary floating point is ever involved, so "0.1 + 0.2" is exactly "0.3".
// Values are kept normalised (no leading or trailing zeros in the mantissa), so equal numbers
// compare and hash equal whatever their written form.
class Decimal {
public:
    Decimal() = default; // zero

    // Reads "[+|-]digits[.digits][e[+|-]digits]" with "." as separator and no grouping; the
    // whole text must be the number. Anything else gives none.
    static std::optional<Decimal> parse(std::string_view text);

    // The plain text: "-" for negatives, "." as separator, no grouping, no exponent, no
    // trailing zeros after the separator ("1234.56", "12", "0.05").
    std::string text() const;

    bool isZero() const { return digits_.empty(); }
    bool isNegative() const { return negative_; }

    friend Decimal operator+(const Decimal& a, const Decimal& b);
    Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
    Decimal operator-() const;

    friend bool operator==(const Decimal&, const Decimal&) = default;
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);

    std::size_t hash() const;

private:
    void normalise();

    bool negative_ = false;
    std::string digits_; // most significant first; empty for zero
    long exponent_ = 0;  // value = digits × 10^exponent
};

} // namespace orvane

template <> struct std::hash<orvane::Decimal> {
    std::size_t operator()(const orvane::Decimal& d) const noexcept { return d.hash(); }
};
