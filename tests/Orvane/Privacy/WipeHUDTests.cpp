/*
 * Checks the small capsule that reports a wipe and offers to undo it: where it sits on the screen,
 * how its symbol, message and button are laid out, and how one capsule gives way to the next. The
 * placing is first tested as plain arithmetic through frame, and the shown widget is then compared
 * with that same function. Fading takes time, so the last step of the replacement test serves
 * events until the old capsule is gone.
 */
#include "Orvane/Privacy/WipeHUD.h"

#include "../WidgetApplication.h"
#include "Orvane/Layers/SystemFonts.h"
#include "OrvaneSystem/Desktop/ScreenUtilities.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <gtest/gtest.h>

using namespace orvane;

TEST(WipeHUD, TheCapsuleIsCentredTenPointsUnderTheMenuBarOfItsScreen) {
    // Centred: (1920 - 220) / 2 = 850, and 24 for the menu bar plus 10 gives 34. On the second
    // screen, 1920 + (1280 - 220) / 2 = 2450, with no menu bar above the 10.
    EXPECT_EQ(WipeHUD::frame(QRect(0, 0, 1920, 1080), 24), QRect(850, 34, 220, 40));
    EXPECT_EQ(WipeHUD::frame(QRect(1920, 0, 1280, 800), 0), QRect(2450, 10, 220, 40));
}

TEST(WipeHUD, ItShowsTheSymbolMessageAndUndoAsLaidOutAndASecondShowReplacesTheFirstAtOnce) {
    orvane::testing::ensureWidgetApplication();
    WipeHUD hud;
    int undone = 0;
    hud.show("Wiped", "Undo", true, true, [&] { ++undone; });
    // A QPointer turns null when its widget is deleted, so the old capsule can still be asked
    // about after it was replaced.
    QPointer<QWidget> first = hud.panel();
    ASSERT_TRUE(first);
    QScreen& screen = *ScreenUtilities::underMouse();
    EXPECT_EQ(first->geometry(), WipeHUD::frame(screen.geometry(), ScreenUtilities::menuBarHeight(screen)));
    EXPECT_EQ(first->windowOpacity(), 1) << "without animation it is there at once";
    EXPECT_EQ(first->accessibleName(), "Wiped");
    auto* button = first->findChild<QPushButton*>();
    ASSERT_TRUE(button);
    const int width = QFontMetrics(SystemFonts::regular(12, QFont::DemiBold)).horizontalAdvance("Undo") + 22;
    // The button is as wide as its title plus 22 and ends 7 before the right edge; 7 above, 26
    // high and 7 below fill the capsule's 40.
    EXPECT_EQ(button->geometry(), QRect(220 - width - 7, 7, width, 26));
    const auto labels = first->findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 2);
    EXPECT_EQ(labels[0]->geometry(), QRect(14, 12, 16, 16));
    EXPECT_EQ(labels[1]->x(), 38);
    EXPECT_EQ(labels[1]->text(), "Wiped");

    // A press runs the callback and nothing else, so closing the capsule is up to that callback.
    // This one just counts.
    button->click();
    button->click();
    EXPECT_EQ(undone, 2) << "once per press";
    EXPECT_EQ(hud.panel(), first.data()) << "the capsule stays until the undo dismisses it";

    hud.show("Wiped", "Undo", true, false, [] {});
    EXPECT_NE(hud.panel(), first.data());
    EXPECT_TRUE(!first || !first->isVisible()) << "the first goes at once";
    EXPECT_EQ(hud.panel()->windowOpacity(), 0) << "the second fades in";

    QPointer<QWidget> second = hud.panel();
    // The HUD lets go of its panel at once, while the widget itself stays on screen until it has
    // faded.
    hud.dismiss(false);
    EXPECT_FALSE(hud.panel());
    hud.dismiss(false); // nothing left to dismiss
    QElapsedTimer waited;
    waited.start();
    // Ends when the capsule is deleted or hidden, or after 5 s, so a fade that never finishes
    // fails the check below instead of hanging the test.
    while (second && second->isVisible() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(second && second->isVisible()) << "gone once faded";
}

// A language that says more widens the capsule about its centre rather than run the message under the button.
TEST(WipeHUD, ALongerMessageWidensTheCapsuleAndKeepsItClearOfTheButton) {
    orvane::testing::ensureWidgetApplication();
    WipeHUD hud;
    const QString message = QString::fromUtf8("Se borraron todas las capturas");
    const QString title = QString::fromUtf8("Deshacer");
    hud.show(message, title, true, true, [] {});
    ASSERT_TRUE(hud.panel());
    const QFontMetrics metrics(SystemFonts::regular(12.5, QFont::DemiBold));
    const int buttonWidth = QFontMetrics(SystemFonts::regular(12, QFont::DemiBold)).horizontalAdvance(title) + 22;
    // From left to right: the message starts at 38, then come its own width, a gap of 12, the
    // button and the margin of 7.
    const int width = 38 + metrics.horizontalAdvance(message) + 12 + buttonWidth + 7;
    // Without this, a font narrow enough for the usual width would leave the widening untested.
    ASSERT_GT(width, WipeHUD::capsuleWidth);
    QScreen& screen = *ScreenUtilities::underMouse();
    EXPECT_EQ(hud.panel()->geometry(), WipeHUD::frame(screen.geometry(), ScreenUtilities::menuBarHeight(screen), width));
    const auto labels = hud.panel()->findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 2);
    auto* button = hud.panel()->findChild<QPushButton*>();
    ASSERT_TRUE(button);
    EXPECT_EQ(button->geometry(), QRect(width - buttonWidth - 7, 7, buttonWidth, 26));
    EXPECT_LT(labels[1]->geometry().right(), button->x());
    // The wider capsule keeps its centre: (1920 - 300) / 2 = 810, so its middle is at 960, as with
    // a width of 220.
    EXPECT_EQ(WipeHUD::frame(QRect(0, 0, 1920, 1080), 24, 300), QRect(810, 34, 300, 40));
}
