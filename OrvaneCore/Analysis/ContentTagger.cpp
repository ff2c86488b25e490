/*
 * Turns recognised text lines and image labels into a set of tags by fixed thresholds. tags()
 * settles code and chat first, because a long text becomes a document only when neither was found;
 * chart depends on the labels alone. Word counts then split the rest: 60 or more may make a
 * document, 7 or fewer may make a photo, and a count in between adds no tag.
 */
#include "OrvaneCore/Analysis/ContentTagger.h"

#include "OrvaneCore/Support/UnicodeText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace orvane::ContentTagger {

namespace {

// Matched as substrings anywhere in a line; the blank after "let " keeps "letter" from counting.
constexpr std::array<std::string_view, 20> codeMarkers{
    "{", "}", ";", "=>", "->", "==", "()", "func ", "let ", "var ", "def ",
    "class ", "import ", "return", "const ", "#include", "fn ", "</", "/>", "//"};
constexpr std::array<std::string_view, 5> chartLabels{"chart", "diagram", "graph", "plot", "histogram"};

const std::set<std::string>& photoLabels() {
    static const std::set<std::string> labels{"people", "outdoor",   "animal",    "food",   "landscape",
                                              "sky",    "plant",     "structure", "vehicle"};
    return labels;
}

constexpr double codeShare = 0.3;
constexpr std::size_t documentWords = 60;
constexpr std::size_t photoWords = 7;

bool hasCodeMarker(const std::string& text) {
    return std::any_of(codeMarkers.begin(), codeMarkers.end(),
                       [&](std::string_view m) { return text.find(m) != std::string::npos; });
}

// Pieces between blanks; only the space character separates.
std::size_t wordCount(const std::string& text) {
    std::size_t count = 0;
    bool inWord = false;
    for (char c : text) {
        if (c == ' ') {
            inWord = false;
            continue;
        }
        // Counts at the first character of a word, so runs of spaces add nothing.
        if (!inWord) ++count;
        inWord = true;
    }
    return count;
}

} // namespace

std::set<ContentTag> tags(const std::vector<TextLine>& lines, const std::set<std::string>& labels) {
    std::set<ContentTag> result;
    const auto codeLines = std::count_if(lines.begin(), lines.end(), [](const TextLine& l) { return hasCodeMarker(l.text); });
    // The share is tested only from three lines up, which also rules out a division by zero: one
    // marked line in three (0.33) is code, one in four (0.25) is not by this test.
    if ((lines.size() > 2 && static_cast<double>(codeLines) / static_cast<double>(lines.size()) >= codeShare) ||
        looksLikeCode(lines))
        result.insert(ContentTag::code);
    if (looksLikeChat(lines)) result.insert(ContentTag::chat);
    if (std::any_of(chartLabels.begin(), chartLabels.end(), [&](std::string_view l) { return labels.contains(std::string(l)); }))
        result.insert(ContentTag::chart);

    std::size_t words = 0;
    for (const auto& line : lines) words += wordCount(line.text);
    if (words >= documentWords) {
        if (!result.contains(ContentTag::code) && !result.contains(ContentTag::chat)) result.insert(ContentTag::document);
    } else if (words <= photoWords) {
        if (std::any_of(labels.begin(), labels.end(), [](const std::string& l) { return photoLabels().contains(l); }))
            result.insert(ContentTag::photo);
    }
    return result;
}

bool looksLikeChat(const std::vector<TextLine>& lines) {
    std::vector<Rect> bubbles;
    for (const auto& line : lines)
        if (line.box.absWidth() < 0.6 && characterCount(line.text) < 80) bubbles.push_back(line.box.standardized());
    if (bubbles.size() <= 3) return false;

    std::vector<Rect> left, right;
    for (const auto& b : bubbles) {
        // A box that starts below 0.2 cannot also start above 0.3, so no bubble lands on both
        // sides; one that meets neither test is left out.
        if (b.minX() < 0.2) left.push_back(b);
        if (b.maxX() > 0.8 && b.minX() > 0.3) right.push_back(b);
    }
    if (left.size() < 2 || right.size() < 2) return false;

    // A right-hand bubble is level with a left-hand one when their middles are closer than half
    // the taller height: with heights 0.04 and 0.06, closer than 0.03.
    const auto paired = std::count_if(right.begin(), right.end(), [&](const Rect& r) {
        return std::any_of(left.begin(), left.end(), [&](const Rect& l) {
            return std::fabs(r.midY() - l.midY()) < std::max(r.height, l.height) / 2;
        });
    });
    // Fewer than half may be level: one of three passes (2 < 3), one of two fails (2 < 2).
    return 2 * static_cast<std::size_t>(paired) < right.size();
}

} // namespace orvane::ContentTagger
