#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// Small Unicode text helpers shared by the core (UTF-8 in and out, through ICU).

// Trims blanks from both ends: the Unicode space separators and the tab; line breaks stay.
std::string trimmingBlanks(std::string_view text);

// Whether `part` occurs in `text`, letter case aside as the default locale lowers it.
bool containsIgnoringCase(std::string_view text, std::string_view part);

// Trims every Unicode white-space character from both ends, line breaks included.
std::string trimmingWhiteSpaceAndNewlines(std::string_view text);

// Counts user-perceived characters: a letter with its combining marks counts once.
std::size_t characterCount(std::string_view text);

// Only the ASCII letters lower-cased, every other byte kept: a cheap key for looking up ASCII
// words case-insensitively, with offsets unchanged.
std::string asciiLowercased(std::string_view text);

// The first `count` user-perceived characters; a shorter text whole.
std::string prefixCharacters(std::string_view text, std::size_t count);

// The runs of text between Unicode white space, in order; none for a blank text.
std::vector<std::string> splitAtWhiteSpace(std::string_view text);

// Whether the bytes are well-formed UTF-8.
bool isValidUTF8(std::string_view bytes);

// The UTF-8 text cut to at most `limit` bytes where a character's bytes end (not inside one); a
// shorter text whole.
std::string_view prefixBytes(std::string_view text, std::size_t limit);

// The bytes as well-formed UTF-8: every ill-formed sequence becomes U+FFFD.
std::string wellFormedUTF8(std::string_view bytes);

// The text in Unicode's composed form (NFC), so that texts that look the same compare equal; the
// text as it stands when ICU cannot normalise.
std::string nfcNormalized(std::string_view text);

} // namespace orvane
