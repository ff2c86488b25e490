#include "OrvaneSystem/Imaging/TranslationRenderer.h"

#include "OrvaneSystem/GuiApplication.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

constexpr int W = 600, H = 200;
// The source line in image pixels (top-left origin): 200 × 50 at (40, 60).
const QRect source(40, 60, 200, 50);
// The same line as recognition reports it: normalised, origin at the bottom left.
const Rect box{40.0 / W, 1 - 110.0 / H, 200.0 / W, 50.0 / H};

// A capture with one line of text in `ink` on `paper`. The paper has a faint weave, every other
// pixel a shade darker, so that a plate of the paper's colour still shows where it lies.
QImage capture(QColor paper, QColor ink) {
    QImage image(W, H, QImage::Format_RGBA8888_Premultiplied);
    image.fill(paper);
    const QColor shade = paper.darker(103);
    for (int y = 0; y < H; ++y)
        for (int x = (y % 2); x < W; x += 2) image.setPixelColor(x, y, shade);
    QPainter painter(&image);
    QFont font("DejaVu Sans");
    font.setPixelSize(34);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(source, Qt::AlignLeft | Qt::AlignVCenter, "Good morning");
    return image;
}

QImage comparable(const QImage& image) { return image.convertToFormat(QImage::Format_RGBA8888_Premultiplied); }

int distance(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// The pixels that differ from `before`, and the box around the translated text: pixels far from
// the plate's colour.
struct Change {
    QRect changed;
    QRect ink;
};

int pixelsNear(const QImage& image, const QRect& area, QRgb color) {
    int near = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) near += distance(image.pixel(x, y), color) < 120;
    return near;
}

Change changeBetween(const QImage& before, const QImage& after, QRgb plate) {
    Change c;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const QRgb now = after.pixel(x, y);
            if (now != before.pixel(x, y)) c.changed |= QRect(x, y, 1, 1);
            if (c.changed.contains(x, y) && distance(now, plate) > 300) c.ink |= QRect(x, y, 1, 1);
        }
    return c;
}

} // namespace

TEST(TranslationRenderer, EachTranslationIsDrawnOverItsSourceLineInsideItsPlate) {
    test::ensureGuiApplication();
    const QImage before = capture(QColor(250, 248, 240), QColor(20, 30, 90));
    // "HHH" fits the box at the largest size: 0.86 × 50 = 43 pixels. A text three times too long
    // is set at half of that and widens its plate to the right.
    const struct {
        const char* text;
        double fontSize;
    } cases[] = {{"HHH", 43}, {"HHHHHHHHHHHHHHHHHH", 21.5}};
    for (const auto& c : cases) {
        const auto after = TranslationRenderer::render({{box, "Good morning", c.text}}, before);
        ASSERT_TRUE(after);
        ASSERT_EQ(after->size(), before.size());
        const QImage rendered = comparable(*after);
        // The plate takes the paper's colour: its middle left, inside the pad, is paper.
        const QRgb plate = rendered.pixel(source.left() - 3, source.center().y());
        EXPECT_LT(distance(plate, qRgb(250, 248, 240)), 25) << c.text;
        const Change change = changeBetween(before, rendered, plate);
        // pad = round(0.14 × 50) = 7: the plate reaches 7 pixels left and 4.2 above and below.
        EXPECT_GE(change.changed.left(), source.left() - 7) << c.text;
        EXPECT_GE(change.changed.top(), source.top() - 5) << c.text;
        EXPECT_LE(change.changed.bottom(), source.bottom() + 5) << c.text;
        // The text starts a pad into the plate, between its top and bottom, in the source's ink.
        ASSERT_FALSE(change.ink.isEmpty()) << c.text;
        EXPECT_NEAR(change.ink.left(), source.left(), 4) << c.text;
        EXPECT_GT(change.ink.top(), change.changed.top()) << c.text;
        EXPECT_LT(change.ink.bottom(), change.changed.bottom()) << c.text;
        EXPECT_GT(pixelsNear(rendered, change.ink, qRgb(20, 30, 90)), 50) << c.text;
        // Capitals stand about three quarters of the font size high.
        EXPECT_NEAR(change.ink.height(), 0.73 * c.fontSize, 0.1 * c.fontSize) << c.text;
        // Centred: as much plate above the capitals as below them, give or take a pixel or two.
        EXPECT_NEAR(change.ink.top() - change.changed.top(), change.changed.bottom() - change.ink.bottom(), 3)
            << c.text;
        if (c.fontSize < 43) {
            EXPECT_GT(change.ink.right(), source.right()) << "overflows to the right";
            EXPECT_GT(change.changed.right(), change.ink.right()) << "the plate grows with it";
        } else {
            EXPECT_LE(change.changed.right(), source.right() + 8);
        }
    }
}

TEST(TranslationRenderer, LightTextOnDarkKeepsADarkPlateAndLightText) {
    test::ensureGuiApplication();
    const QImage before = capture(QColor(30, 32, 36), QColor(235, 235, 235));
    const auto after = TranslationRenderer::render({{box, "Good morning", "Buenos días"}}, before);
    ASSERT_TRUE(after);
    const QImage rendered = comparable(*after);
    const QRgb plate = rendered.pixel(source.left() - 3, source.center().y());
    EXPECT_LT(distance(plate, qRgb(30, 32, 36)), 12);
    const Change change = changeBetween(before, rendered, plate);
    ASSERT_FALSE(change.ink.isEmpty());
    EXPECT_GT(pixelsNear(rendered, change.ink, qRgb(235, 235, 235)), 50);
}

TEST(TranslationRenderer, BlankUnchangedAndTinyLinesLeaveTheImageAsItWas) {
    test::ensureGuiApplication();
    const QImage before = capture(Qt::white, Qt::black);
    const Rect onePixelHigh{box.x, box.y, box.width, 1.0 / H};
    for (const auto& lines : std::vector<std::vector<TranslatedLine>>{
             {},
             {{box, "Good morning", "Good morning"}},
             {{box, "Good morning", " \n\t "}},
             {{onePixelHigh, "Good morning", "Buenos días"}},
         }) {
        const auto after = TranslationRenderer::render(lines, before);
        ASSERT_TRUE(after);
        EXPECT_EQ(comparable(*after), comparable(before)) << lines.size();
    }
    EXPECT_FALSE(TranslationRenderer::render({{box, "a", "b"}}, QImage()));
}
