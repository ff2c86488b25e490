/*
 * Checks how the text lines of a bank transfer receipt are read into an amount, currency,
 * direction, counterparty, note, bank and time. Most cases send whole receipts through the local
 * parse helper, which fixes the zone. Others call moneyCandidates, cleanedCounterparty and
 * receiptDate directly, to pin one reading rule without needing a gate phrase.
 */
#include "OrvaneCore/Support/CalendarMath.h"
#include "OrvaneCore/TransferReceipt/TransferReceiptParser.h"

#include <gtest/gtest.h>

using namespace orvane;
using Direction = TransferReceipt::Direction;

namespace {

// Parsed dates and the dates built by receiptTime share this calendar, so a receipt's wall-clock
// time compares equal to the expected one.
const Calendar receiptZone{"Asia/Ho_Chi_Minh", "en_US_POSIX", std::nullopt};

// Dereferenced unchecked, so the text has to be a number that Decimal::parse accepts.
Decimal dec(const char* text) { return *Decimal::parse(text); }

std::optional<TransferReceipt> parse(std::vector<std::string> lines) {
    return TransferReceiptParser::parse(lines, receiptZone);
}

// Seconds are fixed at zero and hour and minute default to midnight; the day must exist in the
// calendar, since the result is dereferenced unchecked.
Date receiptTime(int y, int mo, int d, int h = 0, int mi = 0) { return *CalendarMath::date({y, mo, d, h, mi, 0}, receiptZone); }

} // namespace

TEST(TransferReceiptParser, NeedsAGatePhraseAndAnAmount) {
    // An amount without a gate phrase is refused, and so is a gate phrase whose amount has no
    // currency.
    EXPECT_FALSE(parse({"Số tiền: 500.000 VND", "Người nhận: NGUYEN VAN A"}));
    EXPECT_FALSE(parse({"Chuyển khoản thành công", "Số tiền: 500.000"}));
    EXPECT_FALSE(parse({}));
}

TEST(TransferReceiptParser, ReadsAVietnameseReceipt) {
    // Outer spaces and the blank line do no harm, "Nội dung:" takes its text from the following
    // line, and the account number after the name is cut from the counterparty.
    auto r = parse({"  Chuyển khoản thành công ", "", "Số tiền: 500.000 VND", "Người nhận: NGUYEN VAN A - 0123456789",
                    "Nội dung:", "Thanh toan tien nha", "Ngân hàng Vietcombank", "Ngày 31/12/2024 23:59"});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->amount, dec("500000"));
    EXPECT_EQ(r->currency, "VND");
    EXPECT_EQ(r->direction, Direction::outgoing);
    EXPECT_EQ(r->counterparty, "NGUYEN VAN A");
    EXPECT_EQ(r->note, "Thanh toan tien nha");
    EXPECT_EQ(r->bank, "Vietcombank");
    EXPECT_EQ(r->occurredAt, receiptTime(2024, 12, 31, 23, 59));
}

TEST(TransferReceiptParser, Directions) {
    EXPECT_EQ(parse({"Biến động số dư", "+2,000,000 VND"})->direction, Direction::incoming);
    // The sign here is the Unicode minus, which has to count like the ASCII hyphen below.
    EXPECT_EQ(parse({"Biến động số dư", "−150.000 VND"})->direction, Direction::outgoing);
    // The sign goes into the direction, so the amount itself stays positive.
    EXPECT_EQ(parse({"Biến động số dư", "-150.000 VND"})->amount, dec("150000"));
    // "Bạn đã nhận" on its own line leaves an unsigned amount outgoing, while the "Bạn vừa nhận"
    // line below makes its receipt incoming.
    EXPECT_EQ(parse({"Giao dịch thành công", "Bạn đã nhận", "200.000 VND"})->direction, Direction::outgoing);
    auto in = parse({"Bạn vừa nhận 200.000đ", "Từ: TRAN THI B"});
    ASSERT_TRUE(in);
    EXPECT_EQ(in->direction, Direction::incoming);
    EXPECT_EQ(in->counterparty, "TRAN THI B");
}

TEST(TransferReceiptParser, AmountsAndTheirLabels) {
    EXPECT_EQ(parse({"Chuyển tiền thành công", "Số tiền", "1.250.000 đ"})->amount, dec("1250000"));
    // Fee and balance lines are passed over although they come first: 1.100 and 12.000.000 lose to
    // 350.000.
    auto skipped = parse({"Transaction successful", "Phí giao dịch: 1.100 VND", "Số dư: 12.000.000 VND", "350.000 VND"});
    EXPECT_EQ(skipped->amount, dec("350000"));
    // A signed amount beats an unsigned one that stands earlier.
    auto signedWins = parse({"Biến động số dư", "12.000 VND", "+50.000 VND"});
    EXPECT_EQ(signedWins->amount, dec("50000"));
    // "Total" starts with the letters of "To" but must not be taken for that label.
    EXPECT_EQ(parse({"You paid", "Total 500 USD", "To: TRAN THI B"})->counterparty, "TRAN THI B");
}

TEST(TransferReceiptParser, NumberReading) {
    struct Case {
        const char* line;
        const char* amount;
        const char* currency;
    };
    // Separators are judged by their place: "1,234.56" and "1.234,56" both give 1234.56, while the
    // point in "1.500.000" only groups. Dong amounts lose their fraction, so "12,50 VND" gives 12.
    for (const Case& c : {Case{"1.500.000 VND", "1500000", "VND"}, Case{"1,234.56 USD", "1234.56", "USD"},
                          Case{"1.234,56 EUR", "1234.56", "EUR"}, Case{"1.50 USD", "1.5", "USD"},
                          Case{"500 000 VND", "500000", "VND"}, Case{"12,50 VND", "12", "VND"},
                          Case{"500.000d", "500000", "VND"}, Case{"$ 20", "20", "USD"}, Case{"€5,5", "5.5", "EUR"}}) {
        auto money = TransferReceiptParser::moneyCandidates(c.line);
        ASSERT_EQ(money.size(), 1u) << c.line;
        EXPECT_EQ(money[0].value.text(), c.amount) << c.line;
        EXPECT_EQ(money[0].currency, c.currency) << c.line;
    }
    // A number needs a currency mark that ends there: "500.000d" above counts, "500.000dong" does
    // not, and times and dates are no money.
    EXPECT_TRUE(TransferReceiptParser::moneyCandidates("500.000").empty());
    EXPECT_TRUE(TransferReceiptParser::moneyCandidates("500.000dong").empty());
    EXPECT_TRUE(TransferReceiptParser::moneyCandidates("10:30 31/12/2024").empty());
}

TEST(TransferReceiptParser, LabelsAndCounterparties) {
    EXPECT_EQ(parse({"Payment successful", "10 USD", "to TRAN THI B"})->counterparty, "TRAN THI B");
    // The number before the bar is dropped and the name after it kept.
    EXPECT_EQ(parse({"Payment successful", "10 USD", "Recipient: 0123456789 | NGUYEN VAN A"})->counterparty,
              "NGUYEN VAN A");
    EXPECT_EQ(parse({"Payment successful", "Total 500 USD"})->counterparty, std::nullopt);
    // A label alone takes the next line unless that line is a label itself.
    auto r = parse({"Chuyển khoản thành công", "Nội dung:", "Số tiền:", "500.000 VND", "Message: rent"});
    // "Nội dung:" is followed by another label and so stays empty, which lets the later "Message:"
    // line supply the note.
    EXPECT_EQ(r->note, "rent");
    // With no name to keep, the number itself remains, trimmed.
    EXPECT_EQ(TransferReceiptParser::cleanedCounterparty(" 0123 - 456 "), "0123 - 456");
    EXPECT_EQ(TransferReceiptParser::cleanedCounterparty(" | "), "|");
    EXPECT_EQ(TransferReceiptParser::cleanedCounterparty("  "), std::nullopt);
}

TEST(TransferReceiptParser, DatesAreBuiltStrictly) {
    using TransferReceiptParser::receiptDate;
    EXPECT_EQ(receiptDate({"Ngày 31/12/2024 23:59"}, receiptZone), receiptTime(2024, 12, 31, 23, 59));
    // Day comes before month, and a date without a time means midnight.
    EXPECT_EQ(receiptDate({"05-01-2025"}, receiptZone), receiptTime(2025, 1, 5));
    // Month 13 rules out the first line and the next one is read; adding(9) supplies the seconds
    // that receiptTime cannot take.
    EXPECT_EQ(receiptDate({"13/13/2024", "01.02.2024 08:05:09"}, receiptZone),
              receiptTime(2024, 2, 1, 8, 5).adding(9));
    // A day the month does not have is a misreading: the line is skipped, never rolled into March.
    EXPECT_EQ(receiptDate({"31/02/2024", "29/02/2024"}, receiptZone), receiptTime(2024, 2, 29));
    EXPECT_EQ(receiptDate({"29/02/2023"}, receiptZone), std::nullopt);
    EXPECT_EQ(receiptDate({"2024-12-31"}, receiptZone), std::nullopt);
    // An impossible time discards the date too, instead of falling back to midnight.
    EXPECT_EQ(receiptDate({"31/12/2024 25:61"}, receiptZone), std::nullopt);
}
