#pragma once
#include "OrvaneCore/Support/Date.h"
#include "OrvaneCore/Support/Decimal.h"
#include "OrvaneCore/Support/HashCombine.h"
#include "OrvaneCore/Support/RawEnum.h"

#include <optional>
#include <string>

namespace orvane {

// One bank transfer read from a receipt image.
struct TransferReceipt {
    enum class Direction { outgoing, incoming };

    Decimal amount;        // greater than 0 when parsed
    std::string currency;  // "VND", "USD" or "EUR" when parsed
    Direction direction = Direction::outgoing;
    std::optional<std::string> counterparty; // the recipient of money sent, the sender of money received
    std::optional<std::string> note;         // the transfer message
    std::optional<std::string> bank;
    std::optional<Date> occurredAt;

    friend bool operator==(const TransferReceipt&, const TransferReceipt&) = default;
};

template <> struct RawCases<TransferReceipt::Direction> {
    static constexpr std::pair<TransferReceipt::Direction, std::string_view> cases[] = {
        {TransferReceipt::Direction::outgoing, "out"},
        {TransferReceipt::Direction::incoming, "in"},
    };
};

} // namespace orvane

template <> struct std::hash<orvane::TransferReceipt> {
    std::size_t operator()(const orvane::TransferReceipt& r) const noexcept {
        std::size_t seed = 0;
        orvane::hashCombine(seed, r.amount);
        orvane::hashCombine(seed, r.currency);
        orvane::hashCombine(seed, static_cast<int>(r.direction));
        orvane::hashCombine(seed, r.counterparty);
        orvane::hashCombine(seed, r.note);
        orvane::hashCombine(seed, r.bank);
        orvane::hashCombine(seed, r.occurredAt);
        return seed;
    }
};
