#include "e2e/DesktopWindows.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>

using namespace orvane::e2e;
using namespace std::chrono_literals;

namespace {

// What the settings sidebar shows, read off a grab of the window: its rows (each has a tinted
// icon square where the row begins), which of them sits on the accent colour, and whether it says
// that nothing was found.
struct Sidebar {
    int rows = 0;
    std::optional<int> selected;
    bool noResults = false;

    friend bool operator==(const Sidebar&, const Sidebar&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Sidebar& s) {
        return out << s.rows << " rows, selected " << (s.selected ? std::to_string(*s.selected) : "none")
                   << (s.noResults ? ", No Results" : "");
    }
};

// Points in the window: rows start below the search field; their icon squares span x 18 to 38,
// their background starts at x 10.
constexpr int rowsTop = 46, iconColumn = 20, backgroundColumn = 13;

bool differsFromSidebar(QRgb pixel) {
    return std::abs(qRed(pixel) - 43) + std::abs(qGreen(pixel) - 43) + std::abs(qBlue(pixel) - 47) > 40;
}

bool isAccent(QRgb pixel) { return qBlue(pixel) > 200 && qRed(pixel) < 60; }

Sidebar readSidebar(const QImage& image) {
    Sidebar sidebar;
    if (image.isNull()) return {-1, std::nullopt, false};
    for (int y = rowsTop, start = -1; y <= image.height(); ++y) {
        const bool inked = y < image.height() && differsFromSidebar(image.pixel(iconColumn, y));
        if (inked && start < 0) start = y;
        if (inked || start < 0) continue;
        // A row's square, not the hairline between the groups.
        if (y - start >= 10) {
            if (isAccent(image.pixel(backgroundColumn, (start + y) / 2))) sidebar.selected = sidebar.rows;
            ++sidebar.rows;
        }
        start = -1;
    }
    for (int y = rowsTop; y < rowsTop + 50 && sidebar.rows == 0; ++y)
        for (int x = 40; x < 170; ++x) sidebar.noResults |= qGray(image.pixel(x, y)) > 100;
    return sidebar;
}

} // namespace

TEST(Settings, OneWindowOpensAtTheStripPaneAndItsSearchFindsPanesIgnoringCaseAndDiacritics) {
    World world;
    Process app(orvaneCommand());
    ASSERT_TRUE(waitForEnvironment());
    EXPECT_EQ(Process(orvaneCommand({"orvane://settings"})).wait(), 0);
    std::vector<std::string> windows;
    ASSERT_TRUE(waitUntil([&] { return !(windows = windowsTitled("Orvane Settings")).empty(); }));
    ASSERT_EQ(windows.size(), 1u);
    const std::string window = windows.front();
    EXPECT_EQ(windowSize(window), std::pair(860, 620));

    // Each look is grabbed into the build tree, where a person can see it after the run.
    const fs::path grabs = ORVANE_E2E_GRABS;
    Sidebar sidebar;
    const auto shows = [&](const std::string& name, const Sidebar& expected) {
        return waitUntil([&] { return (sidebar = readSidebar(grab(window, grabs / (name + ".png")))) == expected; }, 10s);
    };
    EXPECT_TRUE(shows("settings-strip", {11, 1, false})) << sidebar;
    typeInto(window, "watch");
    EXPECT_TRUE(shows("settings-watch", {3, 0, false})) << sidebar;
    typeInto(window, "PRIVá");
    EXPECT_TRUE(shows("settings-privacy", {1, 0, false})) << sidebar;
    typeInto(window, "xyzzy");
    EXPECT_TRUE(shows("settings-no-results", {0, std::nullopt, true})) << sidebar;
    typeInto(window, "acknowledgements");
    EXPECT_TRUE(shows("settings-about", {1, 0, false})) << sidebar;

    // Asked again, the same window comes to the front at the Strip pane, which its search hides:
    // the search stays and no row is highlighted.
    EXPECT_EQ(Process(orvaneCommand({"orvane://settings"})).wait(), 0);
    EXPECT_TRUE(shows("settings-again", {1, std::nullopt, false})) << sidebar;
    EXPECT_EQ(windowsTitled("Orvane Settings"), std::vector<std::string>{window});
}
