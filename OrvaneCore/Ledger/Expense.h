#pragma once
#include "OrvaneCore/Model/LanternID.h"
#include "OrvaneCore/Support/Date.h"
#include "OrvaneCore/Support/Decimal.h"
#include "OrvaneCore/Support/HashCombine.h"
#include "OrvaneCore/TransferReceipt/TransferReceipt.h"

#include <optional>
#include <string>

namespace orvane {

// One money movement of the expense ledger, at most one per lantern whose image is a receipt.
struct Expense {
    LanternID lanternID;
    Decimal amount; // without sign
    std::string currency;
    TransferReceipt::Direction direction = TransferReceipt::Direction::outgoing; // outgoing is money spent
    std::optional<std::string> counterparty;
    std::optional<std::string> note;
    std::optional<std::string> bank;
    Date occurredAt;
    bool isExcluded = false; // left out of the sums
    bool isEdited = false;   // corrected by the user: a new reading never replaces it

    Expense(LanternID lanternID, Decimal amount, std::string currency, TransferReceipt::Direction direction,
            std::optional<std::string> counterparty, std::optional<std::string> note, std::optional<std::string> bank,
            Date occurredAt, bool isExcluded, bool isEdited)
        : lanternID(lanternID), amount(std::move(amount)), currency(std::move(currency)), direction(direction),
          counterparty(std::move(counterparty)), note(std::move(note)), bank(std::move(bank)), occurredAt(occurredAt),
          isExcluded(isExcluded), isEdited(isEdited) {}

    // From a parsed receipt: at the receipt's date, but never more than a day after the capture
    // (a misread year must not move an entry into the future); at the capture time when undated.
    Expense(LanternID lanternID, const TransferReceipt& receipt, Date capturedAt);

    friend bool operator==(const Expense&, const Expense&) = default;
};

} // namespace orvane

template <> struct std::hash<orvane::Expense> {
    std::size_t operator()(const orvane::Expense& e) const noexcept {
        std::size_t seed = 0;
        orvane::hashCombine(seed, e.lanternID);
        orvane::hashCombine(seed, e.amount);
        orvane::hashCombine(seed, e.currency);
        orvane::hashCombine(seed, static_cast<int>(e.direction));
        orvane::hashCombine(seed, e.counterparty);
        orvane::hashCombine(seed, e.note);
        orvane::hashCombine(seed, e.bank);
        orvane::hashCombine(seed, e.occurredAt);
        orvane::hashCombine(seed, e.isExcluded);
        orvane::hashCombine(seed, e.isEdited);
        return seed;
    }
};
