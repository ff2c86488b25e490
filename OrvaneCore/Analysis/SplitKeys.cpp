#include "OrvaneCore/Analysis/SplitKeys.h"

#include "OrvaneCore/Support/IcuText.h"
#include "OrvaneCore/Support/UnicodeText.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <array>

namespace orvane::SplitKeys {

namespace {

// The prefixes of the service keys the detector knows, lower-cased; the longer ones first.
constexpr std::array<std::string_view, 24> prefixes{
    "sk-ant-", "sk-proj-", "sk-svcacct-", "sk-admin-", "github_pat_", "sk_live_", "sk_test_", "rk_live_",
    "rk_test_", "whsec_",  "sk-",      "pk-",         "rk-",       "ghp_",        "gho_",     "ghu_",
    "ghs_",    "ghr_",     "xoxb-",    "xoxa-",       "xoxp-",     "xoxr-",       "xoxs-",    "akia"};

bool isKeyCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}
bool isJoint(char c) { return c == '-' || c == '_'; }

// A run that may still grow into a prefix, and one that holds a whole one.
bool spellsPartOfPrefix(std::string_view run) {
    return run.size() >= 2 && std::any_of(prefixes.begin(), prefixes.end(), [&](std::string_view p) {
               return p.size() > run.size() && p.starts_with(run);
           });
}
bool holdsPrefix(std::string_view run) {
    return std::any_of(prefixes.begin(), prefixes.end(), [&](std::string_view p) { return run.starts_with(p); });
}

struct Word {
    std::string text;
    std::size_t start = 0; // in characters
    std::size_t end = 0;
};

std::vector<Word> words(const IcuText& line) {
    std::vector<Word> found;
    for (int32_t i = 0; i < line.characterCount(); ++i) {
        const std::string character = line.characters(i, i + 1);
        if (u_isUWhiteSpace(line.unicode().char32At(line.offsetOfCharacter(i)))) continue;
        if (found.empty() || found.back().end != std::size_t(i)) found.push_back({"", std::size_t(i), std::size_t(i)});
        found.back().text += character;
        found.back().end = std::size_t(i) + 1;
    }
    return found;
}

// Whether the space between a run and the next word lies inside a split key: the two still spell
// a part of a prefix or now hold one, or a hyphen or underscore of a whole prefix's key stands by it.
bool joins(const std::string& run, const std::string& next) {
    if (next.empty() || !isKeyCharacter(next.front())) return false;
    const std::string lowered = asciiLowercased(run), both = asciiLowercased(run + next);
    if (spellsPartOfPrefix(lowered)) return spellsPartOfPrefix(both) || holdsPrefix(both);
    return holdsPrefix(lowered) && (isJoint(run.back()) || isJoint(next.front()));
}

// The key-like end of a word: what follows its last character that no key holds.
std::string keyTail(const std::string& word) {
    std::size_t start = word.size();
    while (start > 0 && isKeyCharacter(word[start - 1])) --start;
    return word.substr(start);
}

} // namespace

std::optional<Joined> join(std::string_view text) {
    const std::string lowered = asciiLowercased(text);
    // Most lines hold neither a hyphen or underscore beside a space nor anything like a prefix.
    if (lowered.find("- ") == std::string::npos && lowered.find(" -") == std::string::npos &&
        lowered.find("_ ") == std::string::npos && lowered.find(" _") == std::string::npos)
        return std::nullopt;
    const IcuText line(text);
    const auto found = words(line);
    std::vector<bool> joinedAfter(found.size(), false);
    bool any = false;
    for (std::size_t i = 0; i < found.size(); ++i) {
        std::string run = keyTail(found[i].text);
        if (run.empty()) continue;
        std::size_t j = i;
        while (j + 1 < found.size() && joins(run, found[j + 1].text)) {
            joinedAfter[j] = true;
            run += found[j + 1].text;
            any = true;
            ++j;
        }
        i = j;
    }
    if (!any) return std::nullopt;
    std::vector<bool> removed(std::size_t(line.characterCount()), false);
    for (std::size_t k = 0; k + 1 < found.size(); ++k)
        if (joinedAfter[k]) std::fill(removed.begin() + long(found[k].end), removed.begin() + long(found[k + 1].start), true);
    Joined joined;
    for (int32_t c = 0; c < line.characterCount(); ++c) {
        if (removed[std::size_t(c)]) continue;
        joined.text += line.characters(c, c + 1);
        joined.origin.push_back(std::size_t(c));
    }
    return joined;
}

} // namespace orvane::SplitKeys
