/*
 * Checks when UnreadInk::areas reports ink that the words already read leave uncovered, and when
 * it must report nothing. Each case paints a fresh white page of 400 by 150 pixels and passes the
 * boxes of the words read so far. The answer must be one area holding the whole row of text, or
 * none at all.
 */
#include "OrvaneSystem/Vision/UnreadInk.h"

#include "OrvaneSystem/GuiApplication.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>
#include <random>

using namespace orvane;

TEST(UnreadInk, AreasHoldTheGlyphsNoWordCoversAndNeitherPicturesNorSpecks) {
    test::ensureGuiApplication();
    static const int family =
        QFontDatabase::addApplicationFont("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf");
    ASSERT_GE(family, 0) << "fonts-dejavu-core is missing";
    QFont font(QFontDatabase::applicationFontFamilies(family).first());
    font.setPixelSize(14);
    const QString text = "Bread  2  3.50";
    // The metrics box is relative to the left end of the baseline, so it is moved by the same (40,
    // 60) that drawText gets. It then serves both as the box already read and as the least a found
    // area must contain.
    const QRect written = QFontMetrics(font).boundingRect(text).translated(40, 60);

    struct Case {
        const char* name;
        std::function<void(QPainter&)> draw;
        std::vector<QRect> read;
        bool found;
    };
    const auto words = [&](QPainter& p) {
        p.setFont(font);
        p.drawText(40, 60, text);
    };
    const std::vector<Case> cases{
        {"a row nobody read", words, {}, true},
        {"the same row read", words, {written}, false},
        {"marks as dense as a picture's",
         [](QPainter& p) {
             // Squares of 8 pixels set every 10 leave gaps of 2 between them.
             for (int x = 0; x < 20; ++x)
                 for (int y = 0; y < 10; ++y)
                     p.fillRect(40 + 10 * x, 20 + 10 * y, 8, 8, Qt::black);
         },
         {},
         false},
        {"a few specks",
         [](QPainter& p) {
             for (int x : {40, 90, 140})
                 p.fillRect(x, 50, 6, 6, Qt::black);
         },
         {},
         false},
        {"a rule alone", [](QPainter& p) { p.fillRect(20, 60, 300, 2, Qt::black); }, {}, false},
        // A photo's sensor grain crosses the ink level everywhere and once made one area of the
        // whole page, which the engine then read as a block for minutes.
        {"a photo's grain",
         [](QPainter& p) {
             std::mt19937 grain(12);
             for (int y = 0; y < 150; ++y)
                 for (int x = 0; x < 400; ++x) {
                     // The remainder runs from 0 to 83, so the levels run from 100 to 183; the
                     // fixed seed repeats the same grain on every run.
                     const int level = 100 + int(grain() % 84);
                     p.fillRect(x, y, 1, 1, QColor(level, level, level));
                 }
         },
         {},
         false},
    };
    for (const auto& c : cases) {
        QImage page(400, 150, QImage::Format_Grayscale8);
        page.fill(255);
        QPainter painter(&page);
        c.draw(painter);
        painter.end();
        const auto areas = UnreadInk::areas(page, c.read);
        ASSERT_EQ(areas.size(), c.found ? 1u : 0u) << c.name;
        if (c.found) EXPECT_TRUE(areas.front().contains(written)) << c.name;
    }
}
