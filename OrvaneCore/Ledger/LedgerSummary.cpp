/*
 * Derives month lists, month summaries and the CSV text from a plain list of expenses, keeping no
 * state between calls. The month summary first picks the entries inside the month, then builds
 * totals from the counted ones and days from all of them. Ordered sets and maps do the sorting and
 * the removal of duplicates.
 */
#include "OrvaneCore/Ledger/LedgerSummary.h"

#include "OrvaneCore/Ledger/CSVField.h"
#include "OrvaneCore/Support/CalendarMath.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

namespace orvane::LedgerSummary {

namespace {

constexpr std::string_view homeCurrency = "VND";

// Formats in UTC, so the exported instants do not depend on the calendar used for the summaries.
std::string isoInstant(Date date) {
    const auto p = CalendarMath::parts(date, Calendar{"UTC", "en_US_POSIX", std::nullopt}).value_or(CalendarMath::DateParts{});
    char out[48];
    std::snprintf(out, sizeof out, "%04d-%02d-%02dT%02d:%02d:%02dZ", p.year, p.month, p.day, p.hour, p.minute, p.second);
    return out;
}

} // namespace

std::vector<Date> months(const std::vector<Expense>& expenses, const Calendar& calendar) {
    // The set keeps one start per month, and std::greater puts the newest first. An expense whose
    // month cannot be computed is skipped.
    std::set<Date, std::greater<>> starts;
    for (const auto& e : expenses)
        if (auto month = CalendarMath::monthInterval(e.occurredAt, calendar)) starts.insert(month->start);
    return {starts.begin(), starts.end()};
}

LedgerMonth month(Date date, const std::vector<Expense>& expenses, const Calendar& calendar) {
    // Without a month interval this one is empty, since start equals end: the result then has no
    // entries and a count of 0.
    const DateInterval interval = CalendarMath::monthInterval(date, calendar).value_or(DateInterval{date, date});
    std::vector<Expense> entries, counted;
    for (const auto& e : expenses) {
        // The end is exclusive, so an entry at the first instant of the next month belongs to that
        // month alone.
        if (e.occurredAt < interval.start || e.occurredAt >= interval.end) continue;
        entries.push_back(e);
        if (!e.isExcluded) counted.push_back(e);
    }

    LedgerMonth result;
    result.start = interval.start;
    result.count = static_cast<std::int64_t>(entries.size());

    // Collected from counted entries only: a currency whose entries are all excluded gets no
    // total, though its days still show them.
    std::set<std::string> others;
    bool hasHome = false;
    for (const auto& e : counted) {
        if (e.currency == homeCurrency) hasHome = true;
        else others.insert(e.currency);
    }
    if (hasHome) result.totals.push_back(total(homeCurrency, counted));
    for (const auto& code : others) result.totals.push_back(total(code, counted));

    // An entry whose day start cannot be computed is filed under its own time.
    std::map<Date, std::vector<Expense>, std::greater<>> byDay;
    for (const auto& e : entries)
        byDay[CalendarMath::startOfDay(e.occurredAt, calendar).value_or(e.occurredAt)].push_back(e);
    for (auto& [day, list] : byDay) {
        // The sort is stable, so entries of the same instant keep their input order.
        std::stable_sort(list.begin(), list.end(),
                         [](const Expense& a, const Expense& b) { return a.occurredAt > b.occurredAt; });
        result.days.push_back({day, std::move(list)});
    }
    return result;
}

// Exclusion is not checked here: the caller passes only what should be summed, as month() does
// with its counted list. Amounts carry no sign, so the direction alone picks the side.
LedgerMonth::Total total(std::string_view currency, const std::vector<Expense>& expenses) {
    LedgerMonth::Total t{std::string(currency), Decimal(), Decimal()};
    for (const auto& e : expenses) {
        if (e.currency != currency) continue;
        if (e.direction == TransferReceipt::Direction::outgoing) t.spent += e.amount;
        else t.received += e.amount;
    }
    return t;
}

std::string csv(const std::vector<Expense>& expenses, const std::unordered_map<LanternID, std::string>& imageNames) {
    std::vector<Expense> sorted = expenses;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Expense& a, const Expense& b) { return a.occurredAt < b.occurredAt; });
    // The column order must match the fields array below.
    std::string out = "date,direction,amount,currency,counterparty,note,bank,excluded,image\n";
    for (const auto& e : sorted) {
        // A lantern without a name in the map leaves its image column empty.
        auto image = imageNames.find(e.lanternID);
        const std::string fields[] = {isoInstant(e.occurredAt),
                                      std::string(toRaw(e.direction)),
                                      e.amount.text(),
                                      e.currency,
                                      e.counterparty.value_or(""),
                                      e.note.value_or(""),
                                      e.bank.value_or(""),
                                      e.isExcluded ? "yes" : "no",
                                      image == imageNames.end() ? std::string() : image->second};
        // Appended piece by piece: GCC 12 misreads a literal prepended to the escaped field as an
        // oversized copy once the escaping is inlined here (-Wstringop-overflow).
        for (std::size_t i = 0; i < std::size(fields); ++i) {
            if (i) out += ',';
            out += CSVField::escaped(fields[i]);
        }
        out += "\n";
    }
    return out;
}

} // namespace orvane::LedgerSummary
