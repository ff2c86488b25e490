#pragma once
#include "OrvaneCore/Support/Calendar.h"
#include "OrvaneCore/Support/Date.h"
#include "OrvaneCore/Support/Decimal.h"
#include "OrvaneCore/TransferReceipt/TransferReceipt.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Reads a bank-transfer receipt (a banking app's confirmation screen or a balance-change notice)
// from the recognised lines of one image, in Vietnamese (matched without diacritics) or English.
namespace orvane::TransferReceiptParser {

// One amount found in a line.
struct Money {
    Decimal value;                 // never negative
    std::string currency;          // "VND", "USD" or "EUR"
    std::optional<char> sign;      // '+' or '-' when written with a sign

    friend bool operator==(const Money&, const Money&) = default;
};

// The receipt the lines hold, or none when they do not read as a completed transfer with an
// amount. Dates are built in the calendar's time zone.
std::optional<TransferReceipt> parse(const std::vector<std::string>& lines, const Calendar& calendar);

// Steps of the parse, open for testing.
std::string foldedLine(std::string_view line);
std::vector<Money> moneyCandidates(std::string_view line);
std::optional<std::string> currencyCode(std::string_view token);
std::optional<Decimal> decimalAmount(std::string_view number, std::string_view currency);
std::optional<std::string> cleanedCounterparty(std::string_view value);
std::optional<Date> receiptDate(const std::vector<std::string>& lines, const Calendar& calendar);

} // namespace orvane::TransferReceiptParser
