#pragma once
#include "OrvaneCore/Support/HashCombine.h"
#include "OrvaneCore/Support/RawEnum.h"

#include <optional>
#include <string>

namespace orvane {

// A bank transfer read from a VietQR code.
struct VietQRPayment {
    enum class Service { account, card };

    std::string bin;           // the receiving bank's identification number, such as "970436"
    std::string accountNumber; // account or card number, never empty
    Service service = Service::account;
    std::optional<std::string> amount;       // as written in the payload; none when absent or empty
    std::optional<std::string> purpose;      // the transfer note; may be empty
    std::optional<std::string> receiverName; // may be empty

    // The bank's short name from the directory, or none.
    std::optional<std::string> bankName() const;

    friend bool operator==(const VietQRPayment&, const VietQRPayment&) = default;
};

template <> struct RawCases<VietQRPayment::Service> {
    static constexpr std::pair<VietQRPayment::Service, std::string_view> cases[] = {
        {VietQRPayment::Service::account, "account"},
        {VietQRPayment::Service::card, "card"},
    };
};

} // namespace orvane

template <> struct std::hash<orvane::VietQRPayment> {
    std::size_t operator()(const orvane::VietQRPayment& p) const noexcept {
        std::size_t seed = 0;
        orvane::hashCombine(seed, p.bin);
        orvane::hashCombine(seed, p.accountNumber);
        orvane::hashCombine(seed, static_cast<int>(p.service));
        orvane::hashCombine(seed, p.amount);
        orvane::hashCombine(seed, p.purpose);
        orvane::hashCombine(seed, p.receiverName);
        return seed;
    }
};
