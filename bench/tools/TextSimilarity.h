#pragma once
// How closely a reader's output matches the texts drawn on an image, by characters: each drawn
// text is looked for where it matches the output best (wherever and in whatever order the reader
// put it), and the similarity is one less the edits that takes over the drawn characters.
// Both sides are compared in Unicode normal form C with runs of white space made one space.
#include <QString>

#include <algorithm>
#include <string>
#include <vector>

namespace orvane::bench {

inline std::u32string comparable(const std::string& text) {
    QString s = QString::fromStdString(text).normalized(QString::NormalizationForm_C).simplified();
    std::u32string out;
    for (char32_t c : s.toUcs4()) out.push_back(c);
    return out;
}

// The fewest edits that turn `needle` into some stretch of `haystack` (free start and end).
inline std::size_t editsToBestStretch(const std::u32string& needle, const std::u32string& haystack) {
    std::vector<std::size_t> previous(haystack.size() + 1, 0), current(haystack.size() + 1);
    for (std::size_t i = 1; i <= needle.size(); ++i) {
        current[0] = i;
        for (std::size_t j = 1; j <= haystack.size(); ++j) {
            std::size_t substitute = previous[j - 1] + (needle[i - 1] == haystack[j - 1] ? 0 : 1);
            current[j] = std::min({substitute, previous[j] + 1, current[j - 1] + 1});
        }
        std::swap(previous, current);
    }
    return *std::min_element(previous.begin(), previous.end());
}

// 1 when every drawn character was read, 0 when none was.
inline double characterSimilarity(const std::vector<std::string>& drawn, const std::string& read) {
    const std::u32string output = comparable(read);
    std::size_t characters = 0, edits = 0;
    for (const auto& text : drawn) {
        std::u32string wanted = comparable(text);
        characters += wanted.size();
        edits += editsToBestStretch(wanted, output);
    }
    return characters == 0 ? 1.0 : 1.0 - double(edits) / double(characters);
}

} // namespace orvane::bench
