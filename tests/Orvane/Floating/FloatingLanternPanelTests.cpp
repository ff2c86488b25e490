// A floating lantern's panel: its size and place, its keys, its zoom, the drop on the menu bar, the
// opening and closing motions of its card and the click-through that the Alt key gives.
#include "LayerKit/Animation/Animation.h"
#include "LayerKit/Layers/Layer.h"
#include "Orvane/Floating/FloatingLanternPanel.h"
#include "Orvane/Floating/FloatingLanternView.h"
#include "Orvane/Floating/FloatingLanterns.h"
#include "Orvane/Hub/MacKeyPress.h"
#include "Orvane/Layers/PillLayer.h"
#include "OrvaneCore/Input/KeyCombo.h"
#include "Support/ServeUntil.h"
#include "Orvane/WidgetApplication.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

constexpr std::uint32_t cmd = KeyCombo::command, shift = KeyCombo::shift, opt = KeyCombo::option;

QImage picture(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return image;
}

} // namespace

TEST(FloatingLanternPanel, APanelIsTheNeverEnlargedPictureAtMostSixTenthsOfTheScreenWithMinimumsAndCentred) {
    struct Case {
        QSize pixels;
        QRect area;
        double scale;
        QRect frame;
    } cases[] = {
        // Scale 2, 1440 × 875 below a 25-point menu bar: k = 0.6 × 1440 / 1500.
        {{3000, 2000}, {0, 25, 1440, 875}, 2, {288, 175, 864, 576}},
        // 50 × 20 points, each side raised to its minimum on its own.
        {{100, 40}, {0, 25, 1440, 875}, 2, {680, 433, 80, 60}},
        // A full-HD screen of scale 1 with no top panel.
        {{3000, 2000}, {0, 0, 1920, 1080}, 1, {384, 156, 1152, 768}},
        {{100, 40}, {0, 0, 1920, 1080}, 1, {910, 510, 100, 60}},
        // A tall picture: 90 % of the height binds before 60 % of the longer side.
        {{400, 3000}, {0, 0, 1920, 1080}, 1, {895, 54, 130, 972}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FloatingLanterns::frameFor(c.pixels, c.area, c.scale), c.frame) << c.pixels.width() << "×" << c.pixels.height();
}

TEST(FloatingLanternPanel, TheKeysCopyCloseAndZoomOnlyWithTheirModifiers) {
    using A = FloatingLanternPanel::KeyAction;
    struct Case {
        MacKeyPress press;
        std::optional<A> action;
    } cases[] = {
        {{8, cmd}, A::copy},
        {{8, cmd, true}, std::nullopt}, // Caps Lock on: not Ctrl alone
        {{8, cmd | shift}, std::nullopt},
        {{8, 0}, std::nullopt},
        {{13, cmd}, A::close},
        {{53, 0}, A::close},
        {{53, cmd | opt | shift, true}, A::close},
        {{24, cmd}, A::zoomIn},
        {{24, cmd | shift}, A::zoomIn},
        {{24, 0}, std::nullopt},
        {{69, 0}, A::zoomIn},
        {{69, opt | shift}, A::zoomIn},
        {{27, cmd}, A::zoomOut},
        {{27, cmd | shift}, std::nullopt},
        {{78, cmd | opt}, A::zoomOut},
        {{17, cmd}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FloatingLanternPanel::keyAction(c.press), c.action)
            << c.press.keyCode << " with " << c.press.modifiers << (c.press.capsLock ? " and Caps Lock" : "");

    // The X events behind them: the lock bit of the state, the shifted = and the keypad's signs.
    const auto press = [](int key, Qt::KeyboardModifiers held, quint32 state = 0) {
        return MacKeyPress::of(QKeyEvent(QEvent::KeyPress, key, held, 0, 0, state));
    };
    EXPECT_TRUE(press(Qt::Key_C, Qt::ControlModifier, 0x2)->capsLock);
    EXPECT_FALSE(press(Qt::Key_C, Qt::ControlModifier)->capsLock);
    EXPECT_EQ(press(Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier)->keyCode, 24u);
    EXPECT_EQ(press(Qt::Key_Plus, Qt::KeypadModifier)->keyCode, 69u);
    EXPECT_EQ(press(Qt::Key_Minus, Qt::KeypadModifier)->keyCode, 78u);
    EXPECT_EQ(press(Qt::Key_Minus, Qt::ControlModifier)->keyCode, 27u);
}

TEST(FloatingLanternPanel, ZoomKeepsTheCentreAndAspectRoundsOutwardAndStaysWithinItsBounds) {
    const QRect screen(0, 0, 1920, 1080);
    // 1152 × 768 × 1.15 = 1324.8 × 883.2 about (960, 540).
    EXPECT_EQ(FloatingLanternPanel::zoomed({384, 156, 1152, 768}, 1.15, screen), QRect(297, 98, 1326, 884));
    EXPECT_EQ(FloatingLanternPanel::zoomed({297, 98, 1326, 884}, 1 / 1.15, screen), QRect(383, 155, 1154, 770));
    // Never below 80 points wide, whatever the steps.
    QRect small(500, 500, 100, 60);
    for (int i = 0; i < 10; ++i) small = FloatingLanternPanel::zoomed(small, 1 / 1.15, screen);
    EXPECT_EQ(small.width(), 80);
    EXPECT_NEAR(small.height(), 48, 2);
    // Wide: 90 % of the width binds; tall: 90 % of the height, the aspect kept.
    QRect wide(0, 400, 1600, 200);
    for (int i = 0; i < 5; ++i) wide = FloatingLanternPanel::zoomed(wide, 1.15, screen);
    EXPECT_EQ(wide.width(), 1728);
    EXPECT_EQ(wide.height(), 216);
    QRect tall(900, 100, 300, 900);
    for (int i = 0; i < 5; ++i) tall = FloatingLanternPanel::zoomed(tall, 1.15, screen);
    EXPECT_EQ(tall.height(), 972);
    EXPECT_EQ(tall.width(), 324);
}

TEST(FloatingLanternPanel, ADropReturnsToTheCardOnlyWithTheTopAtTheMenuBarAndThePointerInIt) {
    const QRect screen(0, 0, 1920, 1080);
    struct Case {
        int top;
        int pointerY;
        bool drops;
    } cases[] = {{24, 20, true}, {26, 30, true}, {27, 20, false}, {26, 31, false}, {-40, 5, true}, {200, 10, false}};
    for (const auto& c : cases)
        EXPECT_EQ(FloatingLanternPanel::dropsOnMenuBar(screen, 24, QRect(300, c.top, 200, 100), QPoint(400, c.pointerY)),
                  c.drops)
            << "top " << c.top << ", pointer at " << c.pointerY;
}

TEST(FloatingLanternPanel, TheCardSpringsOpenAndClosesByShrinkingOrOntoItsCardAndThenTheWindowGoes) {
    orvane::testing::ensureWidgetApplication();
    auto* panel = new FloatingLanternPanel(LanternID::make(), picture({400, 300}), QRect(100, 100, 400, 300));
    QPointer<FloatingLanternPanel> alive(panel);
    panel->orderFront();
    layerkit::Layer& card = *panel->content().card();
    const auto opacity = [&](double t) { return card.presentation(t).opacity; };
    const auto transform = [&](double t) { return card.presentation(t).transform; };

    panel->animateIn(std::nullopt, false);
    const auto* open = card.animation("open");
    ASSERT_TRUE(open && card.animation("fade"));
    const double t0 = open->beginTime;
    EXPECT_NEAR(transform(t0).scaleX, 0.9, 1e-9);
    EXPECT_NEAR(opacity(t0), 0, 1e-9);
    EXPECT_NEAR(opacity(t0 + 0.08), 0.5, 1e-6);
    // Stiffness 170 and damping 22 overshoot a little before coming to rest at full size.
    double largest = 0;
    for (double t = 0; t < open->duration; t += 0.01) largest = std::max(largest, transform(t0 + t).scaleX);
    EXPECT_GT(largest, 1.0);
    EXPECT_LT(largest, 1.02);
    EXPECT_NEAR(transform(t0 + open->duration).scaleX, 1, 1e-3);
    EXPECT_TRUE(card.transform().isIdentity()) << "the model stays at rest: nothing is left when the motion ends";
    EXPECT_EQ(card.opacity(), 1);

    // Laid over a card of 100 × 75 at (700, 50): the card's centre goes onto the card's centre.
    const auto onCard = panel->cardTransform(QRectF(700, 50, 100, 75));
    EXPECT_DOUBLE_EQ(onCard.scaleX, 0.25);
    EXPECT_DOUBLE_EQ(onCard.scaleY, 0.25);
    EXPECT_DOUBLE_EQ(onCard.translationX, 750 - 300);
    EXPECT_DOUBLE_EQ(onCard.translationY, 87.5 - 250);

    panel->animateOut(QRectF(700, 50, 100, 75), true, false);
    const auto* close = card.animation("close");
    ASSERT_TRUE(close);
    EXPECT_LE(close->duration, 0.45);
    EXPECT_FALSE(close->removedOnCompletion);
    const double c0 = close->beginTime;
    EXPECT_NEAR(opacity(c0 + 0.17), 1, 1e-9) << "toward a card the fade waits 0.18 s";
    EXPECT_NEAR(opacity(c0 + 0.18 + 0.22 + 1), 0.2, 1e-9);
    // Cut off at 0.45 s, the spring holds where it got to: within a few hundredths of the card.
    EXPECT_NEAR(transform(c0 + 5).scaleX, 0.25, 0.01);
    EXPECT_NEAR(transform(c0 + 5).translationX, 450, 5);
    EXPECT_TRUE(test::serveUntil([&] { return !alive; }, 3000)) << "the window goes when the motion ends";

    // Without a card the card shrinks to 0.94 and is gone within 0.16 s; not animated, it goes at once.
    auto* plain = new FloatingLanternPanel(LanternID::make(), picture({400, 300}), QRect(100, 100, 400, 300));
    plain->orderFront();
    plain->animateOut(std::nullopt, true, false);
    layerkit::Layer& plainCard = *plain->content().card();
    const double p0 = plainCard.animation("close")->beginTime;
    EXPECT_NEAR(plainCard.presentation(p0 + 0.16).opacity, 0, 1e-9);
    EXPECT_NEAR(plainCard.presentation(p0 + 5).transform.scaleX, 0.94, 1e-3);
    QPointer<FloatingLanternPanel> quick(new FloatingLanternPanel(LanternID::make(), picture({40, 30}), QRect(0, 0, 80, 60)));
    quick->orderFront();
    quick->animateOut(std::nullopt, false, false);
    EXPECT_TRUE(test::serveUntil([&] { return !quick; }, 1000));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(FloatingLanterns, CtrlAltHeldMakesEveryPanelClickThroughAndHidesItsControlsAndTheTimerLivesWhilePanelsAreOpen) {
    orvane::testing::ensureWidgetApplication();
    QScreen& screen = *QGuiApplication::primaryScreen();
    Qt::KeyboardModifiers held = Qt::NoModifier;
    FloatingLanterns floating;
    floating.readModifiers = [&] { return held; };
    std::vector<LanternID> ids{LanternID::make(), LanternID::make()};
    for (const auto& id : ids) floating.floatLantern(id, picture({300, 200}), screen, true, {300, 200});
    ASSERT_TRUE(floating.modifierTimerRuns());
    FloatingLanternPanel& first = *floating.panel(ids[0]);
    QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), QPointF(110, 110));
    QCoreApplication::sendEvent(&first.content(), &enter);
    ASSERT_TRUE(first.content().showsControls());

    // Alt alone is the window manager's (Alt+drag moves a window): the panel keeps the pointer.
    held = Qt::AltModifier | Qt::ShiftModifier;
    floating.modifierTick();
    EXPECT_FALSE(first.clickThrough());
    ASSERT_TRUE(first.content().showsControls());

    held = Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier;
    EXPECT_TRUE(test::serveUntil([&] { return floating.panel(ids[1])->clickThrough(); }, 1000)) << "within a tenth of a second";
    EXPECT_TRUE(first.clickThrough());
    EXPECT_FALSE(first.content().showsControls());
    held = Qt::ControlModifier;
    floating.modifierTick();
    EXPECT_FALSE(first.clickThrough());
    EXPECT_FALSE(first.content().showsControls()) << "they come back with the next entry of the pointer";

    // A copy click where the pill was starts a drag meanwhile; on shown controls it copies.
    int copies = 0;
    first.onCopy = [&] { ++copies; };
    const QPointF pill = first.content().copyPill()->frame().center();
    QMouseEvent press(QEvent::MouseButtonPress, pill, first.mapToGlobal(pill), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&first.content(), &press);
    EXPECT_EQ(copies, 0);
    QMouseEvent release(QEvent::MouseButtonRelease, pill, first.mapToGlobal(pill), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&first.content(), &release);
    QCoreApplication::sendEvent(&first.content(), &enter);
    QCoreApplication::sendEvent(&first.content(), &press);
    EXPECT_EQ(copies, 1);
    EXPECT_TRUE(first.content().copiedPill()->animation("copied"));

    floating.close(ids[0], false);
    EXPECT_TRUE(floating.modifierTimerRuns());
    floating.close(ids[1], true);
    EXPECT_FALSE(floating.modifierTimerRuns()) << "no timer once the last panel closed";
    floating.floatLantern(ids[0], picture({300, 200}), screen, true, {300, 200});
    EXPECT_TRUE(floating.modifierTimerRuns());
}
