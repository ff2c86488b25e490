/*
 * Drives the strip's control bar through its model, key presses and button clicks, and checks
 * which controls show and which model callbacks run. Each test builds a Controls value, which ties
 * a StripOverlayModel to a StripControlsView and writes the callbacks as short strings into one
 * list, in the order they come. A test then changes the model and looks up visible widgets by
 * their words, so a hidden control counts as absent. The last test installs the French translation
 * before it builds the view and measures the geometry in several arrangements.
 */
#include "Orvane/Strip/StripControlsView.h"
#include "Orvane/Strip/StripOverlayModel.h"
#include "Orvane/Strip/StripPicker.h"
#include "Orvane/Strip/StripTab.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTranslator>
#include "Support/KeyPresses.h"

#include "Orvane/WidgetApplication.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace orvane;

namespace {

// The order of the members matters, because C++ initialises them as declared: the application must
// exist before the first widget, and the model before the view that is built on it. Destruction
// runs the other way, so the view goes before its model.
struct Controls {
    // The comma expression runs the helper for its effect and stores true; the value itself
    // carries no information.
    bool app = (orvane::testing::ensureWidgetApplication(), true);
    StripOverlayModel model;
    StripControlsView view{model};
    std::vector<std::string> calls;

    // The callbacks capture this, so a Controls value must stay where it was built; copying or
    // moving it would leave them writing into the old list.
    Controls() {
        model.onQueryChange = [this](const std::string& q) { calls.push_back("query:" + q); };
        model.onSubmitQuery = [this](const std::string& q) { calls.push_back("submit:" + q); };
        model.onFilterChange = [this] { calls.push_back("filter"); };
        model.onCloseSearch = [this] { calls.push_back("close"); };
        model.onBeginSearch = [this] { calls.push_back("begin"); };
        model.onPauseClipboard = [this] { calls.push_back("pause"); };
        model.onModeChange = [this](StripMode mode) { calls.push_back(std::string(mode == StripMode::images ? "mode:images" : "mode:clipboard")); };
        view.show();
    }

    // Matches the exact words, or the words followed by two spaces, which is how a count is
    // appended: "Images" finds both "Images" and "Images  2". The result is null when no visible
    // button matches, and the tests read that as "not shown".
    QPushButton* button(const QString& text) const {
        for (auto* b : view.findChildren<QPushButton*>())
            if (b->isVisibleTo(&view) && (b->text() == text || b->text().startsWith(text + "  "))) return b;
        return nullptr;
    }
    bool showsText(const QString& text) const {
        for (auto* l : view.findChildren<QLabel*>())
            if (l->isVisibleTo(&view) && l->text() == text) return true;
        return false;
    }
    // A failed ASSERT returns from this helper alone, so the test itself runs on after a missing
    // button is reported.
    void click(const QString& text) {
        QPushButton* b = button(text);
        ASSERT_NE(b, nullptr) << text.toStdString();
        b->click();
    }
};

} // namespace

TEST(StripControlsView, ShowsOneArrangementChosenBySearchModeAndSwitch) {
    Controls c;
    EXPECT_TRUE(c.view.showsNothing());
    EXPECT_EQ(c.button("Images"), nullptr);

    // The mode switch alone brings the closed images row: its tabs, but neither the clipboard's
    // pause button nor the search field.
    c.model.setShowsModeSwitch(true);
    EXPECT_NE(c.button("Images"), nullptr);
    EXPECT_EQ(c.button("Pause 15 minutes"), nullptr);
    EXPECT_FALSE(c.view.searchField().isVisibleTo(&c.view));

    c.model.setMode(StripMode::clipboard);
    EXPECT_NE(c.button("Pause 15 minutes"), nullptr);
    EXPECT_TRUE(c.showsText("Copy some text, a link or a color, and it hangs here"));
    EXPECT_TRUE(c.showsText("History stays on this computer"));
    // Three changes are checked together: the pause button turns into Resume, four clips remove
    // the hint for an empty clipboard, and the skipped count joins the privacy line in one label,
    // so the whole sentence has to match.
    c.model.setClipboardPaused(true);
    c.model.setClipCount(4);
    c.model.setSkippedSecrets(3);
    EXPECT_NE(c.button("Resume"), nullptr);
    EXPECT_FALSE(c.showsText("Copy some text, a link or a color, and it hangs here"));
    EXPECT_TRUE(c.showsText(QString::fromUtf8("Skipped 3 items from password managers · history stays on this computer")));
    c.click("Resume");
    c.click("Images");
    // Resume reports through onPauseClipboard too, hence "pause" in the log.
    EXPECT_EQ(c.calls, (std::vector<std::string>{"pause", "mode:images"}));

    c.model.setMode(StripMode::images);
    c.model.setSearching(true);
    EXPECT_TRUE(c.view.searchField().isVisibleTo(&c.view));
    EXPECT_NE(c.button("Documents"), nullptr);
    EXPECT_EQ(c.button("Links"), nullptr);
    EXPECT_EQ(c.view.searchField().placeholderText(), "Search images and copied text");
}

TEST(StripControlsView, CountsShowInTheTabsOrInTheBarByWhetherTheTextSideIsOffered) {
    Controls c;
    // Search is open but has neither a query nor a chip, so the counts of 2 and 5 stay hidden and
    // the tab reads plain "Images".
    c.model.setSearching(true);
    c.model.setMatchCount(2);
    c.model.setClipMatchCount(5);
    EXPECT_EQ(c.button("Images")->text(), "Images");
    // A chip alone is enough to show the counts.
    c.click("Code");
    EXPECT_EQ(c.button("Images")->text(), "Images  2");
    EXPECT_EQ(c.button("Text")->text(), "Text  5");
    EXPECT_FALSE(c.showsText("2 matches"));

    // Without the text side the tabs go and the count moves into the bar. There it waits for a
    // query: "2 matches" is absent while the query is empty and appears with "chart".
    c.model.setOffersTextTab(false);
    EXPECT_EQ(c.button("Images"), nullptr);
    EXPECT_EQ(c.view.searchField().placeholderText(), "Search text in images");
    EXPECT_FALSE(c.showsText("2 matches"));
    c.model.setQuery("chart");
    EXPECT_TRUE(c.showsText("2 matches"));
}

TEST(StripControlsView, ChipsReportEachFieldTheyReallyChange) {
    Controls c;
    c.model.setSearching(true);
    // All has nothing to clear yet, so it must not report a change.
    c.click("All");
    EXPECT_TRUE(c.calls.empty());
    c.click("Code");
    c.click("Code");
    c.click("Include basket");
    EXPECT_EQ(c.model.tagFilter(), ContentTag::code);
    EXPECT_TRUE(c.model.includeBasket());
    // Three clicks give two reports: Code sets the tag, the second Code click leaves it set
    // without a report, and Include basket sets the other field.
    EXPECT_EQ(c.calls.size(), 2u);
    c.click("All");
    // All clears two fields here, the tag and the basket, and each one reports: 2 + 2 = 4.
    EXPECT_EQ(c.calls.size(), 4u);
    EXPECT_FALSE(c.model.tagFilter());
    EXPECT_FALSE(c.model.includeBasket());

    c.model.setMode(StripMode::clipboard);
    c.calls.clear();
    c.click("Links");
    c.click("Links");
    EXPECT_EQ(c.model.clipKindFilter(), ClipTextKind::link);
    c.click("All");
    // The first Links click and All report; the second Links click changes nothing, so it keeps
    // the filter and stays silent.
    EXPECT_EQ(c.calls, (std::vector<std::string>{"filter", "filter"}));
}

TEST(StripControlsView, EscapeEmptiesTheQueryThenClosesAndReturnReportsBeforeSubmitting) {
    Controls c;
    c.model.setSearching(true);
    QLineEdit& field = c.view.searchField();
    test::typeText(field, "inv");
    EXPECT_EQ(c.model.query(), "inv");
    test::pressKey(field, Qt::Key_Return);
    // Each typed letter reports the query so far. Return reports the full text once more before it
    // submits, so the receiver has the current query when the submit arrives.
    EXPECT_EQ(c.calls, (std::vector<std::string>{"query:i", "query:in", "query:inv", "query:inv", "submit:inv"}));

    c.calls.clear();
    test::pressKey(field, Qt::Key_Escape);
    EXPECT_EQ(field.text(), "");
    // Escape in a field with text only empties it; no close is logged until Escape meets an empty
    // field. The Esc button closes as well, which gives the second "close" below.
    EXPECT_EQ(c.calls, (std::vector<std::string>{"query:"}));
    test::pressKey(field, Qt::Key_Escape);
    c.click("Esc");
    EXPECT_EQ(c.calls, (std::vector<std::string>{"query:", "close", "close"}));
}

TEST(StripControlsView, TheStripTabsStandInTheClosedImagesRowBetweenTheSearchButtonAndTheTabs) {
    Controls c;
    c.model.setStripChoices({StripChoice{StripID::main(), "Main Strip", 2, true, false},
                             StripChoice{StripID("work"), "Work", 1, false, false}});
    c.model.setOffersStrips(true);
    const auto picker = [&] { return c.view.picker().isVisibleTo(&c.view); };
    EXPECT_FALSE(picker()) << "nothing shows without the mode switch";

    c.model.setShowsModeSwitch(true);
    ASSERT_TRUE(picker());
    EXPECT_EQ(c.view.picker().tabs().size(), 2);
    // One row: the search button, the strip tabs, then the Images/Text tabs, on one line.
    const QPushButton* images = c.button("Images");
    ASSERT_NE(images, nullptr);
    // The picker and the button may have different parents, so both rectangles are mapped into the
    // view's coordinates before they are compared.
    const QRect tabs(c.view.picker().mapTo(&c.view, QPoint()), c.view.picker().size());
    const QRect imagesTab(images->mapTo(&c.view, QPoint()), images->size());
    EXPECT_LT(tabs.right(), imagesTab.left());
    EXPECT_LE(tabs.top(), imagesTab.center().y());
    EXPECT_GE(tabs.bottom(), imagesTab.center().y());
    // QRect::right() is the last column inside the rectangle, left + width - 1, so the view needs
    // right() + 1 columns to hold the tabs.
    EXPECT_GE(c.view.width(), tabs.right() + 1);

    // Each entry applies one reason to hide the picker. The loop then puts all three settings
    // back, so every round starts from a visible picker and tests its own reason alone.
    for (const auto& hides : std::vector<std::function<void()>>{
             [&] { c.model.setOffersStrips(false); }, [&] { c.model.setSearching(true); },
             [&] { c.model.setMode(StripMode::clipboard); }}) {
        hides();
        EXPECT_FALSE(picker());
        c.model.setOffersStrips(true);
        c.model.setSearching(false);
        c.model.setMode(StripMode::images);
        EXPECT_TRUE(picker());
    }
}

// In French the controls' words are longer: in every arrangement each control has the width it
// asks for, and no two controls of a row lie over each other.
TEST(StripControlsView, InFrenchEveryControlHasItsWidthAndNoneOverlapsItsNeighbour) {
    // Controls does this too, but a translator can be installed only once the application exists,
    // and it has to be in place before the view makes its texts.
    orvane::testing::ensureWidgetApplication();
    QTranslator french;
    ASSERT_TRUE(french.load(":/i18n/orvane_fr.qm"));
    ASSERT_TRUE(QCoreApplication::installTranslator(&french));
    Controls c;
    c.model.setStripChoices({StripChoice{StripID::main(), "Fil principal", 12, true, false},
                             StripChoice{StripID("work"), "Travail", 3, false, true}});
    c.model.setOffersStrips(true);
    c.model.setOffersTextTab(true);
    const auto check = [&](const char* arrangement) {
        SCOPED_TRACE(arrangement);
        // Lets pending layout requests run, so that the sizes read below belong to the arrangement
        // just set.
        QCoreApplication::processEvents();
        for (QWidget* widget : c.view.findChildren<QWidget*>()) {
            if (!widget->isVisibleTo(&c.view)) continue;
            if (qobject_cast<QPushButton*>(widget) || qobject_cast<StripTab*>(widget))
                EXPECT_GE(widget->width(), widget->sizeHint().width()) << widget->accessibleName().toStdString();
            // geometry() is relative to the parent, so rectangles can be compared only among the
            // direct children of one widget. Hidden children are left out because they may keep an
            // old place.
            std::vector<QRect> row;
            for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (child->isVisibleTo(&c.view)) row.push_back(child->geometry());
            // Takes each pair once: three children give 0-1, 0-2 and 1-2.
            for (std::size_t i = 0; i < row.size(); ++i)
                for (std::size_t j = i + 1; j < row.size(); ++j)
                    EXPECT_FALSE(row[i].intersects(row[j])) << widget->metaObject()->className();
        }
    };
    // The settings add up from one check to the next: the image search at the end still has the
    // query "facture" that was set for the text search.
    c.model.setShowsModeSwitch(true);
    check("closed images");
    c.model.setMode(StripMode::clipboard);
    c.model.setClipboardPaused(true);
    c.model.setClipCount(4);
    check("copied texts, paused");
    c.model.setSearching(true);
    c.model.setQuery("facture");
    c.model.setClipKindFilter(ClipTextKind::link);
    check("searching the texts");
    c.model.setMode(StripMode::images);
    c.model.setIncludeBasket(true);
    check("searching the images");
    QCoreApplication::removeTranslator(&french);
}
