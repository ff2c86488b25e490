#include "Orvane/Symbols/Symbols.h"
#include "OrvaneSystem/GuiApplication.h"

#include <QGuiApplication>
#include <QPixmap>

#include <gtest/gtest.h>

#include <algorithm>

using namespace orvane;

TEST(Symbols, EverySymbolOfTheTableDrawsFromTheThemeOrOurOwnPicture) {
    orvane::test::ensureGuiApplication();
    for (const char* symbol : {"magnifyingglass", "xmark", "plus", "trash", "lock.fill", "pin.fill", "person.2.fill",
                               "tray.full", "water.waves", "sparkles", "info.circle", "arrow.up.left"}) {
        const QIcon icon = Symbols::icon(symbol);
        ASSERT_FALSE(icon.isNull()) << symbol;
        const QImage picture = icon.pixmap(16, 16).toImage();
        ASSERT_FALSE(picture.isNull()) << symbol;
        int inked = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) inked += qAlpha(picture.pixel(x, y)) > 64;
        EXPECT_GT(inked, 6) << symbol;
    }
    EXPECT_EQ(Symbols::themeName("magnifyingglass"), "edit-find");
    EXPECT_FALSE(Symbols::themeName("sparkles"));
    EXPECT_TRUE(Symbols::knows("sparkles"));
    EXPECT_FALSE(Symbols::knows("no.such.symbol"));
    EXPECT_TRUE(Symbols::icon("no.such.symbol").isNull());
}

TEST(Symbols, AnImageIsTheSymbolsShapeInOneColour) {
    orvane::test::ensureGuiApplication();
    for (const char* symbol : {"lock.fill", "pin.fill", "tray.full"}) {
        const QImage image = Symbols::image(symbol, QSize(22, 22), Qt::white).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), QSize(22, 22)) << symbol;
        int inked = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = QColor::fromRgba(image.pixel(x, y));
                // Edges are partly transparent; wherever there is ink it is white.
                if (pixel.alpha() < 64) continue;
                ++inked;
                EXPECT_GE(std::min({pixel.red(), pixel.green(), pixel.blue()}), 245) << symbol << " at " << x << "," << y;
            }
        EXPECT_GT(inked, 20) << symbol;
    }
    EXPECT_TRUE(Symbols::image("no.such.symbol", QSize(22, 22), Qt::white).isNull());
}

// Whatever the screens' ratio (this suite runs at one and at two pixels a point): an image is as
// many pixels as asked and holds the whole symbol, and a tinted picture is as many points as asked
// at the ratio it is made for.
TEST(Symbols, EverySymbolIsDrawnAtTheSizeAskedForAtOneAndTwoPixelsAPoint) {
    orvane::test::ensureGuiApplication();
    for (const std::string_view name : Symbols::names()) {
        const std::string symbol(name);
        const QImage image = Symbols::image(name, QSize(24, 24), Qt::black);
        ASSERT_FALSE(image.isNull()) << symbol;
        EXPECT_EQ(image.size(), QSize(24, 24)) << symbol << " at a ratio of " << qApp->devicePixelRatio();
        // Ink past the top-left quarter: the symbol is not a corner of one drawn larger.
        bool beyondQuarter = false;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                beyondQuarter |= (x >= 12 || y >= 12) && qAlpha(image.pixel(x, y)) > 64;
        EXPECT_TRUE(beyondQuarter) << symbol;
        for (const qreal scale : {1.0, 2.0}) {
            const QPixmap tinted = Symbols::tinted(name, 14, Qt::black, scale);
            EXPECT_EQ(tinted.deviceIndependentSize(), QSizeF(14, 14)) << symbol << " at " << scale;
            EXPECT_EQ(tinted.size(), QSize(14, 14) * scale) << symbol << " at " << scale;
        }
    }
}

// A close button's cross reads the same mirrored: the theme's "clear" is a backspace key, an
// arrow pointing left, and stood for the round cross on notes and shortcut fields.
TEST(Symbols, TheCrossesAreSymmetricAndTheRoundOneIsACircleWithTheCrossCutOut) {
    orvane::test::ensureGuiApplication();
    for (const char* symbol : {"xmark", "xmark.circle.fill"}) {
        const QImage image = Symbols::image(symbol, QSize(32, 32), Qt::black);
        ASSERT_EQ(image.size(), QSize(32, 32)) << symbol;
        int inked = 0, unmirrored = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const bool ink = qAlpha(image.pixel(x, y)) > 128;
                inked += ink;
                unmirrored += ink != (qAlpha(image.pixel(31 - x, y)) > 128);
            }
        EXPECT_GT(inked, 40) << symbol;
        EXPECT_LT(unmirrored, inked / 20) << symbol;
    }
    // Ink around the cross, none on its arms or where they meet.
    const QImage round = Symbols::image("xmark.circle.fill", QSize(32, 32), Qt::black);
    EXPECT_LT(qAlpha(round.pixel(16, 16)), 64);
    EXPECT_LT(qAlpha(round.pixel(12, 12)), 64);
    EXPECT_GT(qAlpha(round.pixel(16, 6)), 192);
    EXPECT_GT(qAlpha(round.pixel(6, 16)), 192);
}
