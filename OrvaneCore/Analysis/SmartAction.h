#pragma once
#include "OrvaneCore/Analysis/DetectedDate.h"
#include "OrvaneCore/Analysis/VietQRPayment.h"
#include "OrvaneCore/Support/HashCombine.h"

#include <optional>
#include <string>
#include <variant>

namespace orvane {

// Something in a capture the user can act on with one click.
struct SmartAction {
    struct OneTimeCode {
        std::string digits; // 4 to 8, separators removed
        friend bool operator==(const OneTimeCode&, const OneTimeCode&) = default;
    };
    struct AccountNumber {
        std::string number;              // 6 to 19 digits
        std::optional<std::string> bank; // short name of the bank named next to it
        friend bool operator==(const AccountNumber&, const AccountNumber&) = default;
    };
    struct Address {
        std::string text; // as recognised, trimmed
        friend bool operator==(const Address&, const Address&) = default;
    };

    // In declaration order: oneTimeCode, transfer, accountNumber, date, address.
    std::variant<OneTimeCode, VietQRPayment, AccountNumber, DetectedDate, Address> value;

    static SmartAction oneTimeCode(std::string digits) { return {OneTimeCode{std::move(digits)}}; }
    static SmartAction transfer(VietQRPayment payment) { return {std::move(payment)}; }
    static SmartAction accountNumber(std::string number, std::optional<std::string> bank) {
        return {AccountNumber{std::move(number), std::move(bank)}};
    }
    static SmartAction date(DetectedDate date) { return {std::move(date)}; }
    static SmartAction address(std::string text) { return {Address{std::move(text)}}; }

    // The one-click kinds shown on the lantern itself: a code, a transfer, an account number.
    bool isPrimary() const { return value.index() <= 2; }

    friend bool operator==(const SmartAction&, const SmartAction&) = default;
};

} // namespace orvane

template <> struct std::hash<orvane::SmartAction> {
    std::size_t operator()(const orvane::SmartAction& a) const noexcept {
        std::size_t seed = a.value.index();
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, orvane::SmartAction::OneTimeCode>) orvane::hashCombine(seed, v.digits);
                else if constexpr (std::is_same_v<T, orvane::SmartAction::AccountNumber>) {
                    orvane::hashCombine(seed, v.number);
                    orvane::hashCombine(seed, v.bank);
                } else if constexpr (std::is_same_v<T, orvane::SmartAction::Address>) orvane::hashCombine(seed, v.text);
                else orvane::hashCombine(seed, v);
            },
            a.value);
        return seed;
    }
};
