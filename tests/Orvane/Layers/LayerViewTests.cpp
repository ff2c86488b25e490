#include "Orvane/Layers/LayerView.h"

#include "LayerKit/Geometry/RoundedRect.h"
#include "LayerKit/Layers/Layer.h"
#include "LayerKit/Render/LayerRenderer.h"
#include "OrvaneSystem/GuiApplication.h"
#include "Support/GoldenImage.h"
#include "Support/ServeUntil.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// A card with a shadow and a picture that is drawn smaller than it is.
std::shared_ptr<layerkit::Layer> card(double x) {
    QImage picture(300, 200, QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(40, 120, 200));
    QPainter(&picture).fillRect(0, 0, 150, 100, QColor(240, 200, 60));
    auto layer = layerkit::Layer::make();
    layer->setFrame({x, 20, 120, 80});
    layer->setContents(picture);
    layer->setShadowPath(layerkit::roundedRectPath({0, 0, 120, 80}, 12));
    layer->setShadowOpacity(0.6);
    layer->setShadowRadius(8 + x / 100);
    return layer;
}

// A window's body that paints itself in one colour.
class Filled : public QWidget {
public:
    explicit Filled(QColor colour) : colour_(colour) { resize(400, 140); }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), colour_); }

private:
    QColor colour_;
};

} // namespace

// In an opaque window the view paints the window's fill into its own picture, and shows what a
// clear view over that fill shows, whatever lies beneath it.
TEST(LayerView, OverAnOpaqueGroundItShowsWhatAClearViewOverThatFillShows) {
    orvane::test::ensureGuiApplication();
    const QColor fill(34, 36, 52);
    Filled underClear(fill), underGrounded(Qt::red);
    LayerView clear(&underClear), grounded(&underGrounded);
    grounded.setGround(fill);
    for (LayerView* view : {&clear, &grounded}) {
        view->resize(400, 140);
        view->rootLayer()->addSublayer(card(20));
        view->window()->show();
    }
    const QRgb yellow = QColor(240, 200, 60).rgb();
    const auto drawn = [&](QWidget& window) {
        const QImage shown = window.grab().toImage();
        return shown.pixelColor(QPoint(30, 30) * shown.devicePixelRatio()).rgb() == yellow;
    };
    ASSERT_TRUE(test::serveUntil([&] { return drawn(underClear) && drawn(underGrounded); }));
    EXPECT_LE(test::largestDifference(underClear.grab().toImage(), underGrounded.grab().toImage()), 2);
}

TEST(LayerView, WhatChangesWhileHiddenIsMadeReadySoTheFirstFrameShownMakesNoPicture) {
    orvane::test::ensureGuiApplication();
    LayerView view;
    view.resize(400, 140);
    const layerkit::LayerRenderer& renderer = view.renderer();
    view.rootLayer()->addSublayer(card(20));
    // Its shadow and its picture at the card's size, made while nothing is shown.
    ASSERT_TRUE(test::serveUntil([&] { return renderer.picturesMade() == 2; }));
    // A second change while still hidden is made ready too.
    view.rootLayer()->addSublayer(card(220));
    ASSERT_TRUE(test::serveUntil([&] { return renderer.picturesMade() == 4; }));
    renderer.waitUntilPrepared();

    view.show();
    // Both cards on screen: a corner of each picture, drawn from what was made ahead.
    const QRgb yellow = QColor(240, 200, 60).rgb();
    const auto drawn = [&](QPoint at) {
        const QImage shown = view.grab().toImage();
        return shown.pixelColor(at * shown.devicePixelRatio()).rgb() == yellow;
    };
    ASSERT_TRUE(test::serveUntil([&] { return drawn({30, 30}) && drawn({230, 30}); }));
    EXPECT_EQ(renderer.picturesMade(), 4);
}

TEST(LayerView, HiddenForAWhileItLetsGoOfItsGroupPicturesAndShowsTheSameOnceShownAgain) {
    orvane::test::ensureGuiApplication();
    LayerView view;
    view.resize(400, 140);
    view.setRestDelay(std::chrono::milliseconds(200));
    const layerkit::LayerRenderer& renderer = view.renderer();
    // Faded as one: drawn through a picture of the group.
    auto faded = layerkit::Layer::make();
    faded->setFrame({0, 0, 400, 140});
    faded->setOpacity(0.7);
    faded->addSublayer(card(20));
    faded->addSublayer(card(220));
    view.rootLayer()->addSublayer(faded);
    view.show();
    ASSERT_TRUE(test::serveUntil([&] { return renderer.groupPictureBytes() > 0; }));
    const QImage shown = view.grab().toImage();
    const int made = renderer.picturesMade();

    view.hide();
    // A hide between two shows keeps them; one that lasts lets them go.
    test::serveFor(50);
    EXPECT_GT(renderer.groupPictureBytes(), 0u);
    ASSERT_TRUE(test::serveUntil([&] { return renderer.groupPictureBytes() == 0; }));

    view.show();
    ASSERT_TRUE(test::serveUntil([&] { return view.isVisible(); }));
    EXPECT_EQ(view.grab().toImage(), shown);
    EXPECT_EQ(renderer.picturesMade(), made);
}
