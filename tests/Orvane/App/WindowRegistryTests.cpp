// The window registry keeps the tool windows that are open, each until it closes.
#include "Orvane/App/WindowRegistry.h"

#include "Orvane/Hub/HubFixture.h"

#include <QWidget>

using namespace orvane;

TEST(WindowRegistry, AToolWindowStaysUntilItClosesAndOthersKeepTheirOrder) {
    orvane::testing::ensureApplication();
    WindowRegistry windows;
    auto* first = new QWidget;
    auto* second = new QWidget;
    auto* third = new QWidget;
    for (QWidget* tool : {first, second, third}) windows.presentTool(tool);
    ASSERT_EQ(windows.tools().size(), 3u);
    second->close();
    // The wait serves the event loop, so the registry may drop a closed window in a later turn
    // than close() itself. ASSERT ends the test if the count does not reach 2, because index 1,
    // read below, exists only then.
    ASSERT_TRUE(orvane::testing::serveUntil([&] { return windows.tools().size() == 2; }));
    EXPECT_EQ(windows.tools()[0], first);
    EXPECT_EQ(windows.tools()[1], third);
    first->close();
    third->close();
    EXPECT_TRUE(orvane::testing::serveUntil([&] { return windows.tools().empty(); }));
}
