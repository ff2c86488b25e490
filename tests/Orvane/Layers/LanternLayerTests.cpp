/*
 * Drives whole lantern cards through layout, hit-testing, veils, badges, cluster roles, landing
 * and their animations. A typical test builds a lantern from a visual, changes that visual or
 * calls a method, and then compares two things: the model values, which hold the end state, and
 * presentation(time), which gives what is on screen at that moment. The clock moves only when a
 * test advances it, so a curve can be sampled at exact times, and the fake motion preferences
 * decide whether changes animate at all.
 */
#include "CardPictures.h"
#include "LayerKit/Animation/KeyframeAnimation.h"
#include "LayerKit/Layers/TextLayer.h"
#include "LayerKit/Render/FrameClock.h"
#include "Orvane/Layers/LanternGlass.h"
#include "Orvane/Layers/LanternLayer.h"
#include "Orvane/Layers/PillLayer.h"
#include "Orvane/Strip/Springs.h"
#include "OrvaneCore/Layers/GlowPolicy.h"
#include "OrvaneSystem/GuiApplication.h"
#include "Support/FakeMotionPreferences.h"
#include "Support/ManualMediaClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace orvane;
using namespace orvane::test;

namespace {

// The clock and the preferences are members, so a new pair exists for each test and no time or
// setting carries over. The application object must exist before a lantern is built, because Qt
// needs it to measure text with fonts.
class LanternLayers : public ::testing::Test {
protected:
    void SetUp() override { ensureGuiApplication(); }

    // The id is the same in each visual made here, so a second one passed to update() describes
    // the same lantern with other contents.
    static LanternVisual visual(LanternKind kind = LanternKind::image, Glow glow = GlowPolicy::glow(0, false)) {
        return lanternVisual(kind, "00000000-0000-4000-8000-0000000000AA",
                             kind == LanternKind::video ? recordingPicture() : screenshotPicture(), glow);
    }
    static std::shared_ptr<LanternLayer> layer(const LanternVisual& v) { return LanternLayer::make(v, metrics, true, std::nullopt, 2); }

    double now() { return time_.clock().now(); }
    // Layer transforms hold radians, while sway() and the expected curves below work in degrees.
    static double degrees(const layerkit::LayerState& state) { return state.transform.rotation * 180 / std::numbers::pi; }
    // Hover springs each get a key of their own, so a test cannot look one up by its full name and
    // matches the shared prefix instead.
    static bool hasKeyStartingWith(const layerkit::Layer& layer, const std::string& prefix) {
        for (const auto& key : layer.animationKeys())
            if (key.starts_with(prefix)) return true;
        return false;
    }

    ManualAnimationTime time_;
    SharedMotionPreferences motion_;
};

} // namespace

TEST_F(LanternLayers, GeometryFollowsTheCardSize) {
    const auto lantern = layer(visual()); // a 4:3 picture
    const QSizeF card = metrics.cardSizeFor(4.0 / 3);
    const double w = card.width();
    EXPECT_EQ(lantern->cardSize(), card);
    // The height adds the 11.5 points above the card, the card's 99 and 40 below it: 150.5. The
    // anchor is the middle of the top edge, so the lantern's position names the point it hangs
    // from.
    EXPECT_EQ(lantern->bounds(), QRectF(0, 0, w, 99 + 11.5 + 40));
    EXPECT_EQ(lantern->anchorPoint(), QPointF(0.5, 0));
    EXPECT_EQ(lantern->card()->frame(), QRectF(0, 11.5, w, 99));
    EXPECT_EQ(lantern->thread()->frame(), QRectF(w / 2 - 0.5, 0, 1, 9));
    // The hook runs from 9 to 14, so its middle falls exactly on the card's top edge at 11.5 and
    // it covers the joint between thread and card.
    EXPECT_EQ(lantern->hook()->frame(), QRectF((w - 16) / 2, 9, 16, 5));
    // The glow is 280 high and centred on y = 55, and it reaches 76 points past the card on either
    // side.
    EXPECT_EQ(lantern->glow()->frame(), QRectF(-76, 55 - 140, w + 152, 280));
    EXPECT_EQ(lantern->image()->frame(), QRectF(6, 6, w - 12, 87));
    EXPECT_EQ(lantern->lockBadge()->frame(), QRectF(w / 2 - 13, 49.5 - 13, 26, 26));
    EXPECT_EQ(lantern->pinBadge()->frame(), QRectF(w - 28, 10, 18, 18));
    EXPECT_EQ(lantern->countBadge()->frame(), QRectF(w - 13, -7, 20, 18));
    // Each sheet shows 5 k points below the card.
    for (int k = 1; k <= 2; ++k) {
        // Converted into the space of hang(), since a sheet's own bounds say nothing about where
        // it sits there. The bottoms come out at 115.5 and 120.5.
        const QRectF sheet = lantern->sheet(k - 1)->convertRect(lantern->sheet(k - 1)->bounds(), lantern->hang().get());
        EXPECT_NEAR(sheet.bottom(), 11.5 + 99 + 5 * k, 1e-9);
    }
    EXPECT_EQ(lantern->pillCenter(), QPointF(w / 2, 119.5));
    // The pill row is centred under the card, 11 points below it, 4 points apart.
    const QRectF pin = lantern->pinPill()->frame(), putOut = lantern->putOutPill()->frame();
    EXPECT_EQ(pin.top(), 121.5);
    EXPECT_EQ(putOut.left(), pin.right() + 4);
    // Equal margins left and right prove the row is centred without fixing the widths of the
    // pills, which depend on the font.
    EXPECT_NEAR(pin.left() - 0, w - putOut.right(), 1e-9);

    // A file card keeps the base width whatever its picture.
    EXPECT_EQ(layer(visual(LanternKind::file))->cardSize(), QSizeF(128, 99));
}

TEST_F(LanternLayers, PillsAnswerAPointWithTheirEdgesGrown) {
    LanternVisual withExtra = visual();
    withExtra.extraAction = "Copy Text";
    const auto lantern = layer(withExtra);
    const QRectF pin = lantern->pinPill()->frame();
    const QPointF middleLeft(pin.left(), pin.center().y());
    // The hit test needs the hover flag alone: setHovered() is enough here, with no applyHover().
    EXPECT_FALSE(lantern->pillAt(pin.center())); // only while hovered
    lantern->setHovered(true);
    // Sideways a pill answers 2 points out but not 3. The pills stand 4 apart, so growing by 2
    // lets neighbours meet without claiming the same point. Upward it answers at 3 points.
    EXPECT_EQ(lantern->pillAt(middleLeft - QPointF(2, 0)), LanternPill::pin);
    EXPECT_FALSE(lantern->pillAt(middleLeft - QPointF(3, 0)));
    EXPECT_EQ(lantern->pillAt(QPointF(pin.center().x(), pin.top() - 3)), LanternPill::pin);
    EXPECT_EQ(lantern->pillAt(lantern->putOutPill()->frame().center()), LanternPill::putOut);
    EXPECT_EQ(lantern->pillAt(lantern->extraPill()->frame().center()), LanternPill::extra);
    // For QRectF, | gives the smallest rectangle around both. Without hover the stack ends at the
    // card's bottom, 11.5 + 99 = 110.5; hovering extends it to take in the pills, and leaving
    // shrinks it back.
    EXPECT_EQ(lantern->stackFrame(), QRectF(0, 0, lantern->cardSize().width(), 110.5) | pin |
                                         lantern->putOutPill()->frame() | lantern->extraPill()->frame());
    lantern->setHovered(false);
    EXPECT_EQ(lantern->stackFrame(), QRectF(0, 0, lantern->cardSize().width(), 110.5));
}

TEST_F(LanternLayers, ASealedCardHidesEverythingAndNeverAnswersTheExtraAction) {
    LanternVisual sealed = visual(LanternKind::file);
    sealed.veil = VeilLevel::sealed; // even a visual that kept its extra action
    sealed.extraAction = "Copy Text";
    const auto lantern = layer(sealed);
    lantern->setHovered(true);
    // The hover is applied as well, so an opacity of 0 below comes from the seal and not from a
    // hover that was never shown.
    lantern->applyHover();
    EXPECT_FALSE(lantern->pillAt(lantern->extraPill()->frame().center()));
    EXPECT_EQ(lantern->extraPill()->opacity(), 0);
    EXPECT_EQ(lantern->veilLayer()->opacity(), 1);
    EXPECT_FALSE(lantern->lockBadge()->isHidden());
    EXPECT_EQ(lantern->fileName()->opacity(), 0);
    lantern->setRevealed(true); // a sealed card never reveals
    EXPECT_FALSE(lantern->isRevealed());

    // Veiled: the extra action answers only while revealed.
    LanternVisual veiled = sealed;
    veiled.veil = VeilLevel::veiled;
    // The hover set above outlives update(), so from here the reveal is the one condition the
    // extra action still waits for.
    lantern->update(veiled);
    EXPECT_TRUE(lantern->lockBadge()->isHidden());
    EXPECT_FALSE(lantern->pillAt(lantern->extraPill()->frame().center()));
    lantern->setRevealed(true);
    EXPECT_EQ(lantern->pillAt(lantern->extraPill()->frame().center()), LanternPill::extra);
    EXPECT_EQ(lantern->extraPill()->opacity(), 1);
    EXPECT_EQ(lantern->fileName()->opacity(), 1);
    lantern->update(sealed); // any other veil level covers again
    EXPECT_FALSE(lantern->isRevealed());
}

TEST_F(LanternLayers, ARecordingShowsThePlayMarkAndOnlyARealLength) {
    const QString mark = QString::fromUtf8("\u25B6\uFE0E ");
    // 59.5 is rounded to 60 before it is split into minutes and seconds, which gives 1:00. A
    // missing, negative, infinite or NaN length leaves the mark alone, with no digits after it.
    const std::pair<std::optional<double>, QString> cases[] = {
        {3600, mark + "1:00:00"}, {59.5, mark + "1:00"},   {95, mark + "1:35"},
        {std::nullopt, mark},     {-4, mark},              {std::nan(""), mark},
        {INFINITY, mark},         {-INFINITY, mark},
    };
    // One lantern takes all the cases in turn, so the badge has to be measured again at each
    // update: its width is that of the new text plus 10.
    const auto lantern = layer(visual(LanternKind::video));
    for (const auto& [duration, text] : cases) {
        LanternVisual v = visual(LanternKind::video);
        v.duration = duration;
        lantern->update(v);
        // A missing duration prints as -1 in a failure message, which no other case uses.
        EXPECT_EQ(lantern->badgeText()->text(), text) << duration.value_or(-1);
        EXPECT_FALSE(lantern->badge()->isHidden());
        EXPECT_NEAR(lantern->badge()->frame().width(),
                    layerkit::TextLayer::textWidth(text, lantern->badgeText()->font(), 9.5) + 10, 1e-9);
    }
    // The voice-note badge sits 4 points right of the recording badge, else at the picture's edge + 6.
    LanternVisual noted = visual(LanternKind::video);
    noted.duration = 12;
    noted.hasVoiceNote = true;
    lantern->update(noted);
    EXPECT_EQ(lantern->noteBadge()->frame().left(), lantern->badge()->frame().right() + 4);
    // The badge is 14 high, so it ends at 73 + 14 = 87, which is 6 points above the picture's
    // bottom edge at 93.
    EXPECT_EQ(lantern->noteBadge()->frame().top(), 99 - 6 - 20);
    const auto picture = layer([] { LanternVisual v = visual(); v.hasVoiceNote = true; return v; }());
    EXPECT_TRUE(picture->badge()->isHidden());
    // With no recording badge to follow, the left edge is the picture's own at 6 plus 6 more.
    EXPECT_EQ(picture->noteBadge()->frame(), QRectF(12, 73, 24, 14));
}

TEST_F(LanternLayers, PinsSearchesAndSelectionChangeTheCardAtTheNextUpdate) {
    LanternVisual v = visual();
    v.lantern.pinnedAt = Date(5);
    const auto lantern = layer(v);
    EXPECT_FALSE(lantern->pinBadge()->isHidden());
    EXPECT_EQ(lantern->hook()->backgroundColor(), StripTheme::warmLight());
    EXPECT_EQ(lantern->pinPill()->label()->text(), "Unpin");
    // Each change is made to the test's own visual and reaches the lantern through update().
    v.lantern.pinnedAt.reset();
    lantern->update(v);
    EXPECT_TRUE(lantern->pinBadge()->isHidden());
    EXPECT_NE(lantern->hook()->backgroundColor(), StripTheme::warmLight());
    EXPECT_EQ(lantern->pinPill()->label()->text(), "Pin");

    v.highlight = LanternHighlight::miss;
    lantern->update(v);
    EXPECT_EQ(lantern->card()->opacity(), 0.35);
    EXPECT_EQ(lantern->ring()->opacity(), 0);
    v.highlight = LanternHighlight::match;
    lantern->update(v);
    EXPECT_EQ(lantern->card()->opacity(), 1);
    EXPECT_EQ(lantern->ring()->opacity(), 1);
    // The highlight is cleared first, so the ring that stays visible is due to the selection
    // alone.
    v.highlight = LanternHighlight::none;
    v.isSelected = true;
    lantern->update(v);
    EXPECT_EQ(lantern->ring()->opacity(), 1);
}

TEST_F(LanternLayers, ClusterRolesStackSheetsAndFadeMembersBehind) {
    const auto lantern = layer(visual());
    // The number counts the whole cluster, the top card included: two cards show one sheet behind,
    // three show two.
    lantern->setClusterRole(LanternLayer::ClusterRole::top(2));
    EXPECT_FALSE(lantern->sheet(0)->isHidden());
    EXPECT_TRUE(lantern->sheet(1)->isHidden());
    EXPECT_EQ(lantern->countBadge()->text(), "2");
    EXPECT_EQ(lantern->zPosition(), 1);
    lantern->setClusterRole(LanternLayer::ClusterRole::top(3));
    EXPECT_FALSE(lantern->sheet(1)->isHidden());
    const auto version = lantern->version();
    // Setting the role it already has must change nothing: the version stays, so nothing is marked
    // for redrawing. Up to here no role has started a fade either.
    lantern->setClusterRole(LanternLayer::ClusterRole::top(3));
    EXPECT_EQ(lantern->version(), version);
    EXPECT_FALSE(lantern->animation("cluster"));

    // The model goes to 0 at once while the screen fades there from 0.4 within 0.2 s. The depth is
    // negated into the z position, which puts deeper members further back.
    lantern->setClusterRole(LanternLayer::ClusterRole::behind(2));
    EXPECT_EQ(lantern->opacity(), 0);
    EXPECT_EQ(lantern->zPosition(), -2);
    EXPECT_TRUE(lantern->thread()->isHidden());
    EXPECT_TRUE(lantern->countBadge()->isHidden());
    EXPECT_NEAR(lantern->presentation(now()).opacity, 0.4, 1e-9); // fading from 0.4
    EXPECT_NEAR(lantern->presentation(now() + 0.2).opacity, 0, 1e-9);

    motion_.fake().setReduceMotion(true);
    // The clock has not moved, so the fade from the step before would still be running. The
    // lantern must show 1 right away, not the rest of that fade.
    lantern->setClusterRole(LanternLayer::ClusterRole::none());
    EXPECT_EQ(lantern->opacity(), 1);
    EXPECT_FALSE(lantern->thread()->isHidden());
    EXPECT_NEAR(lantern->presentation(now()).opacity, 1, 1e-9); // at its end state at once
}

TEST_F(LanternLayers, LandingKeepsTheCardHiddenAndTheLightUntouched) {
    const auto lantern = layer(visual());
    // While landing, update() accepts the new visual but leaves the card hidden and the light at
    // the 0 set by hand. finishLanding() then shows the card and lights it from the latest visual,
    // glow(1, false), not from the one the lantern was built with.
    lantern->beginLanding();
    lantern->applyLight(0);
    lantern->update(visual(LanternKind::image, GlowPolicy::glow(1, false)));
    EXPECT_EQ(lantern->card()->opacity(), 0);
    EXPECT_EQ(lantern->lightLevel(), 0);
    lantern->finishLanding(nullptr);
    EXPECT_EQ(lantern->card()->opacity(), 1);
    EXPECT_EQ(lantern->thread()->opacity(), 1);
    EXPECT_EQ(lantern->lightLevel(), GlowPolicy::glow(1, false).brightness);
}

TEST_F(LanternLayers, SwayLastsAsItsSpringComputesAndKicksCompound) {
    const auto lantern = layer(visual());
    lantern->sway(0, 0); // at rest, toward the target it has
    EXPECT_FALSE(lantern->hang()->animation("sway"));

    lantern->sway(0, 10);
    const auto* swing = dynamic_cast<const layerkit::KeyframeAnimation*>(lantern->hang()->animation("sway"));
    ASSERT_TRUE(swing);
    // The spring has stiffness 34, damping 3.6 and mass 1, so its frequency is sqrt(34) = 5.831
    // and it decays at 3.6 / 2 = 1.8 a second. The swing lasts until its bound falls to 0.002:
    // ln(1.5 * 10 / 5.831 / 0.002) / 1.8 = 3.977 s.
    const double expected = std::log(1.5 * 10 / 5.8309518948453 / 0.002) / 1.8;
    EXPECT_NEAR(swing->duration, expected, 1e-9);
    EXPECT_NEAR(swing->duration, 3.98, 0.005);
    // 60 * 3.977 = 238.6 is cut to 238 intervals, which makes 239 values.
    EXPECT_EQ(swing->values.size(), std::size_t(int(60 * expected)) + 1);
    const double start = now();
    for (double t : {0.0, 0.1, 0.25, 0.6, 1.5}) {
        // The exact damped swing from rest, with the damped frequency sqrt(34 - 1.8²) = 5.546. At
        // 0.25 s it gives 0.638 * 1.803 * 0.983 = 1.13 degrees. The tolerance leaves room for
        // reading between keyframes.
        const double angle = std::exp(-1.8 * t) * 10 / 5.546169849544819 * std::sin(5.546169849544819 * t);
        EXPECT_NEAR(degrees(lantern->hang()->presentation(start + t)), angle, 0.01) << t;
    }
    // A second kick half a second later goes on from the angle and speed the swing has then.
    time_.clock().advance(0.5);
    const double before = degrees(lantern->hang()->presentation(now()));
    lantern->sway(0, 10);
    // Half a second into the first swing, from angle 0 with speed 10. The new swing starts at this
    // angle, and the kick is added to the speed the spring has left instead of replacing it.
    const SpringState spring = solveDampedSpring(0.5, 0, 10, 34, 3.6, 1);
    EXPECT_NEAR(lantern->swayStart().x, spring.position, 1e-9);
    EXPECT_NEAR(lantern->swayStart().v, spring.velocity + 10, 1e-9);
    EXPECT_NEAR(degrees(lantern->hang()->presentation(now())), before, 1e-3); // no jump
    // Seven seconds outlast the second swing too. The model rotation is 0 by then, so removing the
    // animation leaves the lantern hanging straight.
    time_.clock().advance(7);
    EXPECT_FALSE(lantern->hang()->animation("sway"));
    EXPECT_EQ(lantern->hang()->transform().rotation, 0);
}

TEST_F(LanternLayers, ReduceMotionSetsEveryEndStateAtOnce) {
    motion_.fake().setReduceMotion(true);
    const auto lantern = layer(visual());
    lantern->sway(5, 10);
    EXPECT_FALSE(lantern->hang()->hasAnimations());
    lantern->animateHang();
    EXPECT_FALSE(lantern->thread()->animation("hang"));
    EXPECT_EQ(lantern->thread()->opacity(), 1);
    lantern->setHovered(true);
    lantern->applyHover();
    EXPECT_FALSE(hasKeyStartingWith(*lantern->card(), "hover."));
    EXPECT_NEAR(lantern->card()->presentation(now()).transform.scaleX, 1.035, 1e-12);

    // With motion on, the same steps animate.
    motion_.fake().setReduceMotion(false);
    lantern->animateHang();
    EXPECT_NEAR(lantern->thread()->presentation(now()).opacity, 0, 1e-9);
    lantern->setPressed(true);
    lantern->applyHover();
    EXPECT_TRUE(hasKeyStartingWith(*lantern->card(), "hover."));
    EXPECT_NEAR(lantern->card()->presentation(now()).transform.scaleX, 1.035, 1e-9); // no jump
}

TEST_F(LanternLayers, HoverSpringsAddUpUnderKeysOfTheirOwn) {
    const auto lantern = layer(visual());
    lantern->setHovered(true);
    lantern->applyHover();
    // Only 0.05 s in, the first spring is still moving, so the press interrupts it partway between
    // 1 and 1.035.
    time_.clock().advance(0.05);
    const double between = lantern->card()->presentation(now()).transform.scaleX;
    lantern->setPressed(true);
    lantern->applyHover();
    // Both springs run side by side. The model drops from 1.035 to 0.965 at the press, so the
    // second spring has to make up that 0.07 at its start for the screen to stay where it was.
    EXPECT_EQ(lantern->card()->animationKeys().size(), 2u);
    EXPECT_NEAR(lantern->card()->presentation(now()).transform.scaleX, between, 1e-9);
    EXPECT_EQ(lantern->pinPill()->opacity(), 0); // pills hide while pressed
    time_.clock().advance(2);
    EXPECT_NEAR(lantern->card()->presentation(now()).transform.scaleX, 0.965, 1e-9);
}

TEST_F(LanternLayers, LightCurvesIgniteWithAndWithoutTheFadeIn) {
    const Glow glow = GlowPolicy::glow(0, false);
    const auto lantern = layer(visual());
    const double level = 0.8;
    // The keyframes hold opacities, not light levels, so an expected level goes through the same
    // conversion as the card's.
    const auto glowAt = [&](double l) { return double(LanternGlass::lightOpacities(true, l, glow.warmth).glow); };
    const double modelOpacity = lantern->glow()->opacity();

    lantern->ignite("ignite", true, 1.6, level);
    const auto* frames = dynamic_cast<const layerkit::KeyframeAnimation*>(lantern->glow()->animation("ignite"));
    ASSERT_TRUE(frames);
    EXPECT_EQ(frames->values.size(), 49u); // 48 intervals
    // Sampled 30 times a second: rising from the flare alone (a dark card at 0.5) to L + 0.5 e^(-0.98)
    // at 0.35 s, then settling on L.
    for (std::size_t j = 0; j < frames->values.size(); ++j) {
        // For j = 3, t is 0.1: the level is 0.8 * 0.1 / 0.35 + 0.5 * e^(-0.28) = 0.229 + 0.378 =
        // 0.606, and the glow is 0.606 / 1.4 = 0.433.
        const double t = double(j) / 48 * 1.6;
        const double expected = (t < 0.35 ? level * t / 0.35 : level) + 0.5 * std::exp(-2.8 * t);
        EXPECT_NEAR(std::get<double>(frames->values[j]), glowAt(expected), 1e-6) << t;
    }
    EXPECT_NEAR(lantern->glow()->presentation(now()).opacity, glowAt(0.5), 1e-6);
    EXPECT_EQ(lantern->glow()->opacity(), modelOpacity); // the model stays

    lantern->ignite("ignite", false, 1.6, level);
    // Without the fade-in the curve starts at the full level plus the flare, 0.8 + 0.5 = 1.3.
    EXPECT_NEAR(lantern->glow()->presentation(now()).opacity, glowAt(level + 0.5), 1e-6);
    lantern->extinguish("out", 0.45, level);
    // 0.45 s at 30 a second is 13.5 intervals, cut to 13, so there are 14 values.
    EXPECT_EQ(dynamic_cast<const layerkit::KeyframeAnimation*>(lantern->glow()->animation("out"))->values.size(), 14u);

    // A duration that is not a positive number plays nothing.
    lantern->pulse("pulse", 0, level);
    lantern->pulse("pulse", std::nan(""), level);
    EXPECT_FALSE(lantern->glow()->animation("pulse"));
}

// A breath's light turns slowly at its brightest and dimmest: the strip repaints less often
// there, and where it is steepest 12 times a second, each frame a few levels of 255 from the last.
TEST_F(LanternLayers, ABreathAsksForFramesOnlyAsOftenAsItsLightMoves) {
    const auto lantern = layer(visual(LanternKind::image, GlowPolicy::glow(9, true)));
    // The callback does nothing, because the loop below asks the clock for each pause itself.
    layerkit::FrameClock clock([] {});
    clock.attach(lantern);
    const double start = now() + 3.4, period = GlowPolicy::breathPeriod;
    int frames = 0;
    double largest = 0;
    for (double t = start; t < start + period; ++frames) {
        // Steps the way the strip would repaint: pace() gives the wait until the next frame, and
        // the light is compared across that wait. Reading the result without a check relies on the
        // breath never ending.
        const double next = t + *clock.pace(t);
        for (const layerkit::Layer* light : {lantern->glow().get(), lantern->dim().get()})
            largest = std::max(largest, std::abs(light->presentation(next).opacity - light->presentation(t).opacity));
        t = next;
    }
    // At its steepest the light asks for 12 frames a second: 20 over a breath.
    EXPECT_LE(frames, 20);
    EXPECT_GE(frames, 12);
    EXPECT_LE(largest, 5.0 / 255);
}

TEST_F(LanternLayers, BreathingStartsOnceAndLowPowerAtTheFirstAskKeepsItOff) {
    const auto breathing = visual(LanternKind::image, GlowPolicy::glow(9, true));
    const auto lantern = layer(breathing);
    // The pointer is kept to compare identity later. An equal pointer after update() means the
    // same animation is still playing, even though a flare was started over it under another key.
    const auto* breath = lantern->glow()->animation("breathe");
    ASSERT_TRUE(breath);
    EXPECT_EQ(breath->repeatCount, layerkit::Animation::endless);
    EXPECT_NEAR(breath->duration, 1.7, 1e-12);
    // A slow curve: a strip that shows nothing else repaints at the rate it needs, not the screen's,
    // and a flare's.
    for (const layerkit::Layer* light : {lantern->glow().get(), lantern->dim().get()}) {
        const double rate = light->animation("breathe")->framesPerSecond;
        EXPECT_GE(rate, 10);
        EXPECT_LE(rate, 12);
    }
    lantern->ignite("ignite", true, 1.6, 0.9);
    EXPECT_EQ(lantern->glow()->animation("ignite")->framesPerSecond, 30);
    lantern->update(breathing);
    EXPECT_EQ(lantern->glow()->animation("breathe"), breath); // not restarted
    lantern->update(visual());
    EXPECT_FALSE(lantern->glow()->animation("breathe"));

    SharedMotionPreferences lowPower; // a new run, saving power at its first ask
    lowPower.fake().setLowPower(true);
    const auto still = layer(breathing);
    EXPECT_FALSE(still->glow()->animation("breathe"));
    lowPower.fake().setLowPower(false);
    // The first ask was made while this lantern was built, and its answer holds, so ending low
    // power does not start the breath.
    still->update(breathing);
    EXPECT_FALSE(still->glow()->animation("breathe"));
}

TEST_F(LanternLayers, TheCopiedPillShowsHoldsAndFadesEvenWhenShort) {
    const auto lantern = layer(visual());
    const auto pill = lantern->copiedPill();
    lantern->showCopiedPill("Copied", 1.1);
    const auto* frames = dynamic_cast<const layerkit::KeyframeAnimation*>(pill->animation("copied"));
    ASSERT_TRUE(frames);
    // The pill holds until 0.2 s before the end: 1 - 0.2 / 1.1 = 0.818 of the time, or 0.9 s. At
    // 1.0 s it is halfway through the fade.
    EXPECT_NEAR(frames->keyTimes[1], 1 - 0.2 / 1.1, 1e-12);
    // Despite its name, pillCenter() gives the pill's top in y; in x it is the centre.
    EXPECT_EQ(pill->frame().top(), lantern->pillCenter().y());
    EXPECT_NEAR(pill->frame().center().x(), lantern->pillCenter().x(), 1e-9);
    const double start = now();
    EXPECT_EQ(pill->presentation(start).opacity, 1);
    EXPECT_EQ(pill->presentation(start + 0.85).opacity, 1);
    EXPECT_NEAR(pill->presentation(start + 1.0).opacity, 0.5, 1e-9);
    // The model stays at 0, so the pill is gone as soon as its animation ends.
    EXPECT_EQ(pill->opacity(), 0);

    // 0.2 s or less fades all along instead of getting key times at or below zero.
    for (double shortTime : {0.2, 0.1}) {
        lantern->showCopiedPill("Copied", shortTime);
        const auto* quick = dynamic_cast<const layerkit::KeyframeAnimation*>(pill->animation("copied"));
        // For 0.1 s the hold would end at 1 - 0.2 / 0.1 = -1, which is raised to 0.
        EXPECT_EQ(quick->keyTimes, (std::vector<double>{0, 0, 1}));
        EXPECT_NEAR(pill->presentation(now() + shortTime / 2).opacity, 0.5, 1e-9);
    }
    // Removed first, so that the check after the negative duration cannot find the animation left
    // by the loop.
    pill->removeAnimation("copied");
    lantern->showCopiedPill("Copied", -1);
    EXPECT_FALSE(pill->animation("copied"));
}

TEST_F(LanternLayers, RevealFadesTheVeilFromWhereItIsOnScreen) {
    LanternVisual veiled = visual();
    veiled.veil = VeilLevel::veiled;
    const auto lantern = layer(veiled);
    lantern->setRevealed(true);
    EXPECT_EQ(lantern->veilLayer()->opacity(), 0);
    EXPECT_NEAR(lantern->veilLayer()->animation("veil")->duration, 0.12, 1e-12);
    // Half of the 0.12 s reveal. Covering again starts from the opacity shown now, not from 0, and
    // takes its full 0.08 s however far it has to go.
    time_.clock().advance(0.06);
    const double halfway = lantern->veilLayer()->presentation(now()).opacity;
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 1);
    lantern->setRevealed(false);
    EXPECT_NEAR(lantern->veilLayer()->animation("veil")->duration, 0.08, 1e-12);
    EXPECT_NEAR(lantern->veilLayer()->presentation(now()).opacity, halfway, 1e-9);
    EXPECT_NEAR(lantern->veilLayer()->presentation(now() + 0.08).opacity, 1, 1e-9);
}

TEST_F(LanternLayers, TheVoiceNoteMeterPumpsItsBars) {
    LanternVisual recording = visual();
    recording.isRecordingNote = true;
    const auto lantern = layer(recording);
    ASSERT_TRUE(lantern->noteBadge());
    lantern->updateNoteMeter(0.5f, 3);
    const auto& bars = lantern->noteBadge()->sublayers();
    ASSERT_EQ(bars.size(), 5u);
    for (std::size_t i = 0; i < bars.size(); ++i) {
        // The wave stays between 0.5 and 1, and each bar runs 2 * 0.9 = 1.8 radians ahead of the
        // one before, so the bars do not pump in step. The first bar gets 0.75 + 0.25 * sin(2.7) =
        // 0.857.
        const double wave = 0.75 + 0.25 * std::sin((3 + 2.0 * double(i)) * 0.9);
        const double expected = std::clamp(1.1 * LanternLayer::meterPattern[i].weight * 0.5 * wave + 0.35, 0.35, 1.25);
        EXPECT_NEAR(bars[i]->transform().scaleY, expected, 1e-6);
        EXPECT_NEAR(bars[i]->presentation(now() + 0.09).transform.scaleY, expected, 1e-6);
    }
    // No level at all puts the bars back to their own height, which differs from silence, where
    // the scale would be 0.35.
    lantern->updateNoteMeter(std::nullopt, 4);
    for (const auto& bar : bars) EXPECT_TRUE(bar->transform().isIdentity());
}
