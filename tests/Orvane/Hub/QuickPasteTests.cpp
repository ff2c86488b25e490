// The hub's side of quick paste: which captures the picker offers and in which order, what the
// chosen one puts on the clipboard, and the owner check for a sealed one.
#include "HubFixture.h"

#include "Orvane/Privacy/PrivacyLock.h"
#include "Orvane/QuickPaste/QuickPasteController.h"
#include "Orvane/QuickPaste/QuickPasteFeature.h"
#include "Orvane/QuickPaste/QuickPasteHUD.h"
#include "Orvane/QuickPaste/QuickPasteKeystroke.h"
#include "Orvane/QuickPaste/QuickPastePanel.h"
#include "Orvane/QuickPaste/QuickPasteView.h"

#include "Support/KeyPresses.h"
#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::testing;

namespace {

// A hub whose clipboard and keystrokes end in counters and lists, so a test can read what a choice
// would have copied and pasted without touching the desktop.
struct PasteHub : Hub {
    std::vector<std::string> copied;
    int keystrokes = 0;

    // Whether the person still holds a modifier key.
    bool held = false;

    // The hooks belong to the whole process, not to this object, and two of them hold its address.
    // With two fixtures alive, those of the one built last are in force.
    explicit PasteHub(const std::string& ini = "") : Hub(ini) {
        QuickPasteKeystroke::trustTest() = [] { return true; };
        QuickPasteKeystroke::modifiersHeld() = [this] { return held; };
        QuickPasteKeystroke::keystroke() = [this] {
            ++keystrokes;
            return true;
        };
    }
    // Replaces the hooks that point to this object before it goes, since a later call would reach
    // a destroyed fixture. The patience is put back as well because a test shortens it.
    ~PasteHub() {
        QuickPasteKeystroke::trustTest() = [] { return false; };
        QuickPasteKeystroke::keystroke() = [] { return false; };
        QuickPasteKeystroke::modifiersHeld() = [] { return false; };
        QuickPasteKeystroke::patience() = 10000;
    }

    AppController& startWith(const std::vector<std::string>& names) {
        // The services are moved into the hub when it is built, so the clipboard has to be
        // replaced before that.
        HubServices s = services();
        // The copy hands out a link to the file under the file's own name.
        s.writePasteboard = [this](const PasteboardContent& content) {
            for (const auto& item : content.items)
                if (item.fileURL) copied.push_back(item.fileURL->filename().string());
        };
        hub = std::make_unique<AppController>(*settings, std::move(s));
        hub->start();
        serveUntil([&] { return hub->appliedUpdates() > 0; });
        // Each a minute younger than the one before.
        double at = 1'700'000'000;
        for (const auto& name : names) {
            // The addition comes before the use: the first capture is made at 1'700'000'060, the
            // second at 1'700'000'120. The last name in the list is thus the newest capture.
            clock->time = Date{at += 60};
            hub->hangCapture(capture(name));
        }
        serveUntil([&] { return hub->lanterns().size() == names.size(); });
        hub->quickPaste().picker().beep = [this] { ++beeps; };
        // A fixed point keeps the picker's place independent of the real pointer.
        hub->quickPaste().picker().mouseLocation = [] { return QPointF(500, 500); };
        return *hub;
    }
    // Goes through the picker's panel, so call it after show().
    QuickPasteView& arc() { return hub->quickPaste().picker().panel()->arc(); }
    // The picker's items are matched to lanterns by id and keep the order of the arc, so a test
    // can compare names and order in one go.
    std::vector<std::string> offered() {
        std::vector<std::string> names;
        for (const auto& item : arc().items())
            for (const auto& lantern : hub->lanterns())
                if (lantern.id == item.id) names.push_back(lantern.fileURL.filename().string());
        return names;
    }
    int beeps = 0;
};

} // namespace

TEST(QuickPaste, ThePickerOffersTheFiveNewestByCreationWhateverTheirPlaceOnTheStrip) {
    PasteHub h;
    // Only c.png gets a thumbnail, 300 by 100, which gives the aspect 3.0. It is the fifth newest
    // of seven and so the last item, index 4; a.png and b.png are left out.
    h.pictureSizes = {{"c.png", {300, 100}}};
    auto& hub = h.startWith({"a.png", "b.png", "c.png", "d.png", "e.png", "f.png", "g.png"});
    hub.quickPaste().show();
    ASSERT_TRUE(hub.quickPaste().picker().isOpen());
    EXPECT_EQ(h.offered(), (std::vector<std::string>{"g.png", "f.png", "e.png", "d.png", "c.png"}));
    EXPECT_DOUBLE_EQ(h.arc().items()[4].aspect, 3.0);
    EXPECT_DOUBLE_EQ(h.arc().items()[0].aspect, 1.3) << "no thumbnail";
    // A changed copy: the id and thumbnail are still those of c.png, but as a file it gets the
    // default 1.3 instead of 3.0.
    Lantern file = named(hub.lanterns(), "c.png");
    file.kind = LanternKind::file;
    EXPECT_DOUBLE_EQ(hub.quickPaste().item(file).aspect, 1.3);
    // Calling show on an open picker closes it, so one shortcut serves both ways.
    hub.quickPaste().show();
    EXPECT_FALSE(hub.quickPaste().picker().isOpen());
}

TEST(QuickPaste, AnEmptyStripBeepsAndTheLockClosesAnOpenPicker) {
    PasteHub h;
    auto& hub = h.startWith({});
    hub.quickPaste().show();
    EXPECT_EQ(h.beeps, 1);
    EXPECT_FALSE(hub.quickPaste().picker().isOpen());

    PasteHub locked("appLockEnabled=true\n");
    auto& other = locked.startWith({"one.png"});
    ASSERT_TRUE(other.privacyLock().isLocked());
    other.quickPaste().show();
    EXPECT_FALSE(other.quickPaste().picker().isOpen()) << "the owner first";
    ASSERT_EQ(locked.ownerAnswers.size(), 1u);
    // The yes carries on with the show that was waiting; the picker opens without a second call.
    locked.answerOwner(true);
    EXPECT_TRUE(other.quickPaste().picker().isOpen());
    other.privacyLock().lock(LockTrigger::of(LockTrigger::Kind::manual));
    EXPECT_FALSE(other.quickPaste().picker().isOpen());
    EXPECT_EQ(other.quickPaste().picker().hud(), nullptr);
}

TEST(QuickPaste, TheChoiceIsCopiedAndPastedOnlyWhenAutoPasteIsOn) {
    PasteHub h("autoPaste=false\n");
    auto& hub = h.startWith({"one.png", "two.png"});
    hub.quickPaste().show();
    // The number keys count from the newest capture: 1 is two.png, hung last, and 2 below is
    // one.png.
    test::pressKey(h.arc(), Qt::Key_1);
    EXPECT_EQ(h.copied, std::vector<std::string>{"two.png"});
    EXPECT_EQ(hub.quickPaste().picker().hud()->text(), QString::fromUtf8("Copied · Ctrl+V to paste"));
    QCoreApplication::processEvents();

    hub.settings().setAutoPaste(true);
    hub.quickPaste().show();
    test::pressKey(h.arc(), Qt::Key_2);
    EXPECT_EQ(h.copied.back(), "one.png");
    // The copy is there as soon as the key is pressed, but the keystroke is sent later from the
    // event loop, so only this one is waited for.
    EXPECT_TRUE(serveUntil([&] { return h.keystrokes == 1; }));
    EXPECT_EQ(hub.quickPaste().picker().hud()->text(), "Pasted");
}

TEST(QuickPaste, WithTheShortcutsKeysStillDownThePasteWaitsForThemAndIsSaidPastedOnlyOnceItWentOut) {
    PasteHub h("autoPaste=true\n");
    auto& hub = h.startWith({"one.png"});
    // Ctrl and Alt of the picker's shortcut are still down when the choice is made.
    h.held = true;
    hub.quickPaste().show();
    test::pressKey(h.arc(), Qt::Key_1);
    EXPECT_EQ(h.copied, std::vector<std::string>{"one.png"});
    // This wait is meant to run out: 300 ms pass with the keys held and no keystroke goes out,
    // although the copy is already made.
    EXPECT_FALSE(serveUntil([&] { return h.keystrokes > 0; }, 300)) << "Ctrl+V would arrive as Ctrl+Alt+V";
    EXPECT_EQ(hub.quickPaste().picker().hud(), nullptr) << "nothing pasted yet, nothing said";
    // Letting go is enough for the waiting paste to go out; nothing is chosen again.
    h.held = false;
    ASSERT_TRUE(serveUntil([&] { return h.keystrokes == 1; }));
    ASSERT_NE(hub.quickPaste().picker().hud(), nullptr);
    EXPECT_EQ(hub.quickPaste().picker().hud()->text(), "Pasted");

    // Keys held past the patience: nothing is sent, and the label says the copy waits for the person.
    QuickPasteKeystroke::patience() = 200;
    h.held = true;
    hub.quickPaste().show();
    test::pressKey(h.arc(), Qt::Key_1);
    // The label may still show the text of the paste before, so the wait is for a change of text
    // and not for a label to appear.
    EXPECT_TRUE(serveUntil([&] { return hub.quickPaste().picker().hud()->text() != "Pasted"; }));
    EXPECT_EQ(hub.quickPaste().picker().hud()->text(), QString::fromUtf8("Copied · Ctrl+V to paste"));
    // The count is still the one from the first paste, so giving up sent nothing.
    EXPECT_EQ(h.keystrokes, 1);
}

TEST(QuickPaste, ASealedCaptureIsCopiedOnlyAfterTheOwnerAndARefusalSaysNothing) {
    PasteHub h("autoPaste=false\n");
    auto& hub = h.startWith({"secret.png"});
    // The mark is made in the store, past the hub, so the hub has to take in the change before its
    // lanterns show it.
    h.store->markPrivate({named(hub.lanterns(), "secret.png").id}, true);
    ASSERT_TRUE(serveUntil([&] { return named(hub.lanterns(), "secret.png").isPrivate(); }));
    ASSERT_EQ(hub.privacyLock().veilLevel(named(hub.lanterns(), "secret.png")), VeilLevel::sealed);

    hub.quickPaste().show();
    test::pressKey(h.arc(), Qt::Key_1);
    // The picker closes with the choice itself, before the owner has answered.
    EXPECT_FALSE(hub.quickPaste().picker().isOpen());
    EXPECT_EQ(hub.quickPaste().picker().hud(), nullptr) << "no label before the copy";
    ASSERT_EQ(h.ownerAnswers.size(), 1u);
    h.answerOwner(false);
    EXPECT_TRUE(h.copied.empty());
    EXPECT_EQ(hub.quickPaste().picker().hud(), nullptr);

    // The refusal left nothing behind: the same choice asks again, and after a yes the copy and
    // its label are there at once.
    hub.quickPaste().show();
    test::pressKey(h.arc(), Qt::Key_1);
    h.answerOwner(true);
    EXPECT_EQ(h.copied, std::vector<std::string>{"secret.png"});
    ASSERT_NE(hub.quickPaste().picker().hud(), nullptr);
    EXPECT_EQ(hub.quickPaste().picker().hud()->text(), QString::fromUtf8("Copied · Ctrl+V to paste"));
}
