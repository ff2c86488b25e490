/*
 * Searches a tree of preferences for the folder an app most likely saves its pictures in. The walk
 * turns each string into an absolute path and rates its key, keeping the pairs that pass both
 * tests. The survivors are then filtered by place and existence, and the highest score wins.
 * Nothing is kept between calls, and existence is asked only through the caller's isDirectory.
 */
#include "OrvaneCore/Capture/ScreenshotAppFolder.h"

#include "OrvaneCore/Support/AsciiDigit.h"
#include "OrvaneCore/Support/UnicodeText.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace orvane {

namespace {

struct Candidate {
    std::string path;
    int score;
};

// The top level and two levels of nested dictionaries below it are walked.
constexpr int maxDepth = 2;

bool containsAny(const std::string& text, std::initializer_list<std::string_view> words) {
    return std::any_of(words.begin(), words.end(), [&](std::string_view word) { return text.find(word) != std::string::npos; });
}

// The path of a "file://" URL without percent-encoding; none when it does not parse.
std::optional<std::string> fileURLPath(std::string_view url) {
    std::string_view rest = url.substr(7);
    std::size_t slash = rest.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    std::string_view host = rest.substr(0, slash);
    if (!host.empty() && host != "localhost") return std::nullopt;
    std::string_view encoded = rest.substr(slash);
    // Query and fragment are cut before decoding, so an escaped "%3F" stays in the path as a
    // question mark.
    encoded = encoded.substr(0, encoded.find_first_of("?#"));
    std::string path;
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        if (encoded[i] != '%') {
            path += encoded[i];
            continue;
        }
        // One bad escape rejects the whole URL: "/a%4" ends before its second digit.
        if (i + 2 >= encoded.size() || hexDigitValue(encoded[i + 1]) < 0 || hexDigitValue(encoded[i + 2]) < 0) return std::nullopt;
        // "%2F" gives 2 * 16 + 15 = 47, a slash.
        path += static_cast<char>(hexDigitValue(encoded[i + 1]) * 16 + hexDigitValue(encoded[i + 2]));
        i += 2;
    }
    return path;
}

// Appends in walk order, which later settles ties. A nested dictionary's own key adds nothing to
// the scores inside it, and arrays are passed over.
void collect(const PropertyListValue::Dictionary& dictionary, int depth, const std::string& homePath,
             std::vector<Candidate>& candidates) {
    for (const auto& [key, value] : dictionary) {
        if (auto nested = value.dictionaryValue()) {
            if (depth < maxDepth) collect(*nested, depth + 1, homePath, candidates);
        } else if (auto text = value.stringValue()) {
            auto path = ScreenshotAppFolder::normalizedPath(*text, homePath);
            int score = ScreenshotAppFolder::score(key);
            if (path && score > 0) candidates.push_back({*path, score});
        }
    }
}

// The added slash keeps "/variant" from counting as inside "/var".
bool isInside(const std::string& path, const std::string& root) { return path == root || path.starts_with(root + "/"); }

std::string withoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

} // namespace

// A folder word is required first: "screenshotFormat" gives 0, "screenshotPath" 3, "exportDir" 2
// and "lastPath" 1.
int ScreenshotAppFolder::score(const std::string& key) {
    std::string lower = asciiLowercased(key);
    if (!containsAny(lower, {"path", "folder", "directory", "dir", "location", "destination"})) return 0;
    if (containsAny(lower, {"screenshot", "capture"})) return 3;
    if (containsAny(lower, {"export", "save"})) return 2;
    return 1;
}

std::optional<std::string> ScreenshotAppFolder::normalizedPath(const std::string& value, const std::string& home) {
    std::string homePath = withoutTrailingSlash(home);
    const char* blanks = " \t\n\r\v\f";
    std::size_t first = value.find_first_not_of(blanks);
    std::string text = first == std::string::npos ? "" : value.substr(first, value.find_last_not_of(blanks) - first + 1);
    // A URL that fails to parse becomes empty text, which the leading-slash test below turns into
    // no path.
    if (text.starts_with("file://")) text = fileURLPath(text).value_or("");
    else if (text.starts_with("~")) text = homePath + text.substr(1);
    if (!text.starts_with("/")) return std::nullopt;
    while (text.size() >= 2 && text.back() == '/') text.pop_back();
    return text;
}

std::optional<std::string> ScreenshotAppFolder::folder(const PropertyListValue::Dictionary& preferences,
                                                       const std::string& home, const IsDirectory& isDirectory) {
    // Candidates carry no trailing slash, so a home of "/home/a/" must lose its own for the
    // comparisons below to match.
    std::string homePath = withoutTrailingSlash(home);
    std::vector<Candidate> candidates;
    collect(preferences, 0, homePath, candidates);
    static constexpr std::array<std::string_view, 5> systemRoots{"/tmp", "/private", "/var", "/System", "/Library"};
    std::optional<Candidate> best;
    for (const auto& candidate : candidates) {
        if (!isDirectory(candidate.path)) continue;
        if (isInside(candidate.path, homePath + "/Library")) continue;
        if (std::any_of(systemRoots.begin(), systemRoots.end(),
                        [&](std::string_view root) { return isInside(candidate.path, std::string(root)); }))
            continue;
        // Only home itself is refused; a folder below it, such as "Pictures", still qualifies.
        if (candidate.path == homePath) continue;
        // Strictly higher only, so the first of equal scores in walk order wins.
        if (!best || candidate.score > best->score) best = candidate;
    }
    if (!best) return std::nullopt;
    return best->path;
}

} // namespace orvane
