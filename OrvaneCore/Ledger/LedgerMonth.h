#pragma once
#include "OrvaneCore/Ledger/Expense.h"
#include "OrvaneCore/Support/Date.h"
#include "OrvaneCore/Support/Decimal.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvane {

// The summary of one calendar month of the expense ledger.
struct LedgerMonth {
    struct Total {
        std::string currency;
        Decimal spent;    // counted outgoing amounts
        Decimal received; // counted incoming amounts

        friend bool operator==(const Total&, const Total&) = default;
    };
    struct Day {
        Date date;                    // the first instant of the day
        std::vector<Expense> entries; // newest first, excluded ones included

        friend bool operator==(const Day&, const Day&) = default;
    };

    Date start;                // the first instant of the month
    std::vector<Total> totals; // "VND" first, then the other codes in ascending order
    std::vector<Day> days;     // newest first
    std::int64_t count = 0;    // entries of the month, excluded ones included

    friend bool operator==(const LedgerMonth&, const LedgerMonth&) = default;
};

} // namespace orvane
