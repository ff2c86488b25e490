/*
 * Checks the picker's geometry and key handling as plain functions, without opening a window. The
 * layout tests go from the width of one card to the places of the cards around the pointer, then
 * to the place of the panel on the screen. The key test maps a key, the current selection and the
 * card count to an action.
 */
#include "Orvane/QuickPaste/QuickPasteKeys.h"
#include "Orvane/QuickPaste/QuickPasteLayout.h"

#include <Qt>
#include <gtest/gtest.h>

using namespace orvane;
namespace L = QuickPasteLayout;

// The width is 68 times the aspect, then clamped: 1.3 gives 88.4, while 3 would give 204 and is
// held to 112, and 0.5 would give 34 and is raised to 54.
TEST(QuickPasteLayout, CardsAreHeldBetween54And112PointsWide) {
    EXPECT_DOUBLE_EQ(L::cardWidth(1), 68);
    EXPECT_DOUBLE_EQ(L::cardWidth(3), 112);
    EXPECT_DOUBLE_EQ(L::cardWidth(0.5), 54);
    EXPECT_DOUBLE_EQ(L::cardWidth(1.3), 88.4);
}

TEST(QuickPasteLayout, OneCardHangs104PointsOverThePointerAndFiveFollowTheArc) {
    const QPointF cursor(330, 194);
    const auto one = L::targets({1}, cursor, false);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_DOUBLE_EQ(one[0].x(), 330);
    EXPECT_DOUBLE_EQ(one[0].y(), 194 - 104);

    const auto five = L::targets({1, 1, 1, 1, 1}, cursor, false);
    ASSERT_EQ(five.size(), 5u);
    EXPECT_DOUBLE_EQ(five[0].x(), 330 - 160);
    EXPECT_DOUBLE_EQ(five[4].x(), 330 + 160);
    EXPECT_NEAR(five[0].y(), 194 - 80.96, 1e-9);
    EXPECT_NEAR(five[4].y(), 194 - 80.96, 1e-9);
    EXPECT_DOUBLE_EQ(five[2].y(), 194 - 104);
    // Below the pointer the arc is its mirror image.
    const auto below = L::targets({1, 1, 1, 1, 1}, QPointF(330, 6), true);
    EXPECT_NEAR(below[0].y(), 6 + 80.96, 1e-9);
}

TEST(QuickPasteLayout, ThePanelStandsOverThePointerInsideTheScreenAndDropsBelowNearTheTop) {
    const QRectF screen(0, 30, 1280, 770);
    struct Case {
        QPointF mouse;
        QPointF origin;
        bool below;
    } cases[] = {
        {{640, 500}, {310, 294}, false},
        {{100, 500}, {0, 294}, false},     // pushed in from the left edge
        {{1250, 500}, {620, 294}, false},  // and from the right
        {{640, 235}, {310, 241}, true},    // less than 206 points under the top: below
        {{640, 236}, {310, 30}, false},
    };
    // The panel's origin is the pointer less (330, 206): (640, 500) gives (310, 294). At x 100
    // that would be -230, so it is held at 0; at 1250 it would be 920, held at 620. At y 235 the
    // top would be 29, above the screen's 30, so the panel goes 6 points under the pointer, to
    // 241.
    for (const auto& c : cases) {
        const auto placed = L::place(c.mouse, screen);
        EXPECT_EQ(placed.origin, c.origin) << c.mouse.x() << "," << c.mouse.y();
        EXPECT_EQ(placed.below, c.below) << c.mouse.y();
        EXPECT_EQ(placed.cursor, c.mouse - c.origin);
    }
    // Without a screen nothing is clamped.
    EXPECT_EQ(L::place({10, 10}, std::nullopt).origin, QPointF(-320, -196));
}

TEST(QuickPasteKeys, NumbersChooseArrowsSelectReturnChoosesTheSelection) {
    using A = QuickPasteKey::Action;
    struct Case {
        int key;
        std::optional<int> selected;
        A action;
        std::optional<int> index;
    } cases[] = {
        {Qt::Key_1, std::nullopt, A::choose, 0},
        {Qt::Key_3, 1, A::choose, 2},
        {Qt::Key_4, std::nullopt, A::unhandled, std::nullopt},  // three cards
        {Qt::Key_Return, std::nullopt, A::ignore, std::nullopt},
        {Qt::Key_Enter, 1, A::choose, 1},
        {Qt::Key_Escape, 2, A::cancel, std::nullopt},
        {Qt::Key_Left, std::nullopt, A::select, 0},
        {Qt::Key_Left, 0, A::select, 0},
        {Qt::Key_Right, std::nullopt, A::select, 0},
        {Qt::Key_Right, 2, A::select, 2},
        {Qt::Key_Right, 1, A::select, 2},
        {Qt::Key_A, std::nullopt, A::unhandled, std::nullopt},
    };
    for (const auto& c : cases) {
        // The last argument is the number of cards. Indexes count from 0, so key 3 gives index 2,
        // and the arrows stop at 0 and 2 instead of wrapping round.
        const QuickPasteKey key = QuickPasteKey::of(c.key, c.selected, 3);
        EXPECT_EQ(key.action, c.action) << std::hex << c.key;
        EXPECT_EQ(key.index, c.index) << std::hex << c.key;
    }
}
