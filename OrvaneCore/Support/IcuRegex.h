#pragma once
// A regular expression in ICU syntax, compiled once and matched from any thread. Pulls in ICU:
// include it only from .cpp files.
#include <unicode/regex.h>
#include <unicode/unistr.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace orvane {

class IcuRegex {
public:
    struct Range {
        int32_t start = -1; // UTF-16 offsets; -1 when a group took no part in the match
        int32_t end = -1;
        bool matched() const { return start >= 0; }
    };
    struct Match {
        Range whole;
        std::vector<Range> groups; // numbered capture groups, 1 first
    };

    // The patterns are the program's own; one that does not compile is a programming error and
    // aborts through std::logic_error at first use.
    explicit IcuRegex(std::string_view pattern, uint32_t flags = 0);
    ~IcuRegex();
    IcuRegex(IcuRegex&&) noexcept = default;
    IcuRegex& operator=(IcuRegex&&) noexcept = default;

    // Every non-overlapping match, left to right.
    std::vector<Match> findAll(const icu::UnicodeString& text) const;
    bool found(const icu::UnicodeString& text) const;
    bool matchesWhole(const icu::UnicodeString& text) const;
    // The match that covers the whole text, with its groups; none when there is no such match.
    std::optional<Match> wholeMatch(const icu::UnicodeString& text) const;

private:
    icu::RegexMatcher& matcher(const icu::UnicodeString& text) const;

    std::unique_ptr<icu::RegexPattern> pattern_;
    uint64_t serial_;
};

} // namespace orvane
