#include "LayerKit/Animation/KeyframeAnimation.h"
#include "LayerKit/Layers/GradientLayer.h"
#include "Orvane/Layers/BasketTagLayer.h"
#include "Orvane/Layers/ClipCardLayer.h"
#include "Orvane/Layers/LanternGlass.h"
#include "Orvane/Strip/StripViewDelegate.h"
#include "StripFixture.h"

#include <algorithm>

using namespace orvane;
using namespace orvane::test;

namespace {

using ViewSlot = StripView::Slot;
using Scroll = StripView::Scroll;

class BasketRecorder final : public StripViewDelegate {
public:
    void showBasket(const std::string& searchText) override { opened.push_back(searchText); }
    std::vector<std::string> opened;
};

class StripViews : public StripFixture {
protected:
    // A view 1000 points wide, the strip dropped into view.
    std::unique_ptr<StripView> makeView(double width = 1000) {
        auto view = std::make_unique<StripView>();
        view->resize(int(width), 385);
        view->setDropped(true, false);
        return view;
    }
    static std::vector<LanternID> ids(const std::vector<LanternVisual>& visuals) {
        std::vector<LanternID> out;
        for (const auto& v : visuals) out.push_back(v.lantern.id);
        return out;
    }
    static std::vector<LanternVisual> pick(const std::vector<LanternVisual>& all, std::initializer_list<int> numbers) {
        std::vector<LanternVisual> out;
        for (int n : numbers) out.push_back(all[std::size_t(n - 1)]);
        return out;
    }
    static double x(const StripView& view, const LanternVisual& lantern) {
        return view.lanternLayer(lantern.lantern.id)->position().x();
    }
};

} // namespace

TEST_F(StripViews, ANarrowRowIsCentredAndAWideOneStartsAtTheMarginWithinItsScroll) {
    auto view = makeView();
    EXPECT_EQ(view->cardSpacing(), 24);  // a pitch of 152 for the 128-point card
    const auto three = stripLanterns(3);
    view->setLanterns(three, {});
    EXPECT_EQ(x(*view, three[0]), 348);
    EXPECT_EQ(x(*view, three[1]), 500);
    EXPECT_EQ(x(*view, three[2]), 652);
    EXPECT_EQ(view->scrollOffset(), 0);
    EXPECT_EQ(view->contentWidth(), 3 * 152 + 28);
    // Every card hangs from the wire where it is: 10 points lower in the middle than at the ends.
    EXPECT_EQ(view->lanternLayer(three[1].lantern.id)->position().y(), 14);
    EXPECT_DOUBLE_EQ(view->lanternLayer(three[0].lantern.id)->position().y(), view->wireHeight(348));

    const auto ten = stripLanterns(10);
    view->setLanterns(ten, {});
    EXPECT_EQ(x(*view, ten[0]), 14 + 12 + 64);  // the row's margin, half a gap, half a card
    view->setScrollOffset(5000);
    view->layoutSlots(false);
    EXPECT_EQ(view->scrollOffset(), 10 * 152 + 28 - 1000);
    EXPECT_EQ(x(*view, ten[9]), 1000 - 14 - 12 - 64);
    view->setScrollOffset(-30);
    view->layoutSlots(false);
    EXPECT_EQ(view->scrollOffset(), 0);
}

TEST_F(StripViews, TheBasketTagLeadsTheRowAndAloneHangsLeftOfTheMiddle) {
    auto view = makeView();
    BasketTagLayer& tag = view->basketTag();
    view->setLanterns({}, {});
    EXPECT_TRUE(tag.isHidden());  // an empty basket shows no tag
    view->setBasketCount(3);
    tag.setCount(3);
    view->layoutSlots(false);
    ASSERT_FALSE(tag.isHidden());
    const double w = tag.bounds().width();
    EXPECT_DOUBLE_EQ(tag.position().x(), 1000 / 2.0 - 230 - (24 + w) / 2);

    const auto three = stripLanterns(3);
    view->setLanterns(three, {});
    const double leading = 24 + w;
    const double start = (1000 - 3 * 152 - leading) / 2;
    EXPECT_DOUBLE_EQ(x(*view, three[0]), start + leading + 12 + 64);
    // Its right edge stands one card spacing before the first card.
    EXPECT_DOUBLE_EQ(tag.position().x() + w / 2, x(*view, three[0]) - 64 - 24);
    // The tag hangs in the clipboard mode no more than the lanterns.
    view->setMode(StripMode::clipboard);
    EXPECT_TRUE(tag.isHidden());
    EXPECT_TRUE(view->lanternLayer(three[0].lantern.id)->isHidden());
}

TEST_F(StripViews, CardsSlideOnlyWhenTheyMoveMoreThanHalfAPoint) {
    auto view = makeView();
    const auto three = stripLanterns(3);
    view->setLanterns(three, {});
    // First placed: no slide, the hub's fly-in is their arrival.
    for (const auto& lantern : three) EXPECT_FALSE(hasKeyStartingWith(*view->lanternLayer(lantern.lantern.id), "slide."));
    view->setLanterns(three, {});
    for (const auto& lantern : three) EXPECT_FALSE(hasKeyStartingWith(*view->lanternLayer(lantern.lantern.id), "slide."));
    view->resize(1001, 385);  // every card moves half a point
    view->layoutSlots(true);
    for (const auto& lantern : three) EXPECT_FALSE(hasKeyStartingWith(*view->lanternLayer(lantern.lantern.id), "slide."));
    view->setLanterns(pick(three, {1, 3}), {});  // the others close up and swing a little
    EXPECT_TRUE(hasKeyStartingWith(*view->lanternLayer(three[0].lantern.id), "slide."));
    EXPECT_TRUE(view->lanternLayer(three[0].lantern.id)->hang()->animation("sway"));
    // Under Reduce Motion a card that moves stands at its new place at once.
    motion_.fake().setReduceMotion(true);
    const auto slides = [&](const LanternVisual& v) {
        const auto keys = view->lanternLayer(v.lantern.id)->animationKeys();
        return std::count_if(keys.begin(), keys.end(), [](const std::string& k) { return k.starts_with("slide."); });
    };
    const auto before = slides(three[2]);
    view->setLanterns(pick(three, {3}), {});
    EXPECT_EQ(x(*view, three[2]), 500.5);
    EXPECT_EQ(slides(three[2]), before);
}

TEST_F(StripViews, ALanternGoingOutKeepsItsAnimationUntilItEndsEvenWhenLeftOut) {
    auto view = makeView();
    const auto three = stripLanterns(3);
    view->setLanterns(three, {});
    const std::shared_ptr<layerkit::Layer> going = view->lanternLayers().at(three[1].lantern.id);
    view->extinguish(three[1].lantern.id);
    view->setLanterns(pick(three, {1, 3}), {});
    EXPECT_EQ(going->superlayer(), view->content().get());
    EXPECT_FALSE(view->lanternLayer(three[1].lantern.id));
    const auto* out = going->animation("extinguish");
    ASSERT_TRUE(out);
    EXPECT_DOUBLE_EQ(out->beginTime, now() + 0.45);  // after the light died
    advance(0.45 + 0.41);
    EXPECT_EQ(going->superlayer(), nullptr);

    // Under Reduce Motion it goes at once; an id with no card is skipped.
    motion_.fake().setReduceMotion(true);
    const std::shared_ptr<layerkit::Layer> first = view->lanternLayers().at(three[0].lantern.id);
    view->extinguish(three[0].lantern.id);
    EXPECT_EQ(first->superlayer(), nullptr);
    view->extinguish(three[1].lantern.id);
}

TEST_F(StripViews, TheFadeAtTheLeftEdgeStartsPastOnePointOfScroll) {
    auto view = makeView();
    view->setScrollOffset(1);
    view->updateFadeMask();
    EXPECT_EQ(view->content()->mask(), nullptr);
    view->setScrollOffset(1.5);
    view->updateFadeMask();
    ASSERT_EQ(view->content()->mask(), view->fadeMask());
    EXPECT_EQ(view->fadeMask()->colors().size(), 2u);
}

TEST_F(StripViews, SeventyFiveCopiedTextsMakeSixtyCardsTheNewestBrightestAtTheRightEnd) {
    auto view = makeView();
    view->setMode(StripMode::clipboard);
    const auto texts = numberedTexts(75);
    view->setClips(texts);
    const auto& cards = view->clipLayers();
    ASSERT_EQ(cards.size(), 60u);
    EXPECT_EQ(cards.back()->item().id, texts[0].id);
    EXPECT_EQ(cards.front()->item().id, texts[59].id);
    EXPECT_EQ(cards.back()->size().width(), 195);
    // 195-point cards 21 apart, scrolled to the newest end: its right edge 24.5 points from the view's.
    EXPECT_DOUBLE_EQ(cards.back()->position().x() + 195 / 2.0, 1000 - 14 - 10.5);
    EXPECT_DOUBLE_EQ(cards[58]->position().x() - cards[57]->position().x(), 195 + 21);
    EXPECT_TRUE(view->clipsAtNewest());
    // Each card lit by its rank's glow: 0.98 and no warmth for the newest, 0.78 next, and from the
    // sixth newest on 0.32 at full warmth, exactly.
    const auto lit = [](double brightness, double warmth) { return LanternGlass::lightOpacities(true, brightness, warmth); };
    const auto matches = [](const ClipCardLayer& card, LanternGlass::LightOpacities o) {
        return card.glow()->opacity() == o.glow && card.dim()->opacity() == o.dim;
    };
    EXPECT_TRUE(matches(*cards[59], lit(0.98, 0)));
    EXPECT_TRUE(matches(*cards[58], lit(0.78, GlowPolicy::glow(1, false).warmth)));
    EXPECT_EQ(GlowPolicy::glow(5, false).warmth, 1.0);
    for (int i = 0; i <= 54; ++i) EXPECT_TRUE(matches(*cards[std::size_t(i)], lit(0.32, 1.0))) << i;
}

TEST_F(StripViews, SwitchingModesShowsTheRowsEndAndClearsTheTextSelection) {
    auto view = makeView();
    const auto ten = stripLanterns(10);
    view->setLanterns(ten, {});
    view->setMode(StripMode::clipboard);
    view->setClips(numberedTexts(3));
    view->setClipSelection({numberedText(2).id});
    EXPECT_EQ(view->clipLayer(numberedText(2).id)->ring()->opacity(), 1);
    view->setMode(StripMode::images);
    EXPECT_TRUE(view->clipSelection().empty());
    EXPECT_TRUE(view->clipLayers().empty());
    EXPECT_EQ(view->scrollOffset(), 10 * 152 + 28 - 1000);
    EXPECT_FALSE(view->lanternLayer(ten[0].lantern.id)->isHidden());
    view->setMode(StripMode::clipboard);
    EXPECT_EQ(view->scrollOffset(), 0);
}

TEST_F(StripViews, SelectedLanternsWearTheRingAndKeepItThroughAReloadThatSaysSo) {
    auto view = makeView();
    auto three = stripLanterns(3);
    view->setLanterns(three, {});
    const auto ring = [&](int number) { return view->lanternLayer(three[std::size_t(number - 1)].lantern.id)->ring()->opacity(); };
    view->setSelection({three[0].lantern.id, three[2].lantern.id});
    EXPECT_EQ(std::vector<double>({ring(1), ring(2), ring(3)}), std::vector<double>({1, 0, 1}));
    view->setSelection({three[1].lantern.id});
    EXPECT_EQ(std::vector<double>({ring(1), ring(2), ring(3)}), std::vector<double>({0, 1, 0}));
    // The hub's visuals carry the selection it read from the view.
    three[1].isSelected = true;
    view->setLanterns(three, {});
    EXPECT_EQ(std::vector<double>({ring(1), ring(2), ring(3)}), std::vector<double>({0, 1, 0}));
    view->setSelection({});
    EXPECT_EQ(ring(2), 0);
}

TEST_F(StripViews, OnlyANewCardSizeDarknessOrSeasonRedrawsTheCards) {
    auto view = makeView();
    const auto three = stripLanterns(3);
    view->setLanterns(three, {});
    StripMetrics padded;
    padded.padding = 8;
    padded.cornerRadius = 12;
    view->applyAppearance(padded, true, std::nullopt);
    EXPECT_EQ(view->metrics(), padded);
    EXPECT_EQ(view->lanternLayer(three[0].lantern.id)->metrics().padding, 6);
    view->applyAppearance(StripMetrics::forSize(LanternSize::large), false, std::nullopt);
    EXPECT_EQ(view->lanternLayer(three[0].lantern.id)->metrics(), StripMetrics::forSize(LanternSize::large));
    EXPECT_FALSE(view->lanternLayer(three[0].lantern.id)->theme().isDark);
    EXPECT_FALSE(view->basketTag().theme().isDark);
}

TEST_F(StripViews, GapsHoldWhileThePointerIsOnTheStripAndOnlyWhileTheOrderHolds) {
    auto view = makeView();
    const auto all = stripLanterns(6);
    const auto id = [&](int n) { return all[std::size_t(n - 1)].lantern.id; };
    view->setHoldsGaps(true);
    view->setLanterns(pick(all, {1, 2, 3}), {});
    EXPECT_EQ(view->arrangement(), (std::vector<ViewSlot>{ViewSlot::lantern(id(1)), ViewSlot::lantern(id(2)), ViewSlot::lantern(id(3))}));
    const double third = x(*view, all[2]);

    // One goes out: its room stays, as wide as its slot, and nothing moves.
    view->setLanterns(pick(all, {1, 3}), {});
    EXPECT_EQ(view->arrangement(), (std::vector<ViewSlot>{ViewSlot::lantern(id(1)), ViewSlot::gap(id(2), 128), ViewSlot::lantern(id(3))}));
    EXPECT_EQ(x(*view, all[2]), third);
    // A new one lands after the one before it in the new order; one first when it is first.
    EXPECT_EQ(view->arrangementFor({id(4), id(1), id(5), id(3)}),
              (std::vector<ViewSlot>{ViewSlot::lantern(id(4)), ViewSlot::lantern(id(1)), ViewSlot::lantern(id(5)), ViewSlot::gap(id(2), 128),
                                 ViewSlot::lantern(id(3))}));
    // The lantern that comes back takes its own room again.
    EXPECT_EQ(view->arrangementFor({id(1), id(2), id(3)}),
              (std::vector<ViewSlot>{ViewSlot::lantern(id(1)), ViewSlot::lantern(id(2)), ViewSlot::lantern(id(3))}));
    // Those that stay swap places, or all leave: the plain order, gaps dropped.
    EXPECT_EQ(view->arrangementFor({id(3), id(1)}), (std::vector<ViewSlot>{ViewSlot::lantern(id(3)), ViewSlot::lantern(id(1))}));
    EXPECT_EQ(view->arrangementFor({id(6)}), (std::vector<ViewSlot>{ViewSlot::lantern(id(6))}));

    // Closing the gaps slides the rest together; with none, nothing is laid out again.
    int laidOut = 0;
    QObject::connect(view.get(), &StripView::laidOut, [&] { ++laidOut; });
    view->closeGaps();
    EXPECT_EQ(view->arrangement(), (std::vector<ViewSlot>{ViewSlot::lantern(id(1)), ViewSlot::lantern(id(3))}));
    EXPECT_EQ(laidOut, 1);
    view->closeGaps();
    EXPECT_EQ(laidOut, 1);

    // No gaps without the pointer on the strip, nor in the clipboard mode.
    view->setHoldsGaps(false);
    EXPECT_EQ(view->arrangementFor({id(3)}), (std::vector<ViewSlot>{ViewSlot::lantern(id(3))}));
    view->setHoldsGaps(true);
    view->setMode(StripMode::clipboard);
    EXPECT_EQ(view->arrangementFor({id(3)}), (std::vector<ViewSlot>{ViewSlot::lantern(id(3))}));
}

TEST_F(StripViews, ALanternWithNoSlotOfItsOwnLeavesNoGap) {
    auto view = makeView();
    const auto all = stripLanterns(3);
    const auto id = [&](int n) { return all[std::size_t(n - 1)].lantern.id; };
    // 1 stands behind 2, the top of a closed cluster: it has no slot, so no width to keep.
    view->setClusters({{id(1), id(2)}});
    view->setHoldsGaps(true);
    view->setLanterns(all, {});
    EXPECT_EQ(view->visibleSlots(), (std::vector<ViewSlot>{ViewSlot::lantern(id(2)), ViewSlot::lantern(id(3))}));
    EXPECT_EQ(x(*view, all[0]), x(*view, all[1]));
    EXPECT_EQ(view->arrangementFor({id(2), id(3)}), (std::vector<ViewSlot>{ViewSlot::lantern(id(2)), ViewSlot::lantern(id(3))}));
}

TEST_F(StripViews, ScrollingToALanternOnlyWhenItsCardAndMarginsAreOutOfView) {
    auto view = makeView();
    const auto ten = stripLanterns(10);
    view->setLanterns(ten, {});
    view->scrollToLantern(ten[3].lantern.id);
    EXPECT_EQ(view->scrollOffset(), 0);
    view->scrollToLantern(ten[9].lantern.id);  // 562 points past the edge, but the row ends first
    EXPECT_EQ(view->scrollOffset(), 10 * 152 + 28 - 1000);
    view->scrollToLantern(ten[0].lantern.id);
    EXPECT_EQ(view->scrollOffset(), 0);  // 562 points back, but never before the start
}

TEST_F(StripViews, PullingPastTheStartOpensTheBasketFromOneHundredAndTenPoints) {
    auto view = makeView();
    BasketRecorder hub;
    view->setDelegate(&hub);
    view->setLanterns(stripLanterns(3), {});
    view->setBasketCount(2);
    view->basketTag().setCount(2);
    const Scroll began{Scroll::Phase::began, false}, changed{Scroll::Phase::changed, false},
        ended{Scroll::Phase::ended, false};
    // A mouse wheel, or the glide after the fingers lift, never pulls.
    EXPECT_FALSE(view->handleEdgePull({Scroll::Phase::none, false}, 50));
    EXPECT_FALSE(view->handleEdgePull({Scroll::Phase::changed, true}, 50));
    // Scrolling toward the end is ordinary scrolling.
    EXPECT_FALSE(view->handleEdgePull(began, -20));

    EXPECT_TRUE(view->handleEdgePull(began, 60));
    EXPECT_GT(view->content()->position().x(), 500);
    EXPECT_TRUE(view->handleEdgePull(changed, 49));
    EXPECT_EQ(view->edgePull(), 109);
    EXPECT_TRUE(view->handleEdgePull(ended, 0));
    EXPECT_TRUE(hub.opened.empty());
    EXPECT_EQ(view->edgePull(), 0);
    EXPECT_EQ(view->content()->position().x(), 500);
    EXPECT_TRUE(hasKeyStartingWith(*view->content(), "pull."));

    // At 110 it arms (the tag swings back) and disarms again (it swings forward).
    const auto swing = [&] {
        const auto* sway = dynamic_cast<const layerkit::KeyframeAnimation*>(view->basketTag().hang()->animation("sway"));
        return sway ? std::get<double>(sway->values.at(1)) : 0.0;
    };
    view->handleEdgePull(began, 110);
    EXPECT_EQ(view->basketTag().pullProgress(), 1);
    EXPECT_LT(swing(), 0);
    view->handleEdgePull(changed, -30);
    EXPECT_GT(swing(), 0);
    view->handleEdgePull(changed, 40);
    view->handleEdgePull(ended, 0);
    EXPECT_EQ(hub.opened, std::vector<std::string>{""});
    EXPECT_EQ(view->basketTag().pullProgress(), 0);

    // With nothing in the basket the strip still pulls and springs back, but never opens it.
    view->setBasketCount(0);
    view->handleEdgePull(began, 200);
    EXPECT_EQ(view->basketTag().pullProgress(), 0);
    view->handleEdgePull(ended, 0);
    EXPECT_EQ(hub.opened.size(), 1u);
    // The clipboard mode has no edge to pull.
    view->setMode(StripMode::clipboard);
    EXPECT_FALSE(view->handleEdgePull(began, 200));
}

TEST_F(StripViews, ThePointerMeetsCardsAndTheTagAndTheStripDropsFromAbove) {
    auto view = makeView();
    const auto three = stripLanterns(3);
    view->setLanterns(three, {});
    view->setBasketCount(1);
    view->basketTag().setCount(1);
    view->layoutSlots(false);
    const auto rects = view->hitRects();
    ASSERT_EQ(rects.size(), 4u);
    const LanternLayer& first = *view->lanternLayer(three[0].lantern.id);
    EXPECT_EQ(rects[0], QRectF(first.position().x() - 64, first.position().y(), 128, 11.5 + 99));
    EXPECT_EQ(view->lantern(rects[1].center()), three[1].lantern.id);
    EXPECT_EQ(view->lantern(QPointF(5, 300)), std::nullopt);

    view->setMode(StripMode::clipboard);
    view->setClips(numberedTexts(2));
    ASSERT_EQ(view->hitRects().size(), 2u);
    EXPECT_EQ(view->clipLayer(view->hitRects()[1].center()), view->clipLayers()[1].get());
    EXPECT_EQ(view->lantern(view->hitRects()[1].center()), std::nullopt);

    // Up: the card, its glow and the wire's sag out of sight above the panel.
    view->setDropped(false, true);
    EXPECT_EQ(view->dropPosition(), QPointF(500, 385 / 2.0 - (140 + 49.5 + 5.5) - 34));
    EXPECT_TRUE(hasKeyStartingWith(*view->dropLayer(), "drop."));
    view->setDropped(true, false);
    EXPECT_FALSE(hasKeyStartingWith(*view->dropLayer(), "drop."));
    EXPECT_EQ(view->dropLayer()->position(), QPointF(500, 385 / 2.0));
}

TEST_F(StripViews, TheBreezeRipplesAlongTheWireUnlessMotionOrPowerIsSaved) {
    auto view = makeView();
    const auto three = stripLanterns(3);
    view->setLanterns(three, {});
    const auto swaying = [&] {
        return std::count_if(three.begin(), three.end(), [&](const LanternVisual& v) {
            return view->lanternLayer(v.lantern.id)->hang()->animation("sway") != nullptr;
        });
    };
    motion_.fake().setLowPower(true);
    view->breeze();
    QCoreApplication::processEvents();
    EXPECT_EQ(swaying(), 0);
    motion_.fake().setLowPower(false);
    view->breeze();
    EXPECT_TRUE(serveEventsUntil([&] { return swaying() == 3; }));
}
