#include "OrvaneCore/Layers/ClipCardText.h"

#include "OrvaneCore/Clipboard/LinkAddress.h"
#include "OrvaneCore/Notes/Markdown.h"
#include "OrvaneCore/Support/IcuRegex.h"
#include "OrvaneCore/Support/RelativeDateText.h"
#include "OrvaneCore/Support/UnicodeText.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace orvane::ClipCardText {

namespace {

constexpr std::size_t plainLimit = 800;
constexpr double aMinute = 60;

std::string upperCased(std::string_view text) {
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    u.toUpper(icu::Locale::getRoot());
    std::string out;
    u.toUTF8String(out);
    return out;
}

// A newline, then two or more lines of only spaces and tabs, becomes one blank line.
std::string collapsingBlankLines(const std::string& body) {
    static const IcuRegex blankRun(R"(\n[ \t]*\n(?:[ \t]*\n)+)");
    const icu::UnicodeString u = icu::UnicodeString::fromUTF8(body);
    icu::UnicodeString out;
    int32_t copied = 0;
    for (const auto& match : blankRun.findAll(u)) {
        out.append(u, copied, match.whole.start - copied).append(u"\n\n");
        copied = match.whole.end;
    }
    out.append(u, copied, u.length() - copied);
    std::string text;
    out.toUTF8String(text);
    return text;
}

std::string joinedWords(std::string_view text) {
    std::string out;
    for (const std::string& word : splitAtWhiteSpace(text)) {
        if (!out.empty()) out += ' ';
        out += word;
    }
    return out;
}

} // namespace

Link link(std::string_view text) {
    const std::string t = trimmingWhiteSpaceAndNewlines(text);
    Link card{t, t};
    if (const auto address = LinkAddress::parse(t); address && address->host) {
        card.title = *address->host;
        if (card.title.starts_with("www.")) card.title.erase(0, 4);
    }
    const std::string lower = asciiLowercased(t);
    if (lower.starts_with("https://")) card.address.erase(0, 8);
    else if (lower.starts_with("http://")) card.address.erase(0, 7);
    return card;
}

Colour colour(std::string_view text) {
    const std::string t = trimmingWhiteSpaceAndNewlines(text);
    Colour card{upperCased(t), ClipTextClassifier::rgba(t), {}};
    if (const auto& c = card.components) {
        // Cut, not rounded, as the values line has always read.
        card.values = "rgb(" + std::to_string(static_cast<int>(c->red * 255)) + ", " +
                      std::to_string(static_cast<int>(c->green * 255)) + ", " +
                      std::to_string(static_cast<int>(c->blue * 255)) + ")";
    }
    return card;
}

Plain plain(std::string_view text) {
    const std::string t = prefixCharacters(trimmingWhiteSpaceAndNewlines(text), plainLimit);
    auto [title, body] = Markdown::titleAndBody(t);
    if (title) return Plain{std::move(title), collapsingBlankLines(body)};
    return Plain{std::nullopt, joinedWords(body)};
}

std::string ageLabel(Date createdAt, Date now, const Calendar& calendar, const std::optional<std::string>& appName) {
    const std::string time =
        now.secondsSince(createdAt) < aMinute ? "just now" : relativeDateText(createdAt, now, calendar);
    if (!appName || appName->empty()) return time;
    return *appName + " · " + time;
}

} // namespace orvane::ClipCardText
