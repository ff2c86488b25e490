#pragma once
// The words a person reads in a grab, found by the text engine with where each stands, and clicks
// at such a place: buttons are pressed where their labels are read.
#include "e2e/OrvaneProcess.h"

#include <QImage>
#include <QRect>

#include <algorithm>
#include <sstream>

namespace orvane::e2e {

// One word the text engine read in a picture, with where it stands.
struct Word {
    std::string text;
    QRect box;
};

// The words of a picture, enlarged three times for the engine and measured back in its pixels.
inline std::vector<Word> words(const QImage& picture, const std::string& name) {
    const fs::path file = fs::path(ORVANE_E2E_GRABS) / (name + ".png");
    fs::create_directories(file.parent_path());
    // Dark text on a light ground reads best: the panel's light-on-dark is turned over.
    QImage readable =
        picture.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_RGB32);
    readable.invertPixels();
    readable.scaled(picture.size() * 3, Qt::KeepAspectRatio, Qt::SmoothTransformation)
        .save(QString::fromStdString(file.string()));
    const auto tsv =
        outputOf({"env", "OMP_THREAD_LIMIT=1", "tesseract", file.string(), "-", "--psm", "11", "tsv"})
            .value_or("");
    std::vector<Word> found;
    for (const auto& line : lines(tsv)) {
        std::vector<std::string> fields;
        std::istringstream in(line);
        for (std::string field; std::getline(in, field, '\t');)
            fields.push_back(field);
        if (fields.size() < 12 || fields[0] != "5" || fields[11].empty()) continue;
        const int left = std::stoi(fields[6]), top = std::stoi(fields[7]), width = std::stoi(fields[8]),
                  height = std::stoi(fields[9]);
        found.push_back({fields[11], QRect(left / 3, top / 3, width / 3, height / 3)});
    }
    return found;
}

// The words of a picture that are lighter than `level` (0 … 255), with everything darker turned
// black first: a light label on a mid-grey button reads as well as one on the dark ground.
inline std::vector<Word> lightWords(const QImage& picture, const std::string& name, int level = 160) {
    QImage plain = picture.convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < plain.height(); ++y) {
        uchar* line = plain.scanLine(y);
        for (int x = 0; x < plain.width(); ++x) line[x] = line[x] > level ? 255 : 0;
    }
    return words(plain, name);
}

// Where that word stands, leftmost first.
inline std::vector<QRect> boxesOf(const std::vector<Word>& found, const std::string& text) {
    std::vector<QRect> boxes;
    for (const auto& word : found)
        if (word.text == text) boxes.push_back(word.box);
    std::sort(boxes.begin(), boxes.end(), [](const QRect& a, const QRect& b) { return a.left() < b.left(); });
    return boxes;
}

// A left click at a point of the screen.
inline void clickAt(QPoint point) {
    Process({"xdotool", "mousemove", "--sync", std::to_string(point.x()), std::to_string(point.y())}).wait();
    Process({"xdotool", "click", "1"}).wait();
}

} // namespace orvane::e2e
