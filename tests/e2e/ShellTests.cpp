#include "e2e/DesktopWindows.h"
#include "e2e/HubWorld.h"
#include "e2e/StatusArea.h"

#include <gtest/gtest.h>

using namespace orvane::e2e;
using namespace std::chrono_literals;

namespace {

std::string labels(const std::vector<MenuEntry>& menu) {
    std::string out;
    for (const auto& entry : menu) out += entry.label() + " | ";
    return out;
}

std::string toolTip(const std::string& item) {
    return gdbusCall(item, "/StatusNotifierItem", "org.freedesktop.DBus.Properties.Get",
                     {"org.kde.StatusNotifierItem", "ToolTip"})
        .value_or("");
}

} // namespace

TEST(Shell, TheStatusItemRegistersWithTheDesktopsWatcherAndItsMenuReadsTheState) {
    StatusArea area;
    ASSERT_TRUE(area.ready());
    const fs::path folders = fs::temp_directory_path();
    HubWorld world;
    std::vector<fs::path> watched;
    for (const char* name : {"Alpha", "Beta", "Gamma"}) {
        watched.push_back(world.home() / "Watched" / name);
        fs::create_directories(watched.back());
    }
    std::ofstream(world.config(), std::ios::app) << "capacity=0\nwatchedFolders=" << watched[0].string() << ", "
                                                  << watched[1].string() << ", " << watched[2].string() << "\n";
    auto app = world.start();
    ASSERT_TRUE(app);
    std::vector<std::string> items;
    ASSERT_TRUE(waitUntil([&] { return !(items = area.watcher().items()).empty(); }));
    const std::string item = items.front();

    // One warm-up capture hangs; two more make three.
    ASSERT_TRUE(waitUntil([&] { return toolTip(item).find("1 image on the strip") != std::string::npos; }))
        << toolTip(item);
    for (const char* name : {"second.png", "third.png"}) {
        writeBytes(world.screenshots() / name, png);
        ASSERT_TRUE(world.hangs(world.screenshots() / name));
    }
    EXPECT_TRUE(waitUntil([&] { return toolTip(item).find("3 images on the strip") != std::string::npos; }))
        << toolTip(item);

    const auto menu = statusMenu(item);
    for (const char* label : {"Strip", "Show Strip", "Screenshots", "Hang What You Copy", "Privacy",
                              "How the Strip Behaves", "Open at Login", "Check for Updates…", "Quit Orvane"})
        EXPECT_TRUE(entryLabelled(menu, label)) << label << " in " << labels(menu);
    const auto fit = entryLabelled(menu, "Fit Screen");
    ASSERT_TRUE(fit) << labels(menu);
    EXPECT_TRUE(fit->checked());
    for (const char* name : {"Alpha", "Beta", "Gamma"})
        EXPECT_TRUE(entryLabelled(menu, std::string("Stop Watching “") + name + "”")) << name << " in " << labels(menu);
    const auto add = entryLabelled(menu, "Add Folder…");
    ASSERT_TRUE(add);
    EXPECT_FALSE(add->enabled());

    click(item, *entryLabelled(menu, "Check for Updates…"));
    std::vector<std::string> alerts;
    ASSERT_TRUE(waitUntil([&] { return !(alerts = windowsTitled("Orvane")).empty(); }));
    const QImage shot = grab(alerts.front(), fs::path(ORVANE_E2E_GRABS) / "check-for-updates.png");
    EXPECT_FALSE(shot.isNull());
}

TEST(Shell, WithoutAStatusAreaTheItemSaysSoAndOrvaneStaysWithinReach) {
    World world;
    Process app(orvaneCommand());
    ASSERT_TRUE(waitForEnvironment());
    EXPECT_TRUE(waitUntil([&] {
        const auto log = world.log();
        return std::any_of(log.begin(), log.end(),
                           [](const std::string& line) { return line.find("shows no status items") != std::string::npos; });
    }));
    EXPECT_EQ(Process(orvaneCommand({"orvane://settings"})).wait(), 0);
    EXPECT_TRUE(waitUntil([] { return !windowsTitled("Orvane Settings").empty(); }));
}
