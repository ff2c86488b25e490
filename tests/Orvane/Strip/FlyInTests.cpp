// The fly-in's path and key frames, and what happens when it cannot fly.
#include "LayerKit/Animation/KeyframeAnimation.h"
#include "LayerKit/Layers/Layer.h"
#include "Orvane/Strip/FlightPath.h"
#include "Orvane/Strip/FlyInAnimator.h"
#include "Orvane/WidgetApplication.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

const QRectF slot(300, 40, 128, 99);

// A wrong animation class, value type or index throws here, so the test fails instead of reading
// something else.
layerkit::Transform transformAt(const layerkit::Animation& animation, std::size_t index) {
    const auto& frames = dynamic_cast<const layerkit::KeyframeAnimation&>(animation);
    return std::get<layerkit::Transform>(frames.values.at(index));
}

} // namespace

TEST(FlightPath, AnUnknownOriginStartsThirtyPointsAboveTheScreenStraightOverTheSlotAtFullSize) {
    const FlightPath path = FlightPath::make(std::nullopt, slot);
    EXPECT_EQ(path.end, slot.center());
    // Half the card's height plus 30 puts the centre at y -79.5, so the card's lower edge is 30
    // above the top of the screen.
    EXPECT_EQ(path.start, QPointF(slot.center().x(), -99.0 / 2 - 30));
    EXPECT_EQ(path.control, (path.start + path.end) / 2);
    EXPECT_EQ(path.startScale, 1);
    // The card's first key frame puts it there: moved up from its slot, unscaled.
    const auto fly = FlyInAnimator::flyAnimation(path, 0);
    const layerkit::Transform first = transformAt(*fly, 0);
    EXPECT_DOUBLE_EQ(first.scaleX, 1);
    EXPECT_DOUBLE_EQ(first.translationX, 0);
    EXPECT_DOUBLE_EQ(first.translationY, path.start.y() - path.end.y());
}

TEST(FlightPath, TheStartScaleFollowsTheSourceCappedAtFiveAndGuardedAgainstNothing) {
    struct Case {
        const char* name;
        QRectF source;
        QRectF target;
        double scale;
    };
    // The slot measures 128 by 99. A source of 256 by 198 gives 2 both ways, while the screen
    // gives 20 and about 16 and is cut to 5. Without a usable size on either side the scale is 1.
    const std::vector<Case> cases{
        {"a region four cards large", QRectF(0, 0, 256, 198), slot, 2},
        {"a whole screen into a small card", QRectF(0, 0, 2560, 1600), slot, 5},
        // A point gives where the capture was, not its size: the card does not start at nothing.
        {"a source of no area", QRectF(40, 40, 0, 0), slot, 1},
        {"a target of no width", QRectF(0, 0, 256, 198), QRectF(300, 40, 0, 99), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FlightPath path = FlightPath::make(c.source, c.target);
        EXPECT_DOUBLE_EQ(path.startScale, c.scale);
        EXPECT_EQ(path.start, c.source.center());
        // Leaves the source mostly vertically and swings into the slot horizontally.
        EXPECT_DOUBLE_EQ(path.control.x(), path.start.x() + 0.25 * (path.end.x() - path.start.x()));
        // In the first case the path runs from (128, 99) to (364, 89.5), so the control point is
        // (187, 90.45): a quarter of the way across but nine tenths of the way in height.
        EXPECT_DOUBLE_EQ(path.control.y(), path.end.y() + 0.1 * (path.start.y() - path.end.y()));
    }
}

TEST(FlightPath, TheSpringOvershootsAtTheHandOverAndSettlesOnTheSlotAtItsEnd) {
    EXPECT_NEAR(FlightPath::progress(0), 0, 1e-12);
    EXPECT_NEAR(FlightPath::progress(0.75), 1.0184547, 1e-7);
    EXPECT_DOUBLE_EQ(FlightPath::springEnd, 1.2013487441708064);
    // Both ends are counted: 0.75 s in 90 steps averages 1/120 s, and the remaining 0.4513 s takes
    // 54 steps of nearly the same length.
    EXPECT_EQ(FlightPath::sampleTimes(0, 0.75).size(), 91u);
    EXPECT_EQ(FlightPath::sampleTimes(0.75, FlightPath::springEnd).size(), 55u);

    const FlightPath path = FlightPath::make(QRectF(0, 600, 400, 300), slot);
    const auto fly = FlyInAnimator::flyAnimation(path, 10);
    EXPECT_DOUBLE_EQ(fly->duration, 0.75);
    EXPECT_DOUBLE_EQ(fly->beginTime, 10);
    const layerkit::Transform handOver = transformAt(*fly, 90);
    EXPECT_NEAR(handOver.scaleX, path.scale(1.0184547), 1e-6);
    // Slightly past the slot when handed over.
    EXPECT_GT(std::abs(handOver.translationX), 0);

    const auto settle = FlyInAnimator::settleAnimation(path, slot.height(), 10);
    // It starts at 10 + 0.75 and lasts springEnd - 0.75, so no gap lies between the two
    // animations.
    EXPECT_DOUBLE_EQ(settle->beginTime, 10.75);
    EXPECT_DOUBLE_EQ(settle->duration, 0.4513487441708064);
    EXPECT_TRUE(dynamic_cast<const layerkit::KeyframeAnimation&>(*settle).additive);
    // It ends exactly at rest on the slot, and starts where the flight handed over, seen from a
    // card that hangs by its top edge.
    EXPECT_EQ(transformAt(*settle, 54), layerkit::Transform::identity());
    const layerkit::Transform first = transformAt(*settle, 0);
    // The flight scales about the card's centre, the hanging card about its top edge. With a
    // scaleY of 0.96, say, shrinking about the centre lowers the top by 0.04 * 99 / 2 = 1.98, so
    // the settling offset has to be that much larger or the card would jump.
    EXPECT_NEAR(first.translationY - (1 - first.scaleY) * slot.height() / 2, handOver.translationY, 1e-6);
}

TEST(FlyInAnimator, TheFlyingCardIsTheSlotsSizeWithItsPictureInsetAndAClearDimOnTop) {
    StripMetrics metrics;
    const auto card = FlyInAnimator::makeCard(QImage(20, 10, QImage::Format_ARGB32), slot.size(), metrics, true, 2);
    EXPECT_EQ(card->bounds(), QRectF(QPointF(), slot.size()));
    // The indices below depend on this count and order, and later sublayers lie on top.
    ASSERT_EQ(card->sublayers().size(), 5u);
    const auto& picture = card->sublayers()[3];
    const auto& dim = card->sublayers()[4];
    EXPECT_EQ(picture->frame(), QRectF(QPointF(), slot.size()).adjusted(6, 6, -6, -6));
    EXPECT_EQ(dim->frame(), picture->frame());
    EXPECT_EQ(dim->opacity(), 0);
    EXPECT_EQ(card->sublayers()[0]->shadowOffset(), QPointF(0, 10));
}

TEST(FlyInAnimator, WhereNothingCanFlyTheLanternIsHandedBackAtOnceAndNothingIsCounted) {
    orvane::testing::ensureWidgetApplication();
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_TRUE(screen);
    FlyInAnimator animator;
    // The offscreen test screens have no compositing manager.
    ASSERT_FALSE(animator.canFly(*screen));
    int started = 0, landed = 0, done = 0;
    // Not null and never dereferenced: it lets the check below tell a null passed to the callback
    // from a callback that never ran.
    const layerkit::Animation* handed = reinterpret_cast<const layerkit::Animation*>(1);
    animator.fly({QImage(8, 8, QImage::Format_ARGB32), std::nullopt, slot, 0.275f}, StripMetrics{}, true, *screen,
                 [&] { ++started; },
                 [&](const layerkit::Animation* settle) {
                     ++landed;
                     handed = settle;
                 },
                 [&] { ++done; });
    // These checks follow fly() directly, so the callbacks came during the call. No start is
    // reported, yet landed and done still come once each, with no settling to play, so a caller
    // waiting for them can go on.
    EXPECT_EQ(started, 0);
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(handed, nullptr);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(animator.inFlight(), 0);
    bool marked = false;
    // The callback runs at once here too, so whatever waits for the mark is not held up.
    animator.markOrigin(CaptureOrigin::cursor(10, 10), *screen, [&] { marked = true; });
    EXPECT_TRUE(marked);
}
