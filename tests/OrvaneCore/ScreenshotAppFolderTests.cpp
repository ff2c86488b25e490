/*
 * Checks how a screenshot folder is picked out of a preferences dictionary: keys are scored by the
 * words in them, values are turned into absolute paths, and the best-scored folder that exists and
 * is not ruled out wins. A fixed set of paths stands in for the disk, so the results do not depend
 * on the machine.
 */
#include "OrvaneCore/Capture/ScreenshotAppFolder.h"

#include <gtest/gtest.h>

#include <set>

using namespace orvane;

namespace {

PropertyListValue text(std::string value) { return PropertyListValue{std::move(value)}; }
PropertyListValue dictionary(PropertyListValue::Dictionary members) { return PropertyListValue{std::move(members)}; }

const std::string home = "/Users/ann";
// The home folder, its Library/Caches, /tmp and /private/var/x count as existing, so when they are
// refused it is by rule and not because they are missing.
const std::set<std::string> folders{"/Users/ann/Shots", "/Users/ann/Exports", "/Users/ann/My Shots", "/Users/ann/Deep",
                                    "/Users/ann", "/Users/ann/Library/Caches", "/tmp", "/private/var/x", "/Volumes/Second"};

std::optional<std::string> pick(PropertyListValue::Dictionary preferences) {
    return ScreenshotAppFolder::folder(preferences, home + "/", [](const std::string& path) { return folders.contains(path); });
}

} // namespace

TEST(ScreenshotAppFolder, ScoresKeysByWhatTheyName) {
    EXPECT_EQ(ScreenshotAppFolder::score("exportPath"), 2);
    EXPECT_EQ(ScreenshotAppFolder::score("ScreenshotLocation"), 3);
    EXPECT_EQ(ScreenshotAppFolder::score("captureDir"), 3);
    EXPECT_EQ(ScreenshotAppFolder::score("lastFolder"), 1);
    // Naming screenshots is not enough: without a word for a place the key scores 0.
    EXPECT_EQ(ScreenshotAppFolder::score("screenshotName"), 0);
}

TEST(ScreenshotAppFolder, NormalisesValuesIntoAbsolutePaths) {
    struct Case { const char* value; std::optional<std::string> path; };
    // Relative names and broken percent escapes such as %zz give no path. Trailing slashes go,
    // except that "/" stays whole.
    const Case cases[] = {
        {"file:///Users/ann/My%20Shots/", "/Users/ann/My Shots"},
        {"  ~/Shots/\n", "/Users/ann/Shots"},
        {"Shots", std::nullopt},
        {"file://%zz", std::nullopt},
        {"/", "/"},
        {"/Volumes/Second//", "/Volumes/Second"},
    };
    for (const auto& c : cases) EXPECT_EQ(ScreenshotAppFolder::normalizedPath(c.value, home), c.path) << c.value;
}

TEST(ScreenshotAppFolder, PicksTheBestScoredExistingFolder) {
    EXPECT_EQ(pick({{"exportPath", text("/Users/ann/Exports")}, {"screenshotLocation", text("~/Shots")}}), "/Users/ann/Shots");
    EXPECT_EQ(pick({{"exportPath", text("/Users/ann/Exports")}}), "/Users/ann/Exports");
    EXPECT_EQ(pick({{"name", text("/Users/ann/Shots")}}), std::nullopt);
    // A folder outside the home folder can win too.
    EXPECT_EQ(pick({{"captureFolder", text("/Volumes/Second")}, {"screenshotPath", text("/Users/ann/Shots")}}), "/Volumes/Second");
    // Missing folders, the home folder, its Library and the system roots are never chosen.
    for (auto value : {"/Users/ann/Missing", "/Users/ann", "~", "/Users/ann/Library/Caches", "/tmp", "/private/var/x", "relative"})
        EXPECT_EQ(pick({{"screenshotPath", text(value)}}), std::nullopt) << value;
}

TEST(ScreenshotAppFolder, WalksTwoLevelsOfNestedDictionariesOnly) {
    auto two = dictionary({{"inner", dictionary({{"savePath", text("/Users/ann/Deep")}})}});
    // Here savePath lies two dictionaries down, outer then inner. Wrapping it in top makes three,
    // and it is no longer found.
    EXPECT_EQ(pick({{"outer", two}}), "/Users/ann/Deep");
    EXPECT_EQ(pick({{"top", dictionary({{"outer", two}})}}), std::nullopt);
    EXPECT_EQ(pick({{"flag", PropertyListValue{true}}, {"paths", PropertyListValue{PropertyListValue::Array{text("/Users/ann/Shots")}}}}),
              std::nullopt);
}
