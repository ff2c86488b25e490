// The soft shadow's offset and blur are device pixels: a shadow painted on a device of two pixels a
// point (an editor window on a 2x screen) falls on the same pixels as one painted through a
// painter scaled by two on a plain picture.
#include "OrvaneSystem/Imaging/SoftShadow.h"

#include "OrvaneSystem/GuiApplication.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <gtest/gtest.h>

#include <cstdlib>

namespace orvane {
namespace {

// The shadow of a 40-point square at (20, 20), 10 device pixels right and down, sigma 4 device
// pixels, on 240 device pixels square; at `ratio` pixels a point, either as the picture's own ratio
// or as the painter's scale.
QImage shadowed(double ratio, bool deviceRatio) {
    QImage picture(240, 240, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    if (deviceRatio) picture.setDevicePixelRatio(ratio);
    QPainter painter(&picture);
    if (!deviceRatio) painter.scale(ratio, ratio);
    QPainterPath square;
    square.addRect(20, 20, 40, 40);
    SoftShadow::paint(painter, square, QPointF(10, 10), 4, 1);
    painter.end();
    picture.setDevicePixelRatio(1);
    return picture;
}

int largestAlphaDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) largest = std::max(largest, std::abs(qAlpha(a.pixel(x, y)) - qAlpha(b.pixel(x, y))));
    return largest;
}

} // namespace

TEST(SoftShadow, OffsetAndBlurAreDevicePixelsAtEveryRatio) {
    test::ensureGuiApplication();
    for (const double ratio : {1.0, 2.0, 1.5}) {
        const QImage onDevice = shadowed(ratio, true), scaled = shadowed(ratio, false);
        EXPECT_LE(largestAlphaDifference(onDevice, scaled), 8) << "at " << ratio;
        // The square's far corner (60 points) plus the offset: solid shadow just inside it, none
        // a blur's reach past it.
        const int corner = int(60 * ratio) + 10;
        EXPECT_GT(qAlpha(onDevice.pixel(corner - 12, corner - 12)), 200) << "at " << ratio;
        EXPECT_LT(qAlpha(onDevice.pixel(corner + 14, corner + 14)), 8) << "at " << ratio;
    }
}

} // namespace orvane
