/*
 * Does exact decimal arithmetic on digit strings, column by column as on paper. Parsing and
 * addition may leave zeros at either end of the digits, and both finish in normalise(), which
 * gives each value its one form. The field-by-field equality, the hash and the length test in
 * compareMagnitudes() depend on that form. Ordering is read from the sign of a difference, itself
 * an addition of the negated value.
 */
#include "OrvaneCore/Support/Decimal.h"

#include "OrvaneCore/Support/AsciiDigit.h"

#include <algorithm>
#include <functional>

namespace orvane {

namespace {

// Magnitudes as digit strings of equal exponent, most significant first.
int compareMagnitudes(const std::string& a, const std::string& b) {
    // With no leading zeros the longer string is the larger number; operator+ pads only at the
    // end, which keeps that true.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

std::string addMagnitudes(const std::string& a, const std::string& b) {
    std::string out;
    int carry = 0;
    // Runs once more while a carry is left: "95" and "7" give 2, 0 and 1, reversed to "102".
    for (std::size_t i = 0; i < std::max(a.size(), b.size()) || carry; ++i) {
        int sum = carry;
        if (i < a.size()) sum += a[a.size() - 1 - i] - '0';
        if (i < b.size()) sum += b[b.size() - 1 - i] - '0';
        out.push_back(static_cast<char>('0' + sum % 10));
        carry = sum / 10;
    }
    std::reverse(out.begin(), out.end());
    return out;
}

// a - b for a ≥ b.
std::string subtractMagnitudes(const std::string& a, const std::string& b) {
    std::string out;
    int borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        int d = (a[a.size() - 1 - i] - '0') - borrow - (i < b.size() ? b[b.size() - 1 - i] - '0' : 0);
        borrow = d < 0 ? 1 : 0;
        // Adding 10 makes up for the borrow: "102" less "7" gives 5, 9 and 0, reversed to "095",
        // whose leading zero normalise() removes.
        out.push_back(static_cast<char>('0' + (d + 10) % 10));
    }
    std::reverse(out.begin(), out.end());
    return out;
}

} // namespace

void Decimal::normalise() {
    const auto first = digits_.find_first_not_of('0');
    if (first == std::string::npos) {
        digits_.clear();
        exponent_ = 0;
        // Zero carries no sign, so "-0" and "0" are equal.
        negative_ = false;
        return;
    }
    digits_.erase(0, first);
    while (digits_.back() == '0') {
        digits_.pop_back();
        ++exponent_;
    }
}

std::optional<Decimal> Decimal::parse(std::string_view text) {
    Decimal d;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) d.negative_ = text[i++] == '-';
    std::size_t mantissaDigits = 0;
    while (i < text.size() && isAsciiDigit(text[i])) d.digits_.push_back(text[i++]), ++mantissaDigits;
    // Digits after the point join the mantissa and lower the exponent: "12.50" becomes 1250 with
    // -2, normalised to 125 with -1.
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isAsciiDigit(text[i])) d.digits_.push_back(text[i++]), --d.exponent_, ++mantissaDigits;
    }
    // Digits on either side of the point count, so ".5" passes and "." does not.
    if (mantissaDigits == 0) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
        long power = 0;
        std::size_t powerDigits = 0;
        while (i < text.size() && isAsciiDigit(text[i])) {
            // Tested before the next digit is added, so the power ends at 1000009 at most and
            // cannot overflow.
            if (power > 100000) return std::nullopt; // no money needs such a power
            power = power * 10 + (text[i++] - '0');
            ++powerDigits;
        }
        if (powerDigits == 0) return std::nullopt;
        d.exponent_ += negativeExponent ? -power : power;
    }
    if (i != text.size()) return std::nullopt;
    d.normalise();
    return d;
}

std::string Decimal::text() const {
    if (digits_.empty()) return "0";
    std::string out = negative_ ? "-" : "";
    if (exponent_ >= 0) return out + digits_ + std::string(static_cast<std::size_t>(exponent_), '0');
    const auto fraction = static_cast<std::size_t>(-exponent_);
    // Digits 5 with exponent -2 give "0.05"; 123456 with -2 goes on to the last line and gives
    // "1234.56".
    if (fraction >= digits_.size()) return out + "0." + std::string(fraction - digits_.size(), '0') + digits_;
    return out + digits_.substr(0, digits_.size() - fraction) + "." + digits_.substr(digits_.size() - fraction);
}

Decimal operator+(const Decimal& a, const Decimal& b) {
    // Zero must not reach the padding below: having no digits, it would become a row of zeros and
    // mislead the length comparison.
    if (a.isZero()) return b;
    if (b.isZero()) return a;
    // Both are brought to the smaller exponent by appending zeros: 12 + 0.05 becomes 1200 + 5 at
    // -2, so 1205, or 12.05.
    const long exponent = std::min(a.exponent_, b.exponent_);
    const std::string x = a.digits_ + std::string(static_cast<std::size_t>(a.exponent_ - exponent), '0');
    const std::string y = b.digits_ + std::string(static_cast<std::size_t>(b.exponent_ - exponent), '0');
    Decimal out;
    out.exponent_ = exponent;
    if (a.negative_ == b.negative_) {
        out.digits_ = addMagnitudes(x, y);
        out.negative_ = a.negative_;
    } else if (compareMagnitudes(x, y) >= 0) {
        out.digits_ = subtractMagnitudes(x, y);
        out.negative_ = a.negative_;
    } else {
        out.digits_ = subtractMagnitudes(y, x);
        out.negative_ = b.negative_;
    }
    out.normalise();
    return out;
}

Decimal Decimal::operator-() const {
    Decimal out = *this;
    if (!out.isZero()) out.negative_ = !out.negative_;
    return out;
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
    const Decimal difference = a + (-b);
    if (difference.isZero()) return std::strong_ordering::equal;
    return difference.isNegative() ? std::strong_ordering::less : std::strong_ordering::greater;
}

std::size_t Decimal::hash() const {
    return std::hash<std::string>{}(digits_) * 31 + std::hash<long>{}(exponent_) * 7 + (negative_ ? 1 : 0);
}

} // namespace orvane
