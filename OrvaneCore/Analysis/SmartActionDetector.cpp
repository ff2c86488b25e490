/*
 * Turns the recognised lines of a capture into a list of actions. The finders that read text first
 * regroup the lines into visual rows with rowsOf. Most wording is matched on a row's folded twin,
 * and the values handed out are cut from the text as recognised, so positions have to carry over
 * between the two. Dates and most addresses come from a detector passed in, whose matches are
 * range-checked and filtered here, while codes and account numbers rest on the patterns below.
 * detect runs the finders in a fixed order, and its transfers must be gathered before its account
 * numbers, which they can suppress.
 */
#include "OrvaneCore/Analysis/SmartActionDetector.h"

#include "OrvaneCore/Analysis/RuleAddressDetector.h"
#include "OrvaneCore/Analysis/RuleDateDetector.h"
#include "OrvaneCore/Analysis/TableReconstructor.h"
#include "OrvaneCore/Analysis/VietQR.h"
#include "OrvaneCore/Analysis/VietnameseBanks.h"
#include "OrvaneCore/Support/CalendarMath.h"
#include "OrvaneCore/Support/IcuRegex.h"
#include "OrvaneCore/Support/IcuText.h"
#include "OrvaneCore/Support/TextFolding.h"
#include "OrvaneCore/Support/UnicodeText.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace orvane::SmartActionDetector {

namespace {

// The patterns with plain Vietnamese spelling and no case flag expect folded text. Those with
// accents or the case flag run on the text as recognised.
struct Expressions {
    // Matched on the unfolded row, because folding would reduce "mã" to "ma" and other words
    // spelled with those letters would then count as a keyword.
    IcuRegex codeWord{R"(\bmã\b)", UREGEX_CASE_INSENSITIVE};
    IcuRegex codeKeywords{R"(\b(?:otp|code|verification|verify|passcode|xac\s*thuc|xac\s*minh)\b)"};
    // Takes one group or two, so "123 456" is a single match of six digits. The match may be too
    // short or too long for a code; codeCandidate settles the length.
    IcuRegex codeDigits{R"(\d{3,8}(?:[ \-]\d{3,4})?)"};
    IcuRegex accountLabel{R"(\b(?:stk|so\s*tk|so\s*tai\s*khoan|account\s*(?:no\.?|number|#)|acc\.?\s*no\.?|a\/c(?:\s*no\.?)?)\s*[:.#\-]?\s*)"};
    // Anchored, so the number must begin right after the label: a name between the two gives no
    // match. Spaces, dots and hyphens may group the digits.
    IcuRegex accountDigits{R"(^\d[\d .\-]{4,24}\d)"};
    // Recognises a phrase that is nothing but a clock time, such as "14:30" or "9h15", which
    // dates() drops because it names no day.
    IcuRegex timeOnly{R"(^\s*\d{1,2}\s*[:h.]\s*\d{2}(?:\s*[ap]\.?m\.?)?\s*$)", UREGEX_CASE_INSENSITIVE};
    // Decides only whether a date counts as timed. A word like "sáng" or "evening" is enough,
    // without a clock figure.
    IcuRegex timeOfDay{R"(\d{1,2}\s*(?::|h|giờ)\s*\d{0,2}|\b\d{1,2}\s*[ap]\.?m\b|\b(?:noon|midnight|morning|afternoon|evening|tonight|sáng|trưa|chiều|tối)\b)",
                       UREGEX_CASE_INSENSITIVE};
    IcuRegex addressLabel{R"(\b(?:dia\s*chi|address|addr)\s*[:：]\s*)"};
    // Needs a number at the start of the row followed by more text, as in "12a/3 Le Loi". It is
    // weak evidence alone, so addresses() also asks for an administrative word.
    IcuRegex houseNumber{R"(^\s*(?:so\s*)?\d+[a-z]?(?:\/\d+[a-z]?)*\s+\S)"};
    IcuRegex administrativeWord{R"(\b(?:phuong|quan|huyen|xa|thi\s*xa|thi\s*tran|tp|thanh\s*pho|tinh|duong|pho)\b|\b[pq]\.\s?\w)"};
};

// The patterns are built on the first call and shared by every later one; C++ makes that first
// initialisation of a local static thread-safe.
const Expressions& expressions() {
    static const Expressions e;
    return e;
}

// The comparison is strict: dates 59 seconds apart count as one, dates 60 seconds apart both stay.
constexpr double nearDuplicateSeconds = 60;

// One visual row: its text as recognised and its folded twin, character for character.
struct Row {
    std::string text;
    IcuText row;
    IcuText folded;

    // Members are initialised in declaration order, so text must stay declared before row and
    // folded, which are both built from it.
    explicit Row(std::string t) : text(std::move(t)), row(text), folded(foldedRow(text)) {}

    // The row's UTF-16 offset of the character that a folded UTF-16 offset falls in.
    int32_t rowOffset(int32_t folded16) const {
        // Goes through the character index because the same character can have different UTF-16
        // lengths in the two texts. The clamp keeps the index within the row should the folded
        // text hold more characters.
        return row.offsetOfCharacter(std::min(folded.characterFloor(folded16), row.characterCount()));
    }
    std::string rowFrom(int32_t folded16) const { return row.utf8(rowOffset(folded16), row.unicode().length()); }
};

// Joins the lines of one visual row with single spaces, so a label and its number recognised as
// separate lines can still be matched together.
std::vector<Row> rowsOf(const std::vector<TextLine>& lines) {
    std::vector<Row> out;
    for (const auto& row : TableReconstructor::rows(lines)) {
        std::string text;
        for (const auto& line : row) text += (text.empty() ? "" : " ") + line.text;
        out.emplace_back(std::move(text));
    }
    return out;
}

// Wider than ASCII 0 to 9: any character with a Unicode numeric type counts.
bool isNumber(UChar32 c) { return u_getIntPropertyValue(c, UCHAR_NUMERIC_TYPE) != U_NT_NONE; }
bool isLetter(UChar32 c) { return u_isalpha(c) != 0; }
bool isOneOf(UChar32 c, std::u32string_view set) { return set.find(static_cast<char32_t>(c)) != std::u32string_view::npos; }

// Keeps just the numeric characters between two UTF-16 offsets, so "0123-456 789" becomes
// "0123456789". An empty result means there were none, which dates() uses as a test.
std::string numbersOf(const icu::UnicodeString& text, int32_t from, int32_t to) {
    icu::UnicodeString digits;
    for (int32_t i = from; i < to; i = text.moveIndex32(i, 1))
        if (isNumber(text.char32At(i))) digits.append(text.char32At(i));
    std::string out;
    digits.toUTF8String(out);
    return out;
}

// Whether the match stands as a code rather than as part of a number, an amount or a word.
std::optional<std::string> codeCandidate(const icu::UnicodeString& row, int32_t start, int32_t end) {
    const std::string digits = numbersOf(row, start, end);
    // Counts code points, not bytes, since digits of other scripts take several bytes in UTF-8.
    const int32_t count = icu::UnicodeString::fromUTF8(digits).countChar32();
    if (count < 4 || count > 8) return std::nullopt;
    if (start > 0) {
        const int32_t at = row.moveIndex32(start, -1);
        const UChar32 before = row.char32At(at);
        // A sign, separator, currency symbol, letter or digit directly in front means the match is
        // the tail of something longer, as in "$1234" or "+84123456".
        if (isNumber(before) || isLetter(before) || isOneOf(before, U"+.,:/$€£¥#")) return std::nullopt;
        // A space or hyphen in front is harmless after a word but not after a number: in "12
        // 345678" the match would be one group of a longer number.
        if ((before == ' ' || before == '-') && at > 0 && isNumber(row.char32At(row.moveIndex32(at, -1))))
            return std::nullopt;
    }
    if (end < row.length()) {
        const UChar32 after = row.char32At(end);
        if (isNumber(after) || isLetter(after) || isOneOf(after, U"%:/")) return std::nullopt;
        const int32_t next = row.moveIndex32(end, 1);
        // Punctuation after the digits is accepted unless a number follows it at once: "1234." can
        // end a sentence, while "1234.50" is an amount.
        if (isOneOf(after, U".,- ") && next < row.length() && isNumber(row.char32At(next))) return std::nullopt;
    }
    int32_t rest = end;
    while (rest < row.length() && row.charAt(rest) == u' ') ++rest;
    // Three UTF-16 units are enough for the longest marks compared, "vnd" and "usd"; near the end
    // of the row ICU shortens the substring. "5000 VND" is thus refused as an amount.
    icu::UnicodeString tail = row.tempSubString(rest, 3);
    tail.toLower(icu::Locale::getRoot());
    if (tail.startsWith(icu::UnicodeString(static_cast<UChar32>(0x0111))) ||
        tail.startsWith(icu::UnicodeString(static_cast<UChar32>(0x20AB))) || tail.startsWith(u"vnd") ||
        tail.startsWith(u"usd"))
        return std::nullopt;
    return digits;
}

bool isTrimmedEdge(UChar32 c) { return u_isUWhiteSpace(c) || u_ispunct(c); }

// Strips white space and punctuation from both ends and leaves the inside alone: " 12 Le Loi, Quan
// 1." becomes "12 Le Loi, Quan 1". Text made up only of such characters becomes empty.
std::string trimmedOfPunctuation(std::string_view text) {
    const auto s = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    int32_t start = 0, end = s.length();
    while (start < end && isTrimmedEdge(s.char32At(start))) start = s.moveIndex32(start, 1);
    while (end > start && isTrimmedEdge(s.char32At(s.moveIndex32(end, -1)))) end = s.moveIndex32(end, -1);
    std::string out;
    s.tempSubStringBetween(start, end).toUTF8String(out);
    return out;
}

constexpr std::size_t shortestAddress = 8;

// Both passes of addresses() add through here, so an address found by each appears once. Only an
// exact repeat is dropped; a shorter form of a listed address is still added.
void appendAddress(std::vector<std::string>& list, std::string candidate) {
    if (characterCount(candidate) < shortestAddress) return;
    if (std::find(list.begin(), list.end(), candidate) != list.end()) return;
    list.push_back(std::move(candidate));
}

// Checks byte offsets reported by a detector before substr uses them. Each end must lie in the
// text and not on a UTF-8 continuation byte (10xxxxxx), or the cut would split a character.
bool validRange(std::string_view text, std::size_t start, std::size_t end) {
    if (start > end || end > text.size()) return false;
    auto boundary = [&](std::size_t at) { return at == text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80; };
    return boundary(start) && boundary(end);
}

} // namespace

// Row::rowOffset depends on this one-to-one mapping to carry a label's end from the folded text
// back to the recognised one.
std::string foldedRow(std::string_view row) {
    const IcuText text(row);
    std::string out;
    for (int32_t i = 0; i < text.characterCount(); ++i) {
        const std::string character = text.characters(i, i + 1);
        std::string folded = foldText(character);
        out += characterCount(folded) == 1 ? folded : character;
    }
    return out;
}

// Scores the candidates on rows that hold a keyword or touch a row that does. Six digits beside
// the keyword score 23, a year-like "2024" there 15, and six digits on a neighbouring row 13, so
// the keyword's own row always wins.
std::optional<std::string> oneTimeCode(const std::vector<TextLine>& lines) {
    const auto& e = expressions();
    const auto rows = rowsOf(lines);
    // Worked out for every row beforehand, because the scoring loop looks at the row after the
    // current one as well as the row before.
    std::vector<bool> keyword;
    for (const auto& row : rows)
        keyword.push_back(e.codeWord.found(row.row.unicode()) || e.codeKeywords.found(row.folded.unicode()));

    std::optional<std::string> best;
    int bestScore = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        int bonus = 0;
        if (keyword[i]) bonus = 20;
        else if ((i > 0 && keyword[i - 1]) || (i + 1 < rows.size() && keyword[i + 1])) bonus = 10;
        else continue;
        const auto& text = rows[i].row.unicode();
        for (const auto& match : e.codeDigits.findAll(text)) {
            auto digits = codeCandidate(text, match.whole.start, match.whole.end);
            if (!digits) continue;
            const auto count = icu::UnicodeString::fromUTF8(*digits).countChar32();
            int score = bonus + (count == 6 ? 3 : 0);
            if (count == 4 && (digits->starts_with("19") || digits->starts_with("20"))) score -= 5;
            // The strict comparison lets the earlier candidate win a tie.
            if (!best || score > bestScore) {
                best = digits;
                bestScore = score;
            }
        }
    }
    return best;
}

// Gives at most one number for each label. Example: "STK: 0123 456 789" leaves "0123 456 789"
// after the label, which becomes "0123456789", ten digits and within the accepted 6 to 19.
std::vector<AccountFinding> accountNumbers(const std::vector<TextLine>& lines) {
    const auto& e = expressions();
    const auto rows = rowsOf(lines);
    std::vector<AccountFinding> out;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (const auto& label : e.accountLabel.findAll(rows[i].folded.unicode())) {
            std::string after = trimmingBlanks(rows[i].rowFrom(label.whole.end));
            // The next row is tried only when nothing follows the label, as where the number is
            // printed beneath it. Other text after the label does not lead there.
            if (after.empty() && i + 1 < rows.size()) after = trimmingBlanks(rows[i + 1].text);
            const IcuText text(after);
            const auto digits = e.accountDigits.findAll(text.unicode());
            if (digits.empty()) continue;
            const std::string number = numbersOf(text.unicode(), digits[0].whole.start, digits[0].whole.end);
            const auto count = icu::UnicodeString::fromUTF8(number).countChar32();
            if (count < 6 || count > 19) continue;
            // The first finding of a number stays, with the bank named around it, even if a later
            // one stands near another bank.
            if (std::any_of(out.begin(), out.end(), [&](const AccountFinding& f) { return f.number == number; }))
                continue;
            std::string nearby;
            // Takes the row with its neighbours above and below, as the bank's name often has a
            // line of its own. rows.size() - 1 cannot wrap here, since the loop runs only when
            // there are rows.
            for (std::size_t j = i > 0 ? i - 1 : i; j <= std::min(i + 1, rows.size() - 1); ++j)
                nearby += (nearby.empty() ? "" : " ") + rows[j].text;
            out.push_back({number, VietnameseBanks::bankMentioned(nearby)});
        }
    }
    return out;
}

std::vector<std::string> addresses(const std::vector<TextLine>& lines, const AddressDetecting* detector) {
    const auto& e = expressions();
    const auto rows = rowsOf(lines);
    std::vector<std::string> out;
    if (detector) {
        // Rows are joined by line breaks so that the detector can match an address spread over
        // several rows.
        std::string all;
        for (const auto& row : rows) all += (all.empty() ? "" : "\n") + row.text;
        for (const auto& match : detector->matches(all)) {
            if (!validRange(all, match.start, match.end)) continue;
            std::string text = all.substr(match.start, match.end - match.start);
            // Each line break inside a match becomes ", ", and the search resumes after those two
            // characters.
            for (auto at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2)) text.replace(at, 1, ", ");
            appendAddress(out, trimmedOfPunctuation(text));
        }
    }
    for (const auto& row : rows) {
        // A labelled row is taken at its word, without the house number and wording tests. If
        // nothing follows the label, the empty candidate falls to the length check in
        // appendAddress.
        if (auto label = e.addressLabel.findAll(row.folded.unicode()); !label.empty()) {
            appendAddress(out, trimmedOfPunctuation(row.rowFrom(label[0].whole.end)));
            continue;
        }
        if (!e.houseNumber.found(row.folded.unicode()) || !e.administrativeWord.found(row.folded.unicode())) continue;
        std::size_t pieces = 0, start = 0;
        // Counts the non-empty parts between commas; running up to size() itself closes the last
        // one. "12 Le Loi, Quan 1" has two and passes, "12 Le Loi Quan 1" has one and does not.
        for (std::size_t comma = 0; comma <= row.text.size(); ++comma) {
            if (comma < row.text.size() && row.text[comma] != ',') continue;
            if (comma > start) ++pieces;
            start = comma + 1;
        }
        if (pieces >= 2) appendAddress(out, trimmedOfPunctuation(row.text));
    }
    return out;
}

std::vector<std::string> addresses(const std::vector<TextLine>& lines) {
    const RuleAddressDetector detector;
    return addresses(lines, &detector);
}

// Searches row by row, so a date phrase never spans two rows, and the whole trimmed row is kept
// with it as context.
std::vector<DetectedDate> dates(const std::vector<TextLine>& lines, const DateDetecting* detector) {
    if (!detector) return {};
    const auto& e = expressions();
    std::vector<DetectedDate> kept;
    for (const auto& row : rowsOf(lines)) {
        for (const auto& match : detector->matches(row.text)) {
            if (!match.date || !validRange(row.text, match.start, match.end)) continue;
            const std::string phrase = row.text.substr(match.start, match.end - match.start);
            const IcuText text(phrase);
            if (e.timeOnly.matchesWhole(text.unicode())) continue;
            // Drops phrases made of words alone, such as "tomorrow".
            if (numbersOf(text.unicode(), 0, text.unicode().length()).empty()) continue;
            const Date date = *match.date;
            if (std::any_of(kept.begin(), kept.end(), [&](const DetectedDate& d) {
                    return std::abs(d.date.secondsSince(date)) < nearDuplicateSeconds;
                }))
                continue;
            // NaN needs its own test, because it compares false with 0 and would otherwise pass
            // through.
            const double duration = std::isnan(match.duration) || match.duration < 0 ? 0 : match.duration;
            kept.push_back({date, duration, e.timeOfDay.found(text.unicode()), phrase, trimmingBlanks(row.text)});
        }
    }
    std::stable_sort(kept.begin(), kept.end(), [](const DetectedDate& a, const DetectedDate& b) { return a.date < b.date; });
    return kept;
}

std::vector<DetectedDate> dates(const std::vector<TextLine>& lines, Date now, const Calendar& calendar) {
    const RuleDateDetector detector(now, calendar);
    return dates(lines, &detector);
}

std::vector<DetectedDate> upcoming(const std::vector<DetectedDate>& list, Date now, const Calendar& calendar) {
    // If the calendar cannot give the start of the day, all-day dates are measured against the
    // present moment instead.
    const Date startOfToday = CalendarMath::startOfDay(now, calendar).value_or(now);
    std::vector<DetectedDate> out;
    for (const auto& d : list)
        if (d.hasTime ? d.date > now : d.date >= startOfToday) out.push_back(d);
    return out;
}

std::vector<SmartAction> detect(const std::vector<TextLine>& lines, const std::vector<DetectedCode>& codes,
                                const DateDetecting* dateDetector, const AddressDetecting* addressDetector) {
    std::vector<SmartAction> out;
    if (auto code = oneTimeCode(lines)) out.push_back(SmartAction::oneTimeCode(std::move(*code)));
    std::unordered_set<std::string> transferAccounts;
    for (const auto& code : codes) {
        if (auto payment = VietQR::parse(code.payload)) {
            // The number has to be copied before the payment is moved into the action on the next
            // line.
            transferAccounts.insert(payment->accountNumber);
            out.push_back(SmartAction::transfer(std::move(*payment)));
        }
    }
    // An account is left out when a transfer carries exactly the same string, so a number both
    // printed and held in a QR code is offered once, as the transfer.
    for (auto& account : accountNumbers(lines))
        if (!transferAccounts.contains(account.number))
            out.push_back(SmartAction::accountNumber(std::move(account.number), std::move(account.bank)));
    for (auto& date : dates(lines, dateDetector)) out.push_back(SmartAction::date(std::move(date)));
    for (auto& address : addresses(lines, addressDetector)) out.push_back(SmartAction::address(std::move(address)));
    return out;
}

std::vector<SmartAction> detect(const std::vector<TextLine>& lines, const std::vector<DetectedCode>& codes, Date now,
                                const Calendar& calendar) {
    const RuleDateDetector dateDetector(now, calendar);
    const RuleAddressDetector addressDetector;
    return detect(lines, codes, &dateDetector, &addressDetector);
}

} // namespace orvane::SmartActionDetector
