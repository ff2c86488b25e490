// A shown strip at rest draws nothing, and while something moves only as often as it can be seen
// to move. Frames are counted as the view draws them over a minute of animation time that the test
// moves in small steps, serving the event loop between them as a running application would.
#include "LayerKit/Render/LayerRenderer.h"
#include "Orvane/Layers/LanternLayer.h"
#include "StripFixture.h"
#include "Support/GoldenImage.h"

#include <QCoreApplication>

using namespace orvane;
using namespace orvane::test;

namespace {

class StripAtRest : public StripFixture {
protected:
    // Six lanterns, newest at the right, on a shown strip as wide as a screen; the oldest (the
    // first) lit by `oldest`, and stacked with the next two under the third when `clustered`. Left
    // until what their arrival started is over.
    std::unique_ptr<StripView> shownStrip(Glow oldest, bool clustered = false) {
        auto view = std::make_unique<StripView>();
        view->resize(1920, 385);
        view->setDropped(true, false);
        lanterns_ = stripLanterns(6);
        for (std::size_t i = 0; i < lanterns_.size(); ++i)
            lanterns_[i].glow = GlowPolicy::glow(int(lanterns_.size() - 1 - i), false);
        lanterns_[0].glow = oldest;
        if (clustered) view->setClusters({{id(0), id(1), id(2)}});
        view->setLanterns(lanterns_, {});
        view->show();
        framesOver(*view, 10);
        return view;
    }
    // The frames the view draws over that many seconds.
    long framesOver(StripView& view, double seconds) {
        const long before = view.framesDrawn();
        for (const double end = now() + seconds; now() < end;) {
            advance(1.0 / 120);
            QCoreApplication::processEvents();
        }
        return view.framesDrawn() - before;
    }
    LanternID id(std::size_t index) const { return lanterns_.at(index).lantern.id; }

    std::vector<LanternVisual> lanterns_;
};

} // namespace

TEST_F(StripAtRest, NothingThatMovesMeansNoFrameInAMinute) {
    const auto view = shownStrip(GlowPolicy::glow(5, false));
    EXPECT_EQ(framesOver(*view, 60), 0);
}

// The oldest lantern of a full strip breathes: the strip is drawn as often as its light changes
// by a level or two of 255, at most 12 times a second, not at the screen's rate.
TEST_F(StripAtRest, ABreathingLanternIsDrawnOnlyAsOftenAsItsLightMoves) {
    const auto view = shownStrip(GlowPolicy::glow(5, true));
    const long frames = framesOver(*view, 60);
    EXPECT_GE(frames, 5 * 60);
    EXPECT_LE(frames, 12 * 60);
}

// The frames of a breathing lantern paint no picture afresh: its card's is a blend of two kept
// since the breath began. At the view's pixels a point, each frame over a breath looks as the
// strip painted afresh at that moment.
TEST_F(StripAtRest, ABreathingLanternsFramesAreBlendsThatLookAsFreshPaintings) {
    const auto view = shownStrip(GlowPolicy::glow(5, true));
    const double scale = view->devicePixelRatioF();
    QImage frame((QSizeF(view->size()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(scale);
    frame.fill(Qt::transparent);
    layerkit::LayerRenderer window;
    for (int k = 0; k < 26; ++k) {  // 15 frames a second
        const double time = now() + k / 15.0;
        window.renderInto(frame, *view->rootLayer(), time);
        // The first frames paint the strip and keep pictures of what stands still.
        if (k >= 4) EXPECT_EQ(window.lastCounts().groupsPainted, 0) << "frame " << k;
        if (k % 5 != 0) continue;
        // A few levels of rounding apart, as any frame drawn over pictures kept of still layers.
        layerkit::LayerRenderer fresh;
        EXPECT_LE(largestDifference(frame, fresh.renderImage(*view->rootLayer(), view->size(), scale, time)), 6)
            << "frame " << k;
    }
}

// Behind a cluster's top nobody sees a light: the breathing of the oldest costs no frame.
TEST_F(StripAtRest, ALanternBreathingBehindAClustersTopDrawsNothing) {
    const auto view = shownStrip(GlowPolicy::glow(5, true), true);
    ASSERT_TRUE(view->lanternLayer(id(0))->glow()->animation("breathe"));
    EXPECT_EQ(framesOver(*view, 60), 0);
}

// A breeze sways every lantern for seconds, ever more gently: frames are drawn while the swings
// move the cards by a fraction of a pixel a frame, not through the long tail no one can see.
TEST_F(StripAtRest, ABreezeIsDrawnWhileItsSwingsCanBeSeen) {
    const auto view = shownStrip(GlowPolicy::glow(5, false));
    view->breeze();
    ASSERT_TRUE(serveEventsUntil([&] {
        for (std::size_t i = 0; i < lanterns_.size(); ++i)
            if (!view->lanternLayer(id(i))->hang()->animation("sway")) return false;
        return true;
    }));
    const long frames = framesOver(*view, 60);
    EXPECT_GE(frames, 20);
    EXPECT_LE(frames, 90);  // every one of four seconds at 60 frames a second: 240
}

// A full strip takes capture after capture for a day: each new one sends the oldest away. What a
// card that left held (its layers, its picture, the renderer's notes and pictures of it) goes
// with it, so that the strip's memory stays what a full strip needs, however many came and went.
TEST_F(StripAtRest, CardsThatLeftAFullStripTakeTheirLayersAndPicturesWithThem) {
    const auto view = shownStrip(GlowPolicy::glow(0, false));
    const layerkit::LayerRenderer& renderer = view->renderer();
    std::vector<std::weak_ptr<layerkit::Layer>> gone;
    // What six cards need, drawn: their shadows and scaled pictures.
    const std::size_t pictureBytes = renderer.pictureBytes();
    std::size_t groupBytes = 0;
    for (int next = 7; next <= 7 + 30; ++next) {
        auto arriving = stripLantern(next);
        // A picture of its own, as every capture has.
        QImage picture = arriving.thumbnail->copy();
        picture.setPixel(0, 0, qRgb(next, 0, 0));
        arriving.thumbnail = picture;
        gone.push_back(view->lanternLayers().at(lanterns_.front().lantern.id));
        lanterns_.erase(lanterns_.begin());
        lanterns_.push_back(arriving);
        view->setLanterns(lanterns_, {});
        framesOver(*view, 0.75);
        if (next == 7 + 6) {
            // Every card on the strip came after the first ones.
            groupBytes = renderer.groupPictureBytes();
        }
    }
    for (const auto& layer : gone) EXPECT_TRUE(layer.expired()) << "a card that left is freed";
    EXPECT_EQ(view->lanternLayers().size(), 6u);
    EXPECT_EQ(view->content()->sublayers().size(), 6u + 1) << "six cards and the basket tag";
    // The pictures kept for drawing follow the cards on the strip, not every card that came.
    EXPECT_GT(pictureBytes, 0u);
    EXPECT_LE(renderer.groupPictureBytes(), groupBytes * 3 / 2);
    EXPECT_LE(renderer.pictureBytes(), pictureBytes * 11 / 10) << pictureBytes;
}

// Each capture that arrives on a full strip dims every other card by a step, and every card
// slides over: all their pictures are out of date at once. They are made over a few frames, so
// that no frame of the slide paints most of them (it held one frame as long as a dozen), and once
// the strip rests it looks as one painted afresh, with every picture made.
TEST_F(StripAtRest, ACaptureOnAFullStripRepaintsItsCardsOverSeveralFrames) {
    auto view = std::make_unique<StripView>();
    view->resize(1920, 385);
    view->setDropped(true, false);
    int next = 1;
    const auto arriving = [&] {
        auto visual = stripLantern(next);
        QImage picture = visual.thumbnail->copy();
        picture.setPixel(0, 0, qRgb(next++, 0, 0));
        visual.thumbnail = picture;
        return visual;
    };
    const auto rank = [](std::vector<LanternVisual>& lanterns) {
        for (std::size_t i = 0; i < lanterns.size(); ++i)
            lanterns[i].glow = GlowPolicy::glow(int(lanterns.size() - 1 - i), false);
    };
    for (int i = 0; i < 12; ++i) lanterns_.push_back(arriving());
    rank(lanterns_);
    view->setLanterns(lanterns_, {});
    view->show();
    framesOver(*view, 10);
    for (int capture = 0; capture < 3; ++capture) {
        lanterns_.erase(lanterns_.begin());
        lanterns_.push_back(arriving());
        rank(lanterns_);
        view->setLanterns(lanterns_, {});
        qint64 total = 0, largest = 0;
        for (const double end = now() + 4; now() < end;) {
            const long before = view->framesDrawn();
            advance(1.0 / 60);
            QCoreApplication::processEvents();
            if (view->framesDrawn() == before) continue;
            const qint64 pixels = view->renderer().lastCounts().groupPixels;
            total += pixels;
            largest = std::max(largest, pixels);
        }
        EXPECT_GT(total, 0) << "capture " << capture;
        EXPECT_LE(largest, total / 3) << "capture " << capture;
        // The new card's light flares and settles for a while longer.
        int restless = 0;
        while (framesOver(*view, 1) > 0 && restless < 30) ++restless;
        ASSERT_LT(restless, 30) << "the strip comes to rest after capture " << capture;
        const double scale = view->devicePixelRatioF();
        layerkit::LayerRenderer fresh;
        EXPECT_LE(largestDifference(view->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                                    fresh.renderImage(*view->rootLayer(), view->size(), scale, now())),
                  6)
            << "capture " << capture;
    }
}
