#pragma once
#include "OrvaneCore/Ledger/Expense.h"
#include "OrvaneCore/Ledger/LedgerMonth.h"
#include "OrvaneCore/Support/Calendar.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Month summaries and the CSV export of the expense ledger, computed on demand.
namespace orvane::LedgerSummary {

// The starts of the months that have an expense (excluded ones too), newest first.
std::vector<Date> months(const std::vector<Expense>& expenses, const Calendar& calendar);

// The month of `calendar` that holds `date`.
LedgerMonth month(Date date, const std::vector<Expense>& expenses, const Calendar& calendar);

// Money spent and received in one currency, summed exactly.
LedgerMonth::Total total(std::string_view currency, const std::vector<Expense>& expenses);

// The expenses oldest first as CSV (header line, LF line ends); `imageNames` gives the image
// column of each lantern.
std::string csv(const std::vector<Expense>& expenses, const std::unordered_map<LanternID, std::string>& imageNames);

} // namespace orvane::LedgerSummary
