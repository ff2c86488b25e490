#pragma once
#include "OrvaneCore/Analysis/TextLine.h"

#include <string>
#include <vector>

namespace orvane::test {

// Lines as a text engine reads a terminal or an editor: every character one `pitch` wide (or as
// wide as `width` gives for it, for a proportional font), each run of characters between blanks a
// word whose box holds its ink, and the text with one space between words whatever the blanks
// between them. Rows are one and a half line heights apart from the top down.
struct Screen {
    double pitch = 0.01;
    double lineHeight = 0.02;
    double left = 0.05;
    double top = 0.95;
    // The width of a character in pitches; a fixed-pitch font when it gives 1 for all.
    double (*width)(char) = [](char) { return 1.0; };

    TextLine line(const std::string& shown, std::size_t row) const {
        const double y = top - 1.5 * lineHeight * double(row) - lineHeight;
        TextLine out;
        double x = left, start = 0;
        bool inWord = false;
        const auto endWord = [&] {
            // Ink stops a little short of the character's advance.
            out.words.push_back(Rect{start, y, x - start - 0.2 * pitch, lineHeight});
            inWord = false;
        };
        for (char c : shown) {
            // The later bytes of a character take no room of their own.
            if ((static_cast<unsigned char>(c) & 0xC0) == 0x80) {
                out.text += c;
                continue;
            }
            if (c == ' ') {
                if (inWord) endWord();
            } else {
                if (!inWord) {
                    if (!out.text.empty()) out.text += ' ';
                    start = x;
                    inWord = true;
                }
                out.text += c;
            }
            x += pitch * width(c);
        }
        if (inWord) endWord();
        if (!out.words.empty())
            out.box = Rect{out.words.front().x, y, out.words.back().maxX() - out.words.front().x, lineHeight};
        return out;
    }

    std::vector<TextLine> lines(const std::vector<std::string>& shown) const {
        std::vector<TextLine> out;
        for (std::size_t row = 0; row < shown.size(); ++row)
            if (shown[row].find_first_not_of(' ') != std::string::npos) out.push_back(line(shown[row], row));
        return out;
    }
};

} // namespace orvane::test
