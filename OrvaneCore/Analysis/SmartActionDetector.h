#pragma once
#include "OrvaneCore/Analysis/AddressDetecting.h"
#include "OrvaneCore/Analysis/DateDetecting.h"
#include "OrvaneCore/Analysis/DetectedCode.h"
#include "OrvaneCore/Analysis/DetectedDate.h"
#include "OrvaneCore/Analysis/SmartAction.h"
#include "OrvaneCore/Analysis/TextLine.h"
#include "OrvaneCore/Support/Calendar.h"
#include "OrvaneCore/Support/Date.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

// Finds what a capture offers to act on: a one-time code, VietQR transfers, bank account numbers,
// dates and postal addresses, in English and Vietnamese wording. Pure: no state between calls.
namespace orvane::SmartActionDetector {

// In this order: the code, the transfers, the account numbers not already a transfer's, the dates
// (earliest first), the addresses. Dates and addresses come from the detectors passed; a null
// detector stands for one that could not be made and gives none.
std::vector<SmartAction> detect(const std::vector<TextLine>& lines, const std::vector<DetectedCode>& codes,
                                const DateDetecting* dateDetector, const AddressDetecting* addressDetector);
// The same with the built-in rule detectors, resolving dates against `now` in `calendar`.
std::vector<SmartAction> detect(const std::vector<TextLine>& lines, const std::vector<DetectedCode>& codes, Date now,
                                const Calendar& calendar);

std::optional<std::string> oneTimeCode(const std::vector<TextLine>& lines);

struct AccountFinding {
    std::string number;
    std::optional<std::string> bank;
    friend bool operator==(const AccountFinding&, const AccountFinding&) = default;
};
std::vector<AccountFinding> accountNumbers(const std::vector<TextLine>& lines);

std::vector<std::string> addresses(const std::vector<TextLine>& lines, const AddressDetecting* detector);
std::vector<std::string> addresses(const std::vector<TextLine>& lines);

// The dates of the rows, earliest first; bare times and phrases without a digit are left out,
// and of dates less than a minute apart only the first found stays.
std::vector<DetectedDate> dates(const std::vector<TextLine>& lines, const DateDetecting* detector);
std::vector<DetectedDate> dates(const std::vector<TextLine>& lines, Date now, const Calendar& calendar);

// The dates still ahead of `now`: timed ones strictly later, all-day ones from the start of
// today in `calendar` on.
std::vector<DetectedDate> upcoming(const std::vector<DetectedDate>& dates, Date now, const Calendar& calendar);

// Each character folded on its own (case, diacritics, "đ"), kept as recognised when its folding
// is not a single character, so positions in the folded row are positions in the row.
std::string foldedRow(std::string_view row);

} // namespace orvane::SmartActionDetector
