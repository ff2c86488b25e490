// The Strip settings over a running hub: what a fresh profile shows, each control storing its
// setting and the hub applying it at once, the notch row only where a screen has a notch, and the
// strip's actions with the snoozed lanterns.
#include "Orvane/Settings/Panes/StripPane.h"

#include "Orvane/Hub/HubFixture.h"
#include "Orvane/Hub/SettingsHub.h"
#include "Orvane/Settings/EnglishTexts.h"
#include "Orvane/Settings/Panes/ShortcutRecorder.h"
#include "Orvane/Settings/Panes/SnoozedSection.h"
#include "Orvane/Settings/Panes/StripActionsSection.h"
#include "Orvane/Settings/Rows/SettingsSection.h"
#include "Orvane/Settings/Rows/SwitchToggle.h"
#include "Orvane/Settings/Rows/ToggleRow.h"
#include "Orvane/Strip/HoverZoom.h"
#include "OrvaneCore/Support/CalendarMath.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::testing;

namespace {

// Matches the whole title. A title not found is recorded as a failure but does not end the test,
// so a caller that goes on to use the row should assert it first.
ToggleRow* toggleRow(const QWidget& pane, const QString& title) {
    for (ToggleRow* row : pane.findChildren<ToggleRow*>())
        if (row->titleLabel()->text() == title) return row;
    ADD_FAILURE() << "no row " << title.toStdString();
    return nullptr;
}

// The titles of the rows of the section that holds this row, top to bottom.
QStringList sectionTitles(const QWidget* row) {
    // Climbs from the row's parent to the nearest section; a row outside any section gives an
    // empty list.
    const auto* section = row->parentWidget();
    while (section && !qobject_cast<const SettingsSection*>(section)) section = section->parentWidget();
    QStringList titles;
    if (!section) return titles;
    // The search goes through all levels and takes toggle rows as well as plain ones. Its order is
    // that of the object tree, which is top to bottom as long as the rows are created in that
    // order.
    for (const SettingsRow* each : section->findChildren<SettingsRow*>()) titles << each->titleLabel()->text();
    return titles;
}

// With no segment checked the answer is an empty text, which matches no size name.
QString checkedSegment(const StripPane& pane) {
    for (const QAbstractButton* segment : pane.sizeSegments())
        if (segment->isChecked()) return segment->text();
    return {};
}

// These titles serve both as search keys for toggleRow() and as expected texts, so a change of
// wording in the pane has to be repeated here.
const QString drop = "Drop the strip when pointing at the top of the screen", peek = "Drop the strip briefly when a capture arrives",
              notch = "Announce new captures at the notch";

} // namespace

// Pins the defaults of a profile with nothing stored: the state of each switch, the rows of the
// first section, and the choices of both pickers and the size control.
TEST(StripPane, AFreshProfileShowsTheDefaultsAndNoNotchRowWithoutANotchedScreen) {
    Hub h;
    // The pane receives a pointer to the strip face of the hub. The hub is declared first and so
    // is destroyed after the pane, an order the tests here keep.
    StripPane pane(&settingsFaces(h.started()).strip);
    const struct {
        QString title;
        bool on;
    } rows[] = {{drop, true},
                {peek, true},
                {"Show even over full-screen apps", false},
                {"Swipe down from the top of the screen to drop the strip", true},
                {"Take a lantern off the strip after dragging it into an app", false},
                {"Sound when a capture arrives", true},
                {"Zoom on hover", false},
                {"Group captures taken in a burst", true},
                {"Seasonal light", true}};
    for (const auto& row : rows) {
        const ToggleRow* found = toggleRow(pane, row.title);
        ASSERT_TRUE(found);
        EXPECT_EQ(found->toggle()->isChecked(), row.on) << row.title.toStdString();
    }
    EXPECT_EQ(pane.notchRow(), nullptr);
    // Six rows, the last one the shortcut's, which is no switch. The full-screen row directly
    // follows the peek row, where the notch row would otherwise stand between them.
    EXPECT_EQ(sectionTitles(toggleRow(pane, drop)),
              (QStringList{drop, peek, "Show even over full-screen apps", "Swipe down from the top of the screen to drop the strip",
                           "Take a lantern off the strip after dragging it into an app",
                           "Shortcut to show or hide the strip"}));
    EXPECT_EQ(checkedSegment(pane), "Medium");
    EXPECT_EQ(pane.capacityPicker()->currentText(), "25 images");
    EXPECT_EQ(pane.animationPicker()->currentText(), "Fly up");
    QStringList capacities;
    for (int i = 0; i < pane.capacityPicker()->count(); ++i) capacities << pane.capacityPicker()->itemText(i);
    // The order matters to the picker test below, which chooses by index: 0 is "Fit the screen"
    // and 2 is "50 images".
    EXPECT_EQ(capacities, (QStringList{"Fit the screen", "25 images", "50 images", "100 images"}));
    ASSERT_TRUE(pane.toggleRecorder());
    EXPECT_EQ(pane.toggleRecorder()->label()->text(), "Ctrl+Alt+L");
}

// Clicks each switch once on a hub of its own and looks at three places: the stored value, the
// switch itself and, where the hub has something to show for it, the running hub.
TEST(StripPane, EachSwitchStoresItsKeyAndTheHubAppliesItAtOnce) {
    const struct {
        QString title;
        const char* key;
        // Receives the hub and the state just switched to. Left empty for the switches checked by
        // their stored value alone. The last two cases ignore the state and look for a "metrics"
        // call, since these settings show up as a new layout.
        std::function<bool(Hub&, bool)> applied;
    } cases[] = {
        {drop, "revealOnHover", [](Hub& h, bool on) { return h.hub->reveal().settings().revealOnHover == on; }},
        {peek, "peekOnNewCapture", [](Hub& h, bool on) { return h.hub->reveal().settings().peekOnNewCapture == on; }},
        {"Show even over full-screen apps", "revealOverFullScreen",
         [](Hub& h, bool on) { return h.hub->reveal().settings().revealOverFullScreen == on; }},
        {"Swipe down from the top of the screen to drop the strip", "swipeFromMenuBar", {}},
        {"Take a lantern off the strip after dragging it into an app", "takeDownAfterDrop", {}},
        {"Sound when a capture arrives", "soundEnabled", {}},
        {"Zoom on hover", "zoomOnHover", [](Hub& h, bool on) { return h.hub->hoverZoom().isEnabled() == on; }},
        {"Group captures taken in a burst", "clustersEnabled",
         [](Hub& h, bool) { return std::ranges::count(h.surface->calls, std::string("metrics")) > 0; }},
        {"Seasonal light", "seasonalLight",
         [](Hub& h, bool) { return std::ranges::count(h.surface->calls, std::string("metrics")) > 0; }},
    };
    for (const auto& c : cases) {
        Hub h;
        StripPane pane(&settingsFaces(h.started()).strip);
        ToggleRow* row = toggleRow(pane, c.title);
        ASSERT_TRUE(row);
        // Read instead of assumed, so one loop serves switches that start on and switches that
        // start off.
        const bool was = row->toggle()->isChecked();
        // Calls recorded while the hub started would otherwise satisfy the "metrics" checks
        // without the click having done anything.
        h.surface->calls.clear();
        row->toggle()->click();
        EXPECT_EQ(h.defaults->value(c.key).toBool(), !was) << c.key;
        EXPECT_EQ(row->toggle()->isChecked(), !was) << c.key;
        // An empty function must not be called, so the cases without a hub effect stop at the
        // checks above.
        if (c.applied) EXPECT_TRUE(c.applied(h, !was)) << c.key;
    }
}

// Each choice must be stored in its own form, and a capacity or size choice must lay the strip out
// once, not once per listener.
TEST(StripPane, ThePickersStoreTheirChoiceAndTheStripIsLaidOutAgain) {
    Hub h;
    StripPane pane(&settingsFaces(h.started()).strip);
    h.surface->calls.clear();
    // Emitting activated() stands for a choice made by a person: it runs the pane's handler but
    // does not move the picker's current index.
    pane.capacityPicker()->activated(0);
    EXPECT_EQ(h.defaults->value("capacity").toLongLong(), 0) << "Fit the screen";
    EXPECT_EQ(std::ranges::count(h.surface->calls, std::string("metrics")), 1);
    pane.capacityPicker()->activated(2);
    // The stored value is the number of images and not the index: index 2 gives 50, while index 0,
    // "Fit the screen", gives 0.
    EXPECT_EQ(h.defaults->value("capacity").toLongLong(), 50);

    // Both capacity choices have left calls behind; cleared, the count of 1 below belongs to the
    // size click alone.
    h.surface->calls.clear();
    pane.sizeSegments()[2]->click();
    EXPECT_EQ(h.defaults->value("lanternSize").toString(), "large");
    EXPECT_EQ(std::ranges::count(h.surface->calls, std::string("metrics")), 1);

    pane.animationPicker()->activated(1);
    EXPECT_EQ(h.defaults->value("captureAnimation").toString(), "off");

    // A change made elsewhere (the status menu) shows in the pane.
    h.settings->setCapacity(100);
    h.settings->setLanternSize(LanternSize::small);
    // The settings were changed directly and nothing here tells the pane, so it has to follow
    // their changes by itself.
    EXPECT_EQ(pane.capacityPicker()->currentText(), "100 images");
    EXPECT_EQ(checkedSegment(pane), "Small");
}

// A removed shortcut has to stay distinguishable from one that was never set, which would bring
// back the default.
TEST(StripPane, RemovingTheShortcutStoresEmptyDataAndLetsTheHotKeyGo) {
    Hub h;
    StripPane pane(&settingsFaces(h.started()).strip);
    ASSERT_TRUE(h.hotKeys.contains(AppController::toggleKey));
    pane.toggleRecorder()->removeButton()->click();
    // Asked before the value, because reading a key that is not stored also yields an empty byte
    // array and the next check could not tell the two apart.
    ASSERT_TRUE(h.defaults->contains("toggleShortcut"));
    EXPECT_EQ(h.defaults->value("toggleShortcut").toByteArray(), QByteArray());
    EXPECT_FALSE(h.hotKeys.contains(AppController::toggleKey));
    EXPECT_EQ(pane.toggleRecorder()->label()->text(), "—");
}

// Starts with the peek off and the announcement on, so that the notch row is greyed while its own
// switch is on.
TEST(StripPane, TheNotchRowStandsThirdWhereAScreenHasANotchAndIsGreyedWithoutThePeek) {
    Hub h("peekOnNewCapture=false\nnotchAnnounce=true\n");
    // Set before the hub starts and the pane is built. The notch spans x from 700 to 900 and is 32
    // high at the top edge.
    h.notch = QRectF(700, 0, 200, 32);
    StripPane pane(&settingsFaces(h.started()).strip);
    ASSERT_TRUE(pane.notchRow());
    // Only the first four titles are compared, enough to show the notch row between the peek and
    // the full-screen row.
    EXPECT_EQ(sectionTitles(pane.notchRow()).mid(0, 4),
              (QStringList{drop, peek, notch, "Show even over full-screen apps"}));
    EXPECT_FALSE(pane.notchRow()->isEnabled());
    EXPECT_TRUE(pane.notchRow()->toggle()->isChecked()) << "greyed, it keeps its value";
    // The peek starts off, so one click turns it on and the row that depends on it must become
    // usable at once.
    toggleRow(pane, peek)->toggle()->click();
    EXPECT_TRUE(pane.notchRow()->isEnabled());
    EXPECT_TRUE(h.settings->notchAnnounce());
}

// Follows one strip through hanging three lanterns, removing all but the pinned one, and putting
// the removed ones back: the count goes 0, 3, 1, 3.
TEST(StripActions, TheCountAndButtonsFollowTheStripAndRemoveAllLeavesThePinned) {
    Hub h;
    useEnglishTexts();
    auto& hub = h.started();
    StripActionsSection section(settingsFaces(hub).strip);
    EXPECT_EQ(section.countRow()->titleLabel()->text(), "0 images on the strip");
    EXPECT_FALSE(section.removeAllButton()->isEnabled());
    EXPECT_FALSE(section.putBackButton()->isEnabled());
    EXPECT_EQ(section.toggleButton()->text(), "Show Strip");

    const Lantern pinned = h.hang("Kept.png");
    h.hang("One.png");
    h.hang("Two.png");
    h.store->pin(pinned.id, 20);
    // The hub takes in the store's changes through its event loop. The wait also covers the pin,
    // which moves the lantern hung first to the front; without it "Remove All" could run before
    // the hub knows what to keep.
    ASSERT_TRUE(serveUntil([&] { return hub.lanterns().size() == 3 && hub.lanterns().front().isPinned(); }));
    // The section was built over an empty strip, so it is refreshed before its texts and buttons
    // are read again.
    section.refresh();
    EXPECT_EQ(section.countRow()->titleLabel()->text(), "3 images on the strip");
    ASSERT_TRUE(section.removeAllButton()->isEnabled());

    section.removeAllButton()->click();
    // The hub shows the new lanterns as an update starts and learns Put Back once its thumbnails are
    // made: wait for the update to be applied whole, not only begun.
    ASSERT_TRUE(serveUntil([&] { return hub.lanterns().size() == 1 && !hub.isApplyingUpdates(); }));
    EXPECT_EQ(hub.lanterns().front().id, pinned.id);
    section.refresh();
    // One lantern is left, so the title must switch to the singular.
    EXPECT_EQ(section.countRow()->titleLabel()->text(), "1 image on the strip");
    EXPECT_TRUE(section.putBackButton()->isEnabled());

    // The new captures may have left the strip peeking: each press turns it over, the button with it.
    for (int press = 0; press < 2; ++press) {
        // Read anew before each press, because the strip may start out shown or hidden. Two
        // presses cover both directions whichever it was.
        const bool wasShown = hub.isStripShown();
        EXPECT_EQ(section.toggleButton()->text(), wasShown ? "Hide Strip" : "Show Strip");
        section.toggleButton()->click();
        EXPECT_NE(hub.isStripShown(), wasShown);
    }
    section.putBackButton()->click();
    // The pinned lantern and the two that come back make three.
    EXPECT_TRUE(serveUntil([&] { return hub.lanterns().size() == 3; }));
}

// Puts one lantern to sleep until an application opens and one until a date, then checks the text
// of both rows and lights one again.
TEST(StripActions, SnoozedLanternsAreListedWithTheirWakeAndLightNowLightsOne) {
    // The dated row is formatted by the default locale, which is global to the process: it is set
    // before the rows are made and put back at the end.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    Hub h;
    HubServices services = h.services();
    // The display name has to be replaced before the services are moved into the controller, which
    // is why this test builds and starts its hub by hand instead of calling started().
    services.appDisplayName = [](const std::string& id) { return id == "xterm" ? std::string("XTerm") : id; };
    h.hub = std::make_unique<AppController>(*h.settings, std::move(services));
    h.hub->start();
    // Does by hand what a start needs: the first update must be applied before lanterns are hung
    // and snoozed.
    ASSERT_TRUE(serveUntil([&] { return h.hub->appliedUpdates() > 0; }));
    AppController& hub = *h.hub;
    StripActionsSection section(settingsFaces(hub).strip);
    EXPECT_TRUE(section.snoozed()->lightButtons().empty());
    EXPECT_TRUE(section.snoozed()->title().isEmpty()) << "nothing asleep: no section";

    const Lantern byApp = h.hang("Terminal notes.png");
    const Lantern byDate = h.hang("Receipt.png");
    hub.snooze(byApp, WakeCondition::app("xterm"));
    // An hour ahead on the fixture's clock, so the lantern does not wake during the test.
    hub.snooze(byDate, WakeCondition::date(h.clock->now().adding(3600)));
    section.refresh();
    EXPECT_EQ(section.snoozed()->title(), "Lanterns to Light Again (2)");
    QStringList rows;
    for (const SettingsRow* row : section.snoozed()->findChildren<SettingsRow*>())
        rows << row->titleLabel()->text() + " | " + row->subtitleLabel()->text();
    ASSERT_EQ(rows.size(), 2);
    // The row's title is the file name without its extension, and the application id "xterm"
    // appears under the name given by appDisplayName. The order of the two rows is left open.
    EXPECT_TRUE(rows.contains("Terminal notes | When XTerm opens")) << rows.join("; ").toStdString();
    // value(0) gives an empty text when no row matches, so the check below fails instead of
    // reading past the list.
    const QString dated = rows.filter("Receipt").value(0);
    // The exact time varies from run to run, so only the marks of the US short form are looked
    // for: the slashes of the date and the M of AM or PM.
    EXPECT_TRUE(dated.contains("/") && dated.contains("M")) << dated.toStdString() << ": a short date and time";

    // Either lantern may be first, so only the numbers are checked: one is lit and one stays
    // asleep.
    section.snoozed()->lightButtons().front()->click();
    EXPECT_TRUE(serveUntil([&] { return hub.lanterns().size() == 1; }));
    // No refresh() is called after the click: the section renews its title itself.
    EXPECT_EQ(section.snoozed()->title(), "Lanterns to Light Again (1)");
    QLocale::setDefault(QLocale::c());
}
