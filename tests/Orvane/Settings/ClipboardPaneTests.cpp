// The Clipboard settings tell the person when the copied texts they asked to keep sealed are kept
// in memory only, for want of a keyring.
#include "Orvane/Settings/Window/SettingsView.h"

#include "Orvane/Hub/HubFixture.h"

#include <QLabel>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::testing;

namespace {

// Whether the pane shown says the history is in memory.
bool saysInMemory(const SettingsView& view) {
    const auto* note = view.findChild<QLabel*>("ClipHistoryInMemory");
    return note && note->isVisibleTo(&view);
}

} // namespace

TEST(ClipboardPane, TheHistoryKeptInMemoryForWantOfAKeyIsSaidWhereThePersonLooks) {
    for (const bool fellBack : {false, true}) {
        Hub world("clipboardStorage=encrypted\n");
        HubServices services = world.services();
        services.clipHistoryFellBack = [fellBack] { return fellBack; };
        world.hub = std::make_unique<AppController>(*world.settings, std::move(services));
        world.hub->start();
        ASSERT_TRUE(serveUntil([&] { return world.hub->appliedUpdates() > 0 && world.madeRepositories.size() == 1; }));
        EXPECT_EQ(serveUntil([&] { return world.hub->clipHistoryInMemory(); }, fellBack ? 5000 : 300), fellBack);

        SettingsView view(SettingsPane::clipboard, world.hub.get());
        EXPECT_EQ(saysInMemory(view), fellBack);
        if (fellBack) EXPECT_NE(view.findChild<QLabel*>("ClipHistoryInMemory")->text().indexOf("until Orvane quits"), -1);
    }
}
