#include "OrvaneSystem/Vision/UnreadInk.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace orvane {

namespace {

constexpr int unreadInkLevel = 128;
// Glyphs of screen text at one to three times its usual size.
constexpr int smallestGlyph = 5;
constexpr int largestGlyph = 80;
constexpr int fewestGlyphs = 6;
// Text covers a fifth to a third of its area; a picture's dark parts more.
constexpr double densestText = 0.45;
// The cells of a table row and the lines of one paragraph join into one area, read together.
constexpr int joinWidth = 49;
constexpr int joinHeight = 9;
constexpr int areaMargin = 4;
// Glyphs stand far darker than the ground between them; a photo's grain, which passes for glyphs
// where its tones cross the ink level, differs from its surroundings by a few tens of levels.
constexpr double faintestContrast = 80;

cv::Mat greyMat(const QImage& page) {
    return cv::Mat(page.height(), page.width(), CV_8UC1, const_cast<uchar*>(page.constBits()),
                   static_cast<std::size_t>(page.bytesPerLine()));
}

} // namespace

std::vector<QRect> UnreadInk::areas(const QImage& page, const std::vector<QRect>& read) {
    if (page.isNull() || page.format() != QImage::Format_Grayscale8) return {};
    const cv::Mat grey = greyMat(page);
    cv::Mat ink;
    cv::threshold(grey, ink, unreadInkLevel, 255, cv::THRESH_BINARY_INV);
    for (const QRect& word : read) {
        const QRect grown = word.adjusted(-2, -2, 2, 2).intersected(QRect(0, 0, page.width(), page.height()));
        if (!grown.isEmpty()) ink(cv::Rect(grown.x(), grown.y(), grown.width(), grown.height())).setTo(0);
    }

    // Glyph-sized marks only: rules, frames and pictures are larger, specks smaller. The labels are
    // four bytes a pixel of a page that may be enlarged four times: they go before the next pass
    // makes its own.
    cv::Mat glyphs = cv::Mat::zeros(ink.size(), CV_8UC1);
    {
        cv::Mat labels, stats, centroids;
        const int count = cv::connectedComponentsWithStats(ink, labels, stats, centroids, 8, CV_32S);
        for (int i = 1; i < count; ++i) {
            const int w = stats.at<int>(i, cv::CC_STAT_WIDTH), h = stats.at<int>(i, cv::CC_STAT_HEIGHT);
            if (h < smallestGlyph || h > largestGlyph || w > largestGlyph) continue;
            const cv::Rect box(stats.at<int>(i, cv::CC_STAT_LEFT), stats.at<int>(i, cv::CC_STAT_TOP), w, h);
            glyphs(box).setTo(255, labels(box) == i);
        }
    }
    cv::Mat areaStats;
    int areas = 0;
    {
        cv::Mat joined;
        cv::dilate(glyphs, joined, cv::getStructuringElement(cv::MORPH_RECT, cv::Size(joinWidth, joinHeight)));
        cv::Mat areaLabels, areaCentroids;
        areas = cv::connectedComponentsWithStats(joined, areaLabels, areaStats, areaCentroids, 8, CV_32S);
    }
    std::vector<QRect> out;
    for (int i = 1; i < areas; ++i) {
        const cv::Rect box(areaStats.at<int>(i, cv::CC_STAT_LEFT), areaStats.at<int>(i, cv::CC_STAT_TOP),
                           areaStats.at<int>(i, cv::CC_STAT_WIDTH), areaStats.at<int>(i, cv::CC_STAT_HEIGHT));
        const cv::Mat inside = glyphs(box);
        std::vector<std::vector<cv::Point>> marks;
        cv::findContours(inside.clone(), marks, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
        const double density = double(cv::countNonZero(ink(box))) / double(box.area());
        if (int(marks.size()) < fewestGlyphs || density > densestText) continue;
        // All the ink of the area, the words read included, made again for the area alone rather
        // than kept for the page.
        cv::Mat inkHere;
        cv::threshold(grey(box), inkHere, unreadInkLevel, 255, cv::THRESH_BINARY_INV);
        const double contrast = cv::mean(grey(box), ~inkHere)[0] - cv::mean(grey(box), inkHere)[0];
        if (contrast < faintestContrast) continue;
        out.push_back(QRect(box.x, box.y, box.width, box.height)
                          .adjusted(-areaMargin, -areaMargin, areaMargin, areaMargin)
                          .intersected(QRect(0, 0, page.width(), page.height())));
    }
    std::sort(out.begin(), out.end(), [](const QRect& a, const QRect& b) { return a.top() < b.top(); });
    return out;
}

} // namespace orvane
