#include "OrvaneSystem/Capture/ScrollStitcher.h"
#include "GuiApplication.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QPainter>
#include <QTransform>

#include <random>

using namespace orvane;
using Axis = ScrollStitcher::Axis;

namespace {

constexpr int kWidth = 240;
constexpr int kHeader = 40;
constexpr int kFrameHeight = 1000;
constexpr int kShift = 120;

// A page: bands of three rows, each band split into eight blocks of their own colour,
// so neighbouring rows and columns differ the way text and pictures do.
QImage pageContent(int rows, unsigned seed) {
    std::mt19937 generator(seed);
    QImage image(kWidth, rows, QImage::Format_RGB32);
    for (int band = 0; band < rows; band += 3)
        for (int block = 0; block < 8; ++block) {
            const QRgb colour = qRgb(generator() % 256, generator() % 256, generator() % 256);
            for (int y = band; y < std::min(band + 3, rows); ++y)
                for (int x = block * kWidth / 8; x < (block + 1) * kWidth / 8; ++x) image.setPixel(x, y, colour);
        }
    return image;
}

QImage stacked(const QImage& top, const QImage& bottom, int bottomRows) {
    QImage image(kWidth, top.height() + bottomRows, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.drawImage(0, 0, top);
    painter.drawImage(QRect(0, top.height(), kWidth, bottomRows), bottom, QRect(0, 0, kWidth, bottomRows));
    return image;
}

// The tall source the tests cut frames from: a fixed header over a long page.
struct TallSource {
    QImage header = pageContent(kHeader, 1);
    QImage content = pageContent(kFrameHeight + kShift * 6, 2);

    QImage frame(int index) const {
        const QImage window = content.copy(0, index * kShift, kWidth, kFrameHeight - kHeader);
        return stacked(header, window, kFrameHeight - kHeader);
    }
    QImage expected(int frames) const {
        const int rows = kFrameHeight - kHeader + kShift * (frames - 1);
        return stacked(header, content, rows);
    }
};

QImage transposed(const QImage& image) { return image.transformed(QTransform(0, 1, 1, 0, 0, 0)); }

// Compared pixel by pixel, whatever colour space either image is tagged with.
bool samePixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                ADD_FAILURE() << "first difference at " << x << "," << y;
                return false;
            }
    return true;
}

} // namespace

TEST(ScrollStitcher, FirstFrameAndEmptyStitcher) {
    ScrollStitcher empty(30000);
    EXPECT_TRUE(empty.image().isNull());
    EXPECT_TRUE(empty.preview(100).isNull());
    EXPECT_EQ(empty.progress(ScrollStep::unchanged()).length, 0);

    TallSource source;
    ScrollStitcher stitcher(kFrameHeight);
    const auto first = stitcher.add(source.frame(0));
    EXPECT_EQ(first.step, ScrollStep::unchanged());
    EXPECT_EQ(first.frames, 1);
    EXPECT_EQ(first.length, kFrameHeight);
    EXPECT_FALSE(first.axis.has_value());
    EXPECT_TRUE(first.isFull);
    EXPECT_TRUE(samePixels(stitcher.image(), source.frame(0)));
    EXPECT_TRUE(samePixels(stitcher.preview(10), source.frame(0)));
}

TEST(ScrollStitcher, StitchesVerticalFramesPixelForPixel) {
    TallSource source;
    ScrollStitcher stitcher(30000);
    stitcher.add(source.frame(0));
    // A repeated frame and a frame of another size leave everything as it was.
    EXPECT_EQ(stitcher.add(source.frame(0)).step, ScrollStep::unchanged());
    EXPECT_EQ(stitcher.add(source.frame(0).copy(0, 0, kWidth, 900)).step, ScrollStep::unsure());
    EXPECT_EQ(stitcher.progress(ScrollStep::unchanged()).frames, 1);

    for (int i = 1; i <= 5; ++i) {
        const auto progress = stitcher.add(source.frame(i));
        ASSERT_EQ(progress.step, ScrollStep::moved(kShift)) << i;
        EXPECT_EQ(progress.frames, i + 1);
        EXPECT_EQ(progress.length, kFrameHeight + kShift * i);
        EXPECT_EQ(progress.axis, Axis::vertical);
    }
    EXPECT_EQ(stitcher.add(source.frame(5)).step, ScrollStep::unchanged());
    const QImage stitched = stitcher.image();
    ASSERT_EQ(stitched.size(), QSize(kWidth, kFrameHeight + kShift * 5));
    EXPECT_TRUE(samePixels(stitched, source.expected(6)));

    // The preview fits the length asked for and is never enlarged.
    EXPECT_EQ(stitcher.preview(800).size(), QSize(kWidth * 800 / 1600, 800));
    EXPECT_EQ(stitcher.preview(5000).size(), stitched.size());
}

TEST(ScrollStitcher, FindsTheHorizontalAxis) {
    TallSource source;
    ScrollStitcher stitcher(30000);
    stitcher.add(transposed(source.frame(0)));
    const auto moved = stitcher.add(transposed(source.frame(1)));
    EXPECT_EQ(moved.step, ScrollStep::moved(kShift));
    EXPECT_EQ(stitcher.currentAxis(), Axis::horizontal);
    EXPECT_EQ(stitcher.add(transposed(source.frame(2))).step, ScrollStep::moved(kShift));
    EXPECT_TRUE(samePixels(stitcher.image(), transposed(source.expected(3))));
}

TEST(ScrollStitcher, KeepsTakingFramesWhenFull) {
    TallSource source;
    ScrollStitcher stitcher(kFrameHeight + kShift);
    EXPECT_FALSE(stitcher.add(source.frame(0)).isFull);
    EXPECT_TRUE(stitcher.add(source.frame(1)).isFull);
    const auto more = stitcher.add(source.frame(2));
    EXPECT_EQ(more.step, ScrollStep::moved(kShift));
    EXPECT_EQ(more.frames, 3);
}

TEST(ScrollStitcher, ProfileSummarisesRowsAndColumns) {
    QImage image(40, 3, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int x = 0; x < 40; ++x) image.setPixel(x, 1, qRgb(0, 0, 0));
    const auto rows = ScrollStitcher::profile(image, Axis::vertical);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][5], 255);
    EXPECT_EQ(rows[1][5], 0);
    EXPECT_EQ(ScrollStitcher::profile(image, Axis::horizontal).size(), 40u);
    EXPECT_TRUE(ScrollStitcher::profile(QImage(), Axis::vertical).empty());
}

namespace {

// A terminal's numbered lines, 19 pixels apart, typed at the left of white lines: text that
// repeats from line to line but for its digits.
QImage numberedLines(int count, int width) {
    orvane::test::ensureGuiApplication();
    QImage image(width, count * 19, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font("DejaVu Sans Mono");
    font.setPixelSize(15);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (int line = 0; line < count; ++line) painter.drawText(QPoint(3, line * 19 + 15), QString::number(line + 1));
    return image;
}

} // namespace

TEST(ScrollStitcher, TellsTheStepOfNumberedLinesThatLookAlikeALineApart) {
    // 15 lines (285 pixels) a step over a region 200 pixels wide and 600 high.
    const QImage lines = numberedLines(150, 200);
    ScrollStitcher stitcher(30000);
    stitcher.add(lines.copy(0, 0, 200, 600));
    EXPECT_EQ(stitcher.add(lines.copy(0, 285, 200, 600)).step, ScrollStep::moved(285));
    EXPECT_EQ(stitcher.add(lines.copy(0, 570, 200, 600)).step, ScrollStep::moved(285));
    EXPECT_TRUE(samePixels(stitcher.image(), lines.copy(0, 0, 200, 1170)));
}

TEST(ScrollStitcher, FollowsANarrowColumnOfNumbersInAWideRegion) {
    // A terminal 1,300 pixels wide whose text fills only its first few columns, 10 lines a step.
    const QImage lines = numberedLines(300, 1300);
    ScrollStitcher stitcher(30000);
    stitcher.add(lines.copy(0, 0, 1300, 500));
    EXPECT_EQ(stitcher.add(lines.copy(0, 0, 1300, 500)).step, ScrollStep::unchanged());
    EXPECT_EQ(stitcher.add(lines.copy(0, 190, 1300, 500)).step, ScrollStep::moved(190));
    EXPECT_EQ(stitcher.add(lines.copy(0, 380, 1300, 500)).step, ScrollStep::moved(190));
    EXPECT_EQ(stitcher.currentAxis(), Axis::vertical);
    EXPECT_TRUE(samePixels(stitcher.image(), lines.copy(0, 0, 1300, 880)));
}

namespace {

// A table of near-identical rows 23 pixels apart, as a browser draws a log: the same words on every
// row but for its number and a digit of its figure.
QImage similarRows(int count, int width) {
    orvane::test::ensureGuiApplication();
    QImage image(width, count * 23, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font("DejaVu Sans");
    font.setPixelSize(14);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (int row = 0; row < count; ++row)
        painter.drawText(QPoint(6, row * 23 + 16), QStringLiteral("Entry %1 · status OK · took 12%2 ms · served from cache")
                                                       .arg(row + 1, 4, 10, QLatin1Char('0'))
                                                       .arg(row % 3));
    return image;
}

} // namespace

TEST(ScrollStitcher, NearIdenticalRowsScrolledByWholeRowsAreJoinedPixelForPixel) {
    // 115 pixels a wheel click (five rows), about 80 % of each frame shared with the last, in a
    // region as wide as the rows and in one much wider.
    for (const int width : {600, 1400}) {
        const QImage rows = similarRows(120, width);
        ScrollStitcher stitcher(30000);
        stitcher.add(rows.copy(0, 0, width, 560));
        for (int step = 1; step <= 6; ++step)
            EXPECT_EQ(stitcher.add(rows.copy(0, step * 115, width, 560)).step, ScrollStep::moved(115)) << width << " " << step;
        EXPECT_EQ(stitcher.add(rows.copy(0, 6 * 115, width, 560)).step, ScrollStep::unchanged()) << width;
        EXPECT_TRUE(samePixels(stitcher.image(), rows.copy(0, 0, width, 560 + 6 * 115))) << width;
    }
}

TEST(ScrollStitcher, RowsTheSameToThePixelFollowTheWheelsClicks) {
    // Ten rows of their own, then rows all alike: once the frames share only the alike rows, the
    // clicks tell how many rows went by, and nothing else can. (Frames a whole number of
    // alike rows apart are the same picture: they stand for a page that did not move.)
    orvane::test::ensureGuiApplication();
    QImage rows(400, 23 * 60, QImage::Format_RGB32);
    rows.fill(Qt::white);
    {
        QPainter painter(&rows);
        painter.setPen(Qt::black);
        for (int row = 0; row < 60; ++row)
            painter.drawText(QPoint(6, row * 23 + 16), row < 10 ? QStringLiteral("Heading %1").arg(row)
                                                                : QStringLiteral("status OK · served from cache"));
    }
    const auto frame = [&](int top) { return rows.copy(0, top, 400, 500); };
    for (const bool clicksKnown : {false, true}) {
        ScrollStitcher stitcher(30000);
        stitcher.add(frame(0));
        EXPECT_EQ(stitcher.add(frame(120), clicksKnown ? std::optional(117) : std::nullopt).step, ScrollStep::moved(120));
        for (int step = 2; step <= 4; ++step)
            EXPECT_EQ(stitcher.add(frame(step * 120), clicksKnown ? std::optional(123) : std::nullopt).step,
                      clicksKnown ? ScrollStep::moved(120) : ScrollStep::unsure())
                << step;
        if (clicksKnown) EXPECT_TRUE(samePixels(stitcher.image(), rows.copy(0, 0, 400, 500 + 4 * 120)));
    }
}
