/*
 * Sends mouse and key events straight to a selection window and checks what its callback reports:
 * a rectangle for a large enough drag, nothing for a small one or for Escape. The Selection helper
 * owns the window and collects the reports, so a test can check their number as well as their
 * content. A window reports once, which is why a new one is made for each drag. The last test
 * reads the painted pixels instead.
 */
#include "Orvane/CaptureTools/SelectionWindow.h"
#include "Orvane/WidgetApplication.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

struct Selection {
    // Each report the window made.
    std::vector<std::optional<QRect>> reports;
    // Declared after the reports so that it is destroyed first; its callback writes into them
    // through this.
    std::unique_ptr<SelectionWindow> window;

    explicit Selection(QRect frame = {0, 0, 800, 600}) {
        orvane::testing::ensureWidgetApplication();
        window = std::make_unique<SelectionWindow>(frame, QImage(), [this](std::optional<QRect> r) { reports.push_back(r); });
    }

    void mouse(QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        // Qt gives a move no button of its own; the button held down shows only in the set of
        // pressed buttons.
        QMouseEvent event(type, at, window->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(window.get(), &event);
    }
    void drag(QPoint from, QPoint to) {
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
        mouse(QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
        mouse(QEvent::MouseMove, to, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, to, Qt::NoButton);
    }
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QCoreApplication::sendEvent(window.get(), &event);
    }
};

} // namespace

TEST(SelectionWindow, ReportsADraggedRectangleOnlyWhenBothSidesExceedTwentyPoints) {
    struct Case {
        const char* what;
        QPoint from, to;
        std::optional<QRect> reported;
    };
    // The limit is strict: 25 × 20 fails because 20 is not above 20. Sizes are plain differences,
    // 121 - 100 = 21, not the 22 QRect would make of two corner points. A drag up and to the left
    // is turned round to start at its top-left corner.
    const Case cases[] = {
        {"21 × 21", {100, 100}, {121, 121}, QRect(100, 100, 21, 21)},
        {"25 × 20 is too flat", {100, 100}, {125, 120}, std::nullopt},
        {"20 × 40 is too narrow", {100, 100}, {120, 140}, std::nullopt},
        {"bottom-right to top-left", {500, 400}, {100, 100}, QRect(100, 100, 400, 300)},
        {"a click without a drag", {300, 300}, {300, 300}, std::nullopt},
    };
    for (const Case& c : cases) {
        Selection selection;
        selection.drag(c.from, c.to);
        ASSERT_EQ(selection.reports.size(), 1u) << c.what;
        EXPECT_EQ(selection.reports[0], c.reported) << c.what;
    }
}

TEST(SelectionWindow, EscapeEndsIt_OtherKeysDoNothing_AndItReportsOnce) {
    Selection selection;
    selection.key(Qt::Key_Return);
    selection.key(Qt::Key_A);
    EXPECT_TRUE(selection.reports.empty());
    selection.mouse(QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton);
    selection.mouse(QEvent::MouseMove, {200, 200}, Qt::LeftButton);
    selection.key(Qt::Key_Escape);
    ASSERT_EQ(selection.reports.size(), 1u);
    EXPECT_EQ(selection.reports[0], std::nullopt) << "Escape in the middle of a drag";
    // The button is still down when Escape ends the selection, so a real release follows and must
    // not count as a second answer.
    selection.mouse(QEvent::MouseButtonRelease, {200, 200}, Qt::NoButton);
    EXPECT_EQ(selection.reports.size(), 1u) << "the release after Escape reports nothing more";
}

TEST(SelectionWindow, ReportsInGlobalCoordinatesOfItsScreen) {
    Selection selection(QRect(1440, 0, 800, 600));
    selection.drag({100, 100}, {300, 250});
    ASSERT_EQ(selection.reports.size(), 1u);
    // The window's own (100, 100) lies at 1440 + 100 = 1540 on the desktop; the size is unchanged.
    EXPECT_EQ(selection.reports[0], QRect(1540, 100, 200, 150));
}

TEST(SelectionWindow, PunchesTheChosenRectangleOutOfTheDimming) {
    // Over a white backdrop: dimmed outside, full white inside, a white outline around it.
    orvane::testing::ensureWidgetApplication();
    QImage white(200, 200, QImage::Format_ARGB32_Premultiplied);
    white.fill(Qt::white);
    SelectionWindow window(QRect(0, 0, 200, 200), white, [](std::optional<QRect>) {});
    // No release is sent, so the rectangle is still being drawn when the window is grabbed.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(50, 50), QPointF(50, 50), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent move(QEvent::MouseMove, QPointF(150, 150), QPointF(150, 150), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &press);
    QCoreApplication::sendEvent(&window, &move);
    const QImage shown = window.grab().toImage();
    // 255 × (1 - 0.2) = 204. The points at 10 and 180 lie outside the chosen 50 to 150, the one at
    // 100 inside.
    EXPECT_EQ(QColor(shown.pixel(10, 10)), QColor(204, 204, 204)) << "white under black at 0.2";
    EXPECT_EQ(QColor(shown.pixel(100, 100)), QColor(Qt::white));
    EXPECT_EQ(QColor(shown.pixel(180, 100)), QColor(204, 204, 204));
}
