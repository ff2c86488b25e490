/*
 * Picks a heading out of recognised lines and turns such a title into a file name. title cleans
 * each line, then filters by word count, length, letter share and menu vocabulary, going from
 * cheap tests to dearer ones. slug reduces any text to ASCII, and fileName puts the slug together
 * with a calendar date and an extension. fileName accepts an optional title, so the result of
 * title can be passed straight in, and a missing one yields no name.
 */
#include "OrvaneCore/Analysis/SmartName.h"

#include "OrvaneCore/Support/IcuConversion.h"
#include "OrvaneCore/Support/IcuTimeZone.h"
#include "OrvaneCore/Support/TextFolding.h"
#include "OrvaneCore/Support/UnicodeText.h"

#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>

namespace orvane::SmartName {

namespace {

// Rejected lines use up this allowance too, so a heading below the sixteenth line is not found.
constexpr std::size_t linesLooked = 16;
constexpr std::size_t minimumCharacters = 8;
// Applies to the whole trimmed line, before it is cut to maxWords, so long paragraphs are passed
// over.
constexpr std::size_t maximumCharacters = 140;
constexpr double minimumLetterRatio = 0.75;
constexpr std::size_t fallbackWords = 4;
constexpr std::size_t fileNameSlugLength = 48;

// Words of application menu bars and window titles, English and Vietnamese.
const std::set<icu::UnicodeString>& menuWords() {
    // The entries are lower case, and title lowers each word before looking it up.
    static const std::set<icu::UnicodeString> words = [] {
        std::set<icu::UnicodeString> w;
        for (const char* s : {"file", "edit", "view", "window", "help", "go", "history", "bookmarks", "format", "tools",
                              "insert", "tệp", "sửa", "xem", "cửa sổ", "trợ giúp", "untitled", "search", "tìm kiếm"})
            w.insert(icu::UnicodeString::fromUTF8(s));
        return w;
    }();
    return words;
}

// A single one of these anywhere in a trimmed line rules it out as a title.
const icu::UnicodeString& codeCharacters() {
    static const icu::UnicodeString characters = icu::UnicodeString::fromUTF8("{}()[]<>=;$`|\\");
    return characters;
}

// These are removed only at the ends of a line, and before the code test: "> Weekly plan" loses
// its ">" and can still become a title.
const icu::UnicodeString& bullets() {
    static const icu::UnicodeString characters = icu::UnicodeString::fromUTF8("*\u2022-\u2013>#/");
    return characters;
}

bool isTrimmed(UChar32 c) { return u_isUWhiteSpace(c) || bullets().indexOf(c) >= 0; }

// Steps by code point rather than UTF-16 unit, so a surrogate pair is never split. A line of
// bullets and blanks alone comes out empty.
icu::UnicodeString trimmed(const icu::UnicodeString& s) {
    int32_t start = 0, end = s.length();
    while (start < end && isTrimmed(s.char32At(start))) start = s.moveIndex32(start, 1);
    while (end > start) {
        int32_t before = s.moveIndex32(end, -1);
        if (!isTrimmed(s.char32At(before))) break;
        end = before;
    }
    return icu::UnicodeString(s, start, end - start);
}

// Runs of white space give no empty words, so the phrase title rebuilds has single spaces.
std::vector<icu::UnicodeString> words(const icu::UnicodeString& s) {
    std::vector<icu::UnicodeString> out;
    icu::UnicodeString word;
    for (int32_t i = 0; i < s.length(); i = s.moveIndex32(i, 1)) {
        UChar32 c = s.char32At(i);
        if (u_isUWhiteSpace(c)) {
            if (!word.isEmpty()) out.push_back(word);
            word.remove();
        } else {
            word.append(c);
        }
    }
    if (!word.isEmpty()) out.push_back(word);
    return out;
}

// Measures letters against all characters that are not spaces or tabs. "Meeting 12" has 7 of 9,
// about 0.78, and passes; "Meeting 2024" has 7 of 11, about 0.64, and fails.
bool looksLikeText(const icu::UnicodeString& t) {
    int32_t letters = 0, counted = 0;
    for (int32_t i = 0; i < t.length(); i = t.moveIndex32(i, 1)) {
        UChar32 c = t.char32At(i);
        if (codeCharacters().indexOf(c) >= 0) return false;
        // Combining marks count as letters, so accented text stored in decomposed form is not
        // marked down.
        if (u_isalpha(c) || (U_GET_GC_MASK(c) & U_GC_M_MASK)) ++letters;
        if (c != '\t' && u_charType(c) != U_SPACE_SEPARATOR) ++counted;
    }
    // The lower bound of 1 avoids dividing by zero; a line with nothing counted gets 0 and fails.
    return static_cast<double>(letters) / std::max(counted, 1) >= minimumLetterRatio;
}

} // namespace

std::optional<std::string> title(const std::vector<std::string>& lines, std::size_t maxWords) {
    std::optional<std::string> fallback;
    for (std::size_t i = 0; i < std::min(lines.size(), linesLooked); ++i) {
        const icu::UnicodeString t = trimmed(icu::UnicodeString::fromUTF8(lines[i]));
        const auto lineWords = words(t);
        if (lineWords.size() < 2) continue;
        const std::size_t length = characterCount(utf8(t));
        if (length < minimumCharacters || length > maximumCharacters) continue;
        if (!looksLikeText(t)) continue;
        // Every word must be a menu word: "File Edit View" is skipped, "Edit profile picture" is
        // not. The lambda takes its word by value because toLower changes the string in place.
        const bool menuBar = std::all_of(lineWords.begin(), lineWords.end(), [](icu::UnicodeString w) {
            return menuWords().contains(w.toLower(icu::Locale::getRoot()));
        });
        if (menuBar) continue;
        std::string phrase;
        for (std::size_t w = 0; w < std::min(maxWords, lineWords.size()); ++w) {
            if (w > 0) phrase += ' ';
            phrase += utf8(lineWords[w]);
        }
        // The line has at least two words by now, so a first character exists. Lines opening with
        // a digit, or in a script without capitals, can only become the fallback.
        if (u_isupper(t.char32At(0))) return phrase;
        if (!fallback && lineWords.size() >= fallbackWords) fallback = phrase;
    }
    return fallback;
}

// Separators are remembered rather than written, so a run of them gives one hyphen: "Plan -- May
// 3/5" becomes "plan-may-3-5". Text with no ASCII letter or digit left after folding gives an
// empty slug, which callers must handle.
std::string slug(std::string_view text, std::size_t maxLength) {
    const std::string folded = foldText(text, WidthFolding::fold);
    std::string out;
    bool pendingSeparator = false;
    for (std::size_t i = 0; i < folded.size() && out.size() < maxLength; ++i) {
        const auto c = static_cast<unsigned char>(folded[i]);
        if (c >= 0x80) {
            pendingSeparator = true;
            // Skip the rest of a multi-byte scalar: it is one separator.
            while (i + 1 < folded.size() && (static_cast<unsigned char>(folded[i + 1]) & 0xC0) == 0x80) ++i;
        } else if (std::isalnum(c)) {
            // The hyphen is written together with the next character, so none can lead or trail.
            // The length is tested before both are added: with maxLength 5, "abcd ef" grows from 4
            // to 6 as "abcd-e".
            if (pendingSeparator && !out.empty()) out += '-';
            out += static_cast<char>(std::tolower(c));
            pendingSeparator = false;
        } else {
            pendingSeparator = true;
        }
    }
    while (!out.empty() && out.back() == '-') out.pop_back();
    return out;
}

std::optional<std::string> fileName(const std::optional<std::string>& title, Date date, std::string_view fileExtension,
                                    const Calendar& calendar) {
    if (!title) return std::nullopt;
    const std::string s = slug(*title, fileNameSlugLength);
    if (s.size() < 3) return std::nullopt;

    // An unknown zone ends the attempt here, since a substitute zone could put a different day in
    // the name.
    std::unique_ptr<icu::TimeZone> zone = knownTimeZone(calendar.timeZoneID);
    if (!zone) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    // The calendar takes ownership of the zone, hence the release.
    icu::GregorianCalendar gregorian(zone.release(), icu::Locale(calendar.localeID.c_str()), status);
    gregorian.setTime(date.secondsSince1970 * 1000.0, status);
    // A part the calendar cannot give counts as 0.
    auto part = [&](UCalendarDateFields field, int offset) {
        // Each field has its own status, so one that fails does not turn the others into 0. If the
        // calendar itself failed, all three are 0.
        UErrorCode fieldStatus = U_ZERO_ERROR;
        int value = U_SUCCESS(status) ? gregorian.get(field, fieldStatus) + offset : 0;
        return U_SUCCESS(fieldStatus) ? value : 0;
    };
    char day[32];
    // ICU numbers months from 0, so the month alone gets an offset of 1.
    std::snprintf(day, sizeof day, "%04d-%02d-%02d", part(UCAL_YEAR, 0), part(UCAL_MONTH, 1),
                  part(UCAL_DATE, 0));
    auto extension = icu::UnicodeString::fromUTF8(icu::StringPiece(fileExtension.data(), static_cast<int32_t>(fileExtension.size())));
    // The dot is added here, so the extension is expected without one: "PNG" with the slug
    // "weekly-plan" gives a name like "weekly-plan-2025-03-07.png".
    return s + "-" + day + "." + utf8(extension.toLower(icu::Locale::getRoot()));
}

} // namespace orvane::SmartName
