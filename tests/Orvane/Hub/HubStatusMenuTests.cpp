// The status menu over the running hub: each of its privacy entries, the wipe and a new strip are
// the hub's own operations, so the menu meets the lock as every other road does.
#include "Orvane/App/AppEnvironment.h"

#include "Orvane/App/FirstRunOffers.h"
#include "Orvane/App/StatusItemController.h"
#include "Orvane/Hub/HubStatusMenu.h"
#include "Orvane/Layers/NonModalAlert.h"
#include "Orvane/Privacy/PrivacyLock.h"

#include "Orvane/Hub/DesktopShell.h"
#include "Orvane/Hub/HubFixture.h"

#include <QMenu>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::testing;

namespace {

// Drives a live status menu by entry title and checks the outcome in the hub, its settings and the
// fakes' records. The fixture starts the hub, builds the menu's collaborators on top of it, and
// triggers entries as a click would. Titles are looked up depth first through submenus, comparing
// just the text before a tab, where Qt menus put the shortcut. A title that is nowhere gives null,
// which the tests use to show that an entry is absent.
QAction* find(const QMenu& menu, const QString& title) {
    for (QAction* item : menu.actions()) {
        if (item->text().section('\t', 0, 0) == title) return item;
        if (item->menu())
            if (QAction* inner = find(*item->menu(), title)) return inner;
    }
    return nullptr;
}

// Member order matters: the environment takes its paths from the hub's folder, and the offers,
// menu and status item refer to what is declared above them, so they are destroyed before it.
struct MenuWorld {
    explicit MenuWorld(const std::string& ini) : hub(ini) {
        hub.started();
        const fs::path executable = hub.folder / "orvane";
        offers = std::make_unique<FirstRunOffers>(
            *hub.hub, firstRunOfferSteps(*hub.hub), *hub.settings, hub.hub->windows(),
            FirstRunOffers::Options{LoginItem(hub.folder / "autostart", executable), executable, hub.folder.path(), 0, {}});
        menu = std::make_shared<HubStatusMenu>(*hub.hub, *hub.settings, environment, *offers);
        status = std::make_unique<StatusItemController>(menu);
    }
    ~MenuWorld() {
        // Walks a copy of the open alerts, since pressing a button may change the list being read.
        for (NonModalAlert* alert : std::vector<NonModalAlert*>(NonModalAlert::open())) alert->press(0);
    }
    // The item of that title in the menu as it is built now; none when the menu has no such entry.
    QAction* item(const QString& title) {
        // Built anew on each call so the entries match the hub's present state; look an action up
        // again rather than keep it across calls.
        status->rebuildMenu();
        return find(status->menu(), title);
    }
    void choose(const QString& title) {
        QAction* chosen = item(title);
        // A failed assertion here leaves just this helper, so the calling test carries on with its
        // own checks.
        ASSERT_TRUE(chosen) << title.toStdString();
        chosen->trigger();
    }

    Hub hub;
    AppEnvironment environment{OrvaneDirectories(hub.folder / "environment" / "support", hub.folder / "environment" / "caches"),
                               PinnedPlacement::front, 100};
    std::unique_ptr<FirstRunOffers> offers;
    std::shared_ptr<HubStatusMenu> menu;
    std::unique_ptr<StatusItemController> status;
};

} // namespace

TEST(HubStatusMenu, LockedTheMenuUnlocksOnlyThroughTheOwnerAndKeepsTheVeilTheOwnersToLift) {
    MenuWorld world("appLockEnabled=true\nveilOn=true\n");
    AppController& hub = *world.hub.hub;
    ASSERT_TRUE(hub.privacyLock().isLocked());
    EXPECT_TRUE(world.item("Unlock Orvane…"));
    EXPECT_FALSE(world.item("Lock Orvane Now"));

    // Lifting the veil waits for the owner; refused, it stays down.
    world.choose("Veil Captures");
    // Checked before answering, because an answer needs a question that is waiting.
    ASSERT_EQ(world.hub.ownerAsked, std::vector<std::string>{"unlock Orvane"});
    world.hub.answerOwner(false);
    EXPECT_TRUE(world.hub.settings->veilOn());
    EXPECT_TRUE(hub.privacyLock().isLocked());

    world.choose("Unlock Orvane…");
    // Two by now: the refused request to lift the veil and this one.
    ASSERT_EQ(world.hub.ownerAsked.size(), 2u);
    world.hub.answerOwner(true);
    EXPECT_FALSE(hub.privacyLock().isLocked());
    EXPECT_FALSE(world.item("Unlock Orvane…"));
    world.choose("Lock Orvane Now");
    EXPECT_TRUE(hub.privacyLock().isLocked());
    EXPECT_EQ(world.hub.ownerAsked.size(), 2u) << "locking asks nobody";
}

TEST(HubStatusMenu, WipeEverythingAndNewStripAreTheHubsOwnAndNothingSaysTheyAreMissing) {
    MenuWorld world("");
    AppController& hub = *world.hub.hub;
    world.hub.hang("one.png");
    world.choose("Wipe Everything");
    EXPECT_TRUE(hub.hasPendingWipe());
    EXPECT_TRUE(world.hub.surface->lastVisuals.empty()) << "the strip lets the wiped lanterns go at once";
    world.choose("Wipe Everything");
    EXPECT_TRUE(hub.hasPendingWipe()) << "a second wipe while one waits changes nothing";

    // Set before the entry is chosen, so the answer is ready whenever the question comes.
    world.hub.nextAnswer = "Work";
    world.choose("New Strip…");
    // Asked once the menu's event has returned.
    ASSERT_TRUE(serveUntil([&] { return !world.hub.asked.empty(); }));
    EXPECT_EQ(world.hub.asked.size(), 1u);
    ASSERT_TRUE(serveUntil([&] { return hub.strips().size() == 1; }));
    EXPECT_EQ(hub.strips().front().name, "Work");
    EXPECT_TRUE(NonModalAlert::open().empty());
    EXPECT_TRUE(world.hub.alerts.empty());
}
