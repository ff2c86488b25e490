/*
 * Takes lanterns through a whole snooze in a running hub: they go out through the submenu or a
 * direct snooze call, and light again on an app's activation, a timer or the computer's wake.
 * SnoozeHub fixes what the wording and the wakes depend on, namely the locale, the Berlin
 * calendar, the running apps and a clock moved by hand. A test calls start() before it hangs
 * anything, since the hub is built there. Changes reach the hub through the event loop, so tests
 * serve the loop until the expected state shows.
 */
#include "OrvaneCore/Support/CalendarMath.h"

#include "Orvane/Hub/HubFixture.h"
#include "Orvane/Snooze/SnoozeFeature.h"

#include <QDateTime>
#include <QLocale>
#include <QMenu>
#include <QTimer>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::testing;

namespace {

Calendar berlin() {
    Calendar calendar;
    calendar.timeZoneID = "Europe/Berlin";
    return calendar;
}

// Reads the parts as Berlin wall-clock time. They must name a real date, because the result is
// dereferenced directly.
Date at(const CalendarMath::DateParts& parts) { return *CalendarMath::date(parts, berlin()); }

struct SnoozeHub : Hub {
    SnoozeHub() : Hub("textRecognitionEnabled=false\n") {
        // Titles such as "Tomorrow Morning, 09:00" take their time format from the process-wide
        // default locale, so it is fixed before start() builds the hub.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        // 13 March 2024, a Wednesday.
        clock->time = at({2024, 3, 13, 10, 0, 0});
    }

    AppController& start() {
        HubServices s = services();
        s.calendar = [] { return berlin(); };
        // Read anew at each call, so a test can replace `running` between two menus without
        // restarting the hub.
        s.runningApplications = [this] { return running; };
        // Keeps the handler the hub registers. Calling `activated` with an id then plays the part
        // of that application coming to the front.
        s.watchActivations = [this](std::function<void(std::optional<std::string>)> handler) {
            activated = std::move(handler);
        };
        s.appDisplayName = [](const std::string& id) { return id == "xterm" ? std::string("XTerm") : id; };
        hub = std::make_unique<AppController>(*settings, std::move(s));
        hub->start();
        // Waits for the first applied update, so that a test starts from a settled hub.
        serveUntil([&] { return hub->appliedUpdates() > 0; });
        return *hub;
    }
    bool isLit(const LanternID& id) const {
        return std::ranges::any_of(hub->lanterns(), [&](const Lantern& l) { return l.id == id; });
    }
    // Each entry's title; a submenu's entries follow its title, indented by "> ".
    static std::vector<std::string> titles(const QMenu& menu, const std::string& indent = "") {
        std::vector<std::string> out;
        for (const QAction* action : menu.actions()) {
            // A separator has no text of its own and reads as "---". A disabled entry gets "
            // (off)", so one list comparison checks wording, order and enabled state together.
            out.push_back(indent + (action->isSeparator() ? "---" : action->text().toStdString()) +
                          (action->isEnabled() ? "" : " (off)"));
            if (action->menu()) for (auto& t : titles(*action->menu(), indent + "> ")) out.push_back(t);
        }
        return out;
    }
    QAction* entry(QMenu& menu, const std::string& title) {
        for (QAction* action : menu.actions())
            if (action->text().toStdString() == title) return action;
        ADD_FAILURE() << "no entry " << title;
        return nullptr;
    }

    // Orvane itself is listed to show that the submenu leaves it out: the tests expect XTerm
    // alone.
    std::vector<SnoozeMenu::RunningApp> running{{"orvane", "Orvane", ""}, {"xterm", "XTerm", ""}};
    std::function<void(std::optional<std::string>)> activated;
};

} // namespace

TEST(Snooze, TheSubmenuOffersWhatIsStillAheadAndTheRunningAppsButNotForAPinnedLantern) {
    SnoozeHub world;
    world.start();
    const Lantern lantern = world.hang("a.png");
    // Each case is a time on the Wednesday and what is still offered then. At 10:00 the 17:00
    // entry stands for later today; at 18:00 that hour is past and 20:00 takes its place; at 20:30
    // both are gone and the next morning follows directly.
    const std::vector<std::pair<CalendarMath::DateParts, std::vector<std::string>>> cases{
        {{2024, 3, 13, 20, 30, 0}, {"In an Hour", "Tomorrow Morning, 09:00", "Next Monday, 09:00"}},
        {{2024, 3, 13, 18, 0, 0}, {"In an Hour", "Tonight, 20:00", "Tomorrow Morning, 09:00", "Next Monday, 09:00"}},
        {{2024, 3, 13, 10, 0, 0},
         {"In an Hour", "This Afternoon, 17:00", "Tomorrow Morning, 09:00", "Next Monday, 09:00"}},
    };
    for (const auto& [now, times] : cases) {
        world.clock->time = at(now);
        QMenu menu;
        QAction* item = world.hub->snoozing().menuItem(lantern, menu);
        // menuItem hands the action back without adding it to the menu, so the caller does that.
        menu.addAction(item);
        std::vector<std::string> expected{"Light Again…"};
        for (const auto& t : times) expected.push_back("> " + t);
        // The apps follow a disabled entry that serves as their heading. The app's title itself
        // begins with two spaces, hence the three after ">".
        for (const char* rest : {"> ---", "> When I Open (off)", ">   XTerm"}) expected.push_back(rest);
        EXPECT_EQ(SnoozeHub::titles(menu), expected) << now.hour << ":" << now.minute;
    }

    // Nothing else running: the separator ends the submenu.
    world.running = {{"orvane", "Orvane", ""}};
    QMenu alone;
    alone.addAction(world.hub->snoozing().menuItem(lantern, alone));
    EXPECT_EQ(SnoozeHub::titles(alone).back(), "> ---");

    world.store->pin(lantern.id, 20);
    ASSERT_TRUE(serveUntil([&] { return world.hub->lanterns().front().isPinned(); }));
    QMenu pinned;
    // The lantern is fetched again, because the copy taken by hang() dates from before the pin.
    EXPECT_FALSE(world.hub->snoozing().menuItem(world.hub->lanterns().front(), pinned)->isEnabled());
}

TEST(Snooze, UntilAnAppWritesTheWakeAndOnlyThatAppsActivationLightsItAgain) {
    SnoozeHub world;
    world.start();
    const Lantern lantern = world.hang("a.png");
    QMenu menu;
    // The running apps close the submenu, so the last entry is XTerm.
    world.hub->snoozing().menuItem(lantern, menu)->menu()->actions().back()->trigger();

    ASSERT_TRUE(serveUntil([&] { return !world.isLit(lantern.id); }));
    // Read from the repository to show that the state and the wake were saved, not just held in
    // memory.
    const auto row = world.repository->row(lantern.id);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->state, LanternState::snoozed);
    EXPECT_EQ(row->wake, WakeCondition::app("xterm"));
    EXPECT_EQ(world.hub->snoozing().timer(), nullptr) << "no timer waits for an application";

    ASSERT_TRUE(world.activated);
    world.activated("firefox");
    world.activated(std::nullopt);
    // Gives anything the two activations may have queued a chance to run. Without it the check
    // below could pass too early.
    QCoreApplication::processEvents();
    EXPECT_FALSE(world.isLit(lantern.id));
    world.activated("xterm");
    EXPECT_TRUE(serveUntil([&] { return world.isLit(lantern.id); }));
    EXPECT_TRUE(world.hub->snoozedLanterns().empty());
}

TEST(Snooze, ADatedWakeSetsOneTimerAndLightsAfterItOrAfterTheComputerWakes) {
    SnoozeHub world;
    world.start();
    const Lantern first = world.hang("a.png");
    const Lantern second = world.hang("b.png");
    QMenu menu;
    // 10:00: "This Afternoon, 17:00" is the second entry.
    world.hub->snoozing().menuItem(first, menu)->menu()->actions().at(1)->trigger();
    // Due at 10:01, before the other lantern's 17:00, so the single timer has to be set for this
    // one: 60 seconds, or 60'000 ms.
    world.hub->snooze(second, WakeCondition::date(world.clock->now().adding(60)));
    ASSERT_TRUE(serveUntil([&] { return !world.isLit(first.id) && !world.isLit(second.id); }));

    EXPECT_EQ(world.repository->row(first.id)->wake, WakeCondition::date(at({2024, 3, 13, 17, 0, 0})));
    ASSERT_NE(world.hub->snoozing().timer(), nullptr);
    EXPECT_TRUE(world.hub->snoozing().timer()->isActive());
    EXPECT_EQ(world.hub->snoozing().timer()->interval(), 60'000);

    world.clock->advance(61);
    // QTimer runs on real time and knows nothing of the test's clock, so its timeout is fired by
    // hand once that clock is a second past the wake.
    QMetaObject::invokeMethod(world.hub->snoozing().timer(), "timeout");
    ASSERT_TRUE(serveUntil([&] { return world.isLit(second.id); }));
    EXPECT_FALSE(world.isLit(first.id));
    // The timer is set again for the remaining wake. From 10:00 to 17:00 is 25'200 seconds, of
    // which 61 have passed, leaving 25'139'000 ms.
    EXPECT_EQ(world.hub->snoozing().timer()->interval(), (7 * 3600 - 61) * 1000);

    // The afternoon passed while the computer slept: it lights as the computer wakes.
    world.clock->advance(8 * 3600);
    // The clock now stands at 18:01:01. The timer is not fired here, so the wake signal alone must
    // make the hub look for wakes that are due.
    emit world.systemEvents->didWake();
    EXPECT_TRUE(serveUntil([&] { return world.isLit(first.id); }));
    EXPECT_EQ(world.hub->snoozing().timer(), nullptr);
}

TEST(Snooze, ThePinnedAndTheVanishedAreRefusedWithAReason) {
    SnoozeHub world;
    world.start();
    const Lantern lantern = world.hang("a.png");
    world.store->pin(lantern.id, 20);
    // Both calls pass the copy taken before the pin, which shows neither the pin nor the removal.
    // The refusals therefore rest on the lantern's present state, not on what the caller holds.
    world.hub->snooze(lantern, WakeCondition::app("xterm"));
    world.store->takeDown({lantern.id}, RemovalDisposition::basket, false);
    world.hub->snooze(lantern, WakeCondition::app("xterm"));
    EXPECT_EQ(world.alerts, (std::vector<std::string>{"Pinned lanterns stay lit. Unpin it first.",
                                                      "This lantern is no longer on the strip."}));
}

TEST(Snooze, TheStatusItemListsDatedWakesFirstHidesSealedNamesAndLightsARowAtOnce) {
    SnoozeHub world;
    world.start();
    QObject owner;
    // With nothing snoozed there is no item at all, rather than an empty submenu.
    EXPECT_EQ(world.hub->snoozing().statusItem(&owner), nullptr);
    const Lantern app = world.hang("by-app.png");
    const Lantern soon = world.hang("soon.png");
    const Lantern later = world.hang("later.png");
    world.store->markPrivate({later.id}, true);
    // Snoozed in the order app, later, soon, which differs from the order expected below. The list
    // must sort dated wakes by time and put the app's after them.
    world.hub->snooze(app, WakeCondition::app("xterm"));
    world.hub->snooze(later, WakeCondition::date(at({2024, 3, 14, 9, 0, 0})));
    world.hub->snooze(soon, WakeCondition::date(at({2024, 3, 13, 17, 0, 0})));

    QMenu status;
    QAction* item = world.hub->snoozing().statusItem(&status);
    ASSERT_NE(item, nullptr);
    status.addAction(item);
    EXPECT_EQ(SnoozeHub::titles(status),
              (std::vector<std::string>{"Lanterns to Light Again (3)", "> soon · Today at 17:00",
                                        "> Private capture · Tomorrow at 09:00", "> by-app · When XTerm opens"}));
    // The last row is the one waiting for XTerm. Triggering it lights that lantern without the app
    // opening, and the two dated ones stay snoozed.
    item->menu()->actions().back()->trigger();
    EXPECT_TRUE(serveUntil([&] { return world.isLit(app.id); }));
    EXPECT_EQ(world.hub->snoozedLanterns().size(), 2u);
}

// A wake days away is written as the language writes a date with its time, not glued with a comma:
// Japanese writes "2024/03/20 9:00".
TEST(Snooze, AWakeDaysAwayIsTheLanguagesOwnDateAndTime) {
    SnoozeHub world;
    world.start();
    // A default-constructed QLocale is a copy of the current default, kept here to be put back
    // later.
    const QLocale before;
    QLocale::setDefault(QLocale("ja_JP"));
    const Lantern far = world.hang("far.png");
    world.hub->snooze(far, WakeCondition::date(at({2024, 3, 20, 9, 0, 0})));
    QMenu status;
    QAction* item = world.hub->snoozing().statusItem(&status);
    ASSERT_NE(item, nullptr);
    status.addAction(item);
    const auto titles = SnoozeHub::titles(status);
    // Put back before the size check, which would leave the test early on failure and let Japanese
    // formats into later tests.
    QLocale::setDefault(before);
    ASSERT_EQ(titles.size(), 2u);
    // The expected text comes from QLocale itself, so the test follows Qt's locale data instead of
    // a fixed spelling.
    EXPECT_EQ(QString::fromStdString(titles[1]),
              "> far · " + QLocale("ja_JP").toString(QDateTime(QDate(2024, 3, 20), QTime(9, 0)), QLocale::ShortFormat));
    EXPECT_EQ(titles[1].find(", "), std::string::npos) << titles[1];
}
