/*
 * Renders small layer trees off screen and compares the pictures with stored golden images.
 * Helpers build a lantern card by hand from the glow and wash bitmaps, the glass and a drawn
 * picture, and place it on a plain backdrop that acts as the root. The trees are rendered at time
 * 0 and a fixed scale, so a run gives the same picture each time. The last test skips the layers
 * and paints the glass background straight into an image.
 */
#include "LayerKit/Layers/Layer.h"
#include "LayerKit/Layers/GradientLayer.h"
#include "LayerKit/Render/LayerRenderer.h"
#include "Orvane/Layers/GlassBackground.h"
#include "Orvane/Layers/GlowBitmaps.h"
#include "Orvane/Layers/LanternGlass.h"
#include "Orvane/Layers/PillLayer.h"
#include "Orvane/Strip/StripMetrics.h"
#include "Orvane/Strip/StripTheme.h"
#include "OrvaneSystem/Desktop/CompositingManager.h"
#include "OrvaneSystem/GuiApplication.h"
#include "Support/GoldenImage.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

const QString layerGoldens = ORVANE_LAYER_GOLDEN_DIR;
const QString layerFailures = ORVANE_FAILED_RENDERS;

// A screenshot-like picture: a window with a title bar and lines of text.
QImage screenshot() {
    // 232 by 174 is a 4:3 picture, the same ratio card() asks a size for, so filling the frame
    // crops little or nothing.
    QImage image(232, 174, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(236, 239, 244));
    QPainter painter(&image);
    painter.fillRect(0, 0, 232, 26, QColor(60, 64, 80));
    // The remainder gives uneven but repeatable line widths: 120, 157, 194, 151, 188 and 145. The
    // block drawn afterwards covers the ends of the second and third.
    for (int i = 0; i < 6; ++i) painter.fillRect(16, 44 + i * 20, 120 + (i * 37) % 80, 8, QColor(120, 130, 150));
    painter.fillRect(150, 40, 66, 60, QColor(250, 160, 90));
    return image;
}

// One lantern card as the strip will build it: the glow behind, the glass with its wash, the
// picture inside, lit at `level`.
std::shared_ptr<layerkit::Layer> card(const StripMetrics& metrics, bool dark, bool hovered, double warmth,
                                      std::optional<Season> season, double level, double scale) {
    const QSizeF size = metrics.cardSizeFor(4.0 / 3);
    auto holder = layerkit::Layer::make();
    holder->setFrame({0, 0, size.width(), size.height()});
    const QColor light = StripTheme::glowColor(warmth, season);
    const auto opacities = LanternGlass::lightOpacities(dark, level, warmth);

    // Sublayers draw in the order they are added, so the glow must come first and the dim last,
    // over the picture it darkens.
    auto glow = layerkit::Layer::make();
    glow->setFrame(QRectF(-40, -34, size.width() + 80, size.height() + 68));
    glow->setContents(*GlowBitmaps::glowImage(light));
    glow->setOpacity(opacities.glow);
    holder->addSublayer(glow);

    // The glass object goes out of scope when this function returns. Its layers live on because
    // the holder shares ownership of them.
    auto glass = std::make_shared<LanternGlass>(scale);
    glass->layout(size.width(), size.height(), metrics.cornerRadius);
    glass->applyTheme(dark);
    glass->setHovered(hovered);
    glass->wash->setContents(*GlowBitmaps::washImage(light));
    glass->wash->setOpacity(opacities.wash);
    holder->addSublayer(glass->shadowFar);
    holder->addSublayer(glass->shadowNear);
    holder->addSublayer(glass->glass);

    auto picture = layerkit::Layer::make();
    picture->setFrame(QRectF(metrics.padding, metrics.padding, size.width() - 2 * metrics.padding,
                             size.height() - 2 * metrics.padding));
    picture->setContents(screenshot());
    picture->setContentsGravity(layerkit::ContentsGravity::resizeAspectFill);
    picture->setCornerRadius(metrics.imageCornerRadius);
    picture->setMasksToBounds(true);
    holder->addSublayer(picture);
    auto dim = layerkit::Layer::make();
    dim->setFrame(picture->frame());
    // The same rounding as the picture, so the darkening does not show past its corners.
    dim->setCornerRadius(metrics.imageCornerRadius);
    dim->setBackgroundColor(QColor(10, 8, 6));
    dim->setOpacity(opacities.dim);
    holder->addSublayer(dim);
    return holder;
}

std::shared_ptr<layerkit::Layer> backdrop(QSizeF size, QColor colour) {
    auto root = layerkit::Layer::make();
    root->setFrame({QPointF(), size});
    root->setBackgroundColor(colour);
    return root;
}

void place(const std::shared_ptr<layerkit::Layer>& root, const std::shared_ptr<layerkit::Layer>& layer, QPointF at) {
    // A position places the layer's anchor point, so what `at` means depends on the layer: the
    // pills below set theirs to the middle of the left edge.
    layer->setPosition(at);
    root->addSublayer(layer);
}

} // namespace

TEST(LayerRenders, GlassCardsOnDarkAndLightStrips) {
    orvane::test::ensureGuiApplication();
    const StripMetrics metrics = StripMetrics::forSize(LanternSize::medium);
    for (double scale : {1.0, 2.0}) {
        const auto dark = backdrop({480, 200}, QColor(28, 30, 44));
        // Three states of the dark strip: full light, a hovered warm card at 0.6, and an unlit
        // one, where glow and wash are 0 and the dim is at its full 0.55.
        place(dark, card(metrics, true, false, 0, std::nullopt, 1, scale), {100, 90});
        place(dark, card(metrics, true, true, 1, std::nullopt, 0.6, scale), {250, 90});
        place(dark, card(metrics, true, false, 0.6, std::nullopt, 0, scale), {400, 90});
        layerkit::LayerRenderer renderer;
        EXPECT_TRUE(orvane::test::matchesGolden(renderer.renderImage(*dark, {480, 200}, scale, 0), layerGoldens,
                                                QString("glass-dark@%1x").arg(scale), layerFailures));
        const auto light = backdrop({330, 200}, QColor(214, 220, 232));
        place(light, card(metrics, false, false, 0.2, std::nullopt, 1, scale), {100, 90});
        // At level 1.3 the wash is already at the light strip's limit of 0.7, while the glow is
        // still below its own: 0.45 * 1.3 / 1.4 = 0.418.
        place(light, card(metrics, false, true, 0.2, Season::tet, 1.3, scale), {250, 90});
        EXPECT_TRUE(orvane::test::matchesGolden(renderer.renderImage(*light, {330, 200}, scale, 0), layerGoldens,
                                                QString("glass-light@%1x").arg(scale), layerFailures));
    }
}

TEST(LayerRenders, PillsOfEverySize) {
    orvane::test::ensureGuiApplication();
    const auto root = backdrop({340, 44}, QColor(90, 100, 120));
    double x = 8;
    // The empty text is there to show what a pill without a label looks like.
    for (auto [text, size] : {std::pair{"Pin", 11.0}, std::pair{"Put out", 11.0}, std::pair{"Copied", 11.5},
                              std::pair{"", 11.0}, std::pair{"Translate", 11.0}}) {
        const auto pill = PillLayer::make();
        pill->configure(text, size, 2);
        pill->setAnchorPoint({0, 0.5});
        place(root, pill, {x, 22});
        // Widths come from the text, so each pill starts 8 points after the end of the last one.
        x += pill->bounds().width() + 8;
    }
    layerkit::LayerRenderer renderer;
    EXPECT_TRUE(orvane::test::matchesGolden(renderer.renderImage(*root, {340, 44}, 2, 0), layerGoldens, "pills@2x",
                                            layerFailures));
}

TEST(LayerRenders, GlowAndWashForEveryWarmthAndSeason) {
    orvane::test::ensureGuiApplication();
    // A row takes 86 points: a glow of 48, a gap of 4, a wash of 30 and another gap of 4. Three
    // rows make 258, the same as 3 * 56 + 3 * 30.
    const auto root = backdrop({6 * 56.0, 3 * 56.0 + 3 * 30}, QColor(16, 16, 22));
    const std::optional<Season> seasons[] = {std::nullopt, Season::midAutumn, Season::tet};
    for (int row = 0; row < 3; ++row)
        for (int step = 0; step <= 5; ++step) {
            // Six steps take the warmth from 0 to 1 by 0.2.
            const QColor light = StripTheme::glowColor(step / 5.0, seasons[row]);
            auto glow = layerkit::Layer::make();
            // At scale 2 these 48 points are 96 pixels, the size of the glow bitmap itself, so it
            // is drawn without resizing.
            glow->setFrame({step * 56.0 + 4, row * 86.0, 48, 48});
            glow->setContents(*GlowBitmaps::glowImage(light));
            root->addSublayer(glow);
            auto wash = layerkit::Layer::make();
            wash->setFrame({step * 56.0 + 4, row * 86.0 + 52, 48, 30});
            wash->setContents(*GlowBitmaps::washImage(light));
            root->addSublayer(wash);
        }
    layerkit::LayerRenderer renderer;
    EXPECT_TRUE(orvane::test::matchesGolden(renderer.renderImage(*root, root->bounds().size().toSize(), 2, 0),
                                            layerGoldens, "glow@2x", layerFailures));
}

TEST(LayerRenders, GlassBackgroundIsDarkWithAHairlineWhateverTheStyle) {
    orvane::test::ensureGuiApplication();
    // Off screen there is no compositing manager: the glass is opaque.
    EXPECT_FALSE(compositingManagerRuns());
    QImage picture(QSize(200, 60) * 2, QImage::Format_ARGB32_Premultiplied);
    // The image is 400 by 120 pixels, but with this ratio the painter works in points, 200 by 60.
    picture.setDevicePixelRatio(2);
    picture.fill(QColor(200, 205, 215));
    QPainter painter(&picture);
    // A radius of 19 is half the height of 38, which makes the ends full half circles. The second
    // shape asks for a radius of 10 at a height of only 8.
    GlassBackground::paint(painter, QRectF(10, 10, 180, 38), 19, false);
    GlassBackground::paint(painter, QRectF(10, 50, 40, 8), 10, true);
    painter.end();
    // pixelColor() counts pixels, not points: (200, 60) is the point (100, 30), well inside the
    // first shape and away from its hairline.
    EXPECT_EQ(picture.pixelColor(200, 60).rgb(), GlassBackground::fill(false).rgb());
    EXPECT_TRUE(orvane::test::matchesGolden(picture, layerGoldens, "glass-background@2x", layerFailures));
}
