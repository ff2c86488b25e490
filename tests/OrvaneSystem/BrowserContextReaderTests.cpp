/*
 * Checks which front tabs BrowserContextReader hands out and how it reports changed permissions.
 * The first test gives it a page-reading lambda that counts its calls, so an application turned
 * away beforehand can be told from one whose page was read and rejected. The second gives it no
 * page reader and records the denied and allowed sets passed to the change handler.
 */
#include "OrvaneSystem/Desktop/BrowserContextReader.h"

#include <gtest/gtest.h>

using namespace orvane;
using Permission = BrowserContextReader::Permission;

namespace {

// Copies both sets at each call, in call order. The handler captures this, so the object has to
// outlive the reader that holds it.
struct Changes {
    std::vector<std::pair<std::set<std::string>, std::set<std::string>>> seen;
    BrowserContextReader::ChangeHandler handler() {
        return [this](const std::set<std::string>& denied, const std::set<std::string>& allowed) { seen.emplace_back(denied, allowed); };
    }
};

} // namespace

TEST(BrowserContextReader, ReadsOnlyAllowedBrowsersOfTheTable) {
    // The blanks and the newline around both strings are missing from the tab expected below, so
    // the reader must trim them.
    std::optional<std::pair<std::string, std::string>> page{{"  https://example.com/a \n", " Title "}};
    int reads = 0;
    BrowserContextReader reader(
        [&](pid_t) {
            ++reads;
            return page;
        },
        {"chromium"}, {"firefox-esr", "org.gnome.Evince", "chromium"}, nullptr);
    // A refusal outweighs an allowance kept beside it.
    EXPECT_EQ(reader.permission("chromium"), Permission::denied);
    EXPECT_EQ(reader.permission("com.apple.Safari"), Permission::undetermined);

    EXPECT_EQ(reader.frontTab("firefox-esr", 7), (BrowserTab{"https://example.com/a", "Title"}));
    EXPECT_EQ(reader.frontTab("chromium", 7), std::nullopt);
    EXPECT_EQ(reader.frontTab("com.apple.Safari", 7), std::nullopt);
    EXPECT_EQ(reader.frontTab("org.gnome.Evince", 7), std::nullopt) << "allowed, but no browser";
    // Of the four calls, the one for firefox-esr alone reached the lambda; the others were turned
    // away before a page was read.
    EXPECT_EQ(reads, 1);

    // A blank page gives no tab, even with capitals in its address.
    page = std::pair(std::string("About:Blank"), std::string("New Tab"));
    EXPECT_EQ(reader.frontTab("firefox-esr", 7), std::nullopt);
    page.reset();
    EXPECT_EQ(reader.frontTab("firefox-esr", 7), std::nullopt);
}

TEST(BrowserContextReader, EveryChangeOfTheAnswersIsHandedOnWhole) {
    Changes changes;
    BrowserContextReader reader(nullptr, {"com.brave.Browser"}, {}, changes.handler());
    reader.setPermission("firefox-esr", false);
    reader.setPermission("firefox-esr", false);
    reader.setPermission("chromium", true);
    reader.setPermission("firefox-esr", true);
    // Passing no value withdraws the answer, so the application leaves both sets and is
    // undetermined again.
    reader.setPermission("com.brave.Browser", std::nullopt);
    using Sets = std::pair<std::set<std::string>, std::set<std::string>>;
    const std::vector<Sets> expected{
        {{"com.brave.Browser", "firefox-esr"}, {}},
        {{"com.brave.Browser", "firefox-esr"}, {"chromium"}},
        {{"com.brave.Browser"}, {"chromium", "firefox-esr"}},
        {{}, {"chromium", "firefox-esr"}},
    };
    EXPECT_EQ(changes.seen, expected) << "an answer given again changes nothing";
    EXPECT_EQ(reader.permission("com.brave.Browser"), Permission::undetermined);
}
