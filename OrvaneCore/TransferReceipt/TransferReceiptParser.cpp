/*
 * Turns the text lines of a receipt image into one TransferReceipt by matching word lists and
 * patterns. parse() trims the lines and folds a copy of each, and the two lists share their
 * indexes: the folded copy is searched for phrases and labels, while values are cut from the
 * trimmed original, which keeps its diacritics. Without a status phrase and a positive amount
 * there is no receipt; counterparty, note, bank and date may stay empty. The amount is found
 * first, because its sign can set the direction, and the direction decides which labels name the
 * counterparty.
 */
#include "OrvaneCore/TransferReceipt/TransferReceiptParser.h"

#include "OrvaneCore/Analysis/VietnameseBanks.h"
#include "OrvaneCore/Support/CalendarMath.h"
#include "OrvaneCore/Support/IcuRegex.h"
#include "OrvaneCore/Support/IcuText.h"
#include "OrvaneCore/Support/TextFolding.h"
#include "OrvaneCore/Support/UnicodeText.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace orvane::TransferReceiptParser {

namespace {

// The word lists in folded form: lower case, without diacritics.
constexpr std::array<std::string_view, 15> successPhrases = {
    "chuyen khoan thanh cong", "chuyen tien thanh cong", "giao dich thanh cong", "thanh toan thanh cong",
    "chuyen thanh cong", "da chuyen", "transfer successful", "transferred successfully", "successfully transferred",
    "payment successful", "paid successfully", "transaction successful", "money sent", "you sent", "you paid"};
constexpr std::array<std::string_view, 8> incomingPhrases = {
    "nhan tien thanh cong", "ban da nhan", "ban vua nhan", "da nhan duoc", "tien vao", "you received",
    "money received", "payment received"};
// These let parse() go on but say nothing of the direction, which then rests on the amount's sign
// or the other phrases.
constexpr std::array<std::string_view, 3> balanceChangePhrases = {"bien dong so du", "so du thay doi", "balance change"};
// findAmount() takes these as line beginnings, so "so tien" also covers "so tien chuyen";
// isLabelLine() needs the longer entries, as a label there must be followed by a colon or the
// line's end.
constexpr std::array<std::string_view, 6> amountLabels = {"so tien", "so tien chuyen", "so tien giao dich",
                                                          "amount", "total", "tong tien"};
constexpr std::array<std::string_view, 6> nonAmountWords = {"phi", "fee", "so du", "balance", "han muc", "limit"};
constexpr std::array<std::string_view, 6> senderLabels = {"nguoi chuyen", "ten nguoi chuyen", "tu tai khoan",
                                                          "tu", "sender", "from"};
constexpr std::array<std::string_view, 14> recipientLabels = {
    "ten nguoi nhan", "nguoi nhan", "ten nguoi huong", "nguoi huong", "ten tai khoan nhan", "ten tai khoan huong",
    "chu tai khoan nhan", "ten chu tai khoan", "den", "toi", "recipient", "beneficiary", "payee", "to"};
// Order matters here and in the two lists above: labeledValue() tries one label after another, so
// a longer label must stand before a shorter one it begins with. With "noi dung" first, "Noi dung
// chuyen khoan: an trua" would give "chuyen khoan: an trua" instead of "an trua".
constexpr std::array<std::string_view, 12> noteLabels = {
    "noi dung chuyen khoan", "noi dung chuyen tien", "noi dung giao dich", "noi dung", "loi nhan", "dien giai",
    "description", "message", "memo", "content", "note", "reference"};

const IcuRegex& moneyPattern() {
    // Groups from 0: currency before the sign, sign, currency after the sign, number, currency
    // after the number. The number's grouped form comes before the plain one, which would
    // otherwise take just "1.23" of "1.234.567". A closing d must end a word, so "500d" has a
    // currency and "5 days" has none. In "-$12.50" groups 1 to 3 are "-", "$" and "12.50".
    static const IcuRegex r(
        R"((?:(VND|VNĐ|USD|EUR|\$|€|₫)\s*)?([+\-−]?)\s*(?:(VND|VNĐ|USD|EUR|\$|€|₫)\s*)?(\d{1,3}(?:[.,\s]\d{3})+(?:[.,]\d{1,2})?|\d+(?:[.,]\d{1,2})?)\s*(VND|VNĐ|vnđ|vnd|USD|EUR|đ|₫|d\b|\$|€)?)");
    return r;
}
const IcuRegex& datePattern() {
    static const IcuRegex r(R"((\d{1,2})[/\-.](\d{1,2})[/\-.](\d{4}))");
    return r;
}
const IcuRegex& timePattern() {
    static const IcuRegex r(R"((\d{1,2}):(\d{2})(?::(\d{2}))?)");
    return r;
}

template <std::size_t N> bool containsAny(std::string_view text, const std::array<std::string_view, N>& phrases) {
    return std::any_of(phrases.begin(), phrases.end(), [&](std::string_view p) { return text.find(p) != text.npos; });
}

template <std::size_t N> bool beginsWithAny(std::string_view text, const std::array<std::string_view, N>& phrases) {
    return std::any_of(phrases.begin(), phrases.end(), [&](std::string_view p) { return text.starts_with(p); });
}

// An optional group that took no part in the match gives an empty string, which money() reads as
// no currency or no sign.
std::string group(const IcuText& text, const IcuRegex::Range& range) {
    return range.matched() ? text.utf8(range.start, range.end) : std::string();
}

// A number without a currency gives none, which keeps bare account numbers from counting as
// amounts. A currency in front of the number wins over one behind it.
std::optional<Money> money(const IcuRegex::Match& match, const IcuText& line) {
    const std::string token = match.groups[0].matched() ? group(line, match.groups[0])
                              : match.groups[2].matched() ? group(line, match.groups[2])
                                                          : group(line, match.groups[4]);
    if (token.empty()) return std::nullopt;
    auto code = currencyCode(token);
    if (!code) return std::nullopt;
    auto value = decimalAmount(group(line, match.groups[3]), *code);
    if (!value) return std::nullopt;
    const std::string sign = group(line, match.groups[1]);
    // The pattern also accepts U+2212 as a sign; it is stored as '-', like the ASCII hyphen.
    return Money{*value, *code, sign.empty() ? std::nullopt : std::optional<char>(sign == "+" ? '+' : '-')};
}

// At the start of the line a word counts even as part of a longer one; further on it needs a space
// on both sides. "Phi: 1,100 VND" therefore gives nothing.
std::vector<Money> unlabeledCandidates(std::string_view line) {
    const std::string folded = foldedLine(line);
    for (std::string_view word : nonAmountWords)
        if (folded.starts_with(word) || folded.find(" " + std::string(word) + " ") != std::string::npos) return {};
    return moneyCandidates(line);
}

std::optional<Money> firstPositive(const std::vector<Money>& candidates) {
    for (const auto& m : candidates)
        if (m.value > Decimal()) return m;
    return std::nullopt;
}

// Labelled lines go first, with the amount on the line itself or on the next one, as in "So tien"
// followed by "500,000 VND". Only when no label leads to a positive amount are all lines searched,
// leaving out fees, balances and limits.
std::optional<Money> findAmount(const std::vector<std::string>& lines, const std::vector<std::string>& folded) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!beginsWithAny(folded[i], amountLabels)) continue;
        if (auto m = firstPositive(moneyCandidates(lines[i]))) return m;
        if (i + 1 < lines.size())
            if (auto m = firstPositive(moneyCandidates(lines[i + 1]))) return m;
    }
    std::vector<Money> all;
    for (const auto& line : lines)
        for (auto& m : unlabeledCandidates(line))
            if (m.value > Decimal()) all.push_back(std::move(m));
    // A signed amount is preferred wherever it stands, as it also tells parse() the direction;
    // otherwise the topmost amount is taken.
    auto signedOne = std::find_if(all.begin(), all.end(), [](const Money& m) { return m.sign.has_value(); });
    if (signedOne != all.end()) return *signedOne;
    if (!all.empty()) return all.front();
    return std::nullopt;
}

// Keeps labeledValue() from taking the next label as the value of an empty one. "Noi dung: an
// trua" counts too, since a colon after the label is enough.
bool isLabelLine(std::string_view folded) {
    auto isLabel = [&](std::string_view label) {
        return folded == label || (folded.starts_with(label) && folded.substr(label.size()).starts_with(":"));
    };
    return std::any_of(amountLabels.begin(), amountLabels.end(), isLabel) ||
           std::any_of(recipientLabels.begin(), recipientLabels.end(), isLabel) ||
           std::any_of(senderLabels.begin(), senderLabels.end(), isLabel) ||
           std::any_of(noteLabels.begin(), noteLabels.end(), isLabel);
}

bool isValueEdge(UChar32 c) { return c == ':' || c == ' ' || c == '\t' || c == '-' || c == 0x2013; }

// Moves by code points, so a surrogate pair is not split. Only the ends are trimmed: ": ve 12-5 -"
// becomes "ve 12-5".
std::string trimmedValue(const icu::UnicodeString& text) {
    int32_t start = 0, end = text.length();
    while (start < end && isValueEdge(text.char32At(start))) start = text.moveIndex32(start, 1);
    while (end > start && isValueEdge(text.char32At(text.moveIndex32(end, -1)))) end = text.moveIndex32(end, -1);
    std::string out;
    text.tempSubStringBetween(start, end).toUTF8String(out);
    return out;
}

template <std::size_t N>
std::optional<std::string> labeledValue(const std::array<std::string_view, N>& labels, const std::vector<std::string>& lines,
                                        const std::vector<std::string>& folded) {
    // Labels form the outer loop, so an earlier label low on the receipt beats a later one near
    // the top.
    for (std::string_view label : labels) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string_view f = folded[i];
            if (!f.starts_with(label)) continue;
            const std::string_view rest = f.substr(label.size());
            // The label must end at a colon, a space or the line's end; otherwise "to" would match
            // "tong tien".
            if (!rest.empty() && rest.front() != ':' && rest.front() != ' ') continue;
            const IcuText line(lines[i]);
            // The label was found in the folded line but is cut off the original, where letters
            // with diacritics take more bytes. Characters are counted instead: "Nội dung" and "noi
            // dung" both have eight. This relies on folding keeping the number of characters.
            const int32_t n = std::min(static_cast<int32_t>(characterCount(label)), line.characterCount());
            const std::string value = trimmedValue(
                line.unicode().tempSubString(line.offsetOfCharacter(n)));
            if (!value.empty()) return value;
            // A label with nothing after it takes the whole next line as its value; if that is a
            // label too, the search goes on.
            if (i + 1 < lines.size() && !isLabelLine(folded[i + 1])) return lines[i + 1];
        }
    }
    return std::nullopt;
}

int number(const IcuText& text, const IcuRegex::Range& range) { return std::atoi(group(text, range).c_str()); }

} // namespace

std::string foldedLine(std::string_view line) {
    std::string folded = foldText(line);
    const std::string minus = "\u2212";
    // The three bytes of U+2212 shrink to one, so byte offsets in the result need not fit the
    // input. Going on from at + 1 starts right behind the new "-", so neighbouring signs are found
    // as well.
    for (auto at = folded.find(minus); at != std::string::npos; at = folded.find(minus, at + 1))
        folded.replace(at, minus.size(), "-");
    return folded;
}

// Amounts come in reading order, and numbers without a currency drop out: "12 x 500 VND" gives
// just 500.
std::vector<Money> moneyCandidates(std::string_view line) {
    const IcuText text(line);
    std::vector<Money> out;
    for (const auto& match : moneyPattern().findAll(text.unicode()))
        if (auto m = money(match, text)) out.push_back(std::move(*m));
    return out;
}

std::optional<std::string> currencyCode(std::string_view token) {
    icu::UnicodeString t = icu::UnicodeString::fromUTF8(icu::StringPiece(token.data(), static_cast<int32_t>(token.size())));
    std::string lowered;
    // The root locale keeps the result independent of the system's language. Unicode lowering is
    // needed to turn "VNĐ" into "vnđ".
    t.toLower(icu::Locale::getRoot()).toUTF8String(lowered);
    if (lowered == "vnd" || lowered == "vnđ" || lowered == "đ" || lowered == "₫" || lowered == "d") return "VND";
    if (lowered == "usd" || lowered == "$") return "USD";
    if (lowered == "eur" || lowered == "€") return "EUR";
    return std::nullopt;
}

// The last point or comma marks decimals when at most two characters follow it; otherwise it
// groups thousands. "1.234.567" becomes 1234567, and in USD "1,250.75" becomes 1250.75 but
// "12.500" becomes 12500. For VND a fraction is dropped: "1,000.50" gives 1000.
std::optional<Decimal> decimalAmount(std::string_view number, std::string_view currency) {
    std::string text;
    for (char c : number)
        if (c != ' ') text.push_back(c);
    std::string integer = text, fraction;
    if (const auto separator = text.find_last_of(".,"); separator != std::string::npos && text.size() - separator - 1 <= 2) {
        integer = text.substr(0, separator);
        fraction = text.substr(separator + 1);
    }
    std::erase_if(integer, [](char c) { return c == '.' || c == ','; });
    if (integer.empty() || !std::all_of(integer.begin(), integer.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    if (currency != "VND" && !fraction.empty()) return Decimal::parse(integer + "." + fraction);
    return Decimal::parse(integer);
}

// The first part holding a letter is taken as the name: "1234 - quy lop | 56" gives "quy lop". A
// value without letters, such as "1234-5678", stays whole, and a blank one gives none.
std::optional<std::string> cleanedCounterparty(std::string_view value) {
    const auto text = icu::UnicodeString::fromUTF8(icu::StringPiece(value.data(), static_cast<int32_t>(value.size())));
    std::vector<icu::UnicodeString> parts(1);
    for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
        const UChar32 c = text.char32At(i);
        if (c == '-' || c == 0x2013 || c == '|') parts.emplace_back();
        else parts.back().append(c);
    }
    for (const auto& part : parts) {
        bool hasLetter = false;
        for (int32_t i = 0; i < part.length() && !hasLetter; i = part.moveIndex32(i, 1)) hasLetter = u_isalpha(part.char32At(i));
        if (!hasLetter) continue;
        std::string utf8;
        part.toUTF8String(utf8);
        return trimmingWhiteSpaceAndNewlines(utf8);
    }
    std::string whole = trimmingWhiteSpaceAndNewlines(value);
    if (whole.empty()) return std::nullopt;
    return whole;
}

// Takes the topmost line whose first date is a real one, read as day, month, year. A line with an
// impossible date is passed over and the search goes on below it.
std::optional<Date> receiptDate(const std::vector<std::string>& lines, const Calendar& calendar) {
    for (const auto& line : lines) {
        const IcuText text(line);
        const auto dates = datePattern().findAll(text.unicode());
        if (dates.empty()) continue;
        CalendarMath::DateParts parts;
        parts.day = number(text, dates[0].groups[0]);
        parts.month = number(text, dates[0].groups[1]);
        parts.year = number(text, dates[0].groups[2]);
        // The time counts only when it shares the line with the date; seconds that are not written
        // become 0.
        if (const auto times = timePattern().findAll(text.unicode()); !times.empty()) {
            parts.hour = number(text, times[0].groups[0]);
            parts.minute = number(text, times[0].groups[1]);
            parts.second = times[0].groups[2].matched() ? number(text, times[0].groups[2]) : 0;
        }
        // Built strictly: a day the month does not have ("31/02") is a misreading, not a date
        // in the following month.
        if (auto date = CalendarMath::date(parts, calendar)) return date;
    }
    return std::nullopt;
}

std::optional<TransferReceipt> parse(const std::vector<std::string>& input, const Calendar& calendar) {
    std::vector<std::string> lines, folded;
    for (const auto& line : input) {
        std::string trimmed = trimmingBlanks(line);
        if (trimmed.empty()) continue;
        // The folded copy must be made before the move below takes the contents of trimmed. Both
        // lists grow together, so one index fits both.
        folded.push_back(foldedLine(trimmed));
        lines.push_back(std::move(trimmed));
    }
    std::string joined;
    // The line break keeps a phrase from being pieced together out of two lines.
    for (const auto& f : folded) joined += (joined.empty() ? "" : "\n") + f;

    const bool success = containsAny(joined, successPhrases);
    const bool incoming = containsAny(joined, incomingPhrases);
    const bool balanceChange = containsAny(joined, balanceChangePhrases);
    if (!success && !incoming && !balanceChange) return std::nullopt;

    auto amount = findAmount(lines, folded);
    if (!amount) return std::nullopt;

    TransferReceipt receipt;
    receipt.amount = amount->value;
    receipt.currency = amount->currency;
    // A written sign overrules the phrases. Without one, the transfer is incoming only if an
    // incoming phrase appears and no success phrase does.
    if (amount->sign) receipt.direction = *amount->sign == '+' ? TransferReceipt::Direction::incoming
                                                               : TransferReceipt::Direction::outgoing;
    else receipt.direction = incoming && !success ? TransferReceipt::Direction::incoming
                                                  : TransferReceipt::Direction::outgoing;

    auto party = receipt.direction == TransferReceipt::Direction::incoming ? labeledValue(senderLabels, lines, folded)
                                                                           : labeledValue(recipientLabels, lines, folded);
    if (party) receipt.counterparty = cleanedCounterparty(*party);
    receipt.note = labeledValue(noteLabels, lines, folded);

    // Joined with spaces, unlike the text above, so a bank name broken across two lines reads as
    // one.
    std::string spaced;
    for (const auto& line : lines) spaced += (spaced.empty() ? "" : " ") + line;
    receipt.bank = VietnameseBanks::bankMentioned(spaced);
    receipt.occurredAt = receiptDate(lines, calendar);
    return receipt;
}

} // namespace orvane::TransferReceiptParser
