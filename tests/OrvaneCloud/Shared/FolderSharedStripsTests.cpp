/*
 * Runs shared strips from both sides, as an owner and a member who each have their own
 * FolderSharedStrips and database over common storage. The Cloud fixture shares one strip and lets
 * the member join; tests then post on the owner's side and read, download or leave on the
 * member's. Scripted errors and the server's call log show which failures become a
 * SharedStripError, which stay a CloudError, and how many fetches a call makes. The last test
 * follows an invitation from its link through lookUp to accept, which works once prepare has made
 * the share.
 */
#include "../CloudFixture.h"
#include "cloud/Database/MemoryCloudDatabase.h"
#include "cloud/Shared/FolderSharedStrips.h"
#include "cloud/Shared/SharedCaptureRecord.h"
#include "cloud/Shared/SharedStripsCloud.h"
#include "cloud/Shared/UnavailableSharedStrips.h"

#include <algorithm>

using namespace orvane;
using namespace orvane::testing;

namespace {

using Kind = SharedStripError::Kind;

// Two views of the same zone: the owner's side names itself with currentUserName and the flag
// true, the member's names the owner's user id and false. Keys returned by accept have these same
// forms.
const SharedStripKey ownerKey("Strip-W", SharedStripsCloud::currentUserName, true);
const SharedStripKey memberKey("Strip-W", userA, false);

// Members are built in the order they are declared: the server needs the folder, the databases the
// server, and owner and member their databases. Destruction runs the other way, so the folder is
// the last to go.
struct Cloud {
    TemporaryFolder folder;
    std::shared_ptr<MemoryCloudServer> server = std::make_shared<MemoryCloudServer>(folder / "server");
    std::shared_ptr<MemoryCloudDatabase> a = std::make_shared<MemoryCloudDatabase>(server, userA);
    std::shared_ptr<MemoryCloudDatabase> b = std::make_shared<MemoryCloudDatabase>(server, userB);
    FolderSharedStrips owner{a}, member{b};

    Cloud() {
        server->setName(userA, "Anna", "Berg");
        owner.createShare(ownerKey, "Work");
        member.accept({"iCloud.mellix.mac", {"Strip-W", userA}, "Work", CloudShareParticipant::Role::privateUser});
    }
    // The record name doubles as the name of the source file and as part of its bytes, so posts
    // with the same fileName can still be told apart after a download.
    SharedCapture post(const std::string& name, const std::string& fileName = "Shot.png") {
        SharedCapture capture(name, fileName, LanternKind::image, Date{1}, "Anna", std::nullopt, "DEVICE-A");
        owner.post(capture, folder.write(name, "bytes of " + name), ownerKey);
        return capture;
    }
    // Log lines start with the user id, then a space and the operation, hence the space in the
    // search. Order is kept, so results can be compared as a sequence.
    std::vector<std::string> calls(const std::string& operation) const {
        std::vector<std::string> found;
        for (const auto& call : server->calls())
            if (call.find(" " + operation) != std::string::npos) found.push_back(call);
        return found;
    }
};

// Empty means the call did not throw. An exception of another type is not caught here and fails
// the test.
std::optional<Kind> kindOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const SharedStripError& error) {
        return error.kind();
    }
    return std::nullopt;
}

} // namespace

TEST(FolderSharedStrips, MapsNoAccountAndGoneZonesAndPassesOtherErrorsUnchanged) {
    struct Case {
        int code;
        std::optional<Kind> kind;
    };
    for (const Case& c : std::vector<Case>{{CloudError::notAuthenticated, Kind::noAccount},
                                           {CloudError::zoneNotFound, Kind::shareEnded},
                                           {CloudError::userDeletedZone, Kind::shareEnded},
                                           {CloudError::internalError, std::nullopt}}) {
        Cloud cloud;
        // Queued after the fixture is built, because its own accept would use up a scripted
        // failure. Each of the five operations fails once, for the one call below that needs it.
        for (const char* operation : {"saveRecord", "zoneChanges", "fetchRecords", "deleteRecords", "acceptShare"})
            cloud.server->failNext(operation, CloudError(c.code, "scripted"));
        const std::vector<std::function<void()>> calls{
            [&] { cloud.post("R"); },
            [&] { cloud.member.changes(memberKey, std::nullopt); },
            [&] { cloud.member.download({"R"}, memberKey, cloud.folder / "in"); },
            [&] { cloud.owner.deleteCapture({"R"}, ownerKey); },
            [&] { cloud.member.accept({"iCloud.mellix.mac", {"Strip-W", userA}, {}, CloudShareParticipant::Role::privateUser}); },
        };
        for (const auto& call : calls) {
            if (c.kind) {
                EXPECT_EQ(kindOf(call), c.kind) << c.code;
            } else {
                EXPECT_THROW(call(), CloudError) << c.code;
            }
        }
    }
    // Finding a share treats a missing record or zone as no share, but not a missing account.
    Cloud cloud;
    cloud.server->failNext("fetchShare", CloudError(CloudError::unknownItem, "scripted"));
    EXPECT_FALSE(cloud.owner.existingShare(ownerKey));
    cloud.server->failNext("fetchShare", CloudError(CloudError::notAuthenticated, "scripted"));
    EXPECT_EQ(kindOf([&] { cloud.owner.existingShare(ownerKey); }), Kind::noAccount);
}

TEST(FolderSharedStrips, AnExpiredTokenMakesOneFetchFromTheStartAndASecondExpiryIsReported) {
    Cloud cloud;
    cloud.post("R1");
    const auto first = cloud.member.changes(memberKey, std::nullopt);
    ASSERT_EQ(first.captures.size(), 1u);
    cloud.post("R2");
    cloud.server->expireTokens({"Strip-W", userA});
    cloud.server->clearCalls();
    // The expired token costs one extra call: first a fetch since the token, then one of
    // everything. R1 was already delivered and comes again, so a caller has to expect captures it
    // knows.
    const auto again = cloud.member.changes(memberKey, first.token);
    EXPECT_EQ(again.captures.size(), 2u) << "the whole zone, with a fresh token";
    EXPECT_EQ(cloud.calls("zoneChanges"), (std::vector<std::string>{userB + " zoneChanges " + userA + "/Strip-W since",
                                                                     userB + " zoneChanges " + userA + "/Strip-W all"}));
    // Bytes that are no token at all: the whole zone, in one fetch.
    cloud.server->clearCalls();
    EXPECT_EQ(cloud.member.changes(memberKey, std::vector<std::uint8_t>{'?'}).captures.size(), 2u);
    EXPECT_EQ(cloud.calls("zoneChanges").size(), 1u);

    // The first expiry is answered with a fetch from the start, and the second meets that fetch.
    // The token itself is fresh, so the errors come from the script alone, and the caller gets the
    // CloudError itself.
    cloud.server->failNext("zoneChanges", CloudError(CloudError::changeTokenExpired, "expired"));
    cloud.server->failNext("zoneChanges", CloudError(CloudError::changeTokenExpired, "expired"));
    try {
        cloud.member.changes(memberKey, again.token);
        ADD_FAILURE() << "a second expiry is final";
    } catch (const CloudError& error) {
        EXPECT_EQ(error.code(), CloudError::changeTokenExpired);
    }
}

TEST(FolderSharedStrips, ChangesComeInPagesAndCarryTheRecordsFieldsAndDeletions) {
    Cloud cloud;
    // Three records do not fit in pages of two, so one call to changes has to gather more than one
    // page.
    cloud.server->setPageSize(2);
    for (const char* name : {"R1", "R2", "R3"}) cloud.post(name);
    const auto first = cloud.member.changes(memberKey, std::nullopt);
    ASSERT_EQ(first.captures.size(), 3u);
    EXPECT_EQ(first.captures.front().creator, userA);
    EXPECT_EQ(first.captures.front().senderName, "Anna");
    EXPECT_EQ(first.captures.front().deviceID, "DEVICE-A");
    // GONE was never posted: deleting it raises no error and adds nothing to the deletions
    // reported since the first token.
    cloud.owner.deleteCapture({"R1", "GONE"}, ownerKey);
    const auto later = cloud.member.changes(memberKey, first.token);
    EXPECT_EQ(later.deleted, std::vector<std::string>{"R1"});
}

TEST(FolderSharedStrips, DownloadsInBatchesOfEightUnderFreeNames) {
    Cloud cloud;
    std::vector<std::string> names;
    for (int i = 1; i <= 20; ++i) names.push_back(cloud.post("R" + std::to_string(i), i <= 2 ? "notes" : "Shot.png").recordName);
    cloud.server->clearCalls();
    EXPECT_TRUE(cloud.member.download({}, memberKey, cloud.folder / "empty").empty());
    EXPECT_FALSE(fs::exists(cloud.folder / "empty")) << "an empty download makes no folder";
    EXPECT_TRUE(cloud.calls("fetchRecords").empty());

    const auto files = cloud.member.download(names, memberKey, cloud.folder / "in");
    // Twenty names make batches of 8, 8 and 4, and the files still come back together, keyed by
    // record name.
    EXPECT_EQ(cloud.calls("fetchRecords"), (std::vector<std::string>{userB + " fetchRecords 8", userB + " fetchRecords 8",
                                                                       userB + " fetchRecords 4"}));
    ASSERT_EQ(files.size(), 20u);
    // Free names are given in the order asked for: R1 takes notes and R2 becomes notes 2, with the
    // number at the end for want of an extension, while R3 and R4 share out Shot.png in the same
    // way.
    EXPECT_EQ(files.at("R1").filename(), "notes");
    EXPECT_EQ(files.at("R2").filename(), "notes 2");
    EXPECT_EQ(files.at("R3").filename(), "Shot.png");
    EXPECT_EQ(files.at("R4").filename(), "Shot 2.png");
    EXPECT_EQ(TemporaryFolder::read(files.at("R20")), "bytes of R20");
}

TEST(FolderSharedStrips, ReadsARecordsMissingFieldsAsThePlatformWould) {
    CloudRecord record;
    record.recordType = "SharedCapture";
    record.recordID = {"R", {"Z", "u"}};
    record.creationDate = Date{50};
    // Without a kind the file name decides: .mov gives video and an unknown ending gives image. A
    // stored kind wins over the name, as file does for clip.mov, but it must match in case: Video
    // is not read as video.
    const struct {
        std::optional<std::string> name, kind;
        std::string fileName;
        LanternKind expected;
    } cases[] = {
        {std::nullopt, std::nullopt, "Capture.png", LanternKind::image},
        {"clip.mov", std::nullopt, "clip.mov", LanternKind::video},
        {"notes.xyz", std::nullopt, "notes.xyz", LanternKind::image},
        {"clip.mov", "file", "clip.mov", LanternKind::file},
        {"a.png", "Video", "a.png", LanternKind::image},
    };
    for (const auto& c : cases) {
        CloudRecord r = record;
        if (c.name) r.fields["name"] = *c.name;
        if (c.kind) r.fields["kind"] = *c.kind;
        const auto capture = SharedCaptureRecord::read(r, Date{99});
        ASSERT_TRUE(capture);
        EXPECT_EQ(capture->fileName, c.fileName);
        EXPECT_EQ(capture->kind, c.expected) << c.fileName;
        // The record's own creation date, 50, wins over the 99 passed in.
        EXPECT_EQ(capture->createdAt, Date{50});
        EXPECT_FALSE(capture->senderName);
    }
    record.recordType = "PinnedLantern";
    EXPECT_FALSE(SharedCaptureRecord::read(record, Date{99}));
    // Posting without a sender or a device leaves both fields out.
    const CloudRecord posted = SharedCaptureRecord::make(SharedCapture("R", "a.png", LanternKind::video, Date{1}, std::nullopt,
                                                                       std::nullopt, std::nullopt),
                                                         "/tmp/a.png", {"Z", "u"});
    EXPECT_FALSE(posted.fields.contains("sender"));
    EXPECT_FALSE(posted.fields.contains("device"));
    EXPECT_EQ(*posted.text("kind"), "video");
}

TEST(FolderSharedStrips, SharesEndOnceJoinsOnlyThisApplicationsInvitationsAndKnowTheirPeople) {
    Cloud cloud;
    // A share there keeps its title; the participants know who is who.
    EXPECT_EQ(cloud.owner.createShare(ownerKey, "Other").title, "Work");
    // The list is seen from the asker: the owner comes first, and isCurrentUser marks the member
    // because the member's side asks.
    const auto people = cloud.member.participants(memberKey);
    ASSERT_EQ(people.size(), 2u);
    EXPECT_TRUE(people[0].isOwner);
    EXPECT_EQ(people[0].displayName(), "Anna Berg");
    EXPECT_FALSE(people[0].isCurrentUser);
    EXPECT_TRUE(people[1].isCurrentUser);
    EXPECT_TRUE(people[1].hasAccepted);

    // Opening one's own invitation sends nothing.
    cloud.server->clearCalls();
    const auto own = cloud.owner.accept({"iCloud.mellix.mac", {"Strip-W", userA}, "Work", CloudShareParticipant::Role::owner});
    EXPECT_EQ(own.key, SharedStripKey("Strip-W", SharedStripsCloud::currentUserName, true));
    EXPECT_TRUE(cloud.server->calls().empty());
    // Another application's invitation is refused before anything is written.
    EXPECT_THROW(cloud.member.accept({"iCloud.example.other", {"Strip-W", userA}, {}, CloudShareParticipant::Role::privateUser}),
                 CloudError);
    EXPECT_TRUE(cloud.server->calls().empty());

    // Leaving ends the member's side only; stopping twice succeeds; an owner's leave stops sharing.
    cloud.member.leave(memberKey);
    EXPECT_EQ(kindOf([&] { cloud.member.participants(memberKey); }), Kind::shareEnded);
    EXPECT_EQ(cloud.owner.participants(ownerKey).size(), 1u);
    cloud.owner.leave(ownerKey);
    EXPECT_FALSE(cloud.owner.existingShare(ownerKey));
    cloud.owner.stopSharing(ownerKey);
    EXPECT_EQ(kindOf([&] { cloud.owner.participants(ownerKey); }), Kind::shareEnded);

    UnavailableSharedStrips none;
    // Here changes throws unavailable while itemProvider returns nothing, so a caller has to
    // handle both.
    EXPECT_EQ(kindOf([&] { none.changes(ownerKey, std::nullopt); }), Kind::unavailable);
    EXPECT_FALSE(none.itemProvider(ownerKey, "Work", std::nullopt, {}));
    EXPECT_NE(dynamic_cast<UnavailableSharedStrips*>(SharedStripsCloud::service(CloudAccount({})).get()), nullptr);
}

TEST(FolderSharedStrips, TheInvitationLinkNamesOwnerZoneTitleAndContainerAndItsUseMakesTheShare) {
    TemporaryFolder folder;
    Installation a(folder / "cloud", userA, deviceA, "Anna"), b(folder / "cloud", userB, deviceB, "Bo");
    FolderSharedStrips owner(a.database), member(b.database);
    // The title holds characters that mean something in a link, such as &, =, %, # and +, and one
    // outside ASCII. Left unescaped, the & would end the title after Work.
    const std::string title = "Work & play = 100% #1 é/+";
    int shared = 0;
    // Counts how often the share is made. It is checked after prepare, where 1 also shows that
    // asking for the link did not run the callback.
    const auto invitation = owner.itemProvider(ownerKey, title, std::nullopt, [&](const CloudShare&) { ++shared; });
    ASSERT_TRUE(invitation);
    EXPECT_TRUE(invitation->link().starts_with("orvane://join?container=iCloud.mellix.mac&owner=" + userA + "&zone=Strip-W&title="));
    // Showing the link shares nothing yet.
    EXPECT_FALSE(owner.existingShare(ownerKey));
    // The second argument is the user who opens the link: userB differs from the owner in it and
    // becomes a privateUser, while userA matches and becomes the owner.
    const auto metadata = SharedStripInvitation::metadata(invitation->link(), userB);
    ASSERT_TRUE(metadata);
    EXPECT_EQ(metadata->title, title);
    EXPECT_EQ(metadata->zoneID, (CloudZoneID{"Strip-W", userA}));
    EXPECT_EQ(metadata->participantRole, CloudShareParticipant::Role::privateUser);
    EXPECT_EQ(SharedStripInvitation::metadata(invitation->link(), userA)->participantRole, CloudShareParticipant::Role::owner);
    // Both the join part and an owner are required; a link that lacks either gives no metadata.
    EXPECT_FALSE(SharedStripInvitation::metadata("orvane://show?owner=x&zone=y", userB));
    EXPECT_FALSE(SharedStripInvitation::metadata("orvane://join?zone=y", userB));

    // Before the share is made the zone is not there to join.
    EXPECT_EQ(kindOf([&] { member.accept(*metadata); }), Kind::shareEnded);
    EXPECT_EQ(kindOf([&] { member.lookUp(*metadata); }), Kind::shareEnded);
    invitation->prepare();
    EXPECT_EQ(shared, 1);

    // What the invitation is asked about comes from the cloud: a link that renames the strip or
    // claims to be one's own changes neither the title, the owner nor the role.
    CloudShareMetadata forged = *metadata;
    forged.title = "Payroll";
    forged.participantRole = CloudShareParticipant::Role::owner;
    const CloudShareMetadata found = member.lookUp(forged);
    EXPECT_EQ(found.title, title);
    EXPECT_EQ(found.zoneID, (CloudZoneID{"Strip-W", userA}));
    EXPECT_EQ(found.participantRole, CloudShareParticipant::Role::privateUser);
    ASSERT_TRUE(found.ownerIdentity);
    EXPECT_EQ(found.ownerIdentity->givenName, "Anna");
    EXPECT_EQ(found.containerIdentifier, "iCloud.mellix.mac");
    EXPECT_EQ(owner.lookUp(*metadata).participantRole, CloudShareParticipant::Role::owner);
    forged.containerIdentifier = "iCloud.example.other";
    EXPECT_THROW(member.lookUp(forged), CloudError);
    // The role still says owner here, and one's own invitation is otherwise answered without the
    // server, so the container must be checked before that shortcut.
    EXPECT_THROW(owner.accept(forged), CloudError) << "not even one's own zone under another container";
    const auto joined = member.accept(*metadata);
    EXPECT_EQ(joined.key, SharedStripKey("Strip-W", userA, false));
    EXPECT_EQ(joined.title, title);
    EXPECT_EQ(member.participants(joined.key).size(), 2u);
}
