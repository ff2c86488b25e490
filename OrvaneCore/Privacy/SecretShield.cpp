#include "OrvaneCore/Privacy/SecretShield.h"

#include "OrvaneCore/Analysis/SensitiveDataDetector.h"
#include "OrvaneCore/Privacy/SecretShieldText.h"
#include "OrvaneCore/Support/HashCombine.h"
#include "OrvaneCore/Support/IcuRegex.h"
#include "OrvaneCore/Support/IcuText.h"
#include "OrvaneCore/Support/UnicodeText.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <array>

namespace orvane::SecretShield {

namespace {

// The services whose credentials have a recognisable shape. Kept together so a changed
// vendor format is one edit.
namespace vendor {
constexpr std::string_view teamChatWebhookHost = R"(hooks\.slack\.com)";
constexpr std::string_view communityChatDomains = R"((?:discord\.com|discordapp\.com))";
constexpr std::string_view communityChatChannels = R"((?:ptb|canary))";
constexpr std::string_view paymentKeyCodes = "(?:sk|rk)";
constexpr std::string_view paymentSigningPrefix = "whsec_";
constexpr std::string_view firstAIKeyPrefix = "sk-ant-";
constexpr std::string_view secondAIKeyPrefix = "sk-";
} // namespace vendor

struct KeyedPattern {
    IcuRegex expression; // exactly one capture group: the secret value
    std::size_t minimumLength;
    // Every match holds one of these (ASCII, lower case): a line without any is not searched.
    std::vector<std::string> hints;
};

bool containsAny(std::string_view lowered, const std::vector<std::string>& hints) {
    return std::any_of(hints.begin(), hints.end(), [&](const std::string& h) { return lowered.find(h) != std::string_view::npos; });
}

std::string lower(std::string_view s) { return asciiLowercased(s); }

std::string cat(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (auto p : parts) out += p;
    return out;
}

const std::vector<KeyedPattern>& keyedPatterns() {
    static const std::vector<KeyedPattern> table = [] {
        constexpr uint32_t ignoreCase = UREGEX_CASE_INSENSITIVE;
        // Labels end in an optional quote, blanks, an assignment mark, blanks and an optional quote.
        const std::string assign = R"(["']?\s*[:=]\s*["']?)";
        const std::string assignWide = R"(["']?\s*[:=\x{FF1A}]\s*["']?)";
        const std::string value = R"(([^\s"',;]+))";
        std::vector<KeyedPattern> t;
        t.push_back({IcuRegex(cat({"((?:https?://)?", vendor::teamChatWebhookHost,
                                   R"(/(?:services|workflows|triggers)/[A-Za-z0-9/_\-]{8,}))"}),
                              ignoreCase),
                     1, {"hooks.slack.com"}});
        t.push_back({IcuRegex(cat({"((?:https?://)?(?:", vendor::communityChatChannels, R"(\.)?)",
                                   vendor::communityChatDomains, R"(/api/webhooks/\d+/[A-Za-z0-9_\-]{8,}))"}),
                              ignoreCase),
                     1, {"discord"}});
        t.push_back({IcuRegex(cat({R"(\b()", vendor::paymentKeyCodes, "_(?:live|test)_[A-Za-z0-9]{16,})"})), 1, {"_live_", "_test_"}});
        t.push_back({IcuRegex(cat({R"(\b()", vendor::paymentSigningPrefix, "[A-Za-z0-9]{16,})"})), 1, {lower(vendor::paymentSigningPrefix)}});
        t.push_back({IcuRegex(cat({R"(\b()", vendor::firstAIKeyPrefix, R"([A-Za-z0-9_\-]{20,}))"})), 1, {lower(vendor::firstAIKeyPrefix)}});
        t.push_back({IcuRegex(cat({R"(\b()", vendor::secondAIKeyPrefix, R"((?:proj|svcacct|admin)-[A-Za-z0-9_\-]{20,}))"})),
                     1, {lower(vendor::secondAIKeyPrefix)}});
        t.push_back({IcuRegex(cat({R"(\b()", vendor::secondAIKeyPrefix, "[A-Za-z0-9]{32,})"})), 1, {lower(vendor::secondAIKeyPrefix)}});
        t.push_back({IcuRegex(R"(\b[A-Za-z][A-Za-z0-9+.\-]*://[^\s:/@]+:([^\s@/]+)@)"), 1, {"://"}});
        t.push_back({IcuRegex(R"(\b[Bb]earer\s+([A-Za-z0-9._~+/\-]{20,}=*))"), 1, {"bearer"}});
        t.push_back({IcuRegex(R"(\b(?:[\p{L}\p{N}]+[_.\-])+(?:key|secret|token|password|passwd|pwd|pass))" + assign +
                                  value,
                              ignoreCase),
                     4, {":", "="}});
        t.push_back({IcuRegex(R"(\b(?:password|passwd|passphrase|passcode|pwd|pass|mật\s*khẩu|mat\s*khau))" +
                                  assignWide + value,
                              ignoreCase),
                     3, {":", "=", "\uFF1A"}});
        t.push_back({IcuRegex(R"(\b(?:secret|token))" + assignWide + value, ignoreCase), 12, {":", "=", "\uFF1A"}});
        return t;
    }();
    return table;
}

// Far fewer lines hold a run of 40 base64 characters than the expression would have to try.
bool hasLongRun(std::string_view text, std::size_t length) {
    std::size_t run = 0;
    for (char c : text) {
        const bool inClass = std::isalnum(static_cast<unsigned char>(c)) || c == '/' || c == '+';
        run = inClass ? run + 1 : 0;
        if (run >= length) return true;
    }
    return false;
}

const IcuRegex& longRunPattern() {
    static const IcuRegex pattern("[A-Za-z0-9/+]{40,}");
    return pattern;
}

constexpr std::size_t longRunLength = 40;

const IcuRegex& keyBlockStart() {
    static const IcuRegex pattern(R"(-{2,}\s*\bBEGIN\b.*PRIVATE\s+KEY)", UREGEX_CASE_INSENSITIVE);
    return pattern;
}

const IcuRegex& keyBlockEnd() {
    static const IcuRegex pattern(R"(\bEND\b.*PRIVATE\s+KEY)", UREGEX_CASE_INSENSITIVE);
    return pattern;
}

const IcuRegex& keyBlockBody() {
    static const IcuRegex pattern("[A-Za-z0-9+/=]{16,}");
    return pattern;
}

const IcuRegex& keyBlockTail() {
    static const IcuRegex pattern("[A-Za-z0-9+/=]{1,15}");
    return pattern;
}

template <class F> bool allCodePoints(const icu::UnicodeString& s, F test) {
    for (int32_t i = 0; i < s.length(); i = s.moveIndex32(i, 1))
        if (!test(s.char32At(i))) return false;
    return true;
}

template <class F> bool anyCodePoint(const icu::UnicodeString& s, F test) {
    return !allCodePoints(s, [&](UChar32 c) { return !test(c); });
}

bool isNumber(UChar32 c) { return u_getIntPropertyValue(c, UCHAR_NUMERIC_TYPE) != U_NT_NONE; }

icu::UnicodeString withoutWhiteSpace(const icu::UnicodeString& s) {
    icu::UnicodeString out;
    for (int32_t i = 0; i < s.length(); i = s.moveIndex32(i, 1)) {
        UChar32 c = s.char32At(i);
        if (!u_isUWhiteSpace(c)) out.append(c);
    }
    return out;
}

bool isPlaceholder(const icu::UnicodeString& value, bool digitsArePlaceholders) {
    static const icu::UnicodeString masks = icu::UnicodeString::fromUTF8("*\u2022\u25CF\u00B7.xX-_");
    static const std::array<const char*, 10> words{"null", "nil",      "none",   "true",   "false",
                                                   "undefined", "required", "optional", "string", "process.env"};
    if (value.isEmpty()) return true;
    if (allCodePoints(value, [](UChar32 c) { return masks.indexOf(c) >= 0; })) return true;
    const char16_t first = value.charAt(0);
    if (first == u'$' || first == u'<' || first == u'{' || first == u'%') return true;
    icu::UnicodeString lower(value);
    lower.toLower(icu::Locale::getRoot());
    for (const char* word : words)
        if (lower == icu::UnicodeString(word)) return true;
    for (const char* lead : {"process.env", "os.environ", "env("})
        if (lower.startsWith(icu::UnicodeString(lead))) return true;
    return digitsArePlaceholders && allCodePoints(value, isNumber);
}

bool looksRandom(const icu::UnicodeString& value) {
    return anyCodePoint(value, [](UChar32 c) { return u_hasBinaryProperty(c, UCHAR_UPPERCASE); }) &&
           anyCodePoint(value, [](UChar32 c) { return u_hasBinaryProperty(c, UCHAR_LOWERCASE); }) &&
           anyCodePoint(value, isNumber);
}

bool overlapsAny(const CharacterRange& range, const std::vector<CharacterRange>& taken) {
    return std::any_of(taken.begin(), taken.end(), [&](const CharacterRange& r) { return r.overlaps(range); });
}

CharacterRange characterRange(const IcuText& text, const IcuRegex::Range& r) {
    return {static_cast<std::size_t>(text.characterFloor(r.start)), static_cast<std::size_t>(text.characterCeil(r.end))};
}

} // namespace

std::vector<CharacterRange> secretRanges(std::string_view utf8) {
    if (utf8.empty()) return {};
    return secretRanges(IcuText(utf8), asciiLowercased(utf8));
}

std::vector<CharacterRange> secretRanges(const IcuText& text, std::string_view lowered) {
    std::vector<CharacterRange> ranges;
    const auto& u = text.unicode();
    for (const auto& row : keyedPatterns()) {
        if (!containsAny(lowered, row.hints)) continue;
        for (const auto& match : row.expression.findAll(u)) {
            const auto& group = match.groups.at(0);
            if (!group.matched()) continue;
            CharacterRange range = characterRange(text, group);
            if (range.length() < row.minimumLength) continue;
            icu::UnicodeString value = u.tempSubStringBetween(group.start, group.end);
            if (isPlaceholder(value, row.minimumLength >= 12)) continue;
            if (range.isEmpty() || overlapsAny(range, ranges)) continue;
            ranges.push_back(range);
        }
    }
    const auto runs = hasLongRun(lowered, longRunLength) ? longRunPattern().findAll(u) : std::vector<IcuRegex::Match>{};
    for (const auto& match : runs) {
        CharacterRange range = characterRange(text, match.whole);
        if (range.length() != longRunLength) continue;
        if (!looksRandom(u.tempSubStringBetween(match.whole.start, match.whole.end))) continue;
        if (overlapsAny(range, ranges)) continue;
        ranges.push_back(range);
    }
    std::stable_sort(ranges.begin(), ranges.end(),
                     [](const CharacterRange& a, const CharacterRange& b) { return a.start < b.start; });
    return ranges;
}

std::set<std::size_t> privateKeyLines(const std::vector<TextLine>& lines) {
    std::set<std::size_t> taken;
    std::vector<icu::UnicodeString> texts;
    texts.reserve(lines.size());
    for (const auto& line : lines)
        texts.push_back(icu::UnicodeString::fromUTF8(icu::StringPiece(line.text.data(), static_cast<int32_t>(line.text.size()))));
    // Both markers name the private key; lines without that word need no expression.
    std::vector<bool> namesPrivate;
    for (const auto& line : lines) namesPrivate.push_back(asciiLowercased(line.text).find("private") != std::string::npos);
    auto startsBlock = [&](std::size_t i) { return namesPrivate[i] && keyBlockStart().found(texts[i]); };
    auto endsBlock = [&](std::size_t i) { return namesPrivate[i] && keyBlockEnd().found(texts[i]); };
    std::size_t i = 0;
    while (i < texts.size()) {
        if (!startsBlock(i)) {
            ++i;
            continue;
        }
        taken.insert(i++);
        while (i < texts.size()) {
            if (endsBlock(i)) {
                taken.insert(i++);
                break;
            }
            const auto body = withoutWhiteSpace(texts[i]);
            // The armour's last body line is often shorter than the others; it still belongs to
            // the key when the end marker follows it at once.
            const bool shortLastLine = i + 1 < texts.size() && keyBlockTail().matchesWhole(body) &&
                                       endsBlock(i + 1);
            if (!keyBlockBody().matchesWhole(body) && !shortLastLine) break; // examined again as an ordinary line
            taken.insert(i++);
        }
    }
    return taken;
}

bool isPlaceholder(std::string_view value, bool digitsArePlaceholders) {
    return isPlaceholder(icu::UnicodeString::fromUTF8(icu::StringPiece(value.data(), static_cast<int32_t>(value.size()))),
                         digitsArePlaceholders);
}

bool looksRandom(std::string_view value) {
    return looksRandom(icu::UnicodeString::fromUTF8(icu::StringPiece(value.data(), static_cast<int32_t>(value.size()))));
}

const std::set<SensitiveKind>& secretKinds() {
    static const std::set<SensitiveKind> kinds{SensitiveKind::token, SensitiveKind::secret};
    return kinds;
}

std::vector<SensitiveRegion> secretRegions(const std::vector<TextLine>& lines) {
    return SensitiveDataDetector::detect(lines, secretKinds());
}

bool isShielded(DropDestination destination) {
    return destination == DropDestination::chat || destination == DropDestination::assistant;
}

std::optional<ExportPlan> exportPlan(DropDestination destination, const Image& image, bool converts,
                                     const std::vector<Rect>& secrets, bool keepFile) {
    if (keepFile || image.kind != LanternKind::image) return std::nullopt;
    if (converts) {
        auto plan = ExportPlan::conversionPlan(destination, false, image.byteCount, image.pixelSize);
        if (plan) plan->redactions = secrets;
        return plan;
    }
    if (!isShielded(destination) || secrets.empty()) return std::nullopt;
    std::string extension = image.fileExtension;
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    ExportPlan plan;
    plan.format = extension == "jpg" || extension == "jpeg" ? ExportPlan::Format::jpeg(0.95) : ExportPlan::Format::png();
    plan.stripsMetadata = true;
    plan.redactions = secrets;
    return plan;
}

} // namespace orvane::SecretShield

std::size_t std::hash<orvane::SecretShield::Image>::operator()(const orvane::SecretShield::Image& i) const noexcept {
    using namespace orvane;
    std::size_t seed = 0;
    hashCombine(seed, std::string(toRaw(i.kind)));
    hashCombine(seed, i.byteCount);
    hashCombine(seed, i.pixelSize.has_value());
    if (i.pixelSize) {
        hashCombine(seed, i.pixelSize->first);
        hashCombine(seed, i.pixelSize->second);
    }
    hashCombine(seed, i.fileExtension);
    return seed;
}
