/*
 * Runs one compiled ICU pattern from several threads by giving each thread its own matcher. A
 * search takes the thread's matcher, already pointed at the text, and copies the offsets or the
 * answer out, so no result refers to the matcher. Asking for the matcher again resets it, so a
 * search must finish before the same thread starts another on the same expression.
 */
#include "OrvaneCore/Support/IcuRegex.h"

#include <atomic>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace orvane {

namespace {
// Serials stand in for addresses, which a later expression could reuse and so find the matcher of
// one already destroyed.
std::atomic<uint64_t> nextSerial{1};
} // namespace

// A move copies the serial and hands over the pattern pointer, so matchers already made still fit.
IcuRegex::IcuRegex(std::string_view pattern, uint32_t flags) : serial_(nextSerial++) {
    UErrorCode status = U_ZERO_ERROR;
    UParseError parseError{};
    auto source = icu::UnicodeString::fromUTF8(icu::StringPiece(pattern.data(), static_cast<int32_t>(pattern.size())));
    pattern_.reset(icu::RegexPattern::compile(source, flags, parseError, status));
    if (U_FAILURE(status))
        throw std::logic_error("bad regular expression: " + std::string(pattern) + " (" + u_errorName(status) + ")");
}

IcuRegex::~IcuRegex() = default;

icu::RegexMatcher& IcuRegex::matcher(const icu::UnicodeString& text) const {
    // A matcher is cheap to reset but costly to make, and must not be shared between threads:
    // each thread keeps one per expression, keyed by a serial that is never reused.
    thread_local std::unordered_map<uint64_t, std::unique_ptr<icu::RegexMatcher>> matchers;
    auto& m = matchers[serial_];
    UErrorCode status = U_ZERO_ERROR;
    if (!m) m.reset(pattern_->matcher(status));
    // The matcher refers to the text without copying it, so the text must outlive the search.
    m->reset(text);
    return *m;
}

namespace {

IcuRegex::Match currentMatch(icu::RegexMatcher& m) {
    UErrorCode status = U_ZERO_ERROR;
    IcuRegex::Match match;
    match.whole = {m.start(status), m.end(status)};
    // For "(a)|(b)" on "b" the groups are -1 to -1 and 0 to 1: a group that took no part keeps its
    // place.
    for (int32_t g = 1; g <= m.groupCount(); ++g) match.groups.push_back({m.start(g, status), m.end(g, status)});
    return match;
}

} // namespace

std::vector<IcuRegex::Match> IcuRegex::findAll(const icu::UnicodeString& text) const {
    std::vector<Match> out;
    auto& m = matcher(text);
    UErrorCode status = U_ZERO_ERROR;
    while (m.find(status) && U_SUCCESS(status)) out.push_back(currentMatch(m));
    m.reset(icu::UnicodeString()); // drop the alias to the caller's text
    return out;
}

bool IcuRegex::found(const icu::UnicodeString& text) const {
    auto& m = matcher(text);
    UErrorCode status = U_ZERO_ERROR;
    bool result = m.find(status) && U_SUCCESS(status);
    m.reset(icu::UnicodeString());
    return result;
}

// Unlike found(), the match must span the text: "[0-9]+" is found in "a1" but does not match it
// whole.
bool IcuRegex::matchesWhole(const icu::UnicodeString& text) const {
    auto& m = matcher(text);
    UErrorCode status = U_ZERO_ERROR;
    bool result = m.matches(status) && U_SUCCESS(status);
    m.reset(icu::UnicodeString());
    return result;
}

std::optional<IcuRegex::Match> IcuRegex::wholeMatch(const icu::UnicodeString& text) const {
    auto& m = matcher(text);
    UErrorCode status = U_ZERO_ERROR;
    std::optional<Match> result;
    if (m.matches(status) && U_SUCCESS(status)) result = currentMatch(m);
    m.reset(icu::UnicodeString());
    return result;
}

} // namespace orvane
