/*
 * Checks what a layer shows while animations run on it, on a clock that moves only when a test
 * advances it. Most checks add an animation and read `presentation(t)` at chosen times, which
 * needs no advance, so expected values follow from the time since the start. Advancing the clock
 * is what ends animations, retires them from the layer and runs their callbacks. Times taken from
 * `now()` before an advance therefore stay fixed reference points after it.
 */
#include "LayerKit/Animation/AnimationGroup.h"
#include "LayerKit/Animation/BasicAnimation.h"
#include "LayerKit/Animation/KeyframeAnimation.h"
#include "LayerKit/Animation/SpringAnimation.h"
#include "LayerKit/Animation/Transaction.h"
#include "LayerKit/Layers/Layer.h"
#include "Support/ManualMediaClock.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace layerkit;

namespace {

// `time` is declared before `layer`, so the manual clock is in place before the layer is made and
// outlives it.
class Animations : public ::testing::Test {
protected:
    orvane::test::ManualAnimationTime time;
    double now() { return time.clock().now(); }
    std::shared_ptr<Layer> layer = Layer::make();
};

double opacityAt(const Layer& layer, double t) { return layer.presentation(t).opacity; }

} // namespace

TEST_F(Animations, ABasicAnimationShapesThePresentationAndNeverTheModel) {
    layer->setOpacity(1);
    BasicAnimation fade("opacity", 0.2, 0.6, 2);
    const double start = now();
    layer->addAnimation(fade, "fade");
    // The change is 0.4 over 2 s, linear by default: after 0.5 s a quarter is done, 0.2 + 0.1 =
    // 0.3, and after 1.5 s three quarters, 0.5.
    EXPECT_DOUBLE_EQ(opacityAt(*layer, start), 0.2);
    EXPECT_DOUBLE_EQ(opacityAt(*layer, start + 0.5), 0.3);
    EXPECT_DOUBLE_EQ(opacityAt(*layer, start + 1.5), 0.5);
    EXPECT_DOUBLE_EQ(layer->opacity(), 1);
    // Removed at its end: the model shows again.
    time.clock().advance(2);
    EXPECT_TRUE(layer->animationKeys().empty());
    EXPECT_DOUBLE_EQ(opacityAt(*layer, now()), 1);
}

TEST_F(Animations, MissingEndsComeFromWhatLiesUnderneath) {
    layer->setPosition({10, 20});
    // With no from value the model's x of 10 is the start, so halfway to 30 is 20.
    BasicAnimation toOnly("position.x", std::nullopt, 30.0, 1);
    layer->addAnimation(toOnly);
    EXPECT_DOUBLE_EQ(layer->presentation(now() + 0.5).position.x(), 20);
    // With only a by value the run goes from the model's y of 20 to 20 + 10, so halfway is 25.
    BasicAnimation by("position.y", std::nullopt, std::nullopt, 1);
    by.byValue = 10.0;
    layer->addAnimation(by);
    EXPECT_DOUBLE_EQ(layer->presentation(now() + 0.5).position.y(), 25);
}

TEST_F(Animations, FillModesRepeatsAndAutoreverseFollowTheMediaTiming) {
    BasicAnimation pulse("opacity", 0.0, 1.0, 1);
    pulse.beginTime = now() + 1;
    pulse.repeatCount = 2;
    pulse.autoreverses = true;
    pulse.fillMode = FillMode::both;
    pulse.removedOnCompletion = false;
    layer->addAnimation(pulse, "pulse");
    // One cycle is 1 s out and 1 s back, and two cycles make 4 s. At b + 1.25 the way back is a
    // quarter done, 1 - 0.25 = 0.75; b + 2.5 is 0.5 s into the second cycle.
    const double b = now() + 1;
    EXPECT_DOUBLE_EQ(opacityAt(*layer, b - 0.5), 0);  // filled backwards
    EXPECT_DOUBLE_EQ(opacityAt(*layer, b + 0.25), 0.25);
    EXPECT_DOUBLE_EQ(opacityAt(*layer, b + 1.25), 0.75);  // on the way back
    EXPECT_DOUBLE_EQ(opacityAt(*layer, b + 2.5), 0.5);    // second cycle
    time.clock().advance(10);
    // Kept after the end, at the end of its last (reversed) pass.
    EXPECT_EQ(layer->animationKeys(), std::vector<std::string>{"pulse"});
    EXPECT_DOUBLE_EQ(opacityAt(*layer, now()), 0);
}

TEST_F(Animations, KeyframesFollowTheirKeyTimesAndTimingFunctions) {
    KeyframeAnimation copied("opacity");
    copied.values = {1.0, 1.0, 0.0};
    copied.keyTimes = {0, 0.8, 1};
    copied.duration = 1;
    // The model is set to 0 so that the 1 read below can come only from the keyframes.
    layer->setOpacity(0);
    layer->addAnimation(copied, "copied");
    const double t = now();
    EXPECT_DOUBLE_EQ(opacityAt(*layer, t + 0.5), 1);
    // 0.9 lies halfway between the key times 0.8 and 1, so the value is halfway from 1 to 0.
    EXPECT_NEAR(opacityAt(*layer, t + 0.9), 0.5, 1e-9);

    KeyframeAnimation darken("opacity");
    darken.values = {0.0, 0.0, 0.4};
    darken.keyTimes = {0, 0.5, 1};
    // One timing function for each stretch between neighbouring values: two for three values.
    // Adding under the key "copied" again replaces the first animation, and `t` still marks the
    // start because the clock has not moved.
    darken.timingFunctions = {TimingFunction::linear(), TimingFunction::easeIn()};
    darken.duration = 1;
    layer->addAnimation(darken, "copied");
    EXPECT_DOUBLE_EQ(opacityAt(*layer, t + 0.25), 0);
    // Ease-in: a quarter of the way through the last stretch is well short of a quarter of the change.
    EXPECT_LT(opacityAt(*layer, t + 0.625), 0.1 * 0.4 * 2.5 / 2);
    EXPECT_NEAR(opacityAt(*layer, t + 0.999), 0.4, 0.01);
}

TEST_F(Animations, ASpringFollowsTheDampedSpringAndSettlesWithinItsSettlingDuration) {
    SpringAnimation spring("position.x", 100.0, 0.0, 0);
    spring.stiffness = 170;
    spring.damping = 22;
    // The settling duration depends on stiffness and damping, so it is read after both are set.
    spring.duration = spring.settlingDuration();
    layer->addAnimation(spring, "drop");
    const double t = now();
    const DampedSpring physics{1, 170, 22};
    for (double at : {0.0, 0.05, 0.1, 0.3}) {
        // The physics is solved for a displacement of 1 at rest, so multiplying by 100 gives the
        // run from 100 to 0.
        const double expected = 100 * physics.at(at, 1, 0).position;
        EXPECT_NEAR(layer->presentation(t + at).position.x(), expected, 1e-9) << at;
    }
    // Read just before the end, while the spring still applies: at the end it would be removed and
    // the model would show.
    EXPECT_LT(std::abs(layer->presentation(t + spring.duration - 1e-6).position.x()), 0.1);
    EXPECT_GT(spring.duration, 0.5);
    EXPECT_LT(spring.duration, 1.0);
}

TEST_F(Animations, AdditiveAnimationsAddUpAndAFixedKeyReplaces) {
    layer->setPosition({200, 0});
    // Two slides started a moment apart, each from (old − new) to 0 on top of the model.
    SpringAnimation first("position", QPointF(-100, 0), QPointF(0, 0), 0);
    first.stiffness = 170, first.damping = 22, first.additive = true;
    first.duration = first.settlingDuration();
    layer->addAnimation(first, "slide.A1");
    SpringAnimation second = first;
    second.fromValue = QPointF(-50, 0);
    layer->addAnimation(second, "slide.B2");
    const double t = now();
    // The clock stands still between the two adds, so both slides share one start and one curve
    // `p`. Together they add -150 * p to the model's 200, which is 50 at the start, where p is 1.
    const double p = DampedSpring{1, 170, 22}.at(0.1, 1, 0).position;
    EXPECT_NEAR(layer->presentation(t).position.x(), 50, 1e-9);
    EXPECT_NEAR(layer->presentation(t + 0.1).position.x(), 200 - 150 * p, 1e-9);

    std::vector<bool> stops;
    BasicAnimation sway("transform.rotation.z", 0.0, 0.3, 1);
    sway.onStop = [&](bool finished) { stops.push_back(finished); };
    layer->addAnimation(sway, "sway");
    BasicAnimation again("transform.rotation.z", 0.0, -0.3, 1);
    layer->addAnimation(again, "sway");
    // Replacing the animation under a key stops the old one at once, unfinished. Only the new one
    // counts afterwards: half of -0.3 is -0.15, with nothing left of the old 0.15.
    EXPECT_EQ(stops, std::vector<bool>{false});
    EXPECT_NEAR(layer->presentation(t + 0.5).transform.rotation, -0.15, 1e-12);
    EXPECT_EQ(layer->animationKeys(), (std::vector<std::string>{"slide.A1", "slide.B2", "sway"}));
}

TEST_F(Animations, SubPathsOfTheTransformAnimateTheirOwnPart) {
    layer->setTransform(Transform::makeScale(1.05));
    BasicAnimation hover("transform.scale", -0.05, 0.0, 1);
    hover.additive = true;
    layer->addAnimation(hover, "hover.X");
    // The additive value lies on top of the model: 1.05 - 0.05 = 1 at the start and 1.05 - 0.025 =
    // 1.025 halfway, while `value` goes on giving the model's 1.05.
    EXPECT_NEAR(layer->presentation(now()).transform.scaleX, 1.0, 1e-12);
    EXPECT_NEAR(layer->presentation(now() + 0.5).transform.scaleY, 1.025, 1e-12);
    EXPECT_DOUBLE_EQ(std::get<double>(layer->value("transform.scale")), 1.05);
    // A value of the wrong type for its path is refused when the animation is added, an unknown
    // path already when the `KeyPath` is made.
    EXPECT_THROW(layer->addAnimation(BasicAnimation("transform.scale", QPointF(1, 1), std::nullopt, 1)),
                 std::invalid_argument);
    EXPECT_THROW(KeyPath("transform.skew"), std::invalid_argument);
}

TEST_F(Animations, AGroupRunsItsMembersOnItsOwnClock) {
    AnimationGroup out;
    out.duration = 0.4;
    out.beginTime = now() + 0.45;
    out.fillMode = FillMode::forwards;
    out.removedOnCompletion = false;
    // The members set no begin time and so start with the group, 0.45 s from now. At b + 0.2 both
    // are halfway: -5 of -10 and opacity 0.5.
    out.add(BasicAnimation("transform", Transform::identity(),
                           Transform{0.86, 0.86, 0, 0, -10}, 0.4));
    out.add(BasicAnimation("opacity", 1.0, 0.0, 0.4));
    bool finished = false;
    out.onStop = [&](bool done) { finished = done; };
    layer->addAnimation(out, "extinguish");
    const double b = now() + 0.45;
    EXPECT_DOUBLE_EQ(opacityAt(*layer, b - 0.1), 1);
    EXPECT_NEAR(layer->presentation(b + 0.2).transform.translationY, -5, 1e-9);
    EXPECT_NEAR(opacityAt(*layer, b + 0.2), 0.5, 1e-9);
    time.clock().advance(1);
    // The group ends at 0.85 s and reports that it finished although it stays on the layer, where
    // the forwards fill holds opacity at 0.
    EXPECT_TRUE(finished);
    EXPECT_DOUBLE_EQ(opacityAt(*layer, now()), 0);
}

TEST_F(Animations, ATransactionsCompletionRunsOnceAfterItsLastAnimation) {
    int completions = 0;
    {
        Transaction outer;
        outer.setCompletion([&] { ++completions; });
        layer->addAnimation(BasicAnimation("opacity", 0.0, 1.0, 0.5), "a");
        {
            // The inner transaction's animation counts for the outer one too: at 0.6 s "a" is over
            // but "b" runs until 1 s, so the completion waits and comes by 1.1 s.
            Transaction inner;
            layer->addAnimation(BasicAnimation("position.x", 0.0, 1.0, 1.0), "b");
        }
    }
    EXPECT_EQ(completions, 0);
    time.clock().advance(0.6);
    EXPECT_EQ(completions, 0);
    time.clock().advance(0.5);
    EXPECT_EQ(completions, 1);
    time.clock().advance(5);
    EXPECT_EQ(completions, 1);

    // Removing an animation ends it for the transaction too; without animations it completes on commit.
    int second = 0;
    {
        Transaction transaction;
        transaction.setCompletion([&] { ++second; });
        layer->addAnimation(BasicAnimation("opacity", 0.0, 1.0, 10), "long");
    }
    layer->removeAnimation("long");
    EXPECT_EQ(second, 1);
    {
        Transaction empty;
        empty.setCompletion([&] { ++second; });
        // A plain model change adds no animation, so there is nothing to wait for when the scope
        // closes.
        layer->setOpacity(0.5);
    }
    EXPECT_EQ(second, 2);
}

TEST_F(Animations, AnimationsAddedInOneTransactionShareItsTime) {
    Transaction transaction;
    layer->addAnimation(BasicAnimation("opacity", 0.0, 1.0, 1), "a");
    // The transaction is still open across this advance, so the second animation gets the same
    // begin time as the first, not one 0.3 s later.
    time.clock().advance(0.3);
    const auto other = Layer::make();
    other->addAnimation(BasicAnimation("opacity", 0.0, 1.0, 1), "a");
    EXPECT_DOUBLE_EQ(layer->animation("a")->beginTime, other->animation("a")->beginTime);
}
