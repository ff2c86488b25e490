/*
 * Checks how captures travel through the cloud as records with files, from the name a downloaded
 * file gets to the saving, listing, removing and downloading done by CloudLanterns. Source files
 * are written into a TemporaryFolder, handed over, and then checked as returned records and as
 * bytes on disk. Two installations over one folder play sender and receiver, and an in-memory
 * server can be told to fail a coming call.
 */
#include "../CloudFixture.h"
#include "cloud/Database/MemoryCloudDatabase.h"
#include "cloud/Lanterns/CloudLanterns.h"
#include "cloud/Support/CloudFileName.h"

using namespace orvane;
using namespace orvane::testing;

namespace {

// Makes a fresh id at each call, so a test that saves the same lantern twice must keep the
// returned object. Both dates get the same value, so sorting by either gives the same order.
Lantern pinned(const fs::path& file, double createdAt) {
    Lantern lantern;
    lantern.id = LanternID::make();
    lantern.fileURL = file;
    lantern.createdAt = Date{createdAt};
    lantern.pinnedAt = Date{createdAt};
    return lantern;
}

std::vector<std::string> fileNames(const std::vector<fs::path>& files) {
    std::vector<std::string> names;
    for (const auto& file : files) names.push_back(file.filename().string());
    return names;
}

} // namespace

TEST(CloudFileName, ARecordsNameNeverLeavesTheFolderNorHidesNorOverwrites) {
    // The limit met here is 255 characters with the extension kept: 300 letters are cut to 251,
    // and the four of .png make up the rest.
    const std::string long300(300, 'x');
    const struct {
        std::string wanted, safe;
    } cases[] = {
        {"Shot.png", "Shot.png"},
        {"../../etc/passwd", "passwd"},
        {"a/b/Shot.png", "Shot.png"},
        {"dir/", "Capture.png"},
        {"", "Capture.png"},
        {".", "Capture.png"},
        {"..", "Capture.png"},
        {".bashrc", "Capture.png"},
        {"line\nbreak.png", "Capture.png"},
        {"tab\t.png", "Capture.png"},
        {long300 + ".png", std::string(251, 'x') + ".png"},
    };
    for (const auto& c : cases) EXPECT_EQ(CloudFileName::safe(c.wanted), c.safe) << c.wanted;

    TemporaryFolder folder;
    folder.write("Shot.png", "mine");
    // The link's target does not exist, so a check that follows links would call this name free,
    // and writing through it would create the target.
    fs::create_symlink(folder / "elsewhere", folder / "Shot 2.png");
    const fs::path made = CloudFileName::createFree(folder.path(), "../Shot.png");
    EXPECT_EQ(made.filename(), "Shot 3.png") << "an existing file or link is never taken";
    EXPECT_EQ(TemporaryFolder::read(folder / "Shot.png"), "mine");
    EXPECT_FALSE(fs::exists(folder / "elsewhere"));
    EXPECT_EQ(CloudFileName::createFree(folder.path(), long300 + ".png").filename().string().size(), 255u);
    // The call above has already created the 255-character name, so this one needs a number, and
    // the stem shrinks to 249 to fit the six characters of the ending.
    EXPECT_EQ(CloudFileName::createFree(folder.path(), long300 + ".png").filename().string(), std::string(249, 'x') + " 2.png");
}

TEST(CloudLanterns, PinnedLanternsAreOneRecordEachNewestFirstAndGoWhenUnpinned) {
    TemporaryFolder folder;
    Installation a(folder / "cloud", userA, deviceA, "Anna");
    CloudLanterns cloud(a.database, a.clock);
    Lantern first = pinned(folder.write("one.png", "1"), 10), second = pinned(folder.write("two.png", "2"), 20);
    cloud.savePinned(first);
    cloud.savePinned(second);
    folder.write("one.png", "changed");
    cloud.savePinned(first);
    auto items = cloud.pinnedItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].id, second.id.description());
    EXPECT_EQ(items[1].name, "one.png");
    EXPECT_EQ(items[1].createdAt, Date{10});
    EXPECT_EQ(TemporaryFolder::read(*items[1].fileURL), "changed") << "the second save replaced the first";
    cloud.removePinned(first.id);
    cloud.removePinned(first.id);
    items = cloud.pinnedItems();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].id, second.id.description());
}

TEST(CloudLanterns, IncomingCapturesLandUnderSafeFreeNamesAndLeaveTheCloud) {
    TemporaryFolder folder;
    // The sending side is the user's other installation over the same folder.
    Installation here(folder / "cloud", userA, deviceA, "Anna");
    Installation there(folder / "cloud", userA, "DC000000-0000-4000-8000-0000000000DC", "Anna");
    CloudLanterns receiving(here.database, here.clock), sending(there.database, there.clock);
    sending.sendIncoming(folder.write("a/Shot.png", "first"));
    there.clock->time += 1;
    sending.sendIncoming(folder.write("b/Shot.png", "second"));
    there.clock->time += 1;
    sending.sendIncoming(folder.write("notes", "third"));

    const auto copies = receiving.downloadIncoming(folder / "Made");
    // The last sent comes first and picks its name first, so the newer of the two equal names
    // keeps Shot.png and the older becomes Shot 2.png.
    EXPECT_EQ(fileNames(copies), (std::vector<std::string>{"notes", "Shot.png", "Shot 2.png"}));
    EXPECT_EQ(TemporaryFolder::read(copies[1]), "second");
    EXPECT_TRUE(receiving.items(CloudRecordType::incomingCapture).empty());
    EXPECT_TRUE(sending.items(CloudRecordType::incomingCapture).empty());
    EXPECT_TRUE(receiving.downloadIncoming(folder / "Made").empty());
}

TEST(CloudLanterns, AFailedDownloadTakesItsCopiesBackSoEachCaptureComesOnce) {
    TemporaryFolder folder;
    auto server = std::make_shared<MemoryCloudServer>(folder / "server");
    auto database = std::make_shared<MemoryCloudDatabase>(server, userA);
    CloudLanterns cloud(database);
    cloud.sendIncoming(folder.write("Shot.png", "1"));
    cloud.sendIncoming(folder.write("Other.png", "2"));
    // The failure hits the removal of the records, when the copies may already be on disk. Since
    // the records stay, copies left behind would come a second time on the next try.
    server->failNext("deleteRecords", CloudError(CloudError::internalError, "offline"));
    EXPECT_THROW(cloud.downloadIncoming(folder / "Made"), CloudError);
    EXPECT_TRUE(fs::is_empty(folder / "Made"));
    EXPECT_EQ(fileNames(cloud.downloadIncoming(folder / "Made")).size(), 2u);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "Made"), fs::directory_iterator()), 2);

    // A copy that fails midway leaves nothing either.
    cloud.sendIncoming(folder.write("Third.png", "3"));
    fs::remove_all(folder / "server");
    EXPECT_ANY_THROW(cloud.downloadIncoming(folder / "Made"));
    // The two files from the earlier download must survive: the clean-up takes back what the
    // failed run made and does not empty the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "Made"), fs::directory_iterator()), 2);
}

TEST(CloudLanterns, TheMobileStripZoneIsMadeOnTheFirstSave) {
    TemporaryFolder folder;
    auto server = std::make_shared<MemoryCloudServer>(folder / "server");
    CloudLanterns cloud(std::make_shared<MemoryCloudDatabase>(server, userA));
    EXPECT_TRUE(cloud.fetchAll().empty());
    server->clearCalls();
    cloud.remove({});
    EXPECT_TRUE(server->calls().empty());
    cloud.remove({"nothing"});
    cloud.save("M1", folder.write("m.png", "m"), "m.png", Date{5}, true, "phone");
    const auto records = cloud.fetchAll();
    ASSERT_EQ(records.size(), 1u);
    // The path is taken from the result itself, so the comparison covers the other fields, and the
    // file is checked by its bytes.
    EXPECT_EQ(records[0], (MobileStripRecord{"M1", "m.png", Date{5}, true, "phone", records[0].fileURL}));
    EXPECT_EQ(TemporaryFolder::read(*records[0].fileURL), "m");

    // The missing zone makes the save try once more, and the second error ends it. A further try
    // would find no scripted error left, succeed and land on ADD_FAILURE.
    server->failNext("saveRecord", CloudError(CloudError::zoneNotFound, "first"));
    server->failNext("saveRecord", CloudError(CloudError::userDeletedZone, "second"));
    try {
        cloud.save("M2", folder / "m.png", "m.png", Date{6}, false, "");
        ADD_FAILURE();
    } catch (const CloudError& error) {
        EXPECT_STREQ(error.what(), "second");
    }
}
