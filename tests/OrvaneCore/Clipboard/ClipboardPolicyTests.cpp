#include "OrvaneCore/Clipboard/ClipboardPolicy.h"

#include "TestSupport/TemporaryDirectory.h"

#include <gtest/gtest.h>

using namespace orvane;
namespace fs = std::filesystem;

TEST(ClipboardPolicy, IgnoresPausesExcludedAppsAndMarkedCopies) {
    const Date now{1000};
    const std::set<std::string> excluded{"org.keepassxc.keepassxc"};
    struct Case {
        std::vector<std::string> types;
        std::optional<std::string> app;
        std::optional<Date> pausedUntil;
        bool ignored;
    };
    const std::vector<Case> cases{
        {{"text/plain", "org.nspasteboard.ConcealedType"}, "org.gnome.TextEditor", std::nullopt, true},
        {{"text/plain"}, std::nullopt, Date{1000}, false}, // a pause ending now is over
        {{"text/plain"}, std::nullopt, Date{1001}, true},
        {{"text/plain"}, "org.keepassxc.keepassxc", std::nullopt, true},
        {{"text/plain"}, std::nullopt, std::nullopt, false},
        {{"text/plain"}, "org.gnome.TextEditor", std::nullopt, false},
        {{"Pasteboard generator type"}, std::nullopt, std::nullopt, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClipboardPolicy::shouldIgnore(c.types, c.app, excluded, c.pausedUntil, now), c.ignored)
            << c.types.front() << " " << c.app.value_or("-");
    EXPECT_EQ(ClipboardPolicy::markerTypes().size(), 7u);
}

// The default lists name each application by its macOS identifiers and by the desktop-entry ids
// of its Linux builds, which is what the front application is called here.
TEST(ClipboardPolicy, DefaultListsKnowPasswordAndFileManagersOnBothSystems) {
    const Date now{1000};
    const auto& excluded = ClipboardPolicy::defaultExcludedApps();
    for (const char* app : {"com.1password.1password", "com.agilebits.onepassword7", "com.apple.keychainaccess",
                            "com.apple.Passwords", "com.bitwarden.desktop", "org.keepassxc.keepassxc",
                            "org.keepassxc.KeePassXC", "keepassxc", "bitwarden", "1password",
                            "org.gnome.seahorse.Application", "org.kde.kwalletmanager5", "org.gnome.World.Secrets"})
        EXPECT_TRUE(ClipboardPolicy::shouldIgnore({"text/plain"}, std::string(app), excluded, std::nullopt, now)) << app;
    for (const char* app : {"org.gnome.TextEditor", "org.kde.dolphin", "firefox", "KeePassXC"})
        EXPECT_FALSE(ClipboardPolicy::shouldIgnore({"text/plain"}, std::string(app), excluded, std::nullopt, now)) << app;

    for (const char* app : {"com.apple.finder", "com.cocoatech.PathFinder", "com.binarynights.ForkLift",
                            "com.binarynights.ForkLift-3", "com.eltima.cmd1", "org.gnome.Nautilus", "org.kde.dolphin",
                            "thunar", "nemo", "caja", "pcmanfm", "pcmanfm-qt", "org.kde.krusader"})
        EXPECT_FALSE(ClipboardPolicy::isFreshCopiedFile(now, std::string(app), now)) << app;
    EXPECT_TRUE(ClipboardPolicy::isFreshCopiedFile(now, std::string("org.gnome.Screenshot"), now));
}

TEST(ClipboardPolicy, FreshCopiedFilesAreAtMostThirtySecondsOld) {
    const Date now{1000};
    const std::vector<std::pair<std::optional<Date>, bool>> cases{
        {Date{969}, false}, {Date{970}, true}, {Date{1005}, true}, {Date{1006}, false}, {std::nullopt, false}};
    for (const auto& [created, fresh] : cases)
        EXPECT_EQ(ClipboardPolicy::isFreshCopiedFile(created, "org.gnome.Screenshot", now), fresh);
    EXPECT_FALSE(ClipboardPolicy::isFreshCopiedFile(now, "com.apple.finder", now));
    EXPECT_TRUE(ClipboardPolicy::isFreshCopiedFile(now, std::nullopt, now));
}

TEST(ClipboardPolicy, ContainerPathsCompareCanonically) {
    TemporaryDirectory home;
    const fs::path containers = home / "Library/Containers";
    fs::create_directories(containers / "com.example.app/Data");
    fs::create_directories(home / "Library/ContainersBackup");
    fs::create_directories(home / "Pictures");
    fs::create_directory_symlink(containers / "com.example.app/Data", home / "Pictures/linked");
    const std::string h = home.path().string();
    const std::vector<std::pair<std::string, bool>> cases{
        {containers.string(), false},
        {(containers / "com.example.app/Data/shot.png").string(), true},
        {(home / "Library/Group Containers/group.x/a.png").string(), true},
        {(home / "Library/ContainersBackup/a.png").string(), false},
        {(home / "Pictures/a.png").string(), false},
        // The raw text would pass a plain prefix test; the real places do not (or do).
        {(containers / "../../Pictures/a.png").string(), false},
        {(home / "Pictures/linked/shot.png").string(), true},
        {(home / "Pictures/../Library/Containers/x/y.png").string(), true},
    };
    for (const auto& [path, inside] : cases) EXPECT_EQ(ClipboardPolicy::isAppContainerPath(path, h), inside) << path;
    EXPECT_TRUE(ClipboardPolicy::isAppContainerPath((containers / "x/y.png").string(), h + "/"));
}
