#include "OrvaneSystem/Vision/GreyImage.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>
#include <vector>

namespace orvane {

namespace {

// Backgrounds are judged on a copy `scale` times smaller on each side, where a stroke is mixed
// with the background around it, through the median of a window of `window` of its pixels
// (36 screen pixels): more of any window is background than text, so the median is the
// background, and the edges of panels, bubbles and windows stay where they are.
constexpr int scale = 4;
constexpr int window = 9;
constexpr int darkBackground = 128;

cv::Mat greyMatOf(const QImage& grey) {
    return cv::Mat(grey.height(), grey.width(), CV_8UC1, const_cast<uchar*>(grey.constBits()),
                   std::size_t(grey.bytesPerLine()));
}

// Per pixel of the small copy: the level of the background there.
cv::Mat backgrounds(const QImage& grey) {
    cv::Mat small;
    cv::resize(greyMatOf(grey), small,
               cv::Size(std::max(1, grey.width() / scale), std::max(1, grey.height() / scale)), 0, 0,
               cv::INTER_AREA);
    cv::Mat background;
    cv::medianBlur(small, background, window);
    return background;
}

// For a background level and a pixel: the pixel as it reads on paper. On a dark background it
// is turned over and stretched so that the background becomes white; elsewhere it stays.
using Table = std::array<std::array<uchar, 256>, 256>;
const Table& paperTable() {
    static const Table table = [] {
        Table t{};
        for (int level = 0; level < 256; ++level)
            for (int v = 0; v < 256; ++v)
                t[std::size_t(level)][std::size_t(v)] =
                    level >= darkBackground ? uchar(v) : uchar(std::min(255, (255 - v) * 255 / (255 - level)));
        return t;
    }();
    return table;
}

} // namespace

QImage GreyImage::onWhite(const QImage& image) {
    if (image.format() == QImage::Format_Grayscale8 || image.isNull()) return image;
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    QImage grey(rgba.size(), QImage::Format_Grayscale8);
    if (grey.isNull()) return grey;
    for (int y = 0; y < rgba.height(); ++y) {
        const uchar* in = rgba.constScanLine(y);
        uchar* out = grey.scanLine(y);
        for (int x = 0; x < rgba.width(); ++x, in += 4) {
            // Premultiplied: what lies over white paper is the colour plus the paper left uncovered.
            const int paper = 255 - in[3];
            out[x] = uchar(((in[0] + paper) * 11 + (in[1] + paper) * 16 + (in[2] + paper) * 5) / 32);
        }
    }
    grey.setDotsPerMeterX(image.dotsPerMeterX());
    grey.setDotsPerMeterY(image.dotsPerMeterY());
    return grey;
}

QImage GreyImage::darkTextOnLight(const QImage& grey) {
    if (grey.isNull() || grey.format() != QImage::Format_Grayscale8) return grey;
    const cv::Mat background = backgrounds(grey);
    double darkest = 0;
    cv::minMaxLoc(background, &darkest);
    if (darkest >= darkBackground) return grey;
    std::vector<int> column(std::size_t(grey.width()));
    for (int x = 0; x < grey.width(); ++x) column[std::size_t(x)] = std::min(x / scale, background.cols - 1);
    const Table& table = paperTable();
    QImage turned = grey.copy();
    for (int y = 0; y < turned.height(); ++y) {
        const uchar* level = background.ptr<uchar>(std::min(y / scale, background.rows - 1));
        uchar* pixel = turned.scanLine(y);
        for (int x = 0; x < turned.width(); ++x) pixel[x] = table[level[column[std::size_t(x)]]][pixel[x]];
    }
    return turned;
}

} // namespace orvane
