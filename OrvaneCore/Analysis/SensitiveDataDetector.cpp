#include "OrvaneCore/Analysis/SensitiveDataDetector.h"

#include "OrvaneCore/Analysis/SplitKeys.h"

#include "OrvaneCore/Privacy/SecretShield.h"
#include "OrvaneCore/Privacy/SecretShieldText.h"
#include "OrvaneCore/Support/UnicodeText.h"
#include "OrvaneCore/Support/IcuRegex.h"
#include "OrvaneCore/Support/IcuText.h"

#include <unicode/uchar.h>

#include <algorithm>

namespace orvane::SensitiveDataDetector {

namespace {

struct PatternRow {
    SensitiveKind kind;
    IcuRegex expression;
    // Every match holds one of these (ASCII, lower case); none listed: no such test.
    std::vector<std::string> hints;
    // ASCII digits every match needs at least, when the line is all ASCII.
    std::size_t minimumDigits = 0;
};

// Row order is the order of matching: earlier rows claim their characters first.
const std::vector<PatternRow>& patterns() {
    static const std::vector<PatternRow> table = [] {
        std::vector<PatternRow> t;
        t.push_back({SensitiveKind::email, IcuRegex(R"([A-Za-z0-9._%+\-]+@[A-Za-z0-9.\-]+\.[A-Za-z]{2,})"), {"@"}});
        // Payment and AI service secret keys.
        t.push_back({SensitiveKind::token, IcuRegex(R"(\b(?:sk|pk|rk)-(?:(?:live|test|proj|ant)-)?[A-Za-z0-9_\-]{16,})"),
                     {"sk-", "pk-", "rk-"}});
        // Code-hosting personal and fine-grained tokens.
        t.push_back({SensitiveKind::token, IcuRegex(R"(\bgh[pousr]_[A-Za-z0-9]{20,})"), {"gh"}});
        t.push_back({SensitiveKind::token, IcuRegex(R"(\bgithub_pat_[A-Za-z0-9_]{20,})"), {"github_pat_"}});
        // Chat workspace tokens.
        t.push_back({SensitiveKind::token, IcuRegex(R"(\bxox[baprs]-[A-Za-z0-9\-]{10,})"), {"xox"}});
        // Cloud provider access key ids and API keys.
        t.push_back({SensitiveKind::token, IcuRegex(R"(\bAKIA[A-Z0-9]{16})"), {"akia"}});
        t.push_back({SensitiveKind::token, IcuRegex(R"(\bAIza[A-Za-z0-9_\-]{30,})"), {"aiza"}});
        // JSON Web Tokens: "eyJ" is the start of every encoded JSON object opening with {"<letter>.
        t.push_back({SensitiveKind::token,
                     IcuRegex(R"(\beyJ[A-Za-z0-9_\-]{10,}\.[A-Za-z0-9_\-]{10,}\.[A-Za-z0-9_\-]{10,})"), {"eyj"}});
        t.push_back({SensitiveKind::cardNumber, IcuRegex(R"((?:\d[ \-]?){12,18}\d)"), {}, 13});
        t.push_back({SensitiveKind::phone,
                     IcuRegex(R"((?:\+?\d{1,3}[ .\-]?)?(?:\(?\d{2,4}\)?[ .\-]?)\d{3,4}[ .\-]?\d{3,4})"), {}, 8});
        return t;
    }();
    return table;
}

constexpr double padding = 0.6; // characters of margin on each side of a finding
constexpr std::size_t minimumPhoneDigits = 9;

bool overlapsAny(const CharacterRange& range, const std::vector<CharacterRange>& taken) {
    return std::any_of(taken.begin(), taken.end(), [&](const CharacterRange& r) { return r.overlaps(range); });
}

std::size_t numericCount(const icu::UnicodeString& s) {
    std::size_t n = 0;
    for (int32_t i = 0; i < s.length(); i = s.moveIndex32(i, 1))
        if (u_getIntPropertyValue(s.char32At(i), UCHAR_NUMERIC_TYPE) != U_NT_NONE) ++n;
    return n;
}

// A stretch [left, right) of the line, padded by `padding` characters of the widths given at each
// end and kept inside the image.
Rect paddedBox(const Rect& line, double left, double leftCharacter, double right, double rightCharacter) {
    double x = left - padding * leftCharacter;
    double w = right + padding * rightCharacter - x;
    w = std::min(w, x >= 0 ? 1 - x : 1.0);
    x = std::max(x, 0.0);
    return Rect{x, line.y, w, line.height};
}

// With no word boxes to go by, every character of the line is taken as wide as any other.
Rect evenBox(const Rect& lineBox, std::size_t characterCount, CharacterRange range) {
    const Rect b = lineBox.standardized();
    const double n = characterCount < 2 ? 1.0 : static_cast<double>(characterCount);
    const double c = b.width / n;
    return paddedBox(b, b.x + static_cast<double>(range.start) * c, c, b.x + static_cast<double>(range.end) * c, c);
}

// The runs of characters between the line's spaces, as the recognizer reads its words.
std::vector<CharacterRange> wordRuns(const IcuText& text) {
    std::vector<CharacterRange> runs;
    const auto& u = text.unicode();
    const std::size_t count = static_cast<std::size_t>(text.characterCount());
    for (std::size_t i = 0; i < count; ++i) {
        const bool space = u.charAt(text.offsetOfCharacter(static_cast<int32_t>(i))) == u' ';
        if (space) continue;
        if (runs.empty() || runs.back().end != i) runs.push_back({i, i});
        runs.back().end = i + 1;
    }
    return runs;
}

// The range placed by the boxes of the words it lies in, each word's characters taken as wide as
// one another: the error of an even spread stays within one word.
Rect wordsBox(const TextLine& line, const IcuText& text, CharacterRange range) {
    const std::vector<CharacterRange> runs = wordRuns(text);
    if (runs.empty() || runs.size() != line.words.size())
        return evenBox(line.box, static_cast<std::size_t>(text.characterCount()), range);
    // The first word that ends after the range starts, and the last that starts before it ends.
    std::size_t first = 0, last = runs.size() - 1;
    while (first + 1 < runs.size() && runs[first].end <= range.start) ++first;
    while (last > first && runs[last].start >= range.end) --last;
    const auto character = [&](std::size_t word) {
        return line.words[word].standardized().width / static_cast<double>(std::max<std::size_t>(runs[word].length(), 1));
    };
    const auto edge = [&](std::size_t word, std::size_t position) {
        const std::size_t inside = std::clamp(position, runs[word].start, runs[word].end) - runs[word].start;
        return line.words[word].standardized().x + static_cast<double>(inside) * character(word);
    };
    return paddedBox(line.box.standardized(), edge(first, range.start), character(first), edge(last, range.end),
                     character(last));
}

struct Line {
    const TextLine& line;
    IcuText text;
    std::string lowered; // ASCII letters lower-cased
    bool ascii;
    std::size_t digits;  // ASCII digits

    explicit Line(const TextLine& l) : line(l), text(l.text), lowered(asciiLowercased(l.text)) {
        ascii = std::all_of(l.text.begin(), l.text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        digits = static_cast<std::size_t>(std::count_if(l.text.begin(), l.text.end(), [](char c) { return c >= '0' && c <= '9'; }));
    }
};

// Cheap tests that every match of the row would pass: a line failing them has none.
bool mayMatch(const PatternRow& row, const Line& line) {
    if (!row.hints.empty() && std::none_of(row.hints.begin(), row.hints.end(), [&](const std::string& h) {
            return line.lowered.find(h) != std::string::npos;
        }))
        return false;
    // Digits outside ASCII also match \d, so only an all-ASCII line can be ruled out by its count.
    return !(line.ascii && line.digits < row.minimumDigits);
}

// A finding of one line, before its box is known.
struct Finding {
    SensitiveKind kind;
    CharacterRange range;
    std::string text;
};

void scanLine(const Line& line, const std::set<SensitiveKind>& wanted, std::vector<CharacterRange>& taken,
              std::vector<Finding>& out) {
    if (wanted.empty()) return;
    const auto& u = line.text.unicode();
    for (const auto& row : patterns()) {
        if (!wanted.contains(row.kind) || !mayMatch(row, line)) continue;
        for (const auto& match : row.expression.findAll(u)) {
            CharacterRange range{static_cast<std::size_t>(line.text.characterFloor(match.whole.start)),
                                 static_cast<std::size_t>(line.text.characterCeil(match.whole.end))};
            if (overlapsAny(range, taken)) continue;
            const std::string found = line.text.utf8(match.whole.start, match.whole.end);
            if (row.kind == SensitiveKind::phone &&
                numericCount(u.tempSubStringBetween(match.whole.start, match.whole.end)) < minimumPhoneDigits)
                continue;
            if (row.kind == SensitiveKind::cardNumber && !passesLuhn(found)) continue;
            taken.push_back(range);
            out.push_back({row.kind, range, found});
        }
    }
}

void scanSecrets(const Line& line, std::vector<CharacterRange>& taken, std::vector<Finding>& out) {
    for (const auto& range : SecretShield::secretRanges(line.text, line.lowered)) {
        if (overlapsAny(range, taken)) continue;
        taken.push_back(range);
        out.push_back({SensitiveKind::secret, range,
                       line.text.characters(static_cast<int32_t>(range.start), static_cast<int32_t>(range.end))});
    }
}

// Tokens and secrets the text engine read with spaces inside: found in the line with those spaces
// taken out, each covering the whole stretch its pieces take in the line.
void scanSplitKeys(const TextLine& line, const std::set<SensitiveKind>& tokens, bool secrets,
                   std::vector<CharacterRange>& taken, std::vector<Finding>& out) {
    const auto joined = SplitKeys::join(line.text);
    if (!joined) return;
    const TextLine joinedLine{joined->text, line.box};
    const Line whole(joinedLine);
    std::vector<CharacterRange> joinedTaken;
    std::vector<Finding> found;
    scanLine(whole, tokens, joinedTaken, found);
    if (secrets) scanSecrets(whole, joinedTaken, found);
    for (auto& finding : found) {
        const CharacterRange range{joined->origin[finding.range.start], joined->origin[finding.range.end - 1] + 1};
        if (overlapsAny(range, taken)) continue;
        taken.push_back(range);
        out.push_back({finding.kind, range, std::move(finding.text)});
    }
}

} // namespace

std::vector<SensitiveRegion> detect(const std::vector<TextLine>& lines, const std::set<SensitiveKind>& wanted) {
    std::vector<SensitiveRegion> out;
    const bool wantsSecrets = wanted.contains(SensitiveKind::secret);
    const std::set<std::size_t> keyLines = wantsSecrets ? SecretShield::privateKeyLines(lines) : std::set<std::size_t>{};
    for (std::size_t i : keyLines) out.push_back({SensitiveKind::secret, lines[i].box, lines[i].text});

    std::set<SensitiveKind> tokens, rest = wanted;
    if (wanted.contains(SensitiveKind::token)) tokens.insert(SensitiveKind::token);
    rest.erase(SensitiveKind::token);
    rest.erase(SensitiveKind::secret);
    rest.erase(SensitiveKind::face);
    if (tokens.empty() && rest.empty() && !wantsSecrets) return out;

    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (keyLines.contains(i)) continue;
        const Line line(lines[i]);
        std::vector<CharacterRange> taken;
        std::vector<Finding> found;
        // A split key first: its pieces alone may pass for a shorter secret ("KEY=sk-proj").
        if (!tokens.empty() || wantsSecrets) scanSplitKeys(lines[i], tokens, wantsSecrets, taken, found);
        scanLine(line, tokens, taken, found);
        if (wantsSecrets) scanSecrets(line, taken, found);
        scanLine(line, rest, taken, found);
        for (auto& finding : found)
            out.push_back({finding.kind, wordsBox(lines[i], line.text, finding.range), std::move(finding.text)});
    }
    return out;
}

bool passesLuhn(std::string_view candidate) {
    std::vector<int> digits;
    const auto u = icu::UnicodeString::fromUTF8(icu::StringPiece(candidate.data(), static_cast<int32_t>(candidate.size())));
    for (int32_t i = 0; i < u.length(); i = u.moveIndex32(i, 1)) {
        int32_t d = u_charDigitValue(u.char32At(i));
        if (d >= 0) digits.push_back(d);
    }
    if (digits.size() < 13 || digits.size() > 19) return false;
    int sum = 0;
    bool doubled = false;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it, doubled = !doubled) {
        int d = doubled ? *it * 2 : *it;
        sum += d > 9 ? d - 9 : d;
    }
    return sum % 10 == 0;
}

Rect rangeBox(const TextLine& line, CharacterRange range) { return wordsBox(line, IcuText(line.text), range); }

} // namespace orvane::SensitiveDataDetector
