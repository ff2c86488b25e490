/*
 * Looks up banks in fixed tables, either by exact BIN or by searching free text for a name. For
 * the search, text and names are lower-cased by the same rule, the text is cut into words, and the
 * names are tried before the aliases. The lookup maps and the candidate list are built from the
 * tables on first use and then shared by later calls.
 */
#include "OrvaneCore/Analysis/VietnameseBanks.h"

#include "OrvaneCore/Support/IcuConversion.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

namespace orvane::VietnameseBanks {

namespace {

// A bank may have several BINs: "970405" and "970499" both give Agribank. Such rows must spell the
// name alike, or the text search would treat them as two banks.
constexpr std::pair<std::string_view, std::string_view> banksByBIN[] = {
    {"970436", "Vietcombank"},  {"970415", "VietinBank"},     {"970418", "BIDV"},
    {"970405", "Agribank"},     {"970499", "Agribank"},       {"970422", "MB Bank"},
    {"970407", "Techcombank"},  {"970416", "ACB"},            {"970432", "VPBank"},
    {"970423", "TPBank"},       {"970403", "Sacombank"},      {"970437", "HDBank"},
    {"970441", "VIB"},          {"970443", "SHB"},            {"970431", "Eximbank"},
    {"970426", "MSB"},          {"970448", "OCB"},            {"970440", "SeABank"},
    {"970449", "LPBank"},       {"970428", "Nam A Bank"},     {"970409", "Bac A Bank"},
    {"970425", "ABBANK"},       {"970412", "PVcomBank"},      {"970419", "NCB"},
    {"970429", "SCB"},          {"970427", "VietABank"},      {"970454", "BVBank"},
    {"970452", "KienlongBank"}, {"970400", "Saigonbank"},     {"970430", "PGBank"},
    {"970438", "BaoViet Bank"}, {"970433", "Vietbank"},       {"970424", "Shinhan Bank"},
    {"970457", "Woori Bank"},   {"970439", "Public Bank"},    {"970458", "UOB"},
    {"422589", "CIMB"},         {"963388", "Timo"},           {"546034", "Cake"},
    {"546035", "Ubank"},        {"970408", "GPBank"},         {"970406", "DongA Bank"},
    {"970414", "MBV"},          {"970421", "VRB"},            {"970444", "CBBank"},
    {"970434", "Indovina Bank"}, {"970442", "Hong Leong Bank"}, {"970410", "Standard Chartered"},
};

// Aliases are compared with the lower-cased words of a text, so a key has to be lower case and
// free of spaces and punctuation to be found. The second column should repeat the spelling of the
// BIN table, so that both searches report one name per bank.
constexpr std::pair<std::string_view, std::string_view> aliasRows[] = {
    {"vcb", "Vietcombank"}, {"ctg", "VietinBank"},   {"vietin", "VietinBank"},  {"mb", "MB Bank"},
    {"mbbank", "MB Bank"},  {"tcb", "Techcombank"},  {"vpb", "VPBank"},         {"tpb", "TPBank"},
    {"stb", "Sacombank"},   {"hdb", "HDBank"},       {"eib", "Eximbank"},       {"lienvietpostbank", "LPBank"},
    {"namabank", "Nam A Bank"}, {"bacabank", "Bac A Bank"}, {"vietcapital", "BVBank"}, {"seabank", "SeABank"},
    {"shinhan", "Shinhan Bank"}, {"woori", "Woori Bank"},
};

const std::unordered_map<std::string_view, std::string_view>& namesByBIN() {
    // The map holds views, not copies; they stay valid because they refer to string literals.
    static const std::unordered_map<std::string_view, std::string_view> map(std::begin(banksByBIN), std::end(banksByBIN));
    return map;
}

const std::unordered_map<std::string_view, std::string_view>& aliases() {
    static const std::unordered_map<std::string_view, std::string_view> map(std::begin(aliasRows), std::end(aliasRows));
    return map;
}

icu::UnicodeString lower(std::string_view text) {
    auto s = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    return s.toLower(icu::Locale::getRoot());
}

struct Candidate {
    std::string name;
    std::string key;     // lower-cased, white space removed
    int32_t length = 0;  // in code points
};

// The distinct names, longest first, with their matching keys.
const std::vector<Candidate>& candidates() {
    static const std::vector<Candidate> list = [] {
        std::vector<Candidate> out;
        for (const auto& bank : banksByBIN) {
            const auto& name = bank.second;
            if (std::any_of(out.begin(), out.end(), [&](const Candidate& c) { return c.name == name; })) continue;
            icu::UnicodeString lowered = lower(name), key;
            // The index moves by whole code points, so a character stored as a surrogate pair is
            // not split.
            for (int32_t i = 0; i < lowered.length(); i = lowered.moveIndex32(i, 1))
                if (!u_isUWhiteSpace(lowered.char32At(i))) key.append(lowered.char32At(i));
            out.push_back({std::string(name), utf8(key), key.countChar32()});
        }
        // A text that holds both "Vietcombank" and "SHB" gives the longer name, whichever comes
        // first in it. The stable sort leaves names of equal length in table order.
        std::stable_sort(out.begin(), out.end(), [](const Candidate& a, const Candidate& b) { return a.length > b.length; });
        return out;
    }();
    return list;
}

// Letters and numeric characters build a word and anything else ends it: "MB-Bank 24/7" gives
// "mb", "bank", "24" and "7".
std::vector<std::string> words(std::string_view text) {
    const icu::UnicodeString lowered = lower(text);
    std::vector<std::string> out;
    icu::UnicodeString current;
    for (int32_t i = 0; i < lowered.length(); i = lowered.moveIndex32(i, 1)) {
        const UChar32 c = lowered.char32At(i);
        if (u_isalpha(c) || u_getIntPropertyValue(c, UCHAR_NUMERIC_TYPE) != U_NT_NONE) {
            current.append(c);
        } else if (!current.isEmpty()) {
            out.push_back(utf8(current));
            current.remove();
        }
    }
    // A word that runs to the end of the text has no separator after it to store it.
    if (!current.isEmpty()) out.push_back(utf8(current));
    return out;
}

} // namespace

std::optional<std::string> name(std::string_view bin) {
    auto it = namesByBIN().find(bin);
    if (it == namesByBIN().end()) return std::nullopt;
    return std::string(it->second);
}

std::optional<std::string> bankMentioned(std::string_view text) {
    const auto ws = words(text);
    // Running the words together lets a name be found however it is spaced: "Nam A Bank" becomes
    // "namabank", the form of its key.
    std::string compact;
    for (const auto& w : ws) compact += w;
    for (const auto& candidate : candidates()) {
        if (std::find(ws.begin(), ws.end(), candidate.key) != ws.end()) return candidate.name;
        // Joining words can form short names by chance: "thanks cbd" becomes "thankscbd", which
        // contains "scb". Names below six characters must therefore match a whole word.
        if (candidate.length >= 6 && compact.find(candidate.key) != std::string::npos) return candidate.name;
    }
    // Aliases count only after each full name has failed, and the first word of the text that is
    // one decides: "CTG 24" gives VietinBank.
    for (const auto& w : ws)
        if (auto it = aliases().find(w); it != aliases().end()) return std::string(it->second);
    return std::nullopt;
}

} // namespace orvane::VietnameseBanks
