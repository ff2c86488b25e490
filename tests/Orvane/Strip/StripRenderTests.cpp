// The strip and the empty-strip card drawn off screen and compared with stripGoldens the tests drew
// from our own code; a render that differs is kept beside the test output for a person to look at.
#include "LayerKit/Render/LayerRenderer.h"
#include "Orvane/Layers/BasketTagLayer.h"
#include "Orvane/Strip/EmptyStripView.h"
#include "StripFixture.h"
#include "Support/GoldenImage.h"

#include <QPainter>

using namespace orvane;
using namespace orvane::test;

namespace {

const QString stripGoldens = ORVANE_LAYER_GOLDEN_DIR;
const QString stripFailures = ORVANE_FAILED_RENDERS;

class StripRenders : public StripFixture {
protected:
    // Three lanterns of different light and a basket of two on a 900-point strip, over a backdrop.
    QImage strip(bool dark) {
        StripView view;
        view.resize(900, 200);
        view.applyAppearance(StripMetrics{}, dark, std::nullopt);
        view.applyScale(2);
        view.setDropped(true, false);
        view.setBasketCount(2);
        view.basketTag().setCount(2);
        std::vector<LanternVisual> lanterns;
        for (int i = 0; i < 3; ++i) {
            auto lantern = stripLantern(i + 1);
            lantern.thumbnail = screenshotPicture(232, 174, QColor::fromHsv(40 + 100 * i, 170, 240));
            lantern.glow = GlowPolicy::glow(2 - i, false);
            lanterns.push_back(lantern);
        }
        view.setLanterns(lanterns, {});
        QImage image(QSize(900, 200) * 2, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(2);
        image.fill(dark ? QColor(28, 30, 44) : QColor(214, 220, 232));
        QPainter painter(&image);
        layerkit::LayerRenderer().render(painter, *view.rootLayer(), now());
        return image;
    }
    static QImage emptyCard(bool dark) {
        EmptyStripView view(dark, EmptyStripView::hints("GNOME"));
        view.resize(view.sizeHint());
        QImage image(view.size() * 2, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(2);
        image.fill(dark ? QColor(28, 30, 44) : QColor(214, 220, 232));
        view.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }
};

} // namespace

TEST_F(StripRenders, LanternsAndTheBasketTagHangFromTheWire) {
    EXPECT_TRUE(matchesGolden(strip(true), stripGoldens, "strip-dark@2x", stripFailures));
    EXPECT_TRUE(matchesGolden(strip(false), stripGoldens, "strip-light@2x", stripFailures));
}

TEST_F(StripRenders, TheEmptyStripsCardForEitherMenuBar) {
    EXPECT_TRUE(matchesGolden(emptyCard(true), stripGoldens, "empty-strip-dark@2x", stripFailures));
    EXPECT_TRUE(matchesGolden(emptyCard(false), stripGoldens, "empty-strip-light@2x", stripFailures));
}
