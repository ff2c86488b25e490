/*
 * Checks how captures are turned into desktop search items and how the stored index behaves. The
 * mapping is pure and tested through the static item(), while storage runs on an indexer rooted in
 * a scratch folder, beginning with no index file. Changes go in through index() and remove() and
 * are read back through items() and search(). The damage test also writes straight to the path
 * that fileURL() gives, so it exercises what the indexer reads from disk.
 */
#include "OrvaneSystem/Search/SpotlightIndexer.h"
#include "Support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace orvane;

namespace {

// Leaves summary, app name, note and keywords untouched, so a test sets just the field it
// examines. Each call makes a new id, so two entries never stand for the same item unless a test
// reuses one.
SpotlightIndexer::Entry entry(std::string title, std::string text) {
    SpotlightIndexer::Entry e;
    e.id = LanternID::make();
    e.title = std::move(title);
    e.text = std::move(text);
    e.createdAt = Date{1000};
    e.fileURL = "/data/Captures/shot.png";
    return e;
}

} // namespace

TEST(SpotlightIndexer, MapsAnEntryToItsItem) {
    // 300 characters lie above the 240 kept for the description, so the two expectations below can
    // tell the shortened description from the full text content.
    auto e = entry("Receipt", std::string(300, 'x'));
    e.keywords = {"receipt", "Orvane"};
    auto item = SpotlightIndexer::item(e);
    EXPECT_EQ(item.uniqueIdentifier, e.id.description());
    EXPECT_EQ(item.domainIdentifier, "mellix.lanterns");
    EXPECT_EQ(item.contentType, "image");
    EXPECT_EQ(item.title, "Receipt");
    EXPECT_EQ(item.displayName, "Receipt");
    EXPECT_EQ(item.contentDescription, std::string(240, 'x'));
    EXPECT_EQ(item.textContent, std::string(300, 'x'));
    EXPECT_EQ(item.keywords, (std::vector<std::string>{"receipt", "Orvane"}));
    EXPECT_EQ(item.contentURL, e.fileURL);
    EXPECT_EQ(item.thumbnailURL, e.fileURL);
    EXPECT_EQ(item.contentCreationDate, Date{1000});

    // Characters, not bytes: each "é" with its combining mark is one.
    std::string accented;
    // Each round adds three bytes: "e" and a two-byte combining mark. 240 whole characters are
    // therefore 720 bytes; a cut at 240 bytes would leave 80 characters, and one at 240 code
    // points 360 bytes.
    for (int i = 0; i < 250; ++i) accented += "e\xCC\x81";
    EXPECT_EQ(SpotlightIndexer::item(entry("t", accented)).contentDescription.size(), 240u * 3);

    // The same entry gains the optional fields: a summary takes the place of the shortened text,
    // the app name follows the entry's own keywords, and the note joins the text on a new line.
    e.summary = "A shop receipt";
    e.appName = "Firefox";
    e.note = "spoken words";
    item = SpotlightIndexer::item(e);
    EXPECT_EQ(item.contentDescription, "A shop receipt");
    EXPECT_EQ(item.keywords.back(), "Firefox");
    EXPECT_EQ(item.textContent, std::string(300, 'x') + "\nspoken words");

    // With no text the note stands alone, without a leading newline, and an empty note adds
    // nothing.
    auto onlyNote = entry("n", "");
    onlyNote.note = "just the note";
    EXPECT_EQ(SpotlightIndexer::item(onlyNote).textContent, "just the note");
    onlyNote.note = "";
    EXPECT_EQ(SpotlightIndexer::item(onlyNote).textContent, "");
    EXPECT_EQ(SpotlightIndexer::item(onlyNote).contentDescription, "");
}

TEST(SpotlightIndexer, IndexesReplacesRemovesAndSearchesItems) {
    orvane::testing::ScratchFolder folder;
    SpotlightIndexer indexer(folder / "Spotlight");
    auto a = entry("Café bill", "total 12");
    auto b = entry("Diagram", "arrows");
    indexer.index({a, b});
    // The id stays the same, so indexing again must replace the item: two items remain, not three.
    a.title = "Café receipt";
    indexer.index({a});
    auto items = indexer.items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].title, "Café receipt");

    // Case and accents are ignored, and the terms may match different fields: "CAFE" is in the
    // title, "total" in the text.
    EXPECT_EQ(indexer.search({"CAFE", "total"}).size(), 1u);
    // Both terms exist in the index but in different items; one item has to match them all.
    EXPECT_TRUE(indexer.search({"cafe", "arrows"}).empty());
    // A blank term finds nothing rather than everything.
    EXPECT_TRUE(indexer.search({" "}).empty());
    // The unknown id is skipped without an error, so three ids give two items.
    EXPECT_EQ(indexer.items({b.id.description(), "missing", a.id.description()}).size(), 2u);

    indexer.remove({a.id});
    ASSERT_EQ(indexer.items().size(), 1u);
    EXPECT_EQ(indexer.items()[0].uniqueIdentifier, b.id.description());
    indexer.index({});
    indexer.remove({});
    indexer.removeAll();
    EXPECT_TRUE(indexer.items().empty());
}

TEST(SpotlightIndexer, ADamagedOrUnreadableIndexIsAnErrorAndNeverWrittenOver) {
    orvane::testing::ScratchFolder folder;
    SpotlightIndexer indexer(folder.path());
    EXPECT_FALSE(indexer.setAsideIfDamaged()); // no file yet: an empty index, nothing to set aside
    indexer.index({entry("earlier", "x")});

    // Damaged: not JSON, not a list of items, an item cut short. No change writes over it.
    for (const std::string damaged : {std::string("{not json"), std::string(R"({"items": 3})"),
                                      std::string(R"({"items": [{"uniqueIdentifier": "A"}]})")}) {
        // The temporary stream closes at the end of this statement, so the damaged text is on disk
        // before the indexer reads it.
        std::ofstream(indexer.fileURL(), std::ios::trunc) << damaged;
        EXPECT_THROW(indexer.index({entry("later", "y")}), std::filesystem::filesystem_error) << damaged;
        EXPECT_THROW(indexer.items(), std::filesystem::filesystem_error) << damaged;
        // Compared byte for byte, since an index() that threw only after writing would still have
        // lost the old content.
        std::ifstream in(indexer.fileURL());
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), damaged);
    }
    // At start it moves aside and the index begins again, empty.
    EXPECT_TRUE(indexer.setAsideIfDamaged());
    // += extends the file name itself, where / would look for a child of the index file.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(indexer.fileURL()) += ".damaged"));
    EXPECT_TRUE(indexer.items().empty());

    // Unreadable (a folder in its place): an error, and nothing is set aside.
    std::filesystem::create_directory(indexer.fileURL());
    EXPECT_THROW(indexer.items(), std::filesystem::filesystem_error);
    EXPECT_THROW(indexer.setAsideIfDamaged(), std::filesystem::filesystem_error);
    EXPECT_TRUE(std::filesystem::is_directory(indexer.fileURL()));
}

TEST(SpotlightIndexer, TheOpenedItemNamesItsLantern) {
    auto id = LanternID::make();
    EXPECT_EQ(SpotlightIndexer::lanternID(std::map<std::string, std::string>{{"identifier", id.description()}}), id);
    // A malformed id, a missing key and no information at all each give an empty result, not an
    // exception.
    EXPECT_FALSE(SpotlightIndexer::lanternID(std::map<std::string, std::string>{{"identifier", "not-a-uuid"}}));
    EXPECT_FALSE(SpotlightIndexer::lanternID(std::map<std::string, std::string>{{"other", id.description()}}));
    EXPECT_FALSE(SpotlightIndexer::lanternID(std::nullopt));
}
