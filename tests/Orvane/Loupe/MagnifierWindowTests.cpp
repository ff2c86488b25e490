// The colour picker's magnifier: its contrast lines, its 11 × 11 pixels, its height as the picks
// come, and where it sits beside the pointer at the screen's edges.
#include "Orvane/Loupe/MagnifierWindow.h"

#include "OrvaneSystem/GuiApplication.h"

#include <QLabel>
#include <gtest/gtest.h>

using namespace orvane;

namespace {

// A grey whose WCAG contrast against black is `ratio`: its relative luminance is 0.05 × ratio − 0.05.
SRGBColor greyAgainstBlack(double ratio) {
    const double luminance = 0.05 * ratio - 0.05;
    const double encoded = luminance <= 0.0031308 ? luminance * 12.92 : 1.055 * std::pow(luminance, 1 / 2.4) - 0.055;
    return {encoded, encoded, encoded};
}

} // namespace

TEST(MagnifierWindow, ContrastLinesCutTheRatioAndMarkTheExactOne) {
    const struct {
        double ratio;
        const char* text;
    } cases[] = {
        // Cut, never rounded: 4.499 reads 4.49 and fails normal text AA.
        {4.499, "Contrast 4.49:1\nText: AA ✕  AAA ✕\nLarge text: AA ✓  AAA ✕"},
        // A hair over 4.5: a grey made for exactly 4.5 can land a rounding step under it.
        {4.5000001, "Contrast 4.50:1\nText: AA ✓  AAA ✕\nLarge text: AA ✓  AAA ✓"},
        {7.0, "Contrast 7.00:1\nText: AA ✓  AAA ✓\nLarge text: AA ✓  AAA ✓"},
        {2.999, "Contrast 2.99:1\nText: AA ✕  AAA ✕\nLarge text: AA ✕  AAA ✕"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MagnifierWindow::contrastText(SRGBColor::black(), std::pair(SRGBColor::black(), greyAgainstBlack(c.ratio))),
                  QString::fromUtf8(c.text))
            << c.ratio;
    // Either order of the pair; black and white are the extremes, a colour against itself the least.
    EXPECT_EQ(MagnifierWindow::contrastText(SRGBColor::black(), std::pair(SRGBColor::white(), SRGBColor::black())),
              QString::fromUtf8("Contrast 21.00:1\nText: AA ✓  AAA ✓\nLarge text: AA ✓  AAA ✓"));
    const auto red = SRGBColor::bytes(255, 0, 0);
    EXPECT_EQ(MagnifierWindow::contrastText(red, std::pair(red, red)),
              QString::fromUtf8("Contrast 1.00:1\nText: AA ✕  AAA ✕\nLarge text: AA ✕  AAA ✕"));
    EXPECT_EQ(MagnifierWindow::contrastText(std::nullopt, std::nullopt), "");
    EXPECT_TRUE(MagnifierWindow::contrastText(red, std::nullopt).endsWith("-click a second color to compare"));
}

TEST(MagnifierWindow, PixelsOfTheRightCountOnlyWithAbsentOnesTransparent) {
    std::vector<std::optional<SRGBColor>> colours(121, SRGBColor::bytes(255, 0, 0));
    colours[0] = std::nullopt;
    colours[60] = SRGBColor::bytes(0, 128, 255);
    const QImage image = MagnifierWindow::pixelImage(colours);
    ASSERT_EQ(image.size(), QSize(11, 11));
    EXPECT_EQ(image.pixel(0, 0), qRgba(0, 0, 0, 0));
    EXPECT_EQ(image.pixel(5, 5), qRgba(0, 128, 255, 255));
    EXPECT_EQ(image.pixel(10, 10), qRgba(255, 0, 0, 255));
    colours.pop_back();
    EXPECT_TRUE(MagnifierWindow::pixelImage(colours).isNull());
}

TEST(MagnifierWindow, SitsBesideThePointerAndFlipsAtTheScreensEdges) {
    const QRect screen(0, 0, 1920, 1080);
    const QSize size(141, 205);
    const struct {
        QPoint pointer;
        QPoint origin;
    } cases[] = {
        {{500, 400}, {518, 418}},    // right of and below
        {{1800, 400}, {1641, 418}},  // near the right edge: left of it
        {{500, 1000}, {518, 777}},   // near the bottom: above it
        {{1800, 1000}, {1641, 777}}, // the corner: both
        {{1761, 857}, {1779, 875}},  // just fits: 1779 + 141 = 1920, 875 + 205 = 1080
    };
    for (const auto& c : cases) EXPECT_EQ(MagnifierWindow::placement(c.pointer, size, screen), c.origin) << c.pointer.x();
    // A second screen to the right keeps its own edges.
    EXPECT_EQ(MagnifierWindow::placement({3700, 300}, size, QRect(1920, 0, 1920, 1080)), QPoint(3541, 318));
}

TEST(MagnifierWindow, GrowsByTheContrastBlockAndNeverTakesInput) {
    orvane::test::ensureGuiApplication();
    MagnifierWindow window;
    const auto white = SRGBColor::white();
    const QImage pixels = MagnifierWindow::pixelImage(std::vector<std::optional<SRGBColor>>(121, white));
    window.showColours(pixels, white, std::nullopt, std::nullopt);
    EXPECT_EQ(window.size(), QSize(141, 205));
    EXPECT_FALSE(window.contrastLabel()->isVisibleTo(&window));
    EXPECT_EQ(window.hexLabel()->text(), "#FFFFFF");
    EXPECT_EQ(window.rgbLabel()->text(), "rgb(255, 255, 255)");
    EXPECT_EQ(window.hexLabel()->width(), 93);

    window.showColours(pixels, white, SRGBColor::black(), std::nullopt);
    const int hinted = window.height();
    EXPECT_GT(hinted, 205);
    EXPECT_EQ(window.hexLabel()->width(), 65);
    window.showColours(pixels, white, SRGBColor::black(), std::pair(SRGBColor::black(), white));
    // Three lines take more than the one-line hint.
    EXPECT_GT(window.height(), hinted);
    EXPECT_EQ(window.contrastLabel()->height(), window.height() - 205 - 6);
    EXPECT_TRUE(window.contrastLabel()->isVisibleTo(&window));

    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowTransparentForInput));
    EXPECT_TRUE(window.testAttribute(Qt::WA_ShowWithoutActivating));
}
