/*
 * Works out the strings a card shows for copied text: one function each for a link, a colour and
 * plain text, and one for the footer. The first three trim the text before anything else. The
 * caller picks the function; text that doesn't fit still gives a card, with the whole text as
 * title or no colour values.
 */
#include "OrvaneCore/Layers/ClipCardText.h"

#include "OrvaneCore/Clipboard/LinkAddress.h"
#include "OrvaneCore/Notes/Markdown.h"
#include "OrvaneCore/Support/RelativeDateText.h"
#include "OrvaneCore/Support/UnicodeText.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace orvane::ClipCardText {

namespace {

constexpr std::size_t plainLimit = 800;
constexpr double aMinute = 60;

std::string upperCased(std::string_view text) {
    // The root locale gives the same capitals whatever the user's language; Turkish rules would
    // turn "i" into a dotted capital.
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    u.toUpper(icu::Locale::getRoot());
    std::string out;
    u.toUTF8String(out);
    return out;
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
    // Both fields start as the whole text, which is what remains when no host or scheme is found.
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
    // Trimming first keeps leading blanks from using up the 800 characters.
    const std::string t = prefixCharacters(trimmingWhiteSpaceAndNewlines(text), plainLimit);
    auto [title, body] = Markdown::titleAndBody(t);
    if (title) return Plain{std::move(title), Markdown::collapsingBlankLines(body)};
    return Plain{std::nullopt, joinedWords(body)};
}

std::string ageLabel(Date createdAt, Date now, const Calendar& calendar, const std::optional<std::string>& appName,
                     std::string_view justNow) {
    // A createdAt later than now gives a negative difference and also reads as justNow.
    const std::string time =
        now.secondsSince(createdAt) < aMinute ? std::string(justNow) : relativeDateText(createdAt, now, calendar);
    if (!appName || appName->empty()) return time;
    return *appName + " · " + time;
}

} // namespace orvane::ClipCardText
