/*
 * Checks the cloud database that lives in an ordinary folder by letting several Installations
 * write to and read from it, as two people or two devices would. Most tests share a zone of A's
 * with B: A writes in its private scope, and B reads the same zone in its shared scope through
 * zoneChanges(), whose token marks where the next reading goes on. Other tests go beneath the
 * database and delay, swap, remove or plant files, so they rely on its layout:
 * zones/<user>/<zone>, with <device>.<counter>.json entries and .asset files beside them. Time
 * stands still unless a test moves an Installation's clock.
 */
#include "../CloudFixture.h"
#include "cloud/Database/CloudFolderPath.h"

#include <algorithm>
#include <random>

using namespace orvane;
using namespace orvane::testing;

namespace {

// The same zone from its two sides. The owner names itself by the default name and uses the
// private scope; anyone else names the owner's id and uses the shared scope. Mixing the pairs
// gives zoneNotFound, as the error code test shows.
const CloudZoneID ownZone{"Strip-W", CloudDatabase::currentUserDefaultName};
const CloudZoneID zoneOfA{"Strip-W", userA};

// A shares its zone and B joins it, as the shared strips do.
void shareWithB(Installation& a, Installation& b) {
    const CloudShareMetadata invitation = invitationTo(a, "Strip-W", userA);
    // The zone and its share have to stand before B accepts: accepting an invitation to a zone
    // that is not there fails with zoneNotFound.
    a.database->saveZone(CloudScope::privateDatabase, ownZone);
    a.database->saveShare(CloudScope::privateDatabase, ownZone, "Work", CloudShare::Permission::none);
    b.database->acceptShare(invitation);
}

// Sorted so that comparisons do not depend on the order in which a reading lists its records.
// Duplicates stay, so a record listed twice still fails a test.
std::vector<std::string> names(const std::vector<CloudRecord>& records) {
    std::vector<std::string> all;
    for (const auto& record : records) all.push_back(record.recordID.recordName);
    std::sort(all.begin(), all.end());
    return all;
}

// Gives the code of the CloudError thrown, or 0 if the call returns. Any other exception passes
// through and fails the test.
int codeOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const CloudError& error) {
        return error.code();
    }
    return 0;
}

} // namespace

TEST(FolderCloudDatabase, AnotherInstallationReadsAPostWithItsExactBytesAndItsCreator) {
    TemporaryFolder folder;
    Installation a(folder / "cloud", userA, deviceA, "Anna Berg"), b(folder / "cloud", userB, deviceB, "Bo");
    shareWithB(a, b);
    // The length is given because the bytes hold a NUL, at which a plain literal would end. 16 is
    // the 8 bytes up to the second line feed, the NUL, the 6 letters of "binary" and the literal's
    // own closing NUL.
    const fs::path shot = folder.write("Shot.png", std::string("\x89PNG\r\n\x1a\n\0binary", 16));
    a.database->saveRecord(CloudScope::privateDatabase, captureRecord("R1", ownZone, shot));

    const CloudZoneChanges changes = b.database->zoneChanges(CloudScope::sharedDatabase, zoneOfA, std::nullopt, std::nullopt);
    ASSERT_EQ(names(changes.changed), std::vector<std::string>{"R1"});
    const CloudRecord& seen = changes.changed.front();
    EXPECT_EQ(seen.creatorUserRecordName, userA);
    EXPECT_EQ(*seen.text("name"), "Shot.png");
    ASSERT_TRUE(seen.asset("file"));
    EXPECT_EQ(TemporaryFolder::read(seen.asset("file")->fileURL), TemporaryFolder::read(shot));
    // Compared once more by cmp, outside the test's own reading helper; -s prints nothing and
    // leaves the answer in the exit status, 0 for equal files.
    EXPECT_EQ(::system(("cmp -s '" + shot.string() + "' '" + seen.asset("file")->fileURL.string() + "'").c_str()), 0);

    // Nothing new since the token; the share lists both people with the names they gave.
    EXPECT_TRUE(b.database->zoneChanges(CloudScope::sharedDatabase, zoneOfA, changes.token, std::nullopt).changed.empty());
    const CloudShare share = b.database->fetchShare(CloudScope::sharedDatabase, zoneOfA);
    ASSERT_EQ(share.participants.size(), 2u);
    EXPECT_EQ(share.participants[0].userRecordName, userA);
    EXPECT_EQ(share.participants[0].role, CloudShareParticipant::Role::owner);
    // The installation was given the single name "Anna Berg", which the share splits into a given
    // and a family name.
    EXPECT_EQ(share.participants[0].givenName, "Anna");
    EXPECT_EQ(share.participants[0].familyName, "Berg");
    EXPECT_EQ(share.participants[1].userRecordName, userB);
    EXPECT_EQ(share.title, "Work");
    // Files of its own only, hidden temporaries gone, and the folder only its owner reads.
    EXPECT_EQ(fs::status(folder / "cloud").permissions() & fs::perms::all, fs::perms::owner_all);
    for (const auto& file : fs::recursive_directory_iterator(folder / "cloud"))
        EXPECT_NE(file.path().filename().string().front(), '.') << file.path();
}

// B's folder is filled one file at a time and read at each step. A record may turn up late, but
// whenever it does, its file has to be complete and hold the right bytes.
TEST(FolderCloudDatabase, FilesArrivingInAnyOrderNeverShowARecordBeforeItsFile) {
    TemporaryFolder folder;
    Installation a(folder / "a", userA, deviceA, "Anna"), b(folder / "b", userB, deviceB, "Bo");
    const CloudShareMetadata invitation = invitationTo(a, "Strip-W", userA);
    a.database->saveZone(CloudScope::privateDatabase, ownZone);
    a.database->saveShare(CloudScope::privateDatabase, ownZone, "Work", CloudShare::Permission::none);
    // B joins in A's folder, and A admits B there; their files travel to B's folder like the others.
    Installation bThere(folder / "a", userB, deviceB, "Bo");
    bThere.database->acceptShare(invitation);
    // The result is not needed: the call is made so that A takes in B's acceptance. It has to come
    // before the files are listed below, so that what it leaves in the folder travels too.
    a.database->fetchShare(CloudScope::privateDatabase, ownZone);
    std::map<std::string, std::string> contents;
    for (int i = 1; i <= 6; ++i) {
        const std::string name = "R" + std::to_string(i);
        // Length and letter both differ: R1 is 20000 times 'b', R6 is 120000 times 'g'. A file
        // that is cut short or belongs to another record cannot pass for the right one.
        contents[name] = std::string(20000 * i, char('a' + i));
        // Moves on before the save, so that the order of the saves is also the order of their
        // times.
        a.clock->time += 1;
        a.database->saveRecord(CloudScope::privateDatabase, captureRecord(name, ownZone, folder.write(name, contents[name])));
    }
    // Two saves of R1: only the later counts.
    a.clock->time += 1;
    // From here on the checks accept no other bytes for R1, so its first save must not show at any
    // step of the copying.
    contents["R1"] = "second";
    a.database->saveRecord(CloudScope::privateDatabase, captureRecord("R1", ownZone, folder.write("R1b", "second")));

    // The sync service copies files one by one in any order, the records' files last.
    std::vector<fs::path> files;
    for (const auto& file : fs::recursive_directory_iterator(folder / "a"))
        if (file.is_regular_file()) files.push_back(fs::relative(file.path(), folder / "a"));
    // The fixed seed repeats the same shuffle for the same list; the list itself comes in the
    // order the directory gives, which may differ between systems.
    std::shuffle(files.begin(), files.end(), std::mt19937(7));
    // Puts the assets behind all other files and keeps the shuffled order within both groups, so B
    // meets entries whose files are still to come.
    std::stable_partition(files.begin(), files.end(), [](const fs::path& p) { return p.extension() != ".asset"; });
    std::optional<std::vector<std::uint8_t>> token;
    std::set<std::string> shown;
    for (const fs::path& relative : files) {
        fs::create_directories((folder / "b" / relative).parent_path());
        // Written aside and renamed, as the sync service does.
        const fs::path aside = folder / "b" / relative.parent_path() / ".syncthing.part.tmp";
        fs::copy_file(folder / "a" / relative, aside);
        try {
            // Read between the copy and the rename: the newest file is complete but still has its
            // hidden name, and must not count yet. The last file is therefore first seen by the
            // reading after the loop.
            const auto changes = b.database->zoneChanges(CloudScope::sharedDatabase, zoneOfA, token, std::nullopt);
            for (const CloudRecord& record : changes.changed) {
                EXPECT_EQ(TemporaryFolder::read(record.asset("file")->fileURL), contents[record.recordID.recordName]);
                shown.insert(record.recordID.recordName);
            }
            // Kept only after a reading that worked. Until the zone appears the token stays empty,
            // so the first successful reading starts from the beginning.
            token = changes.token;
        } catch (const CloudError& error) {
            // Before the zone's entries and B's acceptance arrive, B has no such zone.
            EXPECT_EQ(error.code(), CloudError::zoneNotFound);
        }
        fs::rename(aside, folder / "b" / relative);
    }
    const auto last = b.database->zoneChanges(CloudScope::sharedDatabase, zoneOfA, token, std::nullopt);
    for (const CloudRecord& record : last.changed) {
        EXPECT_EQ(TemporaryFolder::read(record.asset("file")->fileURL), contents[record.recordID.recordName]);
        shown.insert(record.recordID.recordName);
    }
    // A set, as a record may be reported at more than one step; all six have to have come through
    // in the end.
    EXPECT_EQ(shown.size(), 6u);
}

TEST(FolderCloudDatabase, SavesConvergeOnTheLaterAndADeleteAfterASaveRemovesItEvenFromAFastClock) {
    TemporaryFolder folder;
    // B's clock runs an hour behind A's.
    Installation a(folder / "cloud", userA, deviceA, "Anna"), b(folder / "cloud", userB, deviceB, "Bo", 1'700'000'000 - 3600);
    shareWithB(a, b);
    const auto fetchOf = [](Installation& who, CloudScope scope, const CloudZoneID& zone) {
        // Each id asked for gets an answer of its own, which holds either the record or something
        // else. Anything but a record becomes nullopt here, which is how a deleted record shows.
        const auto results = who.database->fetchRecords(scope, {{"X", zone}}, std::nullopt);
        const auto* record = std::get_if<CloudRecord>(&results.front().second);
        return record ? std::optional<std::string>(*record->text("name")) : std::nullopt;
    };
    a.database->saveRecord(CloudScope::privateDatabase, captureRecord("X", ownZone, folder.write("one", "1"), "first.png"));
    // By its clock B saves at 1'699'996'400, 3600 s before A's save at 1'700'000'000. Comparing
    // the clocks alone would keep "first.png"; B has to win because it saved after A's entry was
    // in the folder.
    b.database->saveRecord(CloudScope::sharedDatabase, captureRecord("X", zoneOfA, folder.write("two", "2"), "second.png"));
    EXPECT_EQ(fetchOf(a, CloudScope::privateDatabase, ownZone), "second.png");
    EXPECT_EQ(fetchOf(b, CloudScope::sharedDatabase, zoneOfA), "second.png");

    // Taken before the delete, so that the next reading from this token lists the deletion and
    // nothing older.
    const auto tokenA = a.database->zoneChanges(CloudScope::privateDatabase, ownZone, std::nullopt, std::nullopt).token;
    const auto results = b.database->deleteRecords(CloudScope::sharedDatabase, {{"X", zoneOfA}});
    // The second part of a result is the error, if there was one; empty means that the record was
    // deleted.
    EXPECT_FALSE(results.front().second);
    EXPECT_FALSE(fetchOf(a, CloudScope::privateDatabase, ownZone));
    EXPECT_FALSE(fetchOf(b, CloudScope::sharedDatabase, zoneOfA));
    const auto later = a.database->zoneChanges(CloudScope::privateDatabase, ownZone, tokenA, std::nullopt);
    ASSERT_EQ(later.deleted.size(), 1u);
    EXPECT_EQ(later.deleted.front().recordID.recordName, "X");
    // The type is still known after the delete, though the record itself can no longer be fetched.
    EXPECT_EQ(later.deleted.front().recordType, "SharedCapture");
    // The files of superseded saves are gone from the folder; each writer removed its own.
    a.database->zoneChanges(CloudScope::privateDatabase, ownZone, std::nullopt, std::nullopt);
    a.database->saveRecord(CloudScope::privateDatabase, captureRecord("Y", ownZone, folder.write("y", "y")));
    int assets = 0;
    for (const auto& file : fs::recursive_directory_iterator(folder / "cloud"))
        assets += file.path().extension() == ".asset";
    // The one file left is Y's. X had two, one written by A and one by B, and both have to be
    // gone.
    EXPECT_EQ(assets, 1);
}

TEST(FolderCloudDatabase, AnswersWithTheCloudsErrorCodes) {
    TemporaryFolder folder;
    Installation a(folder / "cloud", userA, deviceA, "Anna"), b(folder / "cloud", userB, deviceB, "Bo");
    const auto changesOf = [](Installation& who, CloudScope scope, const CloudZoneID& zone,
                              std::optional<std::vector<std::uint8_t>> token = std::nullopt) {
        // Returned as a callable so that codeOf() can run it and catch what it throws. The zone
        // and the token are copied because callers pass temporaries; the installation is held by
        // reference and has to outlive the call.
        return [&who, scope, zone, token] { who.database->zoneChanges(scope, zone, token, std::nullopt); };
    };
    // No folder, or a file where the folder should be: no account.
    Installation none("", userA, deviceA, "Anna");
    EXPECT_EQ(codeOf(changesOf(none, CloudScope::privateDatabase, ownZone)), CloudError::notAuthenticated);
    folder.write("file", "x");
    // The fixture makes a missing folder but leaves anything that already stands at the path, so
    // the file is still there when the database tries to use it.
    Installation blocked(folder / "file", userA, deviceA, "Anna");
    EXPECT_EQ(codeOf([&] { blocked.database->saveZone(CloudScope::privateDatabase, ownZone); }), CloudError::notAuthenticated);

    EXPECT_EQ(codeOf(changesOf(a, CloudScope::privateDatabase, ownZone)), CloudError::zoneNotFound);
    shareWithB(a, b);
    // A zone of A's is not in A's shared database, nor one B never joined in B's.
    EXPECT_EQ(codeOf(changesOf(a, CloudScope::sharedDatabase, zoneOfA)), CloudError::zoneNotFound);
    EXPECT_EQ(codeOf(changesOf(b, CloudScope::sharedDatabase, {"Strip-Other", userA})), CloudError::zoneNotFound);
    const auto missing = a.database->deleteRecords(CloudScope::privateDatabase, {{"nothing", ownZone}});
    ASSERT_TRUE(missing.front().second);
    // A record that is not there is an error in its own result; the call as a whole does not
    // throw.
    EXPECT_EQ(missing.front().second->code(), CloudError::unknownItem);

    const auto token = a.database->zoneChanges(CloudScope::privateDatabase, ownZone, std::nullopt, std::nullopt).token;
    // Bytes that are no token get the same answer as a token that is out of date, so a caller
    // needs one way to recover: fetch again without a token.
    EXPECT_EQ(codeOf(changesOf(a, CloudScope::privateDatabase, ownZone, std::vector<std::uint8_t>{'x'})),
              CloudError::changeTokenExpired);
    a.database->deleteZone(CloudScope::privateDatabase, ownZone);
    // A deleted zone is told apart from one that never was, which gives zoneNotFound, and both the
    // owner and the one who joined learn it.
    EXPECT_EQ(codeOf(changesOf(a, CloudScope::privateDatabase, ownZone)), CloudError::userDeletedZone);
    EXPECT_EQ(codeOf(changesOf(b, CloudScope::sharedDatabase, zoneOfA)), CloudError::userDeletedZone);
    // Made anew: the old token belongs to the zone that was.
    a.database->saveZone(CloudScope::privateDatabase, ownZone);
    // The name is the same but the zone is a new one. Accepting the old token would let the reader
    // keep records of the deleted zone.
    EXPECT_EQ(codeOf(changesOf(a, CloudScope::privateDatabase, ownZone, token)), CloudError::changeTokenExpired);
}

// A cloud folder that is not there (a disk not mounted, a sync folder not made yet) is not
// available now: nothing makes its path anew or writes into it, and once it is back it is used.
TEST(FolderCloudDatabase, AMissingCloudFolderIsNotMadeAnewAndIsUsedOnceItIsBack) {
    TemporaryFolder folder;
    const fs::path disk = folder / "media" / "disk", root = disk / "Orvane Cloud";
    // Made without the Installation fixture, which would create the folder that has to be missing
    // here.
    FolderCloudDatabase database(root, FolderCloudDatabase::Identity{userA, deviceA, "Anna", nullptr},
                                 std::make_shared<CloudClock>(1'700'000'000));
    EXPECT_EQ(codeOf([&] { database.saveZone(CloudScope::privateDatabase, ownZone); }), CloudError::notAuthenticated);
    EXPECT_EQ(codeOf([&] { database.saveRecord(CloudScope::privateDatabase, captureRecord("X", ownZone, folder.write("x", "x"))); }),
              CloudError::notAuthenticated);
    // Looks at the disk's own folder, one level above the root, so that a path made only in part
    // is noticed too.
    EXPECT_FALSE(fs::exists(disk)) << "the missing folder's path was made";
    fs::create_directories(root);
    // The same database object goes on: its earlier failures must not have left it in a state that
    // outlasts the missing folder.
    database.saveZone(CloudScope::privateDatabase, ownZone);
    database.saveRecord(CloudScope::privateDatabase, captureRecord("X", ownZone, folder.write("x", "x")));
    EXPECT_FALSE(fs::is_empty(root));
}

TEST(FolderCloudDatabase, ATokenBehindEntriesItsWriterCompactedAwayExpires) {
    TemporaryFolder folder;
    // The 3 makes A compact its entries after very few of them, where the fixture's default is
    // 500; B keeps the default.
    Installation a(folder / "cloud", userA, deviceA, "Anna", 1'700'000'000, 3), b(folder / "cloud", userB, deviceB, "Bo");
    shareWithB(a, b);
    a.database->saveRecord(CloudScope::privateDatabase, captureRecord("X", ownZone, folder.write("x", "x")));
    const auto token = b.database->zoneChanges(CloudScope::sharedDatabase, zoneOfA, std::nullopt, std::nullopt).token;
    // Saves the same record with "x0", "x1" and "x2". These push A past its limit, and the entries
    // that B's token counts on are folded away.
    for (int i = 0; i < 3; ++i) a.database->saveRecord(CloudScope::privateDatabase, captureRecord("X", ownZone, folder.write("x", "x" + std::to_string(i))));
    EXPECT_EQ(codeOf([&] { b.database->zoneChanges(CloudScope::sharedDatabase, zoneOfA, token, std::nullopt); }),
              CloudError::changeTokenExpired);
    // Fetched anew, the zone holds the last save only, and a new reader of the folder sees the same.
    const auto fresh = b.database->zoneChanges(CloudScope::sharedDatabase, zoneOfA, std::nullopt, std::nullopt);
    ASSERT_EQ(fresh.changed.size(), 1u);
    EXPECT_EQ(TemporaryFolder::read(fresh.changed.front().asset("file")->fileURL), "x2");
    // The same user and device as b, thus the same installation started again: it shares b's keys
    // but remembers nothing of what b has read.
    Installation c(folder / "cloud", userB, deviceB, "Bo");
    EXPECT_EQ(c.database->zoneChanges(CloudScope::sharedDatabase, zoneOfA, std::nullopt, std::nullopt).changed.size(), 1u);
}

TEST(FolderCloudDatabase, IgnoresSyncServicesFilesAndKeepsPeersNamesInsideTheFolder) {
    TemporaryFolder folder;
    Installation a(folder / "cloud", userA, deviceA, "Anna"), b(folder / "cloud", userB, deviceB, "Bo");
    shareWithB(a, b);
    a.database->saveRecord(CloudScope::privateDatabase, captureRecord("R1", ownZone, folder.write("r", "r")));
    fs::path zoneFolder;
    // Finds the zone's folder by the one asset saved so far, without spelling out its path.
    for (const auto& file : fs::recursive_directory_iterator(folder / "cloud"))
        if (file.path().extension() == ".asset") zoneFolder = file.path().parent_path();
    ASSERT_FALSE(zoneFolder.empty());
    // A conflict copy and a temporary file of a sync service, a stray file and one of a name
    // that is not a device's: none is an entry.
    const std::string fake = R"({"op":"save","time":9e9,"user":"x","type":"SharedCapture","record":"EVIL","fields":{}})";
    // Each name misses the form of an entry by a little. The last one is a second spelling of
    // counter 1: with the leading zero accepted, two files could claim the same place.
    for (const std::string& name : std::vector<std::string>{
             deviceB + ".1.sync-conflict-20240101-120000-ABCDEFG.json", ".syncthing." + deviceB + ".2.json.tmp",
             deviceB + ".3.json~", "notes.json", "b0000000-0000-4000-8000-0000000000db.1.json", deviceB + ".01.json"})
        folder.write(fs::relative(zoneFolder / name, folder.path()).string(), fake);
    const auto changes = b.database->zoneChanges(CloudScope::sharedDatabase, zoneOfA, std::nullopt, std::nullopt);
    EXPECT_EQ(names(changes.changed), std::vector<std::string>{"R1"});

    // Names from an invitation are one encoded component each, whatever they hold.
    for (const std::string& zoneName : {std::string("../../escape"), std::string(".."), std::string("a/b"), std::string(".hidden")}) {
        // The owner's name tries to climb out of the folder as well, so both parts of the zone's
        // id are put to the test.
        const CloudZoneID hostile{zoneName, "../owner"};
        CloudShareMetadata invitation = invitationTo(a, "Strip-W", userA);
        invitation.zoneID = hostile;
        EXPECT_EQ(codeOf([&] { b.database->acceptShare(invitation); }), CloudError::zoneNotFound);
    }
    // Only the leading dot is encoded, which is enough to keep a name from being hidden or from
    // meaning a parent folder; later dots stay. The slash becomes %2F, the space %20, and é its
    // two UTF-8 bytes, %C3%A9.
    EXPECT_EQ(CloudFolderPath::component("../a b/é.x"), "%2E.%2Fa%20b%2F%C3%A9.x");
    EXPECT_EQ(CloudFolderPath::component(".."), "%2E.");
    // A link in the folder that leads out of it is refused.
    fs::create_directory_symlink(folder / "outside", folder / "cloud" / "zones" / "link");
    EXPECT_THROW(CloudFolderPath::inside(folder / "cloud", fs::path("zones") / "link" / "x"), CloudError);
    // The control case: a path that does not exist yet but stays inside is given back as it is.
    EXPECT_EQ(CloudFolderPath::inside(folder / "cloud", fs::path("zones") / "x"), folder / "cloud" / "zones" / "x");
    // Searches the whole temporary folder and not just the cloud folder, since "../.." would have
    // ended above it.
    for (const auto& file : fs::recursive_directory_iterator(folder.path()))
        EXPECT_EQ(file.path().string().find("escape"), std::string::npos) << file.path();
}

TEST(FolderCloudDatabase, NumbersOutOfRangeAndForeignEntriesAreRefusedOnceEachAndHoldNothingBack) {
    TemporaryFolder folder;
    Installation a(folder / "cloud", userA, deviceA, "Anna");
    const CloudZoneID pinned{"Pinned", CloudDatabase::currentUserDefaultName};
    a.database->saveZone(CloudScope::privateDatabase, pinned);
    const fs::path zone = folder / "cloud" / "zones" / userA / "Pinned";
    // All entries save the same record R, so one that is wrongly accepted would compete with the
    // good one.
    const auto entry = [](const std::string& time, const std::string& fields) {
        return R"({"op":"save","time":)" + time + R"(,"user":"x","type":"PinnedLantern","record":"R","fields":{)" + fields + "}}";
    };
    // Each text breaks one limit: 18446744073709551615 is the largest unsigned 64-bit number,
    // 9223372036854775808 is one past the largest signed one, and the times and dates are negative
    // or enormous. One declares a format of 2, and the last has a sound entry under a counter that
    // is too large.
    const std::vector<std::pair<std::string, std::string>> refused{
        {deviceB + ".compacted.json", R"({"through":18446744073709551615})"},
        {deviceB + ".1.json", entry("1e300", "")},
        {deviceB + ".2.json", entry("-5", "")},
        {deviceB + ".3.json", entry("1700000000", R"("at":{"date":1e308})")},
        {deviceB + ".4.json", entry("1700000000", R"("file":{"asset":{"size":9223372036854775808,"sha256":"00"}})")},
        {deviceB + ".5.json", R"({"format":2,"entries":[]})"},
        {deviceB + ".99999999999999999.json", entry("1700000000", "")},
    };
    for (const auto& [name, text] : refused) folder.write(fs::relative(zone / name, folder.path()).string(), text);
    // The one good entry comes after the refused counters 1 to 5, so it is found only if they do
    // not hold it back. It has no "at" field, the one the queries below name, and has to be
    // returned all the same.
    folder.write(fs::relative(zone / (deviceB + ".6.json"), folder.path()).string(), entry("1700000000", R"("name":{"text":"kept"})"));

    // Tokens come back from a file too.
    const auto token = [](const std::string& text) { return std::vector<std::uint8_t>(text.begin(), text.end()); };
    EXPECT_TRUE(a.database->isToken(token(R"({"d":{}})")));
    EXPECT_FALSE(a.database->isToken(token(R"({"g":5,"d":{}})")));
    // The largest unsigned 64-bit number again: a token with a position like that must not be
    // taken up.
    EXPECT_FALSE(a.database->isToken(token(R"({"d":{"x":18446744073709551615}})")));
    for (int read = 0; read < 2; ++read) {
        // A new reader in each round, because what was already reported is remembered per reader:
        // the second round has to report everything afresh.
        Installation reader(folder / "cloud", userA, deviceA, "Anna");
        const auto records = reader.database->query(CloudScope::privateDatabase, pinned, "PinnedLantern", "at", 10);
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(*records.front().text("name"), "kept");
        // Read again by the same reader, nothing is logged twice.
        reader.database->query(CloudScope::privateDatabase, pinned, "PinnedLantern", "at", 10);
        // Equal counts mean that nothing beyond the bad files was reported; the loop below then
        // finds each file exactly once.
        EXPECT_EQ(reader.refused.size(), refused.size());
        // The space after the name makes the match end where the file name ends.
        for (const auto& [name, text] : refused)
            EXPECT_EQ(std::count_if(reader.refused.begin(), reader.refused.end(),
                                    [&](const std::string& line) { return line.find("/Pinned/" + name + " ") != std::string::npos; }),
                      1)
                << name;
    }
}

// What anyone who can write in the synced folder can do to a writer's stream: swap two of its
// files, plant an empty entry under a high counter, or a name past every counter. Each is said
// once; none holds back the writer's later entries, nor moves the counter its next entry takes.
TEST(FolderCloudDatabase, SwappedFilesAndPlantedNamesAreRefusedOnceAndNeitherHoldBackNorRenumberTheWritersEntries) {
    TemporaryFolder folder;
    Installation a(folder / "cloud", userA, deviceA, "Anna");
    a.database->saveZone(CloudScope::privateDatabase, ownZone);
    for (const std::string name : {"R1", "R2", "R3"}) {
        // Gives the three saves rising times, one second apart.
        a.clock->time += 1;
        a.database->saveRecord(CloudScope::privateDatabase, captureRecord(name, ownZone, folder.write(name, name + " bytes")));
    }
    const fs::path zone = folder / "cloud" / "zones" / userA / "Strip-W";
    std::vector<fs::path> assets;
    for (const auto& file : fs::directory_iterator(zone))
        if (file.path().extension() == ".asset") assets.push_back(file.path());
    // Sorting the names as text gives the order of saving as long as the counters have equally
    // many digits, so the first two files belong to R1 and R2.
    std::sort(assets.begin(), assets.end());
    ASSERT_EQ(assets.size(), 3u);
    // The first two files swapped: both still there, neither the one its entry signed for.
    fs::rename(assets[0], zone / "swap");
    fs::rename(assets[1], assets[0]);
    fs::rename(zone / "swap", assets[1]);
    // An empty entry far ahead, and a name past every counter.
    std::ofstream(zone / FolderZone::entryName(deviceA, 100));
    std::ofstream(zone / (deviceA + ".18446744073709551615.json")) << "{}";

    // Another device of the same user, so it reads the zone in the private scope, with no memory
    // of what A wrote.
    Installation reader(folder / "cloud", userA, deviceB, "Anna");
    const auto read = [&] { return names(reader.database->zoneChanges(CloudScope::privateDatabase, ownZone, std::nullopt, std::nullopt).changed); };
    EXPECT_EQ(read(), std::vector<std::string>{"R3"}) << "the swapped ones are refused, the next one is read";
    // Reads once more, so that the counts below would be 2 if a refusal were repeated.
    read();
    const auto saying = [&](const std::string& name) {
        return std::count_if(reader.refused.begin(), reader.refused.end(),
                             [&](const std::string& line) { return line.find("/Strip-W/" + name + " ") != std::string::npos; });
    };
    EXPECT_EQ(saying(assets[0].filename().string()), 1);
    EXPECT_EQ(saying(assets[1].filename().string()), 1);
    EXPECT_EQ(saying(deviceA + ".18446744073709551615.json"), 1);
    EXPECT_EQ(saying(FolderZone::entryName(deviceA, 100)), 1);

    // The writer's next entry follows its own last one, so readers meet no gap before it.
    Installation writer(folder / "cloud", userA, deviceA, "Anna");
    // A new Installation starts at 1'700'000'000, but A's clock has moved on by 3 s, so the writer
    // is set to 1'700'000'004 to save after R3.
    writer.clock->time = a.clock->time + 1;
    writer.database->saveRecord(CloudScope::privateDatabase, captureRecord("R4", ownZone, folder.write("R4", "R4 bytes")));
    // 101 is the number it would take if the planted entry at 100 were counted as its last one.
    EXPECT_FALSE(fs::exists(zone / FolderZone::entryName(deviceA, 101)));
    // A fresh reader, so that R4 is reached past all the bad files in a single reading.
    Installation later(folder / "cloud", userA, deviceB, "Anna");
    EXPECT_EQ(names(later.database->zoneChanges(CloudScope::privateDatabase, ownZone, std::nullopt, std::nullopt).changed),
              (std::vector<std::string>{"R3", "R4"}));
}

// A file still on its way gets its time; once that is over, the writer's later entries are read
// without it, and its absence is said once.
TEST(FolderCloudDatabase, AnEntryWhoseFileNeverArrivesHoldsTheWritersLaterOnesOnlyForItsTime) {
    TemporaryFolder folder;
    Installation a(folder / "cloud", userA, deviceA, "Anna");
    a.database->saveZone(CloudScope::privateDatabase, ownZone);
    for (const std::string name : {"R1", "R2"}) {
        a.clock->time += 1;
        a.database->saveRecord(CloudScope::privateDatabase, captureRecord(name, ownZone, folder.write(name, name + " bytes")));
    }
    const fs::path zone = folder / "cloud" / "zones" / userA / "Strip-W";
    // R2's file, the newest: the sync service brought its entry and not yet the file.
    fs::path late;
    // Picks the asset with the highest counter. For "<device>.5.asset" the stem ends in ".5",
    // which counts as its extension, and dropping the dot leaves 5; comparing numbers keeps 10
    // above 9.
    for (const auto& file : fs::directory_iterator(zone))
        if (file.path().extension() == ".asset" &&
            (late.empty() || std::stoull(file.path().stem().extension().string().substr(1)) >
                                 std::stoull(late.stem().extension().string().substr(1))))
            late = file.path();
    // remove() is true only if there was a file to remove, so the test stops here if none was
    // found.
    ASSERT_TRUE(fs::remove(late));
    std::vector<std::string> said;
    // Uses the zone class directly, since the test needs to set the clock that measures the wait.
    FolderZone reader(zone, false, nullptr, [&](const std::string& line) { said.push_back(line); });
    double now = 1000;
    // Holds now by reference: changing the variable is all it takes to move the reader's time.
    reader.setClock([&] { return now; });
    // Accepts whatever file is there, so a missing file is the only reason left to hold an entry
    // back.
    const auto anyFile = [](const fs::path&, std::uint64_t, const std::string&) { return true; };
    // The first look at 1000 finds the file missing and starts the wait; the next ones come 1 s
    // before and 1 s after it ends.
    reader.refresh(anyFile);
    EXPECT_FALSE(reader.winner("R2"));
    now += FolderZone::missingAssetWait - 1;
    reader.refresh(anyFile);
    EXPECT_FALSE(reader.winner("R2")) << "still on its way";
    EXPECT_TRUE(said.empty());
    a.clock->time += 1;
    // Saved while R2 is still being waited for, so R3 is an entry that stands behind the missing
    // one.
    a.database->saveRecord(CloudScope::privateDatabase, captureRecord("R3", ownZone, folder.write("R3", "R3 bytes")));
    now += 2;
    reader.refresh(anyFile);
    EXPECT_FALSE(reader.winner("R2"));
    EXPECT_TRUE(reader.winner("R3")) << "the later entry is not held back for good";
    // The wait that ran out is reported once, and nothing was said while it was still running.
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said.front().find(late.filename().string() + " in the cloud folder: its file did not arrive"), std::string::npos) << said.front();
}

TEST(FolderCloudDatabase, AnInstallationThatGoesOnAsAnotherUserLeavesItsEarlierOwnRecordsAndWritesTheirs) {
    TemporaryFolder folder;
    const fs::path cloud = folder / "cloud";
    const CloudZoneID own{CloudDatabase::defaultZoneName, CloudDatabase::currentUserDefaultName};
    Installation a(cloud, userA, deviceA, "Anna"), b(cloud, userB, deviceB, "Anna");
    const fs::path shot = folder.write("Shot.png", "picture");
    a.database->saveRecord(CloudScope::privateDatabase, captureRecord("A1", own, shot));
    // A and B each get a record in a default zone of their own, which is what usersIn() goes by.
    b.database->saveRecord(CloudScope::privateDatabase, captureRecord("B1", own, shot));
    // A shared strip's zone is not a user's own records; folders that no name of ours makes are skipped.
    shareWithB(a, b);
    fs::create_directories(cloud / "zones" / "bad%zz" / CloudDatabase::defaultZoneName);
    std::ofstream(cloud / "zones" / "bad%zz" / CloudDatabase::defaultZoneName / (deviceB + ".1.json")) << "{}";
    using U = FolderCloudDatabase::FolderUser;
    // Lists users with the devices that wrote their own records. The shared strip adds nothing to
    // the list, and "bad%zz" is left out because it is not a valid encoded name.
    EXPECT_EQ(FolderCloudDatabase::usersIn(cloud), (std::vector<U>{{userA, {deviceA}}, {userB, {deviceB}}}));

    b.database->changeUser(userA);
    EXPECT_EQ(b.database->currentUserRecordName(), userA);
    // B's only device had written all of that user's own records, so with them gone the user drops
    // out of the list too.
    EXPECT_EQ(FolderCloudDatabase::usersIn(cloud), (std::vector<U>{{userA, {deviceA}}}))
        << "B's earlier own records left the folder";
    b.database->saveRecord(CloudScope::privateDatabase, captureRecord("B2", own, shot));
    // Device B is listed under user A only after it has saved something there; changing the user
    // alone adds nothing.
    EXPECT_EQ(FolderCloudDatabase::usersIn(cloud), (std::vector<U>{{userA, {deviceA, deviceB}}}));
    // B1 is not carried over to the new user: A's zone holds A's own record and the one saved
    // after the change.
    EXPECT_EQ(names(a.database->query(CloudScope::privateDatabase, own, "SharedCapture", "createdAt", 10)),
              (std::vector<std::string>{"A1", "B2"}));
    EXPECT_TRUE(fs::exists(cloud / "zones" / CloudFolderPath::component(userA) / "Strip-W")) << "the share is A's, untouched";
}
