/*
 * Checks the rules that decide whether a copy is kept out of the history and whether a copied file
 * counts as fresh. Both take the current time as an argument, so the tests fix it at 1000 and can
 * check the limits to the second. The application is optional in both, and an unknown one is not
 * held against the copy.
 */
#include "OrvaneCore/Clipboard/ClipboardPolicy.h"

#include <gtest/gtest.h>

using namespace orvane;

TEST(ClipboardPolicy, IgnoresPausesExcludedAppsAndMarkedCopies) {
    const Date now{1000};
    const std::set<std::string> excluded{"org.keepassxc.keepassxc"};
    struct Case {
        std::vector<std::string> types;
        std::optional<std::string> app;
        std::optional<Date> pausedUntil;
        bool ignored;
    };
    // Each reason is enough alone: a marker type, a running pause or an excluded application. In
    // the first row the marker comes second, after an ordinary text type, so the whole list of
    // types has to be searched.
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
    // Identifiers must match exactly, including case: "keepassxc" is on the list, but "KeePassXC"
    // alone is not.
    for (const char* app : {"org.gnome.TextEditor", "org.kde.dolphin", "firefox", "KeePassXC"})
        EXPECT_FALSE(ClipboardPolicy::shouldIgnore({"text/plain"}, std::string(app), excluded, std::nullopt, now)) << app;

    // The creation date equals `now`, which would pass as fresh, so a refusal here can only come
    // from the application.
    for (const char* app : {"com.apple.finder", "com.cocoatech.PathFinder", "com.binarynights.ForkLift",
                            "com.binarynights.ForkLift-3", "com.eltima.cmd1", "org.gnome.Nautilus", "org.kde.dolphin",
                            "thunar", "nemo", "caja", "pcmanfm", "pcmanfm-qt", "org.kde.krusader"})
        EXPECT_FALSE(ClipboardPolicy::isFreshCopiedFile(now, std::string(app), now)) << app;
    EXPECT_TRUE(ClipboardPolicy::isFreshCopiedFile(now, std::string("org.gnome.Screenshot"), now));
}

TEST(ClipboardPolicy, FreshCopiedFilesAreAtMostThirtySecondsOld) {
    const Date now{1000};
    // Seen from 1000, a file from 970 is 30 seconds old and passes, while one from 969 does not.
    // Dates slightly ahead pass up to 5 seconds, so 1005 is accepted and 1006 refused. Without a
    // date a file is not fresh.
    const std::vector<std::pair<std::optional<Date>, bool>> cases{
        {Date{969}, false}, {Date{970}, true}, {Date{1005}, true}, {Date{1006}, false}, {std::nullopt, false}};
    for (const auto& [created, fresh] : cases)
        EXPECT_EQ(ClipboardPolicy::isFreshCopiedFile(created, "org.gnome.Screenshot", now), fresh);
    EXPECT_FALSE(ClipboardPolicy::isFreshCopiedFile(now, "com.apple.finder", now));
    EXPECT_TRUE(ClipboardPolicy::isFreshCopiedFile(now, std::nullopt, now));
}
