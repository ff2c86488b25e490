/*
 * Checks the path of an orvane: address from text to hub call. parseAutomationURL splits it into a
 * command and an optional query, and handleAutomationURL runs the command on a hub. A FakeHub
 * writes down the calls it receives, so a command is judged by the list of them and their order.
 * latestLantern, which picks the newest capture, is also tested on its own.
 */
#include "FakeHub.h"

#include "Orvane/Automation/AutomationURL.h"

#include <gtest/gtest.h>

using namespace orvane;
using orvane::testing::FakeHub;
using orvane::testing::lanternAt;

TEST(AutomationURL, ReadsTheCommandAndQueryAsTheSchemeAllows) {
    struct Case {
        std::string url;
        std::optional<std::string> command;
        std::optional<std::string> query;
    };
    // Scheme and command lose their case, and the slashes around the command are dropped. The
    // query is percent-decoded and the first q counts, but the key keeps its case, so Q gives
    // none; q= gives an empty query, not a missing one. The command is not decoded: Copy%2DLatest
    // becomes copy%2dlatest, which is not copy-latest.
    std::vector<Case> cases = {
        {"orvane://show", "show", std::nullopt},
        {"ORVANE://SHOW", "show", std::nullopt},
        {"orvane:toggle", "toggle", std::nullopt},
        {"orvane://toggle/", "toggle", std::nullopt},
        {"orvane:///toggle//", "toggle", std::nullopt},
        {"orvane://search?q=receipt%20total&q=second", "search", "receipt total"},
        {"orvane://search?q=", "search", ""},
        {"orvane://search?Q=upper", "search", std::nullopt},
        {"orvane://Copy%2DLatest", "copy%2dlatest", std::nullopt},
        {"https://show", std::nullopt, std::nullopt},
        {"show", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        auto parsed = parseAutomationURL(c.url);
        ASSERT_EQ(parsed.has_value(), c.command.has_value()) << c.url;
        if (!parsed) continue;
        EXPECT_EQ(parsed->command, *c.command) << c.url;
        EXPECT_EQ(parsed->query, c.query) << c.url;
    }
}

TEST(AutomationURL, RunsEachCommandOnTheHub) {
    struct Case {
        std::string url;
        bool shown;
        bool clipboardOffered;
        std::vector<std::string> calls;
    };
    // hide is a toggle made only while the strip is shown, since a toggle would otherwise bring it
    // up. An empty query is still set and run, while a missing one just opens the search. An
    // unknown command or another scheme calls nothing.
    std::vector<Case> cases = {
        {"orvane://show", false, false, {"show"}},
        {"orvane://show", true, false, {"show"}},
        {"orvane://hide", true, false, {"toggle"}},
        {"orvane://hide", false, false, {}},
        {"orvane://toggle", true, false, {"toggle"}},
        {"orvane://clipboard", false, true, {"mode clipboard", "search"}},
        {"orvane://clipboard", false, false, {}},
        {"orvane://search", false, false, {"search images"}},
        {"orvane://search?q=", false, false, {"search images", "query ", "run search"}},
        {"orvane://search?q=tax", false, false, {"search images", "query tax", "run search"}},
        {"orvane://basket", false, false, {"basket"}},
        {"orvane://river", false, false, {"river"}},
        {"orvane://settings", false, false, {"settings strip"}},
        {"orvane://roadmap", false, false, {"settings roadmap"}},
        {"orvane://scroll-capture", false, false, {"scroll"}},
        {"orvane://copy-latest", false, false, {"copy b.png"}},
        {"orvane://look", false, false, {"look b.png"}},
        {"orvane://pin-latest", false, false, {"pin b.png"}},
        {"orvane://beautify-latest", false, false, {"beautify b.png"}},
        {"orvane://launch", false, false, {}},
        {"mailto:show", false, false, {}},
    };
    for (const auto& c : cases) {
        FakeHub hub;
        hub.shown = c.shown;
        hub.clipboardOffered = c.clipboardOffered;
        // c.pdf is the newest at 30 but a file, so the commands for the latest capture take b.png
        // at 20.
        hub.strip = {lanternAt("a.png", 10), lanternAt("b.png", 20), lanternAt("c.pdf", 30, LanternKind::file)};
        handleAutomationURL(c.url, hub);
        EXPECT_EQ(hub.calls, c.calls) << c.url;
    }
}

TEST(AutomationURL, CommandsThatHandOutACaptureAskTheOwnerWhileLockedOrForAPrivateOne) {
    for (std::string command : {"copy-latest", "look", "pin-latest", "beautify-latest"}) {
        FakeHub locked;
        locked.locked = true;
        // authenticate drops its continuation when the owner is not proven, so a second entry in
        // calls would mean the command ran all the same.
        locked.ownerProves = false;
        locked.strip = {lanternAt("a.png", 10)};
        handleAutomationURL("orvane://" + command, locked);
        EXPECT_EQ(locked.calls, std::vector<std::string>{"authenticate"}) << command;

        FakeHub privateOne;
        // Here the hub is not locked and the owner proves by default: the second call is the
        // command itself, run after the question.
        privateOne.strip = {lanternAt("a.png", 10)};
        privateOne.strip[0].privateAt = Date{11};
        handleAutomationURL("orvane://" + command, privateOne);
        ASSERT_EQ(privateOne.calls.size(), 2u) << command;
        EXPECT_EQ(privateOne.calls[0], "authenticate");
    }
}

TEST(AutomationURL, CommandsWithoutANewestCaptureDoNothing) {
    FakeHub hub;
    hub.strip = {lanternAt("only.pdf", 10, LanternKind::file)};
    for (std::string command : {"copy-latest", "look", "pin-latest", "beautify-latest"})
        handleAutomationURL("orvane://" + command, hub);
    EXPECT_TRUE(hub.calls.empty());
}

TEST(AutomationURL, TheNewestCaptureIsTheLatestImageOrRecordingAndTheFrontOneOfEqualDates) {
    auto front = lanternAt("front.png", 20);
    auto back = lanternAt("back.mov", 20, LanternKind::video);
    auto file = lanternAt("late.pdf", 99, LanternKind::file);
    auto old = lanternAt("old.png", 5);
    // file is newest at 99 but does not count; front and back tie at 20 and the earlier in the
    // list wins. The next line swaps them and gets the video, so place decides and not kind.
    EXPECT_EQ(latestLantern({old, front, back, file})->id, front.id);
    EXPECT_EQ(latestLantern({back, front})->id, back.id);
    EXPECT_FALSE(latestLantern({file}).has_value());
    EXPECT_FALSE(latestLantern({}).has_value());
}
