/*
 * Drives the quick paste picker with synthetic key presses and checks what comes back: the chosen
 * ids, the beep, the label shown afterwards and the paste keystroke. Most tests go through Picker,
 * which fills the hooks of the controller and the static hooks of QuickPasteKeystroke with lambdas
 * that write into its own fields. The static hooks and the auto-paste setting are shared by the
 * whole process, so each Picker sets them anew before a test acts. The last test builds a panel
 * directly and judges its mask and drawn pixels.
 */
#include "Support/ServeUntil.h"
#include "Orvane/Layers/GlassBackground.h"
#include "Orvane/QuickPaste/QuickPasteController.h"
#include "Orvane/QuickPaste/QuickPasteHUD.h"
#include "Orvane/QuickPaste/QuickPasteKeystroke.h"
#include "Orvane/QuickPaste/QuickPastePanel.h"
#include "Orvane/QuickPaste/QuickPasteView.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include "Support/KeyPresses.h"

#include "Orvane/WidgetApplication.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// The number is padded to the twelve digits of the last UUID group, so idOf(2) ends in
// 000000000002 and equals any other idOf(2). The 36 characters and the terminator fill the buffer
// exactly, and the parse result is dereferenced unchecked, so the text must stay a well-formed
// UUID.
LanternID idOf(int number) {
    char uuid[37];
    std::snprintf(uuid, sizeof uuid, "7A0E3C1A-8D2F-4C71-9E45-%012d", number);
    return LanternID{*Uuid::parse(uuid)};
}

// Ids count from 1, so the digit key n chooses idOf(n). The pictures' pixels are left unset.
std::vector<QuickPasteItem> items(int count) {
    std::vector<QuickPasteItem> out;
    for (int i = 1; i <= count; ++i) out.push_back({idOf(i), QImage(8, 6, QImage::Format_ARGB32), std::nullopt, 1.3});
    return out;
}

using orvane::test::serveUntil;

struct Picker {
    // Members are initialised in the order of declaration, so this must stay above the controller:
    // the application then exists before the controller is built.
    bool app = (orvane::testing::ensureWidgetApplication(), true);
    QuickPasteController controller;
    int beeps = 0;
    int keystrokes = 0;
    std::vector<LanternID> chosen;
    bool trusted = true;

    Picker() {
        controller.beep = [this] { ++beeps; };
        controller.mouseLocation = [] { return QPointF(400, 400); };
        controller.onChoose = [this](const LanternID& id) { chosen.push_back(id); };
        QuickPasteKeystroke::trustTest() = [this] { return trusted; };
        QuickPasteKeystroke::modifiersHeld() = [] { return false; };
        QuickPasteKeystroke::keystroke() = [this] {
            ++keystrokes;
            return true;
        };
        QuickPasteKeystroke::setAutoPaste(false);
    }
    ~Picker() {
        // Both hooks set in the constructor capture this fixture. Left in place, a later call
        // would reach a destroyed object.
        QuickPasteKeystroke::trustTest() = [] { return false; };
        QuickPasteKeystroke::keystroke() = [] { return false; };
    }
    void open(int count) { controller.toggle(items(count), false, true); }
    // Needs an open picker, since the panel is dereferenced.
    void press(Qt::Key key) { test::pressKey(controller.panel()->arc(), key); }
    QString label() const { return controller.hud() ? controller.hud()->text() : QString(); }
};

} // namespace

TEST(QuickPasteController, OpensWithAtMostFiveCardsBeepsWithNoneAndClosesOnTheSecondToggle) {
    Picker p;
    p.controller.toggle({}, false, true);
    EXPECT_EQ(p.beeps, 1);
    EXPECT_FALSE(p.controller.isOpen());

    p.open(7);
    ASSERT_TRUE(p.controller.isOpen());
    EXPECT_EQ(p.controller.panel()->arc().targets().size(), 5u);
    // A label left over from before must not survive a close without a choice, or a later choice
    // could show it.
    p.controller.chosenLabel = "left over";
    p.open(7);
    EXPECT_FALSE(p.controller.isOpen());
    EXPECT_FALSE(p.controller.chosenLabel);
    EXPECT_EQ(p.controller.hud(), nullptr) << "closing without a choice shows no label";
    EXPECT_TRUE(p.chosen.empty());
}

TEST(QuickPasteController, AChoiceClosesThePickerAndTheLabelSaysWhetherItPastesByItself) {
    Picker p;
    p.open(3);
    p.press(Qt::Key_4);
    EXPECT_TRUE(p.controller.isOpen()) << "no fourth card";
    p.press(Qt::Key_2);
    EXPECT_EQ(p.chosen, std::vector<LanternID>{idOf(2)});
    EXPECT_FALSE(p.controller.isOpen());
    EXPECT_EQ(p.label(), QString::fromUtf8("Copied · Ctrl+V to paste"));

    QuickPasteKeystroke::setAutoPaste(true);
    p.open(3);
    // Nothing is selected yet, so Right selects the first card and Return then chooses idOf(1).
    p.press(Qt::Key_Right);
    p.press(Qt::Key_Return);
    EXPECT_EQ(p.chosen.back(), idOf(1));
    EXPECT_EQ(p.label(), "Pasted");
    // Without the desktop taking synthetic keys the user pastes by hand.
    p.trusted = false;
    p.open(3);
    p.press(Qt::Key_1);
    EXPECT_EQ(p.label(), QString::fromUtf8("Copied · Ctrl+V to paste"));
}

TEST(QuickPasteController, ALabelSetDuringTheChoiceIsUsedOnceAndAWithheldOneWaitsForTheCopy) {
    Picker p;
    // Replaces the fixture's recording hook, so chosen stays empty here. Auto-paste is off, hence
    // "Copied with"; the same function says "Pasted with" once it is on and trusted.
    p.controller.onChoose = [&](const LanternID&) { p.controller.chosenLabel = QuickPasteKeystroke::secretsLabel(2); };
    p.open(2);
    p.press(Qt::Key_1);
    EXPECT_EQ(p.label(), "Copied with 2 secrets hidden");
    EXPECT_FALSE(p.controller.chosenLabel);

    // A choice that waits for the owner: no label until the copy is made.
    p.controller.onChoose = [&](const LanternID&) { p.controller.withholdLabel(); };
    // The label of the first choice is still there, so a withheld label shows as the same object
    // and a presented one as a different object.
    QuickPasteHUD* before = p.controller.hud();
    p.open(2);
    p.press(Qt::Key_2);
    EXPECT_FALSE(p.controller.isOpen());
    EXPECT_EQ(p.controller.hud(), before);
    p.controller.presentLabel();
    EXPECT_NE(p.controller.hud(), before);
    EXPECT_EQ(p.label(), QString::fromUtf8("Copied · Ctrl+V to paste"));
}

TEST(QuickPasteController, EscapeCancelsWithoutChoosing) {
    Picker p;
    p.open(2);
    p.press(Qt::Key_Escape);
    EXPECT_FALSE(p.controller.isOpen());
    EXPECT_TRUE(p.chosen.empty());
    EXPECT_EQ(p.controller.hud(), nullptr);
}

TEST(QuickPasteKeystroke, ThePasteGoesOutOnlyWhenAutoPasteIsInForce) {
    Picker p;
    // Of the three calls only the last finds auto-paste on and the trust test passing, so exactly
    // one keystroke is expected.
    QuickPasteKeystroke::schedulePasteKeystroke();
    QuickPasteKeystroke::setAutoPaste(true);
    p.trusted = false;
    QuickPasteKeystroke::schedulePasteKeystroke();
    p.trusted = true;
    QuickPasteKeystroke::schedulePasteKeystroke();
    ASSERT_TRUE(serveUntil([&] { return p.keystrokes > 0; }));
    // One more pass of the event loop gives a surplus keystroke the chance to arrive before the
    // exact count.
    QCoreApplication::processEvents();
    EXPECT_EQ(p.keystrokes, 1);
    EXPECT_EQ(QuickPasteKeystroke::secretsLabel(12), "Pasted with 12 secrets hidden");
}

TEST(QuickPastePanel, WithoutACompositingManagerTheCardsStandOnAnOpaquePlateAndTheRestIsCutAway) {
    orvane::testing::ensureWidgetApplication();
    std::vector<QuickPasteItem> three = items(3);
    for (auto& item : three) {
        // A known blue replaces the unset pixels, so black found in the drawing cannot come from
        // the pictures.
        item.image->fill(QColor(0, 0, 230));
        item.aspect = 2;
    }
    QuickPastePanel panel(three, true, QPointF(400, 400));
    ASSERT_FALSE(panel.isTranslucent()); // no X server, no compositing manager
    // The plate holds every card at rest and the pointer, and is all the window keeps.
    const QRectF plate = panel.plate();
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(plate.contains(panel.arc().cardRect(i))) << i;
    // The limit is 99,000 square points, three quarters of 660 by 200.
    EXPECT_LT(plate.width() * plate.height(), 660.0 * 200 * 0.75);
    const QRegion kept = panel.mask();
    // One pixel of slack on each side allows for rounding the plate's edges to whole pixels.
    EXPECT_TRUE(plate.toAlignedRect().adjusted(-1, -1, 1, 1).contains(kept.boundingRect()));
    EXPECT_FALSE(kept.contains(QPoint(2, 2)));
    EXPECT_TRUE(kept.contains(plate.center().toPoint()));
    // Drawn: the glass's opaque fill between and around the cards, never black.
    const QImage drawn = panel.grab().toImage();
    const QPoint margin = (plate.topLeft() + QPointF(20, 6)).toPoint();
    EXPECT_EQ(drawn.pixelColor(margin).name(), GlassBackground::fill(false).name()) << drawn.pixelColor(margin).name().toStdString();
    int black = 0;
    for (int y = int(plate.top()) + 2; y < int(plate.bottom()) - 2; ++y)
        for (int x = int(plate.left()) + 2; x < int(plate.right()) - 2; ++x)
            if (drawn.pixelColor(x, y) == QColor(Qt::black)) ++black;
    EXPECT_EQ(black, 0);
}
