/*
 * Text helpers that take UTF-8 and work at three levels. Trimming, searching, splitting and
 * normalizing convert to UTF-16 and look at code points; counting and cutting by characters follow
 * ICU's grapheme boundaries, so a letter with its combining accent is one; the byte helpers
 * inspect UTF-8 directly. Where ICU cannot provide a normalizer or break iterator, the functions
 * here that ask for one themselves return the text unchanged.
 */
#include "OrvaneCore/Support/UnicodeText.h"

#include "OrvaneCore/Support/IcuConversion.h"
#include "OrvaneCore/Support/IcuText.h"

#include <algorithm>

#include <memory>
#include <unicode/brkiter.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

namespace orvane {
namespace {

// Moves both ends inward by whole code points, so a surrogate pair is tested and removed as one.
// Text made only of trimmed characters ends with start equal to end and gives an empty string.
template <class Pred> std::string trimming(std::string_view text, Pred shouldTrim) {
    icu::UnicodeString s = unicode(text);
    int32_t start = 0, end = s.length();
    while (start < end && shouldTrim(s.char32At(start))) start = s.moveIndex32(start, 1);
    while (end > start) {
        int32_t before = s.moveIndex32(end, -1);
        if (!shouldTrim(s.char32At(before))) break;
        end = before;
    }
    std::string out;
    icu::UnicodeString(s, start, end - start).toUTF8String(out);
    return out;
}

} // namespace

std::string trimmingBlanks(std::string_view text) {
    // The space separators include the no-break and ideographic spaces but not line breaks, which
    // therefore stop the trimming.
    return trimming(text, [](UChar32 c) { return c == '\t' || u_charType(c) == U_SPACE_SEPARATOR; });
}

bool containsIgnoringCase(std::string_view text, std::string_view part) {
    icu::UnicodeString haystack = unicode(text), needle = unicode(part);
    // Both sides are lower-cased, not case-folded, so "ß" does not match "SS". An empty part is
    // never found, because ICU's indexOf answers -1 for it.
    return haystack.toLower().indexOf(needle.toLower()) >= 0;
}

std::string trimmingWhiteSpaceAndNewlines(std::string_view text) {
    return trimming(text, [](UChar32 c) { return u_isUWhiteSpace(c) != 0; });
}

std::size_t characterCount(std::string_view text) {
    // Recognised text is mostly ASCII, where every byte but the LF of a CR LF is a character;
    // the break iterator is only needed for the rest.
    bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    // "a\r\nb" has 4 bytes but 3 characters, so even pure ASCII with a CR LF needs the slower
    // count.
    if (ascii && text.find("\r\n") == std::string_view::npos) return text.size();
    return static_cast<std::size_t>(IcuText(text).characterCount());
}

std::string asciiLowercased(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string prefixCharacters(std::string_view text, std::size_t count) {
    // Walks only the characters it keeps, so a short prefix of a huge text stays cheap.
    UErrorCode status = U_ZERO_ERROR;
    // The UText reads the UTF-8 in place, which makes the iterator's positions byte offsets into
    // text; they can be used for the cut without conversion. It does not copy the bytes, so text
    // must outlive it.
    std::unique_ptr<UText, decltype(&utext_close)> utf8(
        utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status), &utext_close);
    std::unique_ptr<icu::BreakIterator> characters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) return std::string(text);
    characters->setText(utf8.get(), status);
    if (U_FAILURE(status)) return std::string(text);
    std::size_t end = 0;
    for (std::size_t kept = 0; kept < count && end < text.size(); ++kept) {
        const int32_t next = characters->next();
        // Each step moves the cut to the next boundary: for "e", U+0301, "a" and a count of 1 it
        // lands at 3, keeping the letter with its two-byte accent. A count of 0 never enters the
        // loop and gives an empty string.
        end = next == icu::BreakIterator::DONE ? text.size() : static_cast<std::size_t>(next);
    }
    characters.reset(); // before the text it reads is closed
    return std::string(text.substr(0, end));
}

bool isValidUTF8(std::string_view bytes) {
    int32_t i = 0, length = static_cast<int32_t>(bytes.size());
    while (i < length) {
        UChar32 c;
        // U8_NEXT moves i past the sequence it reads and sets c negative when that sequence is
        // ill-formed, including one cut off at the end.
        U8_NEXT(bytes.data(), i, length, c);
        if (c < 0) return false;
    }
    return true;
}

std::string_view prefixBytes(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return text;
    // Here text is longer than limit, so text[end] exists. "abcé" has 5 bytes; with a limit of 4
    // the cut falls inside "é" and moves back to 3, leaving "abc". The result is a view into the
    // caller's bytes.
    std::size_t end = limit;
    // Back to the first byte of the character the limit falls in.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

std::string wellFormedUTF8(std::string_view bytes) {
    if (isValidUTF8(bytes)) return std::string(bytes);
    std::string out;
    unicode(bytes).toUTF8String(out);
    return out;
}

std::vector<std::string> splitAtWhiteSpace(std::string_view text) {
    const icu::UnicodeString s = unicode(text);
    std::vector<std::string> words;
    icu::UnicodeString current;
    auto flush = [&] {
        // Nothing collected means a run of white space or one at either end, so no empty words
        // arise.
        if (current.isEmpty()) return;
        std::string word;
        current.toUTF8String(word);
        words.push_back(std::move(word));
        current.remove();
    };
    for (int32_t i = 0; i < s.length(); i = s.moveIndex32(i, 1)) {
        const UChar32 c = s.char32At(i);
        if (u_isUWhiteSpace(c))
            flush();
        else
            current.append(c);
    }
    // The last word has no white space after it to end it.
    flush();
    return words;
}

std::string nfcNormalized(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status)) return std::string(text);
    const icu::UnicodeString s = unicode(text);
    // Text already in NFC is returned with its own bytes, sparing the normalization and the
    // conversion back.
    if (nfc->isNormalized(s, status) && U_SUCCESS(status)) return std::string(text);
    // ICU calls do nothing when handed a failed status, so a failure of the check must be cleared
    // before normalizing.
    status = U_ZERO_ERROR;
    const icu::UnicodeString normal = nfc->normalize(s, status);
    if (U_FAILURE(status)) return std::string(text);
    return utf8(normal);
}

} // namespace orvane
