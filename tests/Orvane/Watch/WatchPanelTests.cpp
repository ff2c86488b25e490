/*
 * Checks the watch panel's geometry as plain numbers and its behaviour by sending Qt events to a
 * real widget. The two geometry tests call static functions and need no application; the others go
 * through the Panel fixture, which sees that the shared application exists, builds the panel and
 * records what its onClose and onConditions callbacks report. Input goes to the panel, its view or
 * the controls in it, and the tests then read the counters, the panel's position or the layers'
 * animations.
 */
#include "LayerKit/Animation/KeyframeAnimation.h"
#include "LayerKit/Layers/GradientLayer.h"
#include "Orvane/Settings/Rows/SwitchToggle.h"
#include "Orvane/Watch/WatchPanel.h"
#include "Orvane/Watch/WatchView.h"
#include "Orvane/WidgetApplication.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

#include <gtest/gtest.h>

using namespace orvane;

TEST(WatchPanel, PictureSizeKeepsTheRegionsShapeWithinTheCardsBounds) {
    struct Case {
        double w, h;
        QSize picture;
    };
    // The cases show widths from 220 to 320 and heights from 70 to 260, with the shape given up
    // where both cannot hold. 400 × 300 shrinks by 0.8 to 320 × 240; 150 × 100 grows to 220 wide,
    // and 220 * 100 / 150 = 146.7 rounds to 147; 321 × 400 at height 260 would be 209 wide, so the
    // width is raised to 220.
    const Case cases[] = {
        {400, 300, {320, 240}}, {100, 400, {220, 260}}, {1000, 50, {320, 70}}, {150, 100, {220, 147}},
        {300, 1, {300, 70}},    {300, 0.5, {300, 70}},  {50, 50, {220, 220}},  {321, 400, {220, 260}},
    };
    for (const Case& c : cases) EXPECT_EQ(WatchPanel::pictureSize(c.w, c.h), c.picture) << c.w << " × " << c.h;
}

TEST(WatchPanel, StandsBesideTheRegionThenLeftThenBelowAlwaysInsideTheScreen) {
    const QRectF visible(0, 30, 1920, 1050);
    const QSizeF panel(356, 404);
    struct Case {
        const char* what;
        QRectF region;
        QPointF origin;
    };
    // The first region ends at x 500 and the panel starts at 494: 6 points of overlap, which the
    // 18 point side margin turns into a 12 point gap before the card. The top is 200 less the 32
    // point upper margin. On the left, 1500 + 6 - 356 = 1150; centred, (1920 - 356) / 2 = 782; at
    // the lower end, 1080 - 404 = 676 replaces 994.
    const Case cases[] = {
        {"right of the region, card level with its top", {100, 200, 400, 300}, {494, 168}},
        {"against the right edge: on its left", {1500, 200, 400, 300}, {1150, 168}},
        {"spanning the width: centred below", {0, 200, 1920, 300}, {782, 494}},
        {"near the top: kept under the menu bar", {100, 40, 400, 300}, {494, 30}},
        {"below the screen's end: kept on it", {0, 700, 1920, 300}, {782, 676}},
    };
    for (const Case& c : cases) EXPECT_EQ(WatchPanel::placement(panel, c.region, visible), c.origin) << c.what;
}

namespace {

struct Panel {
    std::unique_ptr<WatchPanel> panel;
    int closes = 0;
    std::vector<WatchConditions> reports;

    Panel() {
        orvane::testing::ensureWidgetApplication();
        panel = std::make_unique<WatchPanel>(QRectF(100, 200, 400, 300), QRectF(0, 0, 800, 600));
        // Both callbacks hold this, so a Panel has to stay where it was built.
        panel->onClose = [this] { ++closes; };
        panel->onConditions = [this](const WatchConditions& c) { reports.push_back(c); };
    }
    WatchView& view() const { return panel->view(); }
    void key(QWidget* to, int key, Qt::KeyboardModifiers modifiers) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QCoreApplication::sendEvent(to, &event);
    }
    void mouse(QEvent::Type type, QPointF at) {
        // The global position is worked out when the event is sent, so it follows a panel that has
        // moved. Moves carry the left button as held, hovering ones too.
        QMouseEvent event(type, at, view().mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&view(), &event);
    }
};

} // namespace

TEST(WatchPanel, IsTheCardsSizeWithItsMargins) {
    Panel p;
    EXPECT_EQ(p.panel->size(), QSize(356, 404));
    EXPECT_EQ(p.view().cardRect(), QRectF(18, 32, 320, 354));
    EXPECT_EQ(p.view().pictureRect(), QRectF(24, 38, 308, 240));
    EXPECT_EQ(p.view().textField()->geometry(), QRect(30, 294, 296, 22));
    EXPECT_EQ(p.view().captureBox()->geometry(), QRect(29, 346, 296, 18));
    EXPECT_EQ(p.view().status()->geometry(), QRect(30, 366, 296, 14));
}

TEST(WatchPanel, EscapeOrCtrlWAloneClose) {
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        bool closes;
    };
    const Case cases[] = {
        {Qt::Key_Escape, Qt::NoModifier, true},
        {Qt::Key_Escape, Qt::ShiftModifier, true},
        {Qt::Key_Escape, Qt::AltModifier, true},
        {Qt::Key_W, Qt::ControlModifier, true},
        {Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier, false},
        {Qt::Key_W, Qt::ControlModifier | Qt::AltModifier, false},
        {Qt::Key_W, Qt::NoModifier, false},
    };
    for (const Case& c : cases) {
        Panel p;
        p.key(p.panel.get(), c.key, c.modifiers);
        EXPECT_EQ(p.closes, c.closes ? 1 : 0) << c.key << " " << c.modifiers;
    }
    // From the text field too: it leaves Escape to the panel.
    Panel p;
    // Qt passes a key press that the focused widget ignores on to its parent, which is how it gets
    // from the field to the panel.
    p.key(p.view().textField(), Qt::Key_Escape, Qt::NoModifier);
    EXPECT_EQ(p.closes, 1);
}

TEST(WatchPanel, ReportsConditionsOnEveryToggleAndWhenTypingEnds) {
    Panel p;
    p.view().textField()->setText("ALERT ");
    EXPECT_TRUE(p.reports.empty()) << "typing alone reports nothing";
    // setText() does not emit editingFinished, so the test emits it by hand.
    emit p.view().textField()->editingFinished();
    p.view().changeSwitch()->click();
    p.view().changeSwitch()->click();
    p.view().captureBox()->click();
    const std::vector<WatchConditions> expected = {
        {"ALERT ", false, false}, {"ALERT ", true, false}, {"ALERT ", false, false}, {"ALERT ", false, true}};
    EXPECT_EQ(p.reports, expected);
}

TEST(WatchPanel, TheCloseMarkClosesOnlyWhileShownAndOtherwiseTheClickDrags) {
    {
        Panel p;
        // Outside the card the mark is hidden: the same click starts a drag.
        p.mouse(QEvent::MouseMove, {5, 5});
        p.mouse(QEvent::MouseButtonPress, {30, 44});
        EXPECT_EQ(p.closes, 0);
        const QPoint before = p.panel->pos();
        p.mouse(QEvent::MouseMove, {60, 84});
        // The move is measured from the press: (60, 84) - (30, 44) = (30, 40).
        EXPECT_EQ(p.panel->pos(), before + QPoint(30, 40));
        p.mouse(QEvent::MouseButtonRelease, {60, 84});
    }
    Panel p;
    p.mouse(QEvent::MouseMove, {100, 100});
    EXPECT_EQ(p.view().closeButton()->opacity(), 1);
    p.mouse(QEvent::MouseButtonPress, {30, 44}); // 2 points outside the mark's corner
    EXPECT_EQ(p.closes, 1);
}

TEST(WatchPanel, FlaresAndBreathes) {
    Panel p;
    WatchView& view = p.view();
    view.flare(false);
    const auto* flare = dynamic_cast<const layerkit::KeyframeAnimation*>(view.halo()->animation("flare"));
    ASSERT_NE(flare, nullptr);
    EXPECT_EQ(flare->values.size(), 49u);
    EXPECT_DOUBLE_EQ(std::get<double>(flare->values.front()), 1.0);
    EXPECT_NEAR(std::get<double>(flare->values.back()), 0.0113, 0.0001);
    // The layer's own opacity is what shows once the animation is gone, so it has to be 0 from the
    // start.
    EXPECT_EQ(view.halo()->opacity(), 0) << "dark again when the flare ends";

    view.flare(true);
    EXPECT_EQ(view.halo()->animation("flare"), nullptr);
    EXPECT_EQ(view.halo()->opacity(), 0.5);

    view.startWatching(false);
    const auto* pulse = dynamic_cast<const layerkit::KeyframeAnimation*>(view.dot()->animation("watching"));
    ASSERT_NE(pulse, nullptr);
    EXPECT_DOUBLE_EQ(std::get<double>(pulse->values[24]), 0.35);
    view.startWatching(true);
    EXPECT_EQ(view.dot()->animation("watching"), nullptr);
}
