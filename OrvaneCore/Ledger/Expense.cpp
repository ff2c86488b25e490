/*
 * Turns a parsed receipt into a ledger entry by delegating to the memberwise constructor, neither
 * excluded nor edited.
 */
#include "OrvaneCore/Ledger/Expense.h"

#include <algorithm>

namespace orvane {

namespace {
constexpr double latestAfterCapture = 86400;
} // namespace

// Only the late side is capped; a receipt date before the capture stays as read.
Expense::Expense(LanternID lanternID, const TransferReceipt& receipt, Date capturedAt)
    : Expense(lanternID, receipt.amount, receipt.currency, receipt.direction, receipt.counterparty, receipt.note,
              receipt.bank,
              receipt.occurredAt ? std::min(*receipt.occurredAt, capturedAt.adding(latestAfterCapture)) : capturedAt,
              false, false) {}

} // namespace orvane
