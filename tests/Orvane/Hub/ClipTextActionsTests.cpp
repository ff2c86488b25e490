#include "Orvane/Clipboard/CopiedTextHistory.h"
#include "Orvane/Clipboard/CopiedTextActions.h"
#include "Orvane/Layers/ClipCardLayer.h"

#include "Orvane/Notes/NotesFeature.h"
#include "Orvane/Privacy/PrivacyLock.h"
#include "Orvane/Strip/StripController.h"
#include "Orvane/Strip/StripView.h"

#include "Orvane/Hub/HubFixture.h"
#include "Orvane/Notes/FloatingNotes.h"

#include <QMenu>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::testing;

namespace {

constexpr std::uint32_t cKey = 8, returnKey = 36, spaceKey = 49, deleteKey = 51;

struct ClipHub : Hub {
    using Hub::Hub;

    // On the application's own strip window, whose cards the test can press.
    StripController& startOnRealStrip() {
        auto strip = std::make_unique<StripController>();
        StripController& real = *strip;
        realStrip = std::move(strip);
        start();
        return real;
    }
    AppController& start() {
        HubServices s = services();
        if (realStrip) s.surface = std::move(realStrip);
        s.copyClipTexts = [this](const std::vector<ClipText>& texts) {
            std::string joined;
            for (const auto& t : texts) joined += (joined.empty() ? "" : "+") + t.text;
            copied.push_back(joined);
        };
        s.openURL = [this](const std::string& url) { opened.push_back(url); };
        hub = std::make_unique<AppController>(*settings, std::move(s));
        hub->start();
        serveUntil([&] { return hub->appliedUpdates() > 0; });
        return *hub;
    }
    // Newest first, as the history lists them.
    std::vector<ClipText> add(const std::vector<std::string>& texts) {
        // A second apart each, so no two texts share their moment and the order is the history's.
        for (const auto& t : texts) {
            clock->advance(1);
            clips->add(t, std::nullopt, std::nullopt, false);
        }
        EXPECT_TRUE(serveUntil([&] { return hub->clipHistory().texts().size() == clips->items().size(); }));
        return hub->clipHistory().texts();
    }
    static std::vector<std::string> titles(const QMenu& menu) {
        std::vector<std::string> out;
        for (const QAction* a : menu.actions()) out.push_back(a->isSeparator() ? "---" : a->text().toStdString());
        return out;
    }
    static void choose(QMenu& menu, const std::string& title) {
        for (QAction* a : menu.actions())
            if (a->text().toStdString() == title) return a->trigger();
        ADD_FAILURE() << "no entry " << title;
    }

    std::vector<std::string> copied, opened;
    std::unique_ptr<StripController> realStrip;
};

// Where the card answers a press, in the view's coordinates.
QPointF middleOf(const StripView& view, const ClipCardLayer& card) {
    return card.convertPoint(card.pointingArea().center(), view.rootLayer().get());
}

} // namespace

TEST(ClipTextActions, TheMenuOfASelectedTextActsOnTheSelectionAndOfAnotherOnItAlone) {
    ClipHub world;
    world.start();
    const auto clips = world.add({"oldest", "middle", "newest", "apart"});
    StripView view;
    view.setClipSelection({clips[1].id, clips[2].id, clips[3].id});

    auto menu = world.hub->clipTextMenu(view, clips[3]);
    EXPECT_EQ(ClipHub::titles(*menu),
              (std::vector<std::string>{"Copy", "Pin", "Share", "Add to Paste Queue", "---", "Delete 3 from History",
                                        "Clear History…"}));
    ClipHub::choose(*menu, "Copy");
    EXPECT_EQ(world.copied, std::vector<std::string>{"newest+middle+oldest"});

    auto alone = world.hub->clipTextMenu(view, clips[0]);
    EXPECT_EQ(ClipHub::titles(*alone),
              (std::vector<std::string>{"Copy", "Edit…", "Float on Screen", "Pin", "Share", "Add to Paste Queue", "---",
                                        "Delete from History", "Clear History…"}));
    ClipHub::choose(*alone, "Pin");
    ClipHub::choose(*menu, "Delete 3 from History");
    ASSERT_TRUE(serveUntil([&] { return world.hub->clipHistory().texts().size() == 1; }));
    EXPECT_TRUE(world.hub->clipHistory().texts().front().isPinned);
    EXPECT_TRUE(view.clipSelection().empty());
    EXPECT_EQ(ClipHub::titles(*world.hub->clipTextMenu(view, world.hub->clipHistory().texts().front()))[3], "Unpin");
}

TEST(ClipTextActions, OnlyWebAndMailLinksAreOfferedAndOpened) {
    ClipHub world;
    world.start();
    const auto clips = world.add({"javascript:alert(1)", " https://example.org/page \n", "not a link"});
    StripView view;
    view.setClipSelection({clips[0].id, clips[1].id, clips[2].id});
    ASSERT_EQ(clips[1].kind, ClipTextKind::link);
    auto menu = world.hub->clipTextMenu(view, clips[0]);
    ClipHub::choose(*menu, "Open Link");
    EXPECT_EQ(world.opened, std::vector<std::string>{"https://example.org/page"});
    world.hub->openClipLinks({clips[2]});
    EXPECT_EQ(world.opened.size(), 1u);
}

TEST(ClipTextActions, ReturnCopiesTheSelectionOrTheFirstVisibleTextAndDeleteNeedsASelection) {
    ClipHub world;
    world.start();
    StripView view;
    EXPECT_TRUE(world.hub->copiedTexts().handleKey(view, returnKey, 0)) << "handled with nothing to copy";
    EXPECT_TRUE(world.copied.empty());
    const auto clips = world.add({"older", "newer"});
    EXPECT_TRUE(world.hub->copiedTexts().handleKey(view, returnKey, 0));
    EXPECT_FALSE(world.hub->copiedTexts().handleKey(view, deleteKey, 0));
    view.setClipSelection({clips[1].id});
    EXPECT_TRUE(world.hub->copiedTexts().handleKey(view, spaceKey, 0)) << "the one selected text floats";
    EXPECT_TRUE(world.hub->notes().floatingNotes().panel(clips[1].id));
    EXPECT_TRUE(world.hub->copiedTexts().handleKey(view, deleteKey, 0));
    EXPECT_EQ(world.copied, std::vector<std::string>{"newer"});
    EXPECT_TRUE(serveUntil([&] { return world.hub->clipHistory().texts().size() == 1 && world.hub->clipHistory().texts().front().text == "newer"; }));
}

TEST(ClipTextActions, CtrlClickTogglesATextInTheSelectionAndAPlainClickCopiesItAloneAndPutsTheStripAway) {
    ClipHub world;
    world.start();
    const auto clips = world.add({"older", "newer"});
    StripView view;
    world.hub->clickClipText(view, clips[0], Qt::ControlModifier);
    world.hub->clickClipText(view, clips[1], Qt::ShiftModifier);
    world.hub->clickClipText(view, clips[0], Qt::ControlModifier);
    EXPECT_EQ(view.clipSelection(), std::unordered_set<Uuid>{clips[1].id});
    EXPECT_TRUE(world.copied.empty());

    world.hub->showStrip();
    ASSERT_TRUE(world.hub->isStripShown());
    world.hub->clickClipText(view, clips[0], {});
    EXPECT_TRUE(view.clipSelection().empty());
    EXPECT_EQ(world.copied, std::vector<std::string>{"newer"});
    EXPECT_FALSE(world.hub->isStripShown());
}

TEST(ClipTextActions, LockedTheStripDrawsEveryCopiedTextSealedAndAClickTheMenuAndCtrlCWaitForTheOwner) {
    ClipHub world("appLockEnabled=true\n");
    StripController& strip = world.startOnRealStrip();
    ASSERT_TRUE(world.hub->privacyLock().isLocked());
    world.hub->setStripMode(StripMode::clipboard);
    const auto clips = world.add({"https://example.com/reset?token=Q7xk2Lm9Pz4Rt8Wb"});
    StripView& view = strip.view();
    ASSERT_EQ(view.clipLayers().size(), 1u);
    ClipCardLayer& card = *view.clipLayers().front();
    EXPECT_EQ(card.veil(), VeilLevel::sealed);
    EXPECT_TRUE(card.lockBadge() && !card.lockBadge()->isHidden());

    // A press on the card asks for the owner and copies nothing.
    const QPointF middle = middleOf(view, card);
    ASSERT_EQ(view.clipLayer(middle), &card);
    view.pressClip(middle);
    EXPECT_FALSE(view.releaseClip(middle, 1, Qt::NoModifier));
    ASSERT_EQ(world.ownerAsked.size(), 1u);
    world.answerOwner(false);
    // The menu's Copy and Open Link, and Ctrl+C, each ask; refused, nothing leaves.
    auto menu = world.hub->clipTextMenu(view, clips.front());
    ClipHub::choose(*menu, "Copy");
    world.answerOwner(false);
    ClipHub::choose(*menu, "Open Link");
    world.answerOwner(false);
    EXPECT_TRUE(world.hub->copiedTexts().handleKey(view, cKey, KeyCombo::command));
    world.answerOwner(false);
    EXPECT_EQ(world.ownerAsked.size(), 4u);
    EXPECT_TRUE(world.copied.empty());
    EXPECT_TRUE(world.opened.empty());
    EXPECT_TRUE(world.hub->privacyLock().isLocked());

    // A text copied meanwhile hangs sealed too.
    world.add({"sk-proj-4f9Kx7Yb2LmQ9vR3tZ8wP1sD"});
    ASSERT_EQ(view.clipLayers().size(), 2u);
    for (const auto& each : view.clipLayers()) EXPECT_EQ(each->veil(), VeilLevel::sealed);

    // The owner confirms: the copy asked for runs, and the cards are clear again.
    ClipHub::choose(*world.hub->clipTextMenu(view, clips.front()), "Copy");
    world.answerOwner(true);
    EXPECT_EQ(world.copied, std::vector<std::string>{clips.front().text});
    for (const auto& each : view.clipLayers()) EXPECT_EQ(each->veil(), VeilLevel::clear);
}
