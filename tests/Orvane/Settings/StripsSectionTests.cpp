// The Strips section of the Strip pane, over a hub with its strips in memory.
#include "Orvane/Hub/HubFixture.h"
#include "Orvane/Hub/SettingsHub.h"
#include "Orvane/Settings/Panes/StripPane.h"
#include "Orvane/Settings/Panes/StripsSection.h"
#include "Orvane/Settings/Rows/ElidedLabel.h"
#include "Orvane/Settings/Window/SettingsView.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

using namespace orvane;
using namespace orvane::testing;

namespace {

// The section also files its "New Strip…" button under this id, so button() finds it with the main
// strip.
const StripID main = StripID::main();

// Asks isHidden() and not isVisible(): the sections searched here are never shown on screen, so
// isVisible() would be false for every label, while isHidden() tells only of labels hidden on
// their own account.
bool shows(const StripsSection& section, const QString& text) {
    for (const QLabel* label : section.findChildren<QLabel*>())
        if (label->text() == text && !label->isHidden()) return true;
    return false;
}

} // namespace

// With no other strip, the main one is the current one and can be neither renamed, deleted nor
// given apps, so button() must answer null for each of those.
TEST(StripsSection, TheMainStripAloneHasItsRowAndNewStripOnly) {
    Hub h;
    auto& hub = h.started();
    StripPane pane(&settingsFaces(hub).strip);
    ASSERT_NE(pane.strips(), nullptr);
    const StripsSection& section = *pane.strips();
    EXPECT_TRUE(shows(section, "Main Strip"));
    EXPECT_TRUE(shows(section, "Lanterns from a deleted strip move here."));
    EXPECT_TRUE(shows(section, "Shown"));
    for (const char* text : {"Show", "Add App…", "Rename…", "Delete Strip…"})
        EXPECT_EQ(section.button(main, text), nullptr) << text;
    // New Strip… asks the hub's question.
    QPushButton* create = section.button(main, "New Strip…");
    ASSERT_NE(create, nullptr);
    // The answer has to lie ready before the click, because the hub asks its question as a result
    // of it.
    h.nextAnswer = "Work";
    create->click();
    EXPECT_EQ(h.asked, std::vector<std::string>{"New Strip: "});
    // The new strip reaches the section through the event loop, so its name may be read only after
    // this wait.
    ASSERT_TRUE(serveUntil([&] { return section.strips().size() == 1; }));
    EXPECT_EQ(section.strips().front().name, "Work");
    // Without a hub the pane has no such section.
    EXPECT_EQ(StripPane().strips(), nullptr);
}

// Walks two strips through switching, moving an app rule from A to B, renaming and deleting,
// comparing the section with the fixture's strips in memory.
TEST(StripsSection, ShowSwitchesStripsAndAppsBelongToOneStripAtATime) {
    Hub h;
    // A starts with the mail application and B with none, so giving it to B must also take it away
    // from A.
    h.strips = {{StripID("A"), "A", 1, {"org.example.Mail"}, std::nullopt}, {StripID("B"), "B", 2, {}, std::nullopt}};
    auto& hub = h.started();
    StripsSection section(settingsFaces(hub).strip);
    EXPECT_TRUE(shows(section, "No apps assigned"));
    ASSERT_NE(section.button(StripID("B"), "Show"), nullptr);
    EXPECT_NE(section.button(StripID("B"), "Delete Strip…"), nullptr);
    section.button(StripID("B"), "Show")->click();
    ASSERT_TRUE(serveUntil([&] { return hub.currentStrip() == StripID("B"); }));
    // Waited for separately: the hub switches first and the section's buttons follow.
    ASSERT_TRUE(serveUntil([&] { return section.button(main, "Show") != nullptr; }));
    EXPECT_EQ(section.button(StripID("B"), "Show"), nullptr);

    section.addApp(StripID("B"), "org.example.Mail");
    // Added a second time on purpose: the rule must still stand in B's list once.
    section.addApp(StripID("B"), "org.example.Mail");
    EXPECT_TRUE(h.strips[0].appRules.empty());
    EXPECT_EQ(h.strips[1].appRules, std::vector<std::string>{"org.example.Mail"});
    EXPECT_EQ(section.strips(), h.strips);
    section.removeApp(StripID("B"), "org.example.Mail");
    EXPECT_TRUE(h.strips[1].appRules.empty());
    // Renaming and deleting go through the hub's alerts.
    h.nextAnswer = " Mail ";
    // The answer " Mail " carries spaces on both sides, and the name kept is "Mail". The question
    // about deleting, below, must already use the new name.
    section.button(StripID("A"), "Rename…")->click();
    EXPECT_EQ(section.strips().front().name, "Mail");
    section.button(StripID("A"), "Delete Strip…")->click();
    EXPECT_EQ(h.asked.back(), "Delete the strip “Mail”?");
    ASSERT_EQ(section.strips().size(), 1u);
    EXPECT_EQ(section.strips().front().id, StripID("B"));
}

// Needs a real window with a laid-out size, since cutting a text short and squeezing buttons show
// only in actual geometry.
TEST(StripsSection, ALongNameEndsInAnEllipsisAndLeavesItsButtonsInTheWindow) {
    Hub h;
    // Sixty wide letters plus " and more" make a name too long for its row beside four buttons.
    const std::string longName(60, 'W');
    h.strips = {{StripID("A"), longName + " and more", 1, {}, std::nullopt}};
    auto& hub = h.started();
    SettingsView window(SettingsPane::strip, settingsPaneMaker(hub));
    window.resize(860, 640);
    window.show();
    auto* section = window.findChild<StripsSection*>();
    ASSERT_NE(section, nullptr);
    // Lets the pending layout run first; scrolling to a section without its final place would end
    // up elsewhere.
    QCoreApplication::processEvents();
    // The strips come last in a pane taller than the window: scrolled to, as a person would.
    window.findChild<QScrollArea*>()->ensureWidgetVisible(section, 0, 0);
    QCoreApplication::processEvents();
    const QRect inWindow = window.rect();
    for (const char* text : {"Show", "Add App…", "Rename…", "Delete Strip…"}) {
        QPushButton* button = section->button(StripID("A"), text);
        ASSERT_NE(button, nullptr) << text;
        ASSERT_TRUE(serveUntil([&] { return button->isVisible() && button->width() > 0; })) << text;
        // Brought into the window's coordinates, the same ones window.rect() uses, so contains()
        // demands that the whole button lies inside.
        const QRect place(button->mapTo(&window, QPoint()), button->size());
        EXPECT_TRUE(inWindow.contains(place)) << text << " at " << place.x() << "+" << place.width();
        // A button may lie inside the window and still be squashed, so its width is compared with
        // the least it asks for.
        EXPECT_GE(button->width(), button->minimumSizeHint().width()) << text;
    }
    const QPushButton* create = section->button(StripID::main(), "New Strip…");
    ASSERT_NE(create, nullptr);
    EXPECT_TRUE(inWindow.contains(QRect(create->mapTo(&window, QPoint()), create->size())));
    // The name is cut short, and whole where a person can still read it.
    const auto* name = section->findChild<QWidget*>("StripRow:A")->findChild<ElidedLabel*>("StripName");
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(name->text().endsWith("…")) << name->text().toStdString();
    // The label's own text is the shortened one; the full name must survive in the tool tip.
    EXPECT_EQ(name->toolTip().toStdString(), longName + " and more");
}
