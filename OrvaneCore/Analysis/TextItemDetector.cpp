#include "OrvaneCore/Analysis/TextItemDetector.h"

#include "OrvaneCore/Support/IcuRegex.h"
#include "OrvaneCore/Support/UnicodeText.h"

#include <phonenumbers/phonenumbermatch.h>
#include <phonenumbers/phonenumbermatcher.h>
#include <phonenumbers/phonenumberutil.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <set>

namespace orvane::TextItemDetector {

namespace {

// What the finder reports of one match, like a platform data detector: its kind, its byte
// range in the text, the URL of a link and the text of a phone number.
struct FinderMatch {
    enum class Type { link, phone } type;
    std::size_t start, end; // UTF-8 byte offsets
    std::optional<std::string> url;
    std::string phoneText;
};

constexpr uint32_t ignoreCase = UREGEX_CASE_INSENSITIVE;

const IcuRegex& emailPattern() {
    static const IcuRegex pattern(
        R"([A-Z0-9._%+\-]+@[A-Z0-9](?:[A-Z0-9\-]*[A-Z0-9])?(?:\.[A-Z0-9](?:[A-Z0-9\-]*[A-Z0-9])?)*\.[A-Z]{2,}\b)",
        ignoreCase);
    return pattern;
}

// Links with a scheme, links starting "www.", and bare host names under a well-known top-level
// domain, each with an optional path.
const IcuRegex& linkPattern() {
    static const IcuRegex pattern(
        R"(\b(?:(?:https?|ftp)://[^\s<>"'`]+)"
        R"(|www\.[A-Z0-9\-]+(?:\.[A-Z0-9\-]+)+(?:[/?#][^\s<>"'`]*)?)"
        R"(|[A-Z0-9](?:[A-Z0-9\-]*[A-Z0-9])?(?:\.[A-Z0-9](?:[A-Z0-9\-]*[A-Z0-9])?)*)"
        R"(\.(?:com|net|org|io|dev|app|ai|co|vn|edu|gov|info|biz|me|tv|us|uk|de|fr|jp|cn|au|ca|xyz|site|online|store|tech|page)\b)"
        R"((?:[/?#][^\s<>"'`]*)?))",
        ignoreCase);
    return pattern;
}

// Sentence punctuation after a link is not part of it; a closing bracket is, when the link
// opened it.
std::string_view trimTrailingPunctuation(std::string_view link) {
    while (!link.empty()) {
        char c = link.back();
        if (c == ')' || c == ']') {
            char open = c == ')' ? '(' : '[';
            if (std::count(link.begin(), link.end(), open) >= std::count(link.begin(), link.end(), c)) break;
        } else if (std::string_view(".,;:!?'\"}>").find(c) == std::string_view::npos) {
            break;
        }
        link.remove_suffix(1);
    }
    return link;
}

// Bytes that may not stand in a URL are percent-encoded, as a URL parser would.
std::string encodedURL(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (c > 0x20 && c < 0x7F && c != '"' && c != '<' && c != '>' && c != '\\' && c != '^' && c != '`' && c != '{' &&
            c != '|' && c != '}') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

bool hasScheme(std::string_view link) { return link.find("://") != std::string_view::npos; }

std::string defaultRegion() {
    std::string region = icu::Locale::getDefault().getCountry();
    return region.empty() ? "US" : region;
}

// Byte offsets of UTF-16 offsets in the same well-formed text, walking on from the last one
// asked for: matches come in order, so one pass serves them all.
class ByteOffsets {
public:
    explicit ByteOffsets(const icu::UnicodeString& text) : text_(text) {}

    std::size_t operator()(int32_t offset16) {
        if (offset16 < at16_) at16_ = 0, at8_ = 0;
        while (at16_ < offset16 && at16_ < text_.length()) {
            const UChar32 c = text_.char32At(at16_);
            at8_ += static_cast<std::size_t>(U8_LENGTH(c));
            at16_ += U16_LENGTH(c);
        }
        return at8_;
    }

private:
    const icu::UnicodeString& text_;
    int32_t at16_ = 0;
    std::size_t at8_ = 0;
};

void addLinks(std::string_view text, std::vector<FinderMatch>& out) {
    const icu::UnicodeString t = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    ByteOffsets byteOffset(t);
    for (const auto& m : emailPattern().findAll(t)) {
        std::size_t start = byteOffset(m.whole.start), end = byteOffset(m.whole.end);
        out.push_back({FinderMatch::Type::link, start, end, "mailto:" + encodedURL(text.substr(start, end - start)), {}});
    }
    for (const auto& m : linkPattern().findAll(t)) {
        std::size_t start = byteOffset(m.whole.start), end = byteOffset(m.whole.end);
        std::string_view link = trimTrailingPunctuation(text.substr(start, end - start));
        if (link.empty()) continue;
        std::string url = hasScheme(link) ? encodedURL(link) : "http://" + encodedURL(link);
        out.push_back({FinderMatch::Type::link, start, start + link.size(), url, {}});
    }
}

void addPhones(std::string_view text, std::string_view region, std::vector<FinderMatch>& out) {
    using namespace i18n::phonenumbers;
    const std::string code = region.empty() ? defaultRegion() : std::string(region);
    PhoneNumberMatcher matcher(*PhoneNumberUtil::GetInstance(), std::string(text), code, PhoneNumberMatcher::VALID,
                               std::numeric_limits<int>::max());
    PhoneNumberMatch match;
    while (matcher.HasNext() && matcher.Next(&match)) {
        auto start = static_cast<std::size_t>(match.start());
        out.push_back({FinderMatch::Type::phone, start, start + static_cast<std::size_t>(match.length()), std::nullopt,
                       match.raw_string()});
    }
}

// Every match in order of occurrence; where two overlap, the earlier (then the longer) stays.
std::vector<FinderMatch> findMatches(std::string_view text, std::string_view region) {
    std::vector<FinderMatch> all;
    addLinks(text, all);
    addPhones(text, region, all);
    std::stable_sort(all.begin(), all.end(), [](const FinderMatch& a, const FinderMatch& b) {
        return a.start != b.start ? a.start < b.start : a.end > b.end;
    });
    std::vector<FinderMatch> kept;
    for (auto& m : all)
        if (kept.empty() || m.start >= kept.back().end) kept.push_back(std::move(m));
    return kept;
}

std::string telURL(const std::string& number) {
    std::string url = "tel:";
    const auto u = icu::UnicodeString::fromUTF8(number);
    for (int32_t i = 0; i < u.length(); i = u.moveIndex32(i, 1)) {
        UChar32 c = u.char32At(i);
        if (c == '+' || u_getNumericValue(c) != U_NO_NUMERIC_VALUE) icu::UnicodeString(c).toUTF8String(url);
    }
    return url;
}

bool isASCII(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string lowercasedScheme(std::string_view url) {
    std::string scheme(url.substr(0, url.find(':')));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme;
}

} // namespace

std::vector<DetectedItem> detect(std::string_view input, std::string_view region) {
    // Offsets found in UTF-16 map back to bytes only in well-formed text.
    const std::string wellFormed = wellFormedUTF8(input);
    const std::string_view text = wellFormed;
    std::vector<DetectedItem> items;
    std::set<std::string> seen;
    for (const auto& match : findMatches(text, region)) {
        std::string matched(text.substr(match.start, match.end - match.start));
        if (!seen.insert(matched).second) continue;
        if (match.type == FinderMatch::Type::phone) {
            std::string url = telURL(match.phoneText);
            // A URL holds only ASCII; a number in other digits gets none.
            items.push_back({DetectedItem::Kind::phone, match.phoneText,
                             isASCII(url) ? std::optional<std::string>(url) : std::nullopt});
            continue;
        }
        if (!match.url) continue;
        if (lowercasedScheme(*match.url) == "mailto") {
            std::string value = *match.url;
            for (auto at = value.find("mailto:"); at != std::string::npos; at = value.find("mailto:"))
                value.erase(at, 7);
            items.push_back({DetectedItem::Kind::email, value, match.url});
        } else {
            items.push_back({DetectedItem::Kind::link, matched, match.url});
        }
    }
    return items;
}

std::optional<std::string> webURL(std::string_view text) {
    // A URL is a scheme (a letter, then letters, digits, "+", "-" or "."), a colon and the rest,
    // with no blanks, control characters or characters outside ASCII.
    auto colon = text.find(':');
    if (colon == std::string_view::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(text[0])))
        return std::nullopt;
    for (char c : text.substr(0, colon))
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return std::nullopt;
    for (unsigned char c : text)
        if (c <= 0x20 || c >= 0x7F) return std::nullopt;
    const std::string scheme = lowercasedScheme(text);
    if (scheme != "http" && scheme != "https") return std::nullopt;
    return std::string(text);
}

} // namespace orvane::TextItemDetector
