#pragma once
#include "OrvaneCore/Support/HashCombine.h"
#include "OrvaneCore/Support/Rect.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// One recognised line of text. `box` is normalized to the image (0 to 1 on both axes),
// origin at the lower-left corner, y growing upward, as the recognizer reports it.
struct TextLine {
    std::string text;
    Rect box;

    friend bool operator==(const TextLine&, const TextLine&) = default;
};

// The stored JSON form: {"text":…,"box":[[x,y],[w,h]]}. Readers fail the whole value on
// a missing key or a wrong type; arrays fail as a whole when one element fails.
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
        return seed;
    }
};
