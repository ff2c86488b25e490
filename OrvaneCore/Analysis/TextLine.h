#pragma once
#include "OrvaneCore/Support/HashCombine.h"
#include "OrvaneCore/Support/Rect.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// One recognised line of text. `box` is normalized to the image (0 to 1 on both axes),
// origin at the lower-left corner, y growing upward, as the recognizer reports it. `words` holds,
// in the same form, the box of each word the recognizer read (the runs of the text between its
// spaces), in order; empty when it gave none. Characters are nowhere as wide as one another in most
// fonts, and the recognizer reads spaces that are not there: only the words tell where a stretch
// of the text lies in the picture.
struct TextLine {
    std::string text;
    Rect box;
    std::vector<Rect> words = {};

    friend bool operator==(const TextLine&, const TextLine&) = default;
};

// The runs of a line's text between its spaces, which its `words` box one for one.
inline std::vector<std::string_view> wordTexts(std::string_view text) {
    std::vector<std::string_view> runs;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        if (end > at) runs.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return runs;
}

// The stored JSON form: {"text":…,"box":[[x,y],[w,h]],"words":[box,…]}, "words" only when there
// are any. Readers fail the whole value on a missing key or a wrong type ("words" may be missing);
// arrays fail as a whole when one element fails.
std::string toJson(const TextLine& line);
std::string toJson(const std::vector<TextLine>& lines);
std::optional<TextLine> textLineFromJson(std::string_view json);
std::optional<std::vector<TextLine>> textLinesFromJson(std::string_view json);

} // namespace orvane

template <> struct std::hash<orvane::TextLine> {
    std::size_t operator()(const orvane::TextLine& l) const noexcept {
        std::size_t seed = 0;
        orvane::hashCombine(seed, l.text);
        orvane::hashCombine(seed, l.box);
        for (const auto& word : l.words) orvane::hashCombine(seed, word);
        return seed;
    }
};
