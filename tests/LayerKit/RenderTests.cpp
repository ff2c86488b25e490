#include "LayerKit/Animation/BasicAnimation.h"
#include "LayerKit/Layers/GradientLayer.h"
#include "LayerKit/Layers/Layer.h"
#include "LayerKit/Layers/ShapeLayer.h"
#include "LayerKit/Layers/TextLayer.h"
#include "LayerKit/Geometry/RoundedRect.h"
#include "LayerKit/Render/LayerRenderer.h"
#include "OrvaneSystem/GuiApplication.h"
#include "Support/GoldenImage.h"
#include "Support/ManualMediaClock.h"

#include <QPainter>
#include <QThreadPool>

#include <gtest/gtest.h>

using namespace layerkit;

namespace {

// A wide frame is painted in as many columns as the pool has threads for. The cases are about four
// columns side by side, so they give the pool threads enough for four on any machine, two
// processors as well as sixteen.
class PoolForFourColumns : public ::testing::Environment {
public:
    void SetUp() override {
        shared_ = QThreadPool::globalInstance()->maxThreadCount();
        QThreadPool::globalInstance()->setMaxThreadCount(8);
    }
    void TearDown() override { QThreadPool::globalInstance()->setMaxThreadCount(shared_); }

private:
    int shared_ = 0;
};
[[maybe_unused]] const auto* const fourColumns = ::testing::AddGlobalTestEnvironment(new PoolForFourColumns);

const QString goldens = LAYERKIT_GOLDEN_DIR;
const QString failures = LAYERKIT_FAILED_RENDERS;

QImage checkerboard(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    for (int y = 0; y < size.height(); y += 8)
        for (int x = 0; x < size.width(); x += 8)
            painter.fillRect(x, y, 8, 8, ((x + y) / 8) % 2 ? QColor(40, 120, 200) : QColor(240, 200, 60));
    return image;
}

// A card of every kind of layer: shadow, rounded clip over an image and a gradient, a border,
// text cut short, a stroked shape, a half-transparent group and a turned one.
std::shared_ptr<Layer> scene() {
    auto root = Layer::make();
    root->setFrame({0, 0, 220, 140});
    root->setBackgroundColor(QColor(30, 30, 40));

    auto card = Layer::make();
    card->setFrame({20, 16, 120, 90});
    card->setCornerRadius(14);
    card->setMasksToBounds(true);
    card->setBorderWidth(1);
    card->setBorderColor(QColor(255, 255, 255, 160));
    card->setContents(checkerboard({64, 48}));
    card->setContentsGravity(ContentsGravity::resizeAspectFill);
    auto sheen = GradientLayer::make();
    sheen->setFrame({0, 0, 120, 90});
    sheen->setColors({QColor(255, 255, 255, 150), QColor(255, 255, 255, 0)});
    sheen->setLocations({0, 0.6});
    card->addSublayer(sheen);

    auto shadow = Layer::make();
    shadow->setFrame({20, 16, 120, 90});
    shadow->setShadowPath(roundedRectPath({0, 0, 120, 90}, 14));
    shadow->setShadowOpacity(0.6);
    shadow->setShadowRadius(8);
    shadow->setShadowOffset({0, 8});
    root->addSublayer(shadow);
    root->addSublayer(card);

    auto label = TextLayer::make();
    label->setFrame({150, 20, 60, 20});
    label->setText("A long title cut short");
    label->setFontSize(12);
    label->setTruncation(TextLayer::Truncation::end);
    label->setForegroundColor(Qt::white);
    root->addSublayer(label);

    auto ring = ShapeLayer::make();
    ring->setFrame({150, 50, 50, 50});
    QPainterPath circle;
    circle.addEllipse(QRectF(5, 5, 40, 40));
    ring->setPath(circle);
    ring->setFillColor(QColor(255, 196, 128, 90));
    ring->setStrokeColor(QColor(255, 196, 128));
    ring->setLineWidth(3);
    root->addSublayer(ring);

    auto faded = Layer::make();
    faded->setFrame({30, 112, 60, 20});
    faded->setOpacity(0.5);
    for (int i = 0; i < 2; ++i) {
        auto square = Layer::make();
        square->setFrame({i * 20.0, 0, 40, 20});
        square->setBackgroundColor(i ? QColor(255, 80, 80) : QColor(80, 255, 80));
        faded->addSublayer(square);
    }
    root->addSublayer(faded);

    auto turned = GradientLayer::make();
    turned->setFrame({110, 105, 40, 30});
    turned->setType(GradientLayer::Type::radial);
    turned->setStartPoint({0.5, 0.5});
    turned->setEndPoint({1, 1});
    turned->setColors({QColor(255, 255, 255), QColor(255, 136, 46, 0)});
    turned->setTransform(Transform::makeRotation(0.3));
    root->addSublayer(turned);

    // Rounded on top only, and a disc cut out of a gradient by a mask.
    auto tab = Layer::make();
    tab->setFrame({160, 108, 50, 28});
    tab->setBackgroundColor(QColor(120, 200, 140));
    tab->setCornerRadius(10);
    tab->setMaskedCorners(topLeftCorner | topRightCorner);
    root->addSublayer(tab);
    auto masked = GradientLayer::make();
    masked->setFrame({4, 4, 24, 24});
    masked->setColors({QColor(255, 60, 60), QColor(60, 60, 255)});
    masked->setStartPoint({0, 0});
    masked->setEndPoint({1, 1});
    auto disc = ShapeLayer::make();
    disc->setFrame({0, 0, 24, 24});
    QPainterPath round;
    round.addEllipse(QRectF(2, 2, 20, 20));
    disc->setPath(round);
    masked->setMask(disc);
    root->addSublayer(masked);
    return root;
}

} // namespace

TEST(LayerRenderer, EveryKindOfLayerDrawsAsItsGoldenShowsAtBothScales) {
    orvane::test::ensureGuiApplication();
    const auto root = scene();
    for (double scale : {1.0, 2.0}) {
        LayerRenderer renderer;
        const QImage image = renderer.renderImage(*root, {220, 140}, scale, 0);
        const QString name = QString("layer-kinds@%1x").arg(int(scale));
        EXPECT_TRUE(orvane::test::matchesGolden(image, goldens, name, failures));
    }
}

TEST(LayerRenderer, AGroupPictureReusedAfterAWholePixelMoveMatchesAFreshRender) {
    orvane::test::ensureGuiApplication();
    const auto root = scene();
    LayerRenderer kept;
    kept.renderImage(*root, {220, 140}, 2, 0);
    EXPECT_GT(kept.lastCounts().groupsPainted, 0);
    const auto& card = root->sublayers()[1];
    card->setPosition(card->position() + QPointF(3, 0));
    // The card itself moved, so only its own picture is painted again; the faded pair is reused.
    const QImage again = kept.renderImage(*root, {220, 140}, 2, 0);
    EXPECT_GE(kept.lastCounts().groupsReused, 1);
    const QImage steady = kept.renderImage(*root, {220, 140}, 2, 0);
    EXPECT_EQ(kept.lastCounts().groupsPainted, 0);
    LayerRenderer fresh;
    EXPECT_EQ(steady, fresh.renderImage(*root, {220, 140}, 2, 0));
    EXPECT_EQ(again, steady);
}

TEST(LayerRenderer, AGroupGrowingFromNothingDrawsAsAFreshRender) {
    orvane::test::ensureGuiApplication();
    const auto root = Layer::make();
    root->setBounds({0, 0, 120, 80});
    const auto card = Layer::make();
    card->setFrame({20, 10, 80, 60});
    card->setBackgroundColor(QColor(200, 120, 60));
    card->setCornerRadius(8);
    card->setMasksToBounds(true);
    const auto inside = Layer::make();
    inside->setFrame({10, 10, 40, 20});
    inside->setBackgroundColor(QColor(40, 90, 200));
    card->addSublayer(inside);
    root->addSublayer(card);
    LayerRenderer kept;
    card->setTransform(Transform::makeScale(0));
    kept.renderImage(*root, {120, 80}, 2, 0);
    card->setTransform(Transform::makeScale(0.5));
    const QImage grown = kept.renderImage(*root, {120, 80}, 2, 0);
    LayerRenderer fresh;
    EXPECT_EQ(grown, fresh.renderImage(*root, {120, 80}, 2, 0));
}

namespace {

using orvane::test::largestDifference;

// The scene on a clear ground, wide enough to be painted in columns side by side.
std::shared_ptr<Layer> wideScene() {
    auto root = scene();
    root->setBackgroundColor(QColor(0, 0, 0, 0));
    root->setFrame({0, 0, 600, 140});
    return root;
}

// The share of pixels of which a channel differs by more than `levels`.
double shareDiffering(const QImage& a, const QImage& b, int levels) {
    long differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q)),
                          std::abs(qAlpha(p) - qAlpha(q))}) > levels)
                ++differing;
        }
    return double(differing) / (double(a.width()) * a.height());
}

// A clear frame of that many points at that many pixels a point.
QImage clearFrame(QSize points, int scale) {
    QImage frame(points * scale, QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(scale);
    frame.fill(Qt::transparent);
    return frame;
}

} // namespace

TEST(LayerRenderer, RepaintingOnlyWhatChangedGivesTheSamePictureAsPaintingAll) {
    orvane::test::ensureGuiApplication();
    const auto root = wideScene();
    QImage frame = clearFrame(root->frame().size().toSize(), 2);
    LayerRenderer window;
    const auto same = [&](const char* step) {
        for (int i = 0; i < 4; ++i) window.renderInto(frame, *root, 0);  // long enough to keep still layers whole
        LayerRenderer fresh;
        EXPECT_LE(largestDifference(frame, fresh.renderImage(*root, {600, 140}, 2, 0)), 3) << step;
    };
    EXPECT_EQ(window.renderInto(frame, *root, 0).boundingRect(), QRect(0, 0, 1200, 280));
    same("first frame");
    EXPECT_TRUE(window.renderInto(frame, *root, 0).isEmpty());

    const auto card = root->sublayers()[1];
    const auto faded = root->sublayers()[4];
    const auto masked = root->sublayers()[7];
    card->setPosition(card->position() + QPointF(7.25, 3.5));
    same("a card moved");
    card->setPosition(card->position() + QPointF(240, 0));
    same("a card moved across the middle");
    faded->sublayers()[1]->setBackgroundColor(QColor(80, 80, 255));
    EXPECT_LT(window.renderInto(frame, *root, 0).boundingRect().width(), 200);
    same("a sublayer recoloured");
    faded->sublayers()[0]->setPosition({100, 10});  // out beyond where its parent reached
    same("a sublayer moved out");
    const auto ring = root->sublayers()[3];
    ring->removeFromSuperlayer();
    same("a layer removed");
    root->insertSublayer(ring, 3);
    same("a layer put back where it was");
    ring->removeFromSuperlayer();
    same("a layer removed again");
    root->insertSublayer(ring, 0);
    ring->setPosition({40, 40});
    same("a layer added under the others");
    root->addSublayer(ring);
    same("a layer brought to the front");
    card->setHidden(true);
    same("a layer hidden");
    card->setHidden(false);
    card->setTransform(Transform::makeScale(0.8));
    same("a card scaled");
    masked->mask()->setPosition({16, 12});
    same("a mask moved");
}

// A strip of many cards (a long day of copied texts, a wide strip) changes one card at a time: what
// renderInto looks at to find the change is that card, its row and the path down to it, never the
// whole tree, and what it repaints is where the card was and is.
TEST(LayerRenderer, FindingWhatChangedInAManyLayeredTreeLooksOnlyAlongThePathToIt) {
    orvane::test::ensureGuiApplication();
    auto root = Layer::make();
    root->setFrame({0, 0, 2000, 400});
    constexpr int rows = 40, cards = 50;
    for (int r = 0; r < rows; ++r) {
        auto row = Layer::make();
        row->setFrame({0, r * 10.0, 2000, 10});
        for (int c = 0; c < cards; ++c) {
            auto card = Layer::make();
            card->setFrame({c * 40.0, 1, 30, 8});
            card->setBackgroundColor(QColor(40, 40 + c, 60 + r));
            row->addSublayer(card);
        }
        root->addSublayer(row);
    }
    QImage frame = clearFrame({2000, 400}, 1);
    LayerRenderer window;
    window.renderInto(frame, *root, 0);
    EXPECT_EQ(window.lastCounts().layersExamined, 1 + rows + rows * cards);
    EXPECT_TRUE(window.renderInto(frame, *root, 0).isEmpty());
    EXPECT_EQ(window.lastCounts().layersExamined, 1) << "nothing changed: nothing below the root is looked at";

    const auto row = root->sublayers()[17];
    const auto card = row->sublayers()[23];
    card->setBackgroundColor(QColor(250, 0, 0));
    const QRegion recoloured = window.renderInto(frame, *root, 0);
    EXPECT_LE(window.lastCounts().layersExamined, 1 + rows + cards);
    EXPECT_TRUE(recoloured.boundingRect().contains(QRect(920, 171, 30, 8))) << "where the card is";
    EXPECT_LT(recoloured.boundingRect().width(), 60);

    // A card that breathes: each frame looks at it and the path down to it alone.
    const auto breathing = root->sublayers()[5]->sublayers()[9];
    BasicAnimation breath(KeyPath("opacity"), 1.0, 0.3, 2);
    breath.repeatCount = Animation::endless;
    breathing->addAnimation(breath, "breathe");
    window.renderInto(frame, *root, 0.1);
    for (const double time : {0.5, 0.9}) {
        const QRegion breathed = window.renderInto(frame, *root, time);
        EXPECT_EQ(window.lastCounts().layersExamined, 3) << time;
        EXPECT_LT(breathed.boundingRect().width(), 60);
    }
    breathing->removeAnimation("breathe");
    window.renderInto(frame, *root, 0);

    card->removeFromSuperlayer();
    const QRegion removed = window.renderInto(frame, *root, 0);
    EXPECT_LE(window.lastCounts().layersExamined, 1 + rows + cards);
    EXPECT_TRUE(removed.boundingRect().contains(QRect(920, 171, 30, 8))) << "where the card was";
    EXPECT_LT(removed.boundingRect().width(), 60);
    LayerRenderer fresh;
    EXPECT_LE(largestDifference(frame, fresh.renderImage(*root, {2000, 400}, 1, 0)), 3);
}

// A soft round light that sways with its lantern is drawn upright where its centre turns to: the
// same pixels as the light drawn unturned there, and within a level or two of the light turned.
TEST(LayerRenderer, ContentsThatTurnFreeAreDrawnUprightWhereTheirCentreTurnsTo) {
    orvane::test::ensureGuiApplication();
    QImage glow(48, 48, QImage::Format_ARGB32_Premultiplied);
    glow.fill(Qt::transparent);
    {
        QPainter painter(&glow);
        painter.setRenderHint(QPainter::Antialiasing);
        QRadialGradient gradient(QPointF(24, 24), 24);
        gradient.setColorAt(0, QColor(255, 200, 120, 220));
        gradient.setColorAt(1, QColor(255, 200, 120, 0));
        painter.fillRect(glow.rect(), gradient);
    }
    const auto sceneWith = [&](bool turnFree, double degrees) {
        auto root = Layer::make();
        root->setFrame({0, 0, 200, 120});
        auto hang = Layer::make();
        hang->setAnchorPoint({0.5, 0});
        hang->setPosition({100, 10});
        hang->setBounds({0, 0, 120, 100});
        hang->setTransform(Transform::makeRotation(degrees * M_PI / 180));
        auto light = Layer::make();
        light->setFrame({20, 10, 80, 80});
        light->setContents(glow);
        light->setContentsTurnFree(turnFree);
        hang->addSublayer(light);
        root->addSublayer(hang);
        return root;
    };
    for (const double scale : {1.0, 2.0}) {
        LayerRenderer renderer;
        const QImage turned = renderer.renderImage(*sceneWith(false, 2), {200, 120}, scale, 0);
        const QImage free = LayerRenderer().renderImage(*sceneWith(true, 2), {200, 120}, scale, 0);
        EXPECT_LE(largestDifference(free, turned), 8) << scale;
        // Upright: the light of the scene unturned, moved to where the turn takes its centre.
        const auto upright = sceneWith(true, 0);
        const QPointF centre(60, 50);
        const QTransform turn = QTransform().rotate(2);
        upright->sublayers()[0]->setPosition(upright->sublayers()[0]->position() + turn.map(centre - QPointF(60, 0)) -
                                             (centre - QPointF(60, 0)));
        EXPECT_LE(largestDifference(free, LayerRenderer().renderImage(*upright, {200, 120}, scale, 0)), 2) << scale;
    }
}

// Over a window's opaque fill the frame is the picture over that fill; another fill repaints it all.
TEST(LayerRenderer, AFrameOverAGroundIsThePictureOverThatGround) {
    orvane::test::ensureGuiApplication();
    const auto root = wideScene();
    QImage frame = clearFrame(root->frame().size().toSize(), 2);
    LayerRenderer window;
    for (const QColor ground : {QColor(34, 36, 52), QColor(214, 220, 232)}) {
        EXPECT_EQ(window.renderInto(frame, *root, 0, ground).boundingRect(), QRect(QPoint(), frame.size()));
        QImage expected = clearFrame(root->frame().size().toSize(), 2);
        expected.fill(ground);
        LayerRenderer fresh;
        QPainter(&expected).drawImage(QPointF(), fresh.renderImage(*root, {600, 140}, 2, 0));
        EXPECT_LE(largestDifference(frame, expected), 3) << ground.name().toStdString();
        EXPECT_TRUE(window.renderInto(frame, *root, 0, ground).isEmpty());
    }
}

// A light that breathes below a layer that shows nothing repaints nothing; once the layer shows
// again the frame is as a fresh one.
TEST(LayerRenderer, WhatChangesBelowALayerThatShowsNothingIsNotRepainted) {
    orvane::test::ensureGuiApplication();
    orvane::test::ManualAnimationTime time;
    const auto root = wideScene();
    const auto behind = root->sublayers()[1];
    const auto light = Layer::make();
    light->setFrame({10, 10, 60, 40});
    light->setBackgroundColor(QColor(255, 200, 120));
    behind->addSublayer(light);
    BasicAnimation breathe("opacity", 0.2, 0.9, 1.7);
    breathe.repeatCount = Animation::endless;
    light->addAnimation(breathe, "breathe");
    QImage frame = clearFrame(root->frame().size().toSize(), 2);
    LayerRenderer window;
    window.renderInto(frame, *root, time.clock().now());
    time.clock().advance(0.1);
    EXPECT_FALSE(window.renderInto(frame, *root, time.clock().now()).isEmpty());
    behind->setOpacity(0);
    window.renderInto(frame, *root, time.clock().now());
    for (int k = 0; k < 5; ++k) {
        time.clock().advance(0.1);
        light->setBackgroundColor(QColor(255, 200, 120 + k));
        EXPECT_TRUE(window.renderInto(frame, *root, time.clock().now()).isEmpty()) << k;
    }
    behind->setOpacity(1);
    window.renderInto(frame, *root, time.clock().now());
    LayerRenderer fresh;
    EXPECT_LE(largestDifference(frame, fresh.renderImage(*root, {600, 140}, 2, time.clock().now())), 3);
}

// A layer as large as the window kept as one picture (the strip's wire under its fade mask) holds
// a thin line and is clear elsewhere: a light that breathes below the line repaints its own
// rectangle through that picture, and only the picture's part that is not clear is drawn there,
// whether the light lies under the line, beside it or nowhere near it; each frame looks as a fresh
// one. A picture clear all over is not drawn at all.
TEST(LayerRenderer, AWindowWidePictureIsDrawnIntoARepaintOnlyWhereItIsNotClear) {
    orvane::test::ensureGuiApplication();
    struct Case {
        const char* name;
        QRectF light;
        bool line;
    };
    for (const Case& c : {Case{"a light across the line", {200, 0, 120, 90}, true},
                          Case{"a light below the line", {200, 40, 120, 90}, true},
                          Case{"a light over a clear picture", {200, 0, 120, 90}, false}}) {
        orvane::test::ManualAnimationTime time;
        const auto root = Layer::make();
        root->setFrame({0, 0, 600, 140});
        const auto holder = Layer::make();
        holder->setFrame(root->bounds());
        const auto fade = GradientLayer::make();
        fade->setFrame(root->bounds());
        fade->setStartPoint({0, 0.5});
        fade->setEndPoint({1, 0.5});
        fade->setColors({QColor(0, 0, 0, 0), Qt::black, Qt::black, QColor(0, 0, 0, 0)});
        fade->setLocations({0, 0.2, 0.8, 1});
        holder->setMask(fade);
        const auto wire = Layer::make();
        wire->setFrame({0, 6, 600, 2});
        wire->setBackgroundColor(QColor(255, 196, 128, 200));
        wire->setHidden(!c.line);
        holder->addSublayer(wire);
        root->addSublayer(holder);
        const auto light = Layer::make();
        light->setFrame(c.light);
        light->setBackgroundColor(QColor(255, 170, 90, 160));
        BasicAnimation breathe("opacity", 1.0, 0.45, 0.85);
        breathe.autoreverses = true;
        breathe.repeatCount = Animation::endless;
        light->addAnimation(breathe, "breathe");
        root->addSublayer(light);
        QImage frame = clearFrame({600, 140}, 2);
        LayerRenderer window;
        for (int k = 0; k < 8; ++k) {
            window.renderInto(frame, *root, time.clock().now());
            if (k >= 1) {
                // The line's rows at two pixels a point, where the fade lets it show, and a pixel
                // each side for its edges.
                const qint64 drawn = window.lastCounts().picturePixelsDrawn;
                if (c.line) EXPECT_LE(drawn, 1200 * 6) << c.name << ", frame " << k;
                else EXPECT_EQ(drawn, 0) << c.name << ", frame " << k;
            }
            LayerRenderer fresh;
            ASSERT_LE(largestDifference(frame, fresh.renderImage(*root, {600, 140}, 2, time.clock().now())), 3)
                << c.name << ", frame " << k;
            time.clock().advance(1.0 / 15);
        }
    }
}

// A card's light breathes inside its rounded glass, under a badge and the glass's border: while
// that one sublayer only fades, the card's picture is a blend of two made once, and each frame
// looks as a fresh one. A light that moves as it fades, draws two things, or fades beside another
// is painted with the rest at every frame.
TEST(LayerRenderer, AGroupWithOneSublayerThatOnlyFadesIsABlendOfTwoPictures) {
    orvane::test::ensureGuiApplication();
    struct Case {
        const char* name;
        bool picture, fill, moves, badgeFades, blended;
    };
    for (const Case& c : {Case{"a picture that fades", true, false, false, false, true},
                          Case{"a fill that fades", false, true, false, false, true},
                          Case{"a picture that fades as it moves", true, false, true, false, false},
                          Case{"a filled picture that fades", true, true, false, false, false},
                          Case{"a picture that fades beside a badge that fades", true, false, false, true, false}}) {
        orvane::test::ManualAnimationTime time;
        const auto root = scene();
        const auto card = root->sublayers()[1];
        const auto light = Layer::make();
        light->setFrame({-6, 40, 132, 56});  // over the rounded corners at the bottom
        if (c.picture) light->setContents(checkerboard({33, 14}));
        if (c.fill) light->setBackgroundColor(QColor(255, 170, 90, 200));
        card->addSublayer(light);
        const auto badge = Layer::make();
        badge->setFrame({8, 60, 30, 14});
        badge->setBackgroundColor(QColor(0, 0, 0, 140));
        badge->setCornerRadius(5);
        card->addSublayer(badge);
        BasicAnimation breathe("opacity", 1.0, 0.45, 0.85);
        breathe.autoreverses = true;
        breathe.repeatCount = Animation::endless;
        light->addAnimation(breathe, "breathe");
        if (c.badgeFades) badge->addAnimation(breathe, "breathe");
        if (c.moves) light->addAnimation(BasicAnimation("position.x", 60.0, 80.0, 10), "drift");
        QImage frame = clearFrame({220, 140}, 2);
        LayerRenderer window;
        for (int k = 0; k < 12; ++k) {
            window.renderInto(frame, *root, time.clock().now());
            // The first frame paints the card as it is, the second its two pictures.
            if (k >= 2) EXPECT_EQ(window.lastCounts().groupsPainted == 0, c.blended) << c.name << ", frame " << k;
            LayerRenderer fresh;
            ASSERT_LE(largestDifference(frame, fresh.renderImage(*root, {220, 140}, 2, time.clock().now())), 3)
                << c.name << ", frame " << k;
            time.clock().advance(1.0 / 15);
        }
    }
}

// The same card swaying while its light breathes: through the swing its picture is the blend of
// the two, drawn turned, with nothing painted afresh, and close to a fresh painting; once the
// swing ends it is painted afresh, sharp, and looks as a fresh one.
TEST(LayerRenderer, AGroupWhoseOneSublayerFadesIsDrawnTurnedFromItsBlendWhileItSways) {
    orvane::test::ensureGuiApplication();
    orvane::test::ManualAnimationTime time;
    const auto root = scene();
    const auto card = root->sublayers()[1];
    const auto light = Layer::make();
    light->setFrame({-6, 40, 132, 56});
    light->setContents(checkerboard({33, 14}));
    card->addSublayer(light);
    BasicAnimation breathe("opacity", 1.0, 0.45, 0.85);
    breathe.autoreverses = true;
    breathe.repeatCount = Animation::endless;
    light->addAnimation(breathe, "breathe");
    QImage frame = clearFrame({220, 140}, 2);
    LayerRenderer window;
    const auto step = [&] {
        window.renderInto(frame, *root, time.clock().now());
        time.clock().advance(1.0 / 30);
    };
    for (int k = 0; k < 4; ++k) step();
    card->addAnimation(BasicAnimation("transform.rotation.z", 0.03, 0.0, 0.5), "sway");
    for (int k = 0; k < 14; ++k) {
        window.renderInto(frame, *root, time.clock().now());
        EXPECT_EQ(window.lastCounts().groupsPainted, 0) << "frame " << k << " of the swing";
        LayerRenderer fresh;
        // Drawn turned from a picture made upright, its edges resampled.
        EXPECT_LE(shareDiffering(frame, fresh.renderImage(*root, {220, 140}, 2, time.clock().now()), 12), 0.03)
            << "frame " << k << " of the swing";
        time.clock().advance(1.0 / 30);
    }
    time.clock().advance(0.2);
    for (int k = 0; k < 4; ++k) step();
    window.renderInto(frame, *root, time.clock().now());
    LayerRenderer fresh;
    EXPECT_LE(largestDifference(frame, fresh.renderImage(*root, {220, 140}, 2, time.clock().now())), 3);
}

TEST(LayerRenderer, GroupPicturesLetGoAreMadeAgainOnlyWhereTheNextFramesNeedThem) {
    orvane::test::ensureGuiApplication();
    const auto root = wideScene();
    QImage frame = clearFrame(root->frame().size().toSize(), 2);
    LayerRenderer window;
    for (int i = 0; i < 4; ++i) window.renderInto(frame, *root, 0);
    ASSERT_GT(window.groupPictureBytes(), 0u);
    const int made = window.picturesMade();

    window.dropGroupPictures();
    EXPECT_EQ(window.groupPictureBytes(), 0u);
    // What the last frame drew is still in it: unchanged, nothing is painted again.
    EXPECT_TRUE(window.renderInto(frame, *root, 0).isEmpty());
    EXPECT_EQ(window.groupPictureBytes(), 0u);

    const auto same = [&](const char* step) {
        for (int i = 0; i < 4; ++i) window.renderInto(frame, *root, 0);
        LayerRenderer fresh;
        EXPECT_LE(largestDifference(frame, fresh.renderImage(*root, {600, 140}, 2, 0)), 3) << step;
    };
    // A change inside a faded group, and a card moved half over it: each group met is painted
    // whole again, and drawn where the damage reaches.
    const auto faded = root->sublayers()[4];
    faded->sublayers()[1]->setBackgroundColor(QColor(80, 80, 255));
    same("a faded group's sublayer recoloured");
    EXPECT_GT(window.groupPictureBytes(), 0u);
    window.dropGroupPictures();
    const auto card = root->sublayers()[1];
    card->setPosition(faded->position() + QPointF(30, 10));
    same("a card moved over a faded group");
    // The shadows and scaled pictures were kept.
    EXPECT_EQ(window.picturesMade(), made);
}

TEST(LayerRenderer, AFreshPathAcrossEveryColumnDrawsAsWhenPaintedAlone) {
    orvane::test::ensureGuiApplication();
    // Wide enough for the columns to draw one wire at the same moment, each frame with a new path.
    const QSize size(1920, 40);
    const auto root = Layer::make();
    root->setFrame({0, 0, double(size.width()), double(size.height())});
    const auto wire = ShapeLayer::make();
    wire->setFrame(root->bounds());
    wire->setFillColor(Qt::transparent);
    wire->setStrokeColor(QColor(30, 30, 40));
    wire->setLineWidth(1.5);
    wire->setShadowOpacity(1);
    wire->setShadowRadius(1.5);
    wire->setShadowColor(QColor(255, 170, 90));
    root->addSublayer(wire);
    QImage frame(size, QImage::Format_ARGB32_Premultiplied);
    LayerRenderer window;
    for (int round = 0; round < 40; ++round) {
        QPainterPath path(QPointF(0, 4));
        path.quadTo(QPointF(size.width() / 2.0, 24 + round % 7), QPointF(size.width(), 4));
        wire->setPath(path);
        QPainterPathStroker stroke;
        stroke.setWidth(1.5);
        wire->setShadowPath(stroke.createStroke(path));
        frame.fill(Qt::transparent);
        window.renderInto(frame, *root, 0);
        LayerRenderer alone;
        ASSERT_LE(largestDifference(frame, alone.renderImage(*root, size, 1, 0)), 3) << round;
    }
}

namespace {

// A wide strip of labels that sway across the edges between the columns a frame is painted in.
std::shared_ptr<Layer> swayingLabels(QSize size, int count) {
    const auto root = Layer::make();
    root->setFrame({0, 0, double(size.width()), double(size.height())});
    for (int i = 0; i < count; ++i) {
        auto label = TextLayer::make();
        // Centred on the edges between four columns, so neighbouring columns draw each one at once.
        label->setFrame({size.width() * (1 + i % 3) / 4.0 - 70, 10 + 22.0 * (i / 3), 140, 40});
        label->setText(QString("Sway %1 — Screenshot at 10.42").arg(i));
        label->setFontSize(16);
        label->setWrapped(true);
        label->setForegroundColor(QColor(255, 240, 220));
        root->addSublayer(label);
    }
    return root;
}

} // namespace

TEST(LayerRenderer, TextSwayingAcrossTheColumnsDrawsAsOnOneThread) {
    orvane::test::ensureGuiApplication();
    const QSize size(1920, 200);
    const auto root = swayingLabels(size, 24);
    QImage frame(size, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::transparent);
    LayerRenderer window;
    for (int round = 0; round < 200; ++round) {
        // Each label at an angle of its own, new each frame: one font turned more ways at once than
        // it keeps glyphs for.
        for (std::size_t i = 0; i < root->sublayers().size(); ++i)
            root->sublayers()[i]->setTransform(Transform::makeRotation(0.005 * ((round * 5 + int(i) * 7) % 40 - 20)));
        window.renderInto(frame, *root, 0);
        LayerRenderer alone;
        // A turned picture is sampled afresh where each column begins: a few levels apart there.
        ASSERT_LE(largestDifference(frame, alone.renderImage(*root, size, 1, 0)), 32) << round;
    }
}

TEST(LayerRenderer, TextDrawnAgainAfterThePoolThreadsExpiredDrawsAsBefore) {
    orvane::test::ensureGuiApplication();
    const QSize size(1920, 120);
    const auto root = swayingLabels(size, 6);
    QImage frame(size, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::transparent);
    LayerRenderer window;
    QThreadPool* pool = QThreadPool::globalInstance();
    const int expiry = pool->expiryTimeout();
    pool->setExpiryTimeout(1);
    for (int round = 0; round < 6; ++round) {
        window.renderInto(frame, *root, 0);
        // Every thread that painted a column is gone, and with it whatever it held of the fonts.
        pool->waitForDone();
        // Drawn again as they were laid out: recoloured, and moved by a whole point.
        for (const auto& label : root->sublayers()) {
            static_cast<TextLayer&>(*label).setForegroundColor(QColor(255, 240 - round * 20, 220));
            label->setPosition(label->position() + QPointF(round % 2 ? -1 : 1, 0));
        }
        window.renderInto(frame, *root, 0);
        LayerRenderer alone;
        ASSERT_LE(largestDifference(frame, alone.renderImage(*root, size, 1, 0)), 3) << round;
        pool->waitForDone();
    }
    pool->setExpiryTimeout(expiry);
}

namespace {

// Cards of different sizes, each over an edge between the four columns of a wide frame, with a
// shadow and a picture scaled to the card, and a label under each.
std::shared_ptr<Layer> cardsOnTheColumnEdges(QSize size) {
    const auto root = Layer::make();
    root->setFrame({0, 0, double(size.width()), double(size.height())});
    for (int i = 0; i < 3; ++i) {
        const double width = 120 + 10 * i;
        const QRectF frame(size.width() * (i + 1) / 4.0 - width / 2, 20, width, 90);
        auto shadow = Layer::make();
        shadow->setFrame(frame);
        shadow->setShadowPath(roundedRectPath({0, 0, width, 90}, 14));
        shadow->setShadowOpacity(0.6);
        shadow->setShadowRadius(8);
        shadow->setShadowOffset({0, 8});
        root->addSublayer(shadow);
        auto card = Layer::make();
        card->setFrame(frame);
        card->setCornerRadius(14);
        card->setMasksToBounds(true);
        card->setContents(checkerboard({64, 48}));
        card->setContentsGravity(ContentsGravity::resizeAspectFill);
        root->addSublayer(card);
        auto label = TextLayer::make();
        label->setFrame({frame.left(), 120, width, 20});
        label->setText(QString("Screenshot %1").arg(i));
        label->setFontSize(12);
        label->setForegroundColor(Qt::white);
        root->addSublayer(label);
    }
    return root;
}

} // namespace

TEST(LayerRenderer, TheColumnsShareEachShadowAndScaledPictureMadeOnce) {
    orvane::test::ensureGuiApplication();
    const QSize size(1920, 160);
    const auto root = cardsOnTheColumnEdges(size);
    QImage frame(size, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::transparent);
    LayerRenderer window;
    for (int round = 0; round < 3; ++round) {
        // Moved a little each frame: the columns meet every card again, and find its pictures made.
        for (const auto& layer : root->sublayers()) layer->setPosition(layer->position() + QPointF(0.5, 0));
        window.renderInto(frame, *root, 0);
        // A shadow and a scaled picture for each of the three cards, whatever column drew them.
        EXPECT_EQ(window.picturesMade(), 6) << round;
        LayerRenderer alone;
        ASSERT_LE(largestDifference(frame, alone.renderImage(*root, size, 1, 0)), 3) << round;
    }
}

TEST(LayerRenderer, AFramePreparedAheadMakesNoPictureAndDrawsAsOneDrawnAtOnce) {
    orvane::test::ensureGuiApplication();
    const QSize size(1920, 160);
    const auto root = cardsOnTheColumnEdges(size);
    LayerRenderer window;
    window.prepare(*root, 2, 0);
    window.waitUntilPrepared();
    EXPECT_EQ(window.picturesMade(), 6);
    // Prepared again unchanged, nothing is made twice.
    window.prepare(*root, 2, 0);
    window.waitUntilPrepared();
    EXPECT_EQ(window.picturesMade(), 6);

    QImage frame(size * 2, QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(2);
    frame.fill(Qt::transparent);
    window.renderInto(frame, *root, 0);
    EXPECT_EQ(window.picturesMade(), 6);
    LayerRenderer alone;
    EXPECT_LE(largestDifference(frame, alone.renderImage(*root, size, 2, 0)), 3);

    // A card added later is prepared alone; one hidden is not prepared at all.
    auto added = Layer::make();
    added->setFrame({60, 20, 90, 90});
    added->setContents(checkerboard({32, 32}));
    added->setShadowOpacity(0.5);
    added->setShadowRadius(6);
    root->addSublayer(added);
    auto hidden = Layer::make();
    hidden->setFrame({200, 20, 70, 90});
    hidden->setContents(checkerboard({16, 16}));
    hidden->setHidden(true);
    root->addSublayer(hidden);
    window.prepare(*root, 2, 0);
    window.waitUntilPrepared();
    EXPECT_EQ(window.picturesMade(), 8);
    window.renderInto(frame, *root, 0);
    EXPECT_EQ(window.picturesMade(), 8);
    LayerRenderer again;
    EXPECT_LE(largestDifference(frame, again.renderImage(*root, size, 2, 0)), 3);
}

// A breathing glow: one small layer changes, and only its rectangle is painted again, on one
// pool thread, inside a column or over the edge between two.
TEST(LayerRenderer, ASmallChangeIsPaintedOnlyWhereItLiesByTheColumnsItReaches) {
    orvane::test::ensureGuiApplication();
    const QSize size(1920, 200);
    const auto root = cardsOnTheColumnEdges(size);
    QImage frame(size, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::transparent);
    LayerRenderer window;
    window.renderInto(frame, *root, 0);
    EXPECT_GE(window.lastHandOffs(), 1);  // the whole frame: in columns on the pool
    for (const double x : {700.0, 960.0 - 20}) {  // inside a column; over the edge between two
        auto glow = Layer::make();
        glow->setFrame({x, 160, 40, 30});
        glow->setContents(checkerboard({40, 30}));
        root->addSublayer(glow);
        window.renderInto(frame, *root, 0);
        for (const double opacity : {0.8, 0.5, 0.3}) {
            glow->setOpacity(opacity);
            const QRegion damage = window.renderInto(frame, *root, 0);
            EXPECT_EQ(damage.boundingRect(), QRect(int(x) - 2, 158, 44, 34)) << x;
            EXPECT_EQ(window.lastHandOffs(), 1) << x;
            // The root and the glow, once; nothing else is drawn.
            EXPECT_EQ(window.lastCounts().layersDrawn, 2) << x;
            LayerRenderer alone;
            ASSERT_LE(largestDifference(frame, alone.renderImage(*root, size, 1, 0)), 3) << x << " " << opacity;
        }
        glow->removeFromSuperlayer();
    }
}

// A strip that slides in as a whole: its cards keep pictures of their own, and no column paints
// a picture of the whole strip, nor the whole of a wire that spans it under a fade (each column
// would paint all of it, in the middle of the motion).
TEST(LayerRenderer, AWholeStripSlidingInPaintsNoPictureOfItselfInEveryColumn) {
    orvane::test::ensureGuiApplication();
    orvane::test::ManualAnimationTime time;
    const QSize size(1920, 160);
    const auto strip = cardsOnTheColumnEdges(size);
    const auto wire = Layer::make();
    const auto line = ShapeLayer::make();
    const auto fade = GradientLayer::make();
    wire->setFrame(strip->bounds());
    fade->setFrame(strip->bounds());
    fade->setStartPoint({0, 0.5});
    fade->setEndPoint({1, 0.5});
    fade->setColors({QColor(0, 0, 0, 0), Qt::black, Qt::black, QColor(0, 0, 0, 0)});
    fade->setLocations({0, 0.1, 0.9, 1});
    wire->setMask(fade);
    QPainterPath sag(QPointF(0, 4));
    sag.quadTo(QPointF(960, 24), QPointF(1920, 4));
    line->setPath(sag);
    line->setFillColor(Qt::transparent);
    line->setStrokeColor(QColor(255, 196, 128));
    line->setLineWidth(1.5);
    wire->addSublayer(line);
    strip->insertSublayer(wire, 0);
    const auto root = Layer::make();
    root->setFrame(strip->frame());
    root->addSublayer(strip);
    QImage frame(size * 2, QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(2);
    frame.fill(Qt::transparent);
    LayerRenderer window;
    strip->addAnimation(BasicAnimation("position.y", 20.0, 80.0, 0.5), "drop");
    window.renderInto(frame, *root, time.clock().now());
    // The wire's picture once over, in bands, with the cards' pictures beside it.
    EXPECT_LT(window.lastCounts().groupPixels, 1.3 * 3840 * 320);
    for (int k = 1; k <= 40; ++k) {  // 60 frames a second, past the end of the slide
        time.clock().advance(1.0 / 60);
        window.renderInto(frame, *root, time.clock().now());
        EXPECT_EQ(window.lastCounts().groupsPainted, 0) << "frame " << k;
    }
    LayerRenderer alone;
    EXPECT_LE(largestDifference(frame, alone.renderImage(*root, size, 2, time.clock().now())), 3);
}

// A rounded card that springs open from a fifth of its size, as a floating lantern does: while it
// scales it is drawn from the picture made when it was small, stretched. The frame that ends the
// scaling draws that stretched picture too, and no animation asks for another: the renderer owes
// one, which paints the card sharp at its size.
TEST(LayerRenderer, ACardThatStopsScalingIsPaintedSharpByTheFrameItsRendererOwes) {
    orvane::test::ensureGuiApplication();
    orvane::test::ManualAnimationTime time;
    const QSize size(960, 320); // two columns
    const auto root = Layer::make();
    root->setFrame({0, 0, double(size.width()), double(size.height())});
    const auto card = Layer::make();
    card->setFrame({20, 20, 920, 280});
    card->setCornerRadius(10);
    card->setMasksToBounds(true);
    const auto picture = Layer::make();
    picture->setFrame(card->bounds());
    QImage columns(920, 280, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < columns.height(); ++y)
        for (int x = 0; x < columns.width(); ++x) columns.setPixel(x, y, x % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    picture->setContents(columns);
    card->addSublayer(picture);
    root->addSublayer(card);
    QImage frame = clearFrame(size, 1);
    LayerRenderer window;
    card->addAnimation(BasicAnimation("transform", Transform::makeScale(0.2), Transform::identity(), 0.3), "open");
    for (double t = 0; t < 0.3 + 1e-9; t += 1.0 / 30) {
        window.renderInto(frame, *root, time.clock().now());
        time.clock().advance(1.0 / 30);
    }
    window.renderInto(frame, *root, time.clock().now()); // the scaling's end
    LayerRenderer fresh;
    const QImage sharp = fresh.renderImage(*root, size, 1, time.clock().now());
    // The columns, away from the rounded edge (a picture of a group and a drawing straight onto the
    // frame smooth that edge a little apart).
    const QRect inside(40, 40, 880, 240);
    ASSERT_GT(largestDifference(frame.copy(inside), sharp.copy(inside)), 3) << "the last frame of the scaling is drawn stretched";
    EXPECT_TRUE(window.owesFrame());
    for (int owed = 0; owed < 4 && window.owesFrame(); ++owed) {
        time.clock().advance(1.0 / 30);
        window.renderInto(frame, *root, time.clock().now());
    }
    EXPECT_FALSE(window.owesFrame());
    EXPECT_LE(largestDifference(frame.copy(inside), sharp.copy(inside)), 3);
}

// A lantern at rest is kept as one picture; its hang swings inside it and comes to rest. The frame
// that ends the swing draws the hang stretched from the picture made while it was turned, and the
// lantern's picture made around it must not keep that: once the frames owed are drawn, the strip
// shows the lantern as a fresh render does, and a later change to it (a selection ring) repaints
// nothing but what changed.
TEST(LayerRenderer, ALanternWhoseHangStopsSwingingInsideItsPictureIsPaintedSharpOnceTheOwedFramesAreDrawn) {
    orvane::test::ensureGuiApplication();
    orvane::test::ManualAnimationTime time;
    const QSize size(960, 320);  // two columns
    const auto root = Layer::make();
    root->setFrame({0, 0, double(size.width()), double(size.height())});
    const auto lantern = Layer::make();
    lantern->setFrame({300, 20, 200, 260});
    const auto glow = Layer::make();
    glow->setFrame({-60, 40, 320, 220});
    QImage light(64, 64, QImage::Format_ARGB32_Premultiplied);
    light.fill(Qt::transparent);
    {
        QPainter painter(&light);
        QRadialGradient warm(32, 32, 32);
        warm.setColorAt(0, QColor(255, 190, 120, 200));
        warm.setColorAt(1, QColor(255, 190, 120, 0));
        painter.fillRect(light.rect(), warm);
    }
    glow->setContents(light);
    glow->setOpacity(0.47);
    const auto hang = Layer::make();
    hang->setAnchorPoint({0.5, 0});
    hang->setFrame({0, 0, 200, 160});
    hang->addSublayer(glow);
    const auto card = Layer::make();
    card->setFrame({20, 30, 160, 110});
    card->setCornerRadius(10);
    card->setMasksToBounds(true);
    card->setContents(checkerboard({160, 110}));
    hang->addSublayer(card);
    const auto ring = Layer::make();
    ring->setFrame(card->frame());
    ring->setCornerRadius(10);
    ring->setBorderWidth(2);
    ring->setBorderColor(QColor(255, 196, 128));
    ring->setOpacity(0);
    hang->addSublayer(ring);
    lantern->addSublayer(hang);
    root->addSublayer(lantern);
    QImage frame = clearFrame(size, 1);
    LayerRenderer window;
    const auto drawUntilNothingIsOwed = [&] {
        for (int owed = 0; owed < 6 && window.owesFrame(); ++owed) {
            time.clock().advance(1.0 / 60);
            window.renderInto(frame, *root, time.clock().now());
        }
        EXPECT_FALSE(window.owesFrame());
    };
    hang->addAnimation(BasicAnimation("transform.rotation.z", 0.03, 0.0, 0.4), "sway");
    for (double t = 0; t < 0.4 + 1e-9; t += 1.0 / 60) {
        window.renderInto(frame, *root, time.clock().now());
        time.clock().advance(1.0 / 60);
    }
    window.renderInto(frame, *root, time.clock().now());  // the swing's end
    drawUntilNothingIsOwed();
    LayerRenderer fresh;
    EXPECT_LE(largestDifference(frame, fresh.renderImage(*root, size, 1, time.clock().now())), 3);

    // The ring shows: only the card's place changes.
    const QImage before = frame.copy();
    ring->setOpacity(1);
    window.renderInto(frame, *root, time.clock().now());
    drawUntilNothingIsOwed();
    QRect changed;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            if (frame.pixel(x, y) != before.pixel(x, y)) changed |= QRect(x, y, 1, 1);
    const QRect cardPlace = card->convertRect(card->bounds(), root.get()).toAlignedRect().adjusted(-2, -2, 2, 2);
    EXPECT_TRUE(cardPlace.contains(changed)) << changed.x() << "," << changed.y() << " " << changed.width() << "x" << changed.height();
}

// A column that last drew a swinging hang while it swung keeps that picture: when a change beside
// it (the ring of the card next door) reaches the edge of the hang's glow, the column draws that
// edge stretched, and owes a frame for it there only, not for all of the hang.
TEST(LayerRenderer, AStretchedPictureAtRestOwesAFrameOnlyWhereTheRepaintDrewIt) {
    orvane::test::ensureGuiApplication();
    orvane::test::ManualAnimationTime time;
    const QSize size(960, 240);  // two columns
    const auto root = Layer::make();
    root->setFrame({0, 0, double(size.width()), double(size.height())});
    const auto wire = Layer::make();  // wide enough that every column paints while it fades in
    wire->setFrame({0, 4, double(size.width()), 2});
    wire->setBackgroundColor(QColor(255, 196, 128));
    root->addSublayer(wire);
    const auto left = Layer::make();
    left->setFrame({150, 40, 160, 110});
    left->setCornerRadius(10);
    left->setMasksToBounds(true);
    left->setContents(checkerboard({160, 110}));
    root->addSublayer(left);
    const auto ring = Layer::make();
    ring->setFrame(left->frame());
    ring->setCornerRadius(10);
    ring->setBorderWidth(2);
    ring->setBorderColor(QColor(255, 196, 128));
    ring->setOpacity(0);
    root->addSublayer(ring);
    const auto hang = Layer::make();
    hang->setAnchorPoint({0.5, 0});
    hang->setFrame({400, 20, 160, 200});
    const auto glow = Layer::make();
    glow->setFrame({-120, 0, 400, 200});
    glow->setBackgroundColor(QColor(255, 190, 120, 40));
    glow->setCornerRadius(90);
    hang->addSublayer(glow);
    const auto card = Layer::make();
    card->setFrame({0, 20, 160, 110});
    card->setCornerRadius(10);
    card->setMasksToBounds(true);
    card->setContents(checkerboard({160, 110}));
    hang->addSublayer(card);
    root->addSublayer(hang);
    QImage frame = clearFrame(size, 1);
    LayerRenderer window;
    wire->addAnimation(BasicAnimation("opacity", 0.2, 1.0, 0.4), "fade");
    hang->addAnimation(BasicAnimation("transform.rotation.z", 0.03, 0.0, 0.4), "sway");
    for (double t = 0; t < 0.4 + 1e-9; t += 1.0 / 60) {
        window.renderInto(frame, *root, time.clock().now());
        time.clock().advance(1.0 / 60);
    }
    window.renderInto(frame, *root, time.clock().now());  // the swing's end
    for (int owed = 0; owed < 6 && window.owesFrame(); ++owed) {
        time.clock().advance(1.0 / 60);
        window.renderInto(frame, *root, time.clock().now());
    }
    ASSERT_FALSE(window.owesFrame());

    ring->setOpacity(1);
    const QRect repaint = window.renderInto(frame, *root, time.clock().now()).boundingRect();
    for (int owed = 0; owed < 6 && window.owesFrame(); ++owed) {
        time.clock().advance(1.0 / 60);
        const QRect more = window.renderInto(frame, *root, time.clock().now()).boundingRect();
        EXPECT_TRUE(repaint.contains(more)) << more.x() << "," << more.y() << " " << more.width() << "x" << more.height();
    }
    EXPECT_FALSE(window.owesFrame());
    LayerRenderer fresh;
    EXPECT_LE(largestDifference(frame, fresh.renderImage(*root, size, 1, time.clock().now())), 3);
}
