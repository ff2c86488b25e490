/*
 * Checks the beautified looks in three ways: the layout numbers, whole renders against stored
 * goldens, and single pixels read at places worked out from that layout. One drawn picture with
 * marks at known places feeds the render tests. The pixel test leans on the paddings and title bar
 * height that the geometry test pins for a 1000 × 600 picture, so a change of layout has to be
 * carried through the numbers, the sampled positions and the goldens together.
 */
#include "OrvaneSystem/Imaging/BeautifyRenderer.h"

#include "OrvaneSystem/GuiApplication.h"
#include "Support/GoldenImage.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace orvane {
namespace {

// A fixed picture with something in every corner, so a render that turns or shifts it shows: a red
// block at the top left, a blue one at the bottom right, a green ring in the middle and a dark
// diagonal.
QImage fixedPicture(int width, int height) {
    // Shapes scale with the picture: at 1000 × 600 the red block is 300 × 120, the blue one starts
    // at 700, 480, and the ring has a radius of 150 under a 30-pixel pen. The pixel samples
    // further down count on these extents.
    QImage picture(width, height, QImage::Format_RGBA8888_Premultiplied);
    picture.fill(QColor(250, 250, 247));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(0, 0, width * 0.3, height * 0.2), QColor(220, 40, 40));
    painter.fillRect(QRectF(width * 0.7, height * 0.8, width * 0.3, height * 0.2), QColor(40, 80, 220));
    painter.setPen(QPen(QColor(30, 160, 90), height * 0.05));
    painter.drawEllipse(QPointF(width / 2.0, height / 2.0), height * 0.25, height * 0.25);
    painter.setPen(QPen(QColor(30, 30, 40), 3));
    // Joins the two corners that have no block, so the line never crosses the red or blue areas
    // that are sampled for exact colours.
    painter.drawLine(QPointF(0, height), QPointF(width, 0));
    return picture;
}

class BeautifyLooks : public ::testing::Test {
protected:
    void SetUp() override { test::ensureGuiApplication(); }
};

TEST_F(BeautifyLooks, GeometryOfEachLook) {
    using BeautifyRenderer::geometry;
    // Padding counts on both sides: 1000 + 2 × 70 = 1140 and 600 + 2 × 70 = 740.
    const auto gradient = geometry(BeautifyPreset::gradient, {1000, 600});
    EXPECT_EQ(gradient.padding, 70);
    EXPECT_EQ(gradient.output, QSize(1140, 740));
    EXPECT_EQ(gradient.cornerRadius, 12);
    EXPECT_EQ(gradient.shadowBlur, 35);
    EXPECT_DOUBLE_EQ(gradient.shadowOffset, 12);
    EXPECT_EQ(gradient.titleBar, 0);
    // The title bar adds to the height alone: the card is 600 + 28 = 628 high, and the output 628
    // + 140 = 768.
    const auto window = geometry(BeautifyPreset::window, {1000, 600});
    EXPECT_EQ(window.titleBar, 28);
    EXPECT_EQ(window.output, QSize(1140, 768));
    EXPECT_EQ(window.card, QRectF(70, 70, 1000, 628));
    const auto rounded = geometry(BeautifyPreset::rounded, {1000, 600});
    EXPECT_EQ(rounded.padding, 40);
    EXPECT_EQ(rounded.output, QSize(1080, 680));
    // The 48-pixel floor holds for every look but the rounded one.
    EXPECT_EQ(geometry(BeautifyPreset::solid, {200, 100}).output, QSize(296, 196));
    // In these cases the rounded look's padding is 4 % of the width: 40 for 1000, 8 for 200, and
    // 0.4 for 10, where 10 + 2 × 0.4 gives the 10.8 below.
    EXPECT_EQ(geometry(BeautifyPreset::rounded, {200, 100}).padding, 8);
    EXPECT_EQ(geometry(BeautifyPreset::rounded, {200, 100}).output, QSize(216, 116));
    EXPECT_EQ(geometry(BeautifyPreset::rounded, {10, 10}).output, QSize(10, 10)); // 10.8 truncated

    // Three times the width triples the measures: padding 70 to 210, title bar 28 to 84.
    const auto big = geometry(BeautifyPreset::window, {3000, 2000});
    EXPECT_DOUBLE_EQ(big.padding, 210);
    EXPECT_DOUBLE_EQ(big.titleBar, 84);
    // The first button starts half a title bar (42) into the card; each next one starts 56.448
    // further, 1.6 times the 35.28 width.
    const double lefts[] = {210 + 42, 210 + 98.448, 210 + 154.896};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(big.dots[std::size_t(i)].left(), lefts[i], 1e-9) << i;
        EXPECT_NEAR(big.dots[std::size_t(i)].width(), 35.28, 1e-9) << i;
        // The buttons' y lies beyond the picture's 2000 pixels although the bar is drawn on top:
        // these rectangles count y upwards from the bottom edge, unlike the pixels of a rendered
        // image.
        EXPECT_NEAR(big.dots[std::size_t(i)].center().y(), 210 + 2000 + 42, 1e-9) << i;
    }
}

TEST_F(BeautifyLooks, RendersMatchTheirGoldensAndRepeatByteForByte) {
    for (const QSize size : {QSize(1000, 600), QSize(200, 100)})
        for (const auto& [look, raw] : RawCases<BeautifyPreset>::cases) {
            const QImage picture = fixedPicture(size.width(), size.height());
            const std::optional<QImage> first = BeautifyRenderer::render(look, picture);
            ASSERT_TRUE(first);
            EXPECT_EQ(first->size(), BeautifyRenderer::geometry(look, size).output);
            // A second render of the same input shows up anything carried over from the first. The
            // byte comparison is there besides the image one because it covers the whole buffer,
            // not only what counts as pixel values.
            const std::optional<QImage> second = BeautifyRenderer::render(look, picture);
            EXPECT_EQ(*first, *second) << raw;
            EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(first->constBits()), first->sizeInBytes()),
                      QByteArray(reinterpret_cast<const char*>(second->constBits()), second->sizeInBytes()));
            const QString name = QString("beautify-%1-%2x%3").arg(raw.data()).arg(size.width()).arg(size.height());
            // Every channel within 2 levels on 99.5 % of the pixels.
            EXPECT_TRUE(test::matchesGolden(*first, ORVANE_IMAGING_GOLDEN_DIR, name, ORVANE_IMAGING_FAILED_RENDERS,
                                            0.005, 2));
        }
}

TEST_F(BeautifyLooks, ThePictureSitsUprightOnItsCardAndOnlyTheRoundedLookIsClear) {
    const QImage picture = fixedPicture(1000, 600);
    const QImage window = BeautifyRenderer::render(BeautifyPreset::window, picture)->convertToFormat(QImage::Format_ARGB32);
    // The red block sits at the card's top left, under the 28-pixel title bar.
    EXPECT_EQ(window.pixel(75, 70 + 28 + 5), qRgb(220, 40, 40));
    // The card ends at x 1070 and y 698, so this point is five pixels inside its bottom right
    // corner.
    EXPECT_EQ(window.pixel(1140 - 75, 768 - 75), qRgb(40, 80, 220));
    // Title bar grey and the first button.
    EXPECT_EQ(window.pixel(600, 70 + 14), QColor::fromRgbF(0.93f, 0.93f, 0.93f).rgb());
    // Here y counts from the top. The button starts at 70 + 14 and is about 12 wide, so 6 more
    // lands at its middle.
    EXPECT_EQ(window.pixel(70 + 14 + 6, 70 + 14), qRgb(255, 95, 87));
    EXPECT_EQ(qAlpha(window.pixel(0, 0)), 255);

    // With 40 pixels of padding the card spans y 40 to 640. The shadow samples at y 650 and y 30
    // are each ten pixels outside it, so only the shadow's downward offset can make them differ.
    const QImage rounded = BeautifyRenderer::render(BeautifyPreset::rounded, picture)->convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(rounded.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(rounded.pixel(1079, 0)), 0);
    EXPECT_EQ(rounded.pixel(45, 45), qRgb(220, 40, 40));
    // The shadow falls below the card, not above it.
    EXPECT_GT(qAlpha(rounded.pixel(540, 680 - 30)), qAlpha(rounded.pixel(540, 30)));
    EXPECT_EQ(BeautifyRenderer::render(BeautifyPreset::solid, QImage()), std::nullopt);
}

TEST_F(BeautifyLooks, TitlesAndStoredNames) {
    EXPECT_EQ(BeautifyRenderer::title(BeautifyPreset::window), "Window");
    EXPECT_EQ(BeautifyRenderer::title(BeautifyPreset::gradient), "Gradient background");
    EXPECT_EQ(BeautifyRenderer::title(BeautifyPreset::solid), "Plain background");
    EXPECT_EQ(BeautifyRenderer::title(BeautifyPreset::rounded), "Rounded with shadow");
    EXPECT_EQ(fromRaw<BeautifyPreset>("rounded"), BeautifyPreset::rounded);
    // Stored names are matched with their case: the capitalised form and the empty string give no
    // look rather than a default one.
    EXPECT_EQ(fromRaw<BeautifyPreset>("Gradient"), std::nullopt);
    EXPECT_EQ(fromRaw<BeautifyPreset>(""), std::nullopt);
}

} // namespace
} // namespace orvane
