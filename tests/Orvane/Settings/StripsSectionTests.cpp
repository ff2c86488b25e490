// The Strips section of the Strip pane, over a hub with its strips in memory.
#include "Orvane/Hub/HubFixture.h"
#include "Orvane/Settings/Panes/StripPane.h"
#include "Orvane/Settings/Panes/StripsSection.h"

#include <QLabel>
#include <QPushButton>

using namespace orvane;
using namespace orvane::testing;

namespace {

const StripID main = StripID::main();

bool shows(const StripsSection& section, const QString& text) {
    for (const QLabel* label : section.findChildren<QLabel*>())
        if (label->text() == text && !label->isHidden()) return true;
    return false;
}

} // namespace

TEST(StripsSection, TheMainStripAloneHasItsRowAndNewStripOnly) {
    Hub h;
    auto& hub = h.started();
    StripPane pane(&hub);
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
    h.nextAnswer = "Work";
    create->click();
    EXPECT_EQ(h.asked, std::vector<std::string>{"New Strip: "});
    ASSERT_TRUE(serveUntil([&] { return section.strips().size() == 1; }));
    EXPECT_EQ(section.strips().front().name, "Work");
    // Without a hub the pane has no such section.
    EXPECT_EQ(StripPane().strips(), nullptr);
}

TEST(StripsSection, ShowSwitchesStripsAndAppsBelongToOneStripAtATime) {
    Hub h;
    h.strips = {{StripID("A"), "A", 1, {"org.example.Mail"}, std::nullopt}, {StripID("B"), "B", 2, {}, std::nullopt}};
    auto& hub = h.started();
    StripsSection section(hub);
    EXPECT_TRUE(shows(section, "No apps assigned"));
    ASSERT_NE(section.button(StripID("B"), "Show"), nullptr);
    EXPECT_NE(section.button(StripID("B"), "Delete Strip…"), nullptr);
    section.button(StripID("B"), "Show")->click();
    ASSERT_TRUE(serveUntil([&] { return hub.currentStrip() == StripID("B"); }));
    ASSERT_TRUE(serveUntil([&] { return section.button(main, "Show") != nullptr; }));
    EXPECT_EQ(section.button(StripID("B"), "Show"), nullptr);

    section.addApp(StripID("B"), "org.example.Mail");
    section.addApp(StripID("B"), "org.example.Mail");
    EXPECT_TRUE(h.strips[0].appRules.empty());
    EXPECT_EQ(h.strips[1].appRules, std::vector<std::string>{"org.example.Mail"});
    EXPECT_EQ(section.strips(), h.strips);
    section.removeApp(StripID("B"), "org.example.Mail");
    EXPECT_TRUE(h.strips[1].appRules.empty());
    // Renaming and deleting go through the hub's alerts.
    h.nextAnswer = " Mail ";
    section.button(StripID("A"), "Rename…")->click();
    EXPECT_EQ(section.strips().front().name, "Mail");
    section.button(StripID("A"), "Delete Strip…")->click();
    EXPECT_EQ(h.asked.back(), "Delete the strip “Mail”?");
    ASSERT_EQ(section.strips().size(), 1u);
    EXPECT_EQ(section.strips().front().id, StripID("B"));
}
