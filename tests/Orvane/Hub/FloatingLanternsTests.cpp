// Floating lanterns: one panel per lantern, at most eight, never a file.
#include "HubFixture.h"

#include "Orvane/Floating/FloatingLanternPanel.h"
#include "Orvane/Floating/FloatingLanterns.h"

using namespace orvane;
using namespace orvane::testing;

TEST(FloatingLanterns, OnePanelPerLanternTheOldestGivesWayAndFilesNeverFloat) {
    Hub h;
    auto& hub = h.started();
    std::vector<Lantern> lanterns;
    for (int i = 0; i < 9; ++i) {
        const std::string name = "f" + std::to_string(i) + ".png";
        h.pictureSizes[name] = QSize(1600, 900);
        lanterns.push_back(*hub.hangCapture(h.capture(name)));
    }
    FloatingLanternPanel* first = nullptr;
    hub.floatLantern(lanterns[0], [&](FloatingLanternPanel& panel) { first = &panel; });
    ASSERT_TRUE(serveUntil([&] { return first != nullptr; }));
    EXPECT_EQ(first->size(), QSize(320, 180));
    // Again: the same panel, at once.
    FloatingLanternPanel* again = nullptr;
    hub.floatLantern(lanterns[0], [&](FloatingLanternPanel& panel) { again = &panel; });
    EXPECT_EQ(again, first);
    for (int i = 1; i < 8; ++i) hub.floatLantern(lanterns[i]);
    ASSERT_TRUE(serveUntil([&] { return hub.floating().count() == 8; }));
    hub.floatLantern(lanterns[8]);
    ASSERT_TRUE(serveUntil([&] { return hub.floating().panel(lanterns[8].id) != nullptr; }));
    EXPECT_EQ(hub.floating().panel(lanterns[0].id), nullptr);
    EXPECT_EQ(hub.floating().count(), 8u);

    Lantern file = lanterns[1];
    file.id = LanternID::make();
    file.kind = LanternKind::file;
    bool called = false;
    hub.floatLantern(file, [&](FloatingLanternPanel&) { called = true; });
    QCoreApplication::processEvents();
    EXPECT_FALSE(called);
    EXPECT_EQ(hub.floating().panel(file.id), nullptr);
}
