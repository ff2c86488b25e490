// Floating lanterns: one panel per lantern, at most eight, never a file.
#include "HubFixture.h"

#include "Orvane/Floating/FloatingLanternPanel.h"
#include "Orvane/Floating/FloatingLanterns.h"
#include "Orvane/Preview/PreviewPanel.h"
#include "Orvane/Privacy/PrivacyLock.h"
#include "Orvane/Strip/HoverZoom.h"

using namespace orvane;
using namespace orvane::testing;

TEST(FloatingLanterns, OnePanelPerLanternTheOldestGivesWayAndFilesNeverFloat) {
    Hub h;
    auto& hub = h.started();
    std::vector<Lantern> lanterns;
    // Nine captures, one more than may float at once, so the last float has to push one out.
    for (int i = 0; i < 9; ++i) {
        const std::string name = "f" + std::to_string(i) + ".png";
        // Entered before the capture is hung, because the fixture makes no thumbnail for a name it
        // has no size for. At 16:9, a width of 480 gives a height of 270.
        h.pictureSizes[name] = QSize(1600, 900);
        lanterns.push_back(*hub.hangCapture(h.capture(name)));
    }
    FloatingLanternPanel* first = nullptr;
    hub.floatLantern(lanterns[0], [&](FloatingLanternPanel& panel) { first = &panel; });
    ASSERT_TRUE(serveUntil([&] { return first != nullptr; }));
    // 60 % of the 800-point screen's width.
    EXPECT_EQ(first->size(), QSize(480, 270));
    // Again: the same panel, at once.
    FloatingLanternPanel* again = nullptr;
    hub.floatLantern(lanterns[0], [&](FloatingLanternPanel& panel) { again = &panel; });
    // Checked without serving the event loop: for a lantern that already floats, the callback must
    // have run before floatLantern returns.
    EXPECT_EQ(again, first);
    // Lanterns 1 to 7 join lantern 0, which makes exactly eight and closes none.
    for (int i = 1; i < 8; ++i) hub.floatLantern(lanterns[i]);
    ASSERT_TRUE(serveUntil([&] { return hub.floating().count() == 8; }));
    hub.floatLantern(lanterns[8]);
    // The count would be eight before and after, so the wait is for the ninth lantern's own panel.
    ASSERT_TRUE(serveUntil([&] { return hub.floating().panel(lanterns[8].id) != nullptr; }));
    EXPECT_EQ(hub.floating().panel(lanterns[0].id), nullptr);
    EXPECT_EQ(hub.floating().count(), 8u);

    Lantern file = lanterns[1];
    // A fresh id keeps the copy from being matched with the panel lanterns[1] already has; the
    // kind is then what must stop it.
    file.id = LanternID::make();
    file.kind = LanternKind::file;
    bool called = false;
    hub.floatLantern(file, [&](FloatingLanternPanel&) { called = true; });
    QCoreApplication::processEvents();
    EXPECT_FALSE(called);
    EXPECT_EQ(hub.floating().panel(file.id), nullptr);
}

// Three pictures cover three cases: a panel in view, a panel hidden beforehand, and a capture
// shown by preview and hover zoom but not floating.
TEST(FloatingLanterns, TheLockTakesTheFloatingLanternsAndTheOtherPicturesOffTheScreenAndTheOwnerGetsTheFloatingOnesBack) {
    Hub h("appLockEnabled=true\nzoomOnHover=true\n");
    auto& hub = h.started();
    hub.authenticate();
    // The app starts locked here. The fixture holds the owner question that authenticate asks
    // until this answer, so the order of the two calls matters.
    h.answerOwner(true);
    ASSERT_FALSE(hub.privacyLock().isLocked());
    std::vector<Lantern> lanterns;
    for (const char* name : {"shown.png", "put away.png", "looked at.png"}) {
        h.pictureSizes[name] = QSize(800, 600);
        lanterns.push_back(*hub.hangCapture(h.capture(name)));
    }
    ASSERT_TRUE(serveUntil([&] { return hub.lanterns().size() == 3; }));
    for (int i = 0; i < 2; ++i) hub.floatLantern(lanterns[i]);
    ASSERT_TRUE(serveUntil([&] { return hub.floating().count() == 2; }));
    FloatingLanternPanel* shown = hub.floating().panel(lanterns[0].id);
    FloatingLanternPanel* putAway = hub.floating().panel(lanterns[1].id);
    // Hidden before the lock, so that unlocking can be seen to restore just what the lock itself
    // hid.
    putAway->hide();
    hub.quickLook(lanterns[2]);
    ASSERT_TRUE(hub.previewPanel() && hub.previewPanel()->isVisible());
    hub.hoverChanged(lanterns[2].id);
    ASSERT_TRUE(hub.hoverZoom().subject());

    hub.privacyLock().lock(LockTrigger::of(LockTrigger::Kind::manual));
    EXPECT_FALSE(shown->isVisible());
    EXPECT_FALSE(hub.previewPanel()->isVisible());
    EXPECT_FALSE(hub.hoverZoom().subject()) << "the zoom shows clear captures only";
    // A picture made for a float asked for before the lock finds its lantern sealed.
    hub.floatLantern(lanterns[2]);
    // The wait is meant to run out. Looking once, straight after the call, would miss a panel that
    // came late.
    EXPECT_FALSE(serveUntil([&] { return hub.floating().panel(lanterns[2].id) != nullptr; }, 500));

    hub.authenticate();
    h.answerOwner(true);
    EXPECT_TRUE(shown->isVisible()) << "what the lock hid comes back";
    EXPECT_FALSE(putAway->isVisible()) << "what was hidden already stays so";
    // The preview is closed for good by the lock; of the pictures checked here, the floating panel
    // alone returns.
    EXPECT_FALSE(hub.previewPanel()->isVisible());
}

TEST(FloatingLanterns, ATrashedCapturesPanelClosesOnePutOutByCapacityKeepsFloatingAndTheCardsShowWhichFloat) {
    // Two lanterns fill the strip, so the third capture below must push the oldest out.
    Hub h("capacity=2");
    auto& hub = h.started();
    std::vector<Lantern> lanterns;
    for (const char* name : {"pushed out.png", "trashed.png"}) {
        h.pictureSizes[name] = QSize(800, 600);
        lanterns.push_back(*hub.hangCapture(h.capture(name)));
        // Time moves on between the captures, which makes "pushed out.png" the older one.
        h.clock->advance(1);
    }
    ASSERT_TRUE(serveUntil([&] { return hub.lanterns().size() == 2; }));
    for (const auto& lantern : lanterns) hub.floatLantern(lantern);
    ASSERT_TRUE(serveUntil([&] { return hub.floating().count() == 2; }));
    // Reads the visuals of the last full reload. A lantern with no card there counts as not
    // floating.
    const auto floats = [&](const LanternID& id) {
        for (const auto& visual : h.surface->lastVisuals)
            if (visual.lantern.id == id) return visual.isFloating;
        return false;
    };
    EXPECT_TRUE(floats(lanterns[1].id)) << "the card is marked as floating";

    h.pictureSizes["newest.png"] = QSize(800, 600);
    hub.hangCapture(h.capture("newest.png"));
    // The basket count shows that the oldest lantern has left the strip; checking its panel sooner
    // would prove nothing.
    ASSERT_TRUE(serveUntil([&] { return hub.basketCount() == 1; }));
    EXPECT_TRUE(hub.floating().panel(lanterns[0].id)) << "put out by capacity, it stays in view";

    hub.trash({lanterns[1].id});
    EXPECT_TRUE(serveUntil([&] { return hub.floating().panel(lanterns[1].id) == nullptr; }));
    EXPECT_EQ(hub.floating().count(), 1u);
    // Holds whether the trashed card is gone from the last reload or is still there unmarked.
    EXPECT_FALSE(floats(lanterns[1].id));
}
