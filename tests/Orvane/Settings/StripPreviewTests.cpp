#include "Orvane/Settings/Panes/StripPreview.h"

#include "Orvane/WidgetApplication.h"
#include "Support/GoldenImage.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace orvane;
using orvane::testing::ensureWidgetApplication;

namespace {

QImage render(int width) {
    QImage picture(width * 2, 240, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(2);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    StripPreview::paint(painter, width);
    painter.end();
    return picture;
}

// The card colour at a point given in points.
QColor at(const QImage& picture, double x, double y) { return picture.pixelColor(int(x * 2), int(y * 2)); }

} // namespace

// However wide the pane, the lanterns hang 74 points apart around the middle at their own size:
// nothing is scaled, only the cord and the gradient span the width.
TEST(StripPreview, KeepsItsLanternsAroundTheMiddleAtAnyWidth) {
    ensureWidgetApplication();
    for (int width : {360, 620}) {
        const QImage picture = render(width);
        const double middle = width / 2.0;
        EXPECT_EQ(at(picture, middle - 74, 58), QColor(255, 240, 220)) << width;
        EXPECT_EQ(at(picture, middle + 74 - 20, 58), QColor(180, 170, 175)) << width;
        // Left of the right lantern's glow, which lies over the middle card's right part.
        EXPECT_EQ(at(picture, middle - 20, 58), QColor(230, 210, 195)) << width;
        EXPECT_TRUE(orvane::test::matchesGolden(picture, ORVANE_LAYER_GOLDEN_DIR,
                                                "strip-preview-" + QString::number(width) + "@2x",
                                                ORVANE_FAILED_RENDERS));
    }
}

TEST(StripPreview, IsAHundredAndTwentyPointsHighAndAsWideAsItsPane) {
    ensureWidgetApplication();
    StripPreview preview;
    preview.resize(500, 300);
    EXPECT_EQ(preview.height(), 120);
    EXPECT_EQ(preview.width(), 500);
}
