/*
 * Follows an expense from a transfer receipt to the month summary, the CSV export and the SQLite
 * table. The tests share one calendar and three fixed IDs, and amounts are written as decimal text
 * so that no binary fraction slips in. The database tests each open their own in-memory database,
 * so no rows carry over between them.
 */
#include "OrvaneCore/Database/OrvaneDatabase.h"
#include "OrvaneCore/Database/SQLiteExpenseIndex.h"
#include "OrvaneCore/Ledger/CSVField.h"
#include "OrvaneCore/Ledger/LedgerSummary.h"
#include "OrvaneCore/Support/CalendarMath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace orvane;
using Direction = TransferReceipt::Direction;

namespace {

// Day and month limits depend on the zone, so the dates built below and the summaries must use
// this same calendar.
const Calendar saigon{"Asia/Ho_Chi_Minh", "en_US_POSIX", std::nullopt};

// The parsed result is dereferenced unchecked, so the text must be a valid decimal; the same goes
// for the UUID text in id.
Decimal dec(const char* text) { return *Decimal::parse(text); }
LanternID id(const char* text) { return LanternID{*Uuid::parse(text)}; }
const LanternID a = id("00000000-0000-0000-0000-00000000000A");
const LanternID b = id("00000000-0000-0000-0000-00000000000B");
const LanternID c = id("00000000-0000-0000-0000-00000000000C");

// Counterparty, note and bank stay empty, and the entry counts as not edited.
Expense expense(LanternID lantern, const char* amount, const char* currency, Direction direction, Date at,
                bool excluded = false) {
    return Expense(lantern, dec(amount), currency, direction, std::nullopt, std::nullopt, std::nullopt, at, excluded,
                   false);
}

Date saigonTime(int y, int mo, int d, int h = 0, int mi = 0) { return *CalendarMath::date({y, mo, d, h, mi, 0}, saigon); }

// Binary mode keeps carriage returns and line feeds as they are, since the CSV is compared byte
// for byte. A file that cannot be opened reads as an empty string, which fails the comparison.
std::string golden(const std::string& name) {
    std::ifstream in(std::filesystem::path(ORVANE_GOLDEN_DIR) / name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

TEST(Expense, FromAReceiptKeepsItsDateWithinADayAfterTheCapture) {
    TransferReceipt receipt{dec("500000"), "VND", Direction::outgoing, "A", "rent", "ACB", std::nullopt};
    const Date captured{1735664340};
    // With no date on the receipt, the time of capture stands in.
    Expense undated(a, receipt, captured);
    EXPECT_EQ(undated.occurredAt, captured);
    EXPECT_EQ(undated.amount, dec("500000"));
    EXPECT_EQ(undated.note, "rent");
    EXPECT_FALSE(undated.isExcluded || undated.isEdited);
    // A date three days after the capture is cut back to one day after it, whereas the earlier
    // date further down is kept as it is.
    receipt.occurredAt = captured.adding(3 * 86400);
    EXPECT_EQ(Expense(a, receipt, captured).occurredAt, captured.adding(86400));
    receipt.occurredAt = captured.adding(-3600);
    EXPECT_EQ(Expense(a, receipt, captured).occurredAt, captured.adding(-3600));
}

TEST(LedgerSummary, MonthsTotalsAndDays) {
    const Date jan31 = saigonTime(2025, 1, 31, 9), jan31late = saigonTime(2025, 1, 31, 18), jan5 = saigonTime(2025, 1, 5);
    std::vector<Expense> list = {
        expense(a, "10.5", "USD", Direction::outgoing, jan5),
        expense(b, "200000", "VND", Direction::outgoing, jan31),
        expense(c, "0.1", "EUR", Direction::incoming, jan31late),
        expense(id("00000000-0000-0000-0000-00000000000D"), "0.2", "EUR", Direction::incoming, jan31late),
        expense(id("00000000-0000-0000-0000-00000000000E"), "999", "VND", Direction::outgoing, jan5, true),
        expense(id("00000000-0000-0000-0000-00000000000F"), "1", "VND", Direction::outgoing, saigonTime(2025, 2, 1)),
    };
    // Six entries give two months, each listed once by its first instant, newest first.
    EXPECT_EQ(LedgerSummary::months(list, saigon), (std::vector<Date>{saigonTime(2025, 2, 1), saigonTime(2025, 1, 1)}));

    // Any instant in the month selects it; here it is 5 January, and the start comes out as 1
    // January.
    const LedgerMonth january = LedgerSummary::month(jan5, list, saigon);
    EXPECT_EQ(january.start, saigonTime(2025, 1, 1));
    EXPECT_EQ(january.count, 5); // the excluded entry counts here, the one at February's first instant does not
    ASSERT_EQ(january.totals.size(), 3u);
    // The second value is money out and the third money in. The excluded 999 is missing from the
    // VND sum, though it is still counted and listed under its day.
    EXPECT_EQ(january.totals[0], (LedgerMonth::Total{"VND", dec("200000"), dec("0")}));
    EXPECT_EQ(january.totals[1], (LedgerMonth::Total{"EUR", dec("0"), dec("0.3")})); // exact: no binary rounding
    EXPECT_EQ(january.totals[2], (LedgerMonth::Total{"USD", dec("10.5"), dec("0")}));
    ASSERT_EQ(january.days.size(), 2u);
    EXPECT_EQ(january.days[0].date, saigonTime(2025, 1, 31));
    ASSERT_EQ(january.days[0].entries.size(), 3u);
    EXPECT_EQ(january.days[0].entries[0].lanternID, c); // newest first, equal times in list order
    EXPECT_EQ(january.days[0].entries[2].lanternID, b);
    EXPECT_EQ(january.days[1].entries.size(), 2u);

    // A month of excluded entries still has a count but no totals, so the list of totals can be
    // empty when the count is not.
    const LedgerMonth allExcluded =
        LedgerSummary::month(jan5, {expense(a, "1", "VND", Direction::outgoing, jan5, true)}, saigon);
    EXPECT_TRUE(allExcluded.totals.empty());
    EXPECT_EQ(allExcluded.count, 1);
}

TEST(LedgerSummary, CsvMatchesGoldenFile) {
    // The three rows bring together commas, quotes, an absent bank, formula-like text, a carriage
    // return, and one excluded and one edited entry. The second lantern has no image name in the
    // map.
    Expense first(a, dec("500000"), "VND", Direction::outgoing, "NGUYEN VAN A", "Lunch, drinks", "Vietcombank",
                  Date{1735664340}, false, false);
    Expense second(b, dec("1234.56"), "USD", Direction::incoming, "@evil", "He said \"hi\"", std::nullopt,
                   Date{1733011200}, true, false);
    Expense third(c, dec("12.50"), "EUR", Direction::outgoing, "=SUM(A1)", "-500", "\rcmd", Date{1735787045}, false,
                  true);
    const std::string text = LedgerSummary::csv({first, second, third}, {{a, "IMG_0001.png"}, {c, "receipt 3.png"}});
    EXPECT_EQ(text, golden("ledger.csv"));
    // The header line is written even when there are no entries.
    EXPECT_EQ(LedgerSummary::csv({}, {}), "date,direction,amount,currency,counterparty,note,bank,excluded,image\n");
}

TEST(CSVField, QuotesAndGuardsFormulas) {
    struct Case {
        std::string in, out;
    };
    // A leading "=", "@", tab or carriage return gets an apostrophe so that a spreadsheet does not
    // run the field as a formula. A leading "+" or "-" gets one unless the whole field is a plain
    // number: "-500" stays, "-2+3" does not. The apostrophe is added before the quoting, so it
    // ends up inside the quotes, as "\rcmd" shows.
    for (const Case& t : {Case{"plain", "plain"}, Case{"Lunch, drinks", "\"Lunch, drinks\""},
                          Case{"a\"b", "\"a\"\"b\""}, Case{"two\r\nlines", "\"two\r\nlines\""},
                          Case{"-500", "-500"}, Case{"+12.5", "+12.5"}, Case{"=SUM(A1)", "'=SUM(A1)"},
                          Case{"-2+3", "'-2+3"}, Case{"+1 (555) 010", "'+1 (555) 010"}, Case{"@x", "'@x"},
                          Case{"\t=1+2", "'\t=1+2"}, Case{"\rcmd", "\"'\rcmd\""}, Case{"x\u2028y", "\"x\u2028y\""},
                          Case{"", ""}})
        EXPECT_EQ(CSVField::escaped(t.in), t.out) << t.in;
}

TEST(SQLiteExpenseIndex, StoresReadsAndProtectsCorrections) {
    auto db = OrvaneDatabase::inMemory();
    SQLiteExpenseIndex index(db);
    // The half second and the excluded flag are there to show that both survive the round trip.
    Expense original(a, dec("1234.56"), "USD", Direction::incoming, "B", std::nullopt, "ACB", Date{1000.5}, true, false);
    index.upsert(original);
    EXPECT_EQ(index.expense(a), original);
    // Reading the column directly shows that the amount is kept as decimal text, which preserves
    // its exact digits.
    EXPECT_EQ(db.writer()->read([](Database& d) { return d.fetchValue<std::string>("SELECT amount FROM expense"); }),
              "1234.56");

    // As long as an entry has not been edited, a later reading replaces it.
    Expense reread = original;
    reread.amount = dec("99");
    index.upsert(reread);
    EXPECT_EQ(index.expense(a)->amount, dec("99"));

    // The copy comes from the original and is not marked as edited, so saveEdited has to set the
    // mark itself. It also puts 1234.56 back over the 99 stored just before, which the last check
    // relies on.
    Expense corrected = original;
    corrected.note = "fixed";
    index.saveEdited(corrected);
    index.upsert(reread); // an automatic reading never replaces a correction
    auto stored = index.expense(a);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->isEdited);
    EXPECT_EQ(stored->note, "fixed");
    EXPECT_EQ(stored->amount, dec("1234.56"));

    index.upsert(expense(b, "5", "VND", Direction::outgoing, Date{2000}));
    EXPECT_EQ(index.all().size(), 2u);
    EXPECT_EQ(index.all()[0].lanternID, b); // newest first
    index.remove(a);
    EXPECT_EQ(index.expense(a), std::nullopt);
}

TEST(SQLiteExpenseIndex, SkipsRowsThatDoNotRead) {
    auto db = OrvaneDatabase::inMemory();
    SQLiteExpenseIndex index(db);
    index.upsert(expense(a, "1", "VND", Direction::outgoing, Date{1}));
    db.writer()->write([](Database& d) {
        // Plain SQL gets rows into the table that the index itself would not write: a lantern ID
        // that is no UUID, an amount with a comma, and an unknown direction. Reading skips them
        // one by one, so the good row still comes back.
        d.execute("INSERT INTO expense (lantern_id, amount, currency, direction, occurred_at) VALUES "
                  "('not-a-uuid', '1', 'VND', 'out', 2), ('00000000-0000-0000-0000-00000000000B', '1,5', 'VND', 'out', 3),"
                  "('00000000-0000-0000-0000-00000000000C', '1', 'VND', 'sideways', 4)");
    });
    EXPECT_EQ(index.all().size(), 1u);
    EXPECT_EQ(index.expense(b), std::nullopt);
    EXPECT_EQ(index.expense(c), std::nullopt);
}
