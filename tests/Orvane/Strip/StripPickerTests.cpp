/*
 * Checks the row of strip tabs: their names, their menus, and how they behave while something is
 * dragged over them. The fixture fills the model with three strips, and each test builds a
 * StripPicker on that model. Drops are sent to a tab as Qt events and reach the model's
 * onDropOnStrip callback, whose answer decides whether the drop is accepted.
 */
#include "Orvane/Strip/StripOverlayModel.h"
#include "Orvane/Strip/StripPicker.h"
#include "Orvane/Strip/StripTab.h"
#include "OrvaneSystem/GuiApplication.h"
#include "Orvane/InTheAppsEnglish.h"

#include <QAction>
#include <QMenu>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

class StripPickers : public ::testing::Test {
protected:
    void SetUp() override {
        test::ensureGuiApplication();
        // The three strips cover the cases: the current one, an ordinary one, and one whose last
        // flag is set, which changes its menu entry to "Sharing…".
        model_.setStripChoices({{StripID::main(), "Main Strip", 3, true, false},
                                {StripID("work"), "Work", 1, false, false},
                                {StripID("team"), "Team", 0, false, true}});
    }
    // A null menu gives an empty list, so a missing menu shows up as a failed comparison. The
    // callers pass a pointer from a temporary owner, which lives until the end of the full
    // expression.
    static QStringList titles(QMenu* menu) {
        QStringList out;
        if (menu)
            for (QAction* action : menu->actions()) out << action->text();
        return out;
    }
    // Sends the drag's entry before the drop, the order in which Qt delivers them. sendEvent
    // returns after the tab has handled the event, so the mime data can live on the stack.
    bool dropOn(StripTab& tab) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile("/tmp/a.png")});
        const QPointF middle = QRectF(tab.rect()).center();
        QDragEnterEvent enter(middle.toPoint(), Qt::CopyAction | Qt::LinkAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&tab, &enter);
        QDropEvent drop(middle, Qt::CopyAction | Qt::LinkAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&tab, &drop);
        return drop.isAccepted();
    }

    StripOverlayModel model_;
};

} // namespace

TEST_F(StripPickers, OneTabPerStripThenThePlusAndOnlyOtherStripsHaveAMenu) {
    // Has to live as long as the test, because names such as "Work, 1 image" and the menu titles
    // are compared as English text.
    const orvane::testing::InTheAppsEnglish english;
    ASSERT_TRUE(english.loaded());
    StripPicker picker(model_);
    const auto tabs = picker.tabs();
    ASSERT_EQ(tabs.size(), 3);
    EXPECT_EQ(tabs[1]->accessibleName(), "Work, 1 image");
    EXPECT_EQ(picker.menuFor(StripID::main()), nullptr);
    EXPECT_EQ(titles(picker.menuFor(tabs[1]->choice().id).get()), (QStringList{"Rename…", "Delete Strip…"}));
    // The menu is requested again after the flag changes, and then has the third entry.
    model_.setCanShareStrips(true);
    EXPECT_EQ(titles(picker.menuFor(tabs[1]->choice().id).get()),
              (QStringList{"Rename…", "Delete Strip…", "Share Strip…"}));
    EXPECT_EQ(titles(picker.menuFor(tabs[2]->choice().id).get()).last(), "Sharing…");

    // A long name is cut at 140 points; a short one keeps its own width.
    model_.setStripChoices({{StripID::main(), std::string(80, 'W'), 0, true, false}});
    ASSERT_EQ(picker.tabs().size(), 1);
    EXPECT_TRUE(picker.tabs()[0]->elidedName().endsWith(QChar(0x2026)));
    // The bound is 190 points: 140 for the cut name and 50 for the rest of the tab.
    EXPECT_LE(picker.tabs()[0]->sizeHint().width(), 140 + 24 + 6 + 20);
}

TEST_F(StripPickers, OnlyALanternDragHighlightsATabAndTheCurrentOneNever) {
    StripPicker picker(model_);
    std::vector<StripID> dropped;
    model_.onDropOnStrip = [&](const StripID& id) {
        dropped.push_back(id);
        return true;
    };
    StripTab& main = *picker.tabs()[0];
    StripTab& work = *picker.tabs()[1];
    // No lantern is being dragged yet, so the request to highlight is ignored.
    picker.setTargeted(work.choice().id, true);
    EXPECT_FALSE(picker.target());

    model_.setDraggingLanterns(true);
    picker.setTargeted(work.choice().id, true);
    EXPECT_TRUE(work.showsDropTarget());
    // A tab never clears another's target.
    picker.setTargeted(main.choice().id, false);
    EXPECT_EQ(picker.target(), work.choice().id);
    picker.setTargeted(main.choice().id, true);
    EXPECT_FALSE(main.showsDropTarget());

    // The current strip shows no highlight but still takes the drop, and the callback gets its id
    // like any other.
    EXPECT_TRUE(dropOn(main));
    EXPECT_TRUE(dropOn(work));
    EXPECT_EQ(dropped, (std::vector{StripID::main(), work.choice().id}));
    // The drop also ends the highlight, although no leave event was sent.
    EXPECT_FALSE(picker.target());
    // The callback's false has to reach the event, so that the drag's source learns its data was
    // not taken.
    model_.onDropOnStrip = [](const StripID&) { return false; };
    EXPECT_FALSE(dropOn(work));
}
