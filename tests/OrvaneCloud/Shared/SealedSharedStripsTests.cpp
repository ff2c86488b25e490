// A shared strip's zone in a cloud folder that others can copy and write into: only the link opens
// it, and no entry speaks for anyone but the installation that signed it.
#include "../CloudFixture.h"
#include "cloud/Database/FolderZone.h"
#include "cloud/Security/Sodium.h"
#include "cloud/Shared/FolderSharedStrips.h"
#include "cloud/Shared/SharedStripsCloud.h"

#include <algorithm>
#include <sys/stat.h>

using namespace orvane;
using namespace orvane::testing;

namespace {

const SharedStripKey annasKey("Strip-W", SharedStripsCloud::currentUserName, true);
const SharedStripKey bosKey("Strip-W", userA, false);
const std::string malloryDevice = "DC000000-0000-4000-8000-0000000000DC";
// A real 1×1 PNG: file(1) names it.
const std::string pngBytes("\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR\x00\x00\x00\x01\x00\x00\x00\x01\x08\x02\x00\x00\x00\x90wS\xde"
                      "\x00\x00\x00\x0cIDATx\x9c\x63\xf8\xcf\xc0\x00\x00\x03\x01\x01\x00\xc9\xfe\x92\xef"
                      "\x00\x00\x00\x00IEND\xae\x42\x60\x82",
                      69);

std::string shellOutput(const std::string& command) {
    std::string text;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        while (const std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe)) text.append(buffer, got);
        ::pclose(pipe);
    }
    return text;
}

// Anna shares "Quarterly Payroll" through its link, and Bo joins with it.
struct SharedFolder {
    TemporaryFolder folder;
    Installation a{folder / "cloud", userA, deviceA, "Anna Berg"}, b{folder / "cloud", userB, deviceB, "Bo Lund"};
    FolderSharedStrips owner{a.database}, member{b.database};
    std::string link;

    SharedFolder() {
        const auto invitation = owner.itemProvider(annasKey, "Quarterly Payroll", std::nullopt, {});
        link = invitation->link();
        invitation->prepare();
        member.accept(member.lookUp(*SharedStripInvitation::metadata(link, userB)));
    }
    void post(FolderSharedStrips& side, const SharedStripKey& key, const std::string& name, const std::string& bytes) {
        side.post(SharedCapture(name, name + " salary.pngBytes", LanternKind::image, Date{1'700'000'100}, "Anna", std::nullopt, deviceA),
                  folder.write(name + ".pngBytes", bytes), key);
    }
    fs::path zoneFolder() const { return folder / "cloud" / "zones" / userA / "Strip-W"; }
    std::uint64_t nextCounter(const std::string& device) const {
        std::uint64_t last = 0;
        for (const auto& file : fs::directory_iterator(zoneFolder())) {
            const std::string name = file.path().filename().string();
            if (name.starts_with(device + ".") && name.ends_with(".json") && !name.ends_with("compacted.json"))
                last = std::max<std::uint64_t>(last, std::stoull(name.substr(37)));
        }
        return last + 1;
    }
    static std::vector<std::string> names(const SharedZoneChanges& changes) {
        std::vector<std::string> all;
        for (const auto& capture : changes.captures) all.push_back(capture.recordName + " by " + capture.creator.value_or("?"));
        std::sort(all.begin(), all.end());
        return all;
    }
};

// An entry of `device` sealed with the share's key and signed with `signer`, as whoever holds the
// link can make one.
void forgeEntry(const SharedFolder& s, const std::string& device, std::uint64_t counter, const InstallationKey& signer,
           FolderZone::Entry entry) {
    const auto access = CloudKeyring(s.b.keys).access({"Strip-W", userA});
    ASSERT_TRUE(access);
    FolderZone writer(s.zoneFolder(), false, std::make_shared<const ZoneSeal>(*access, userA, "Strip-W", device, signer));
    entry.device = device;
    entry.counter = counter;
    entry.time = 1'800'000'000;
    std::ofstream(s.zoneFolder() / FolderZone::entryName(device, counter)) << writer.encode(entry);
}

FolderZone::Entry captureEntry(const std::string& user, const std::string& record) {
    FolderZone::Entry entry;
    entry.user = user;
    entry.recordType = "SharedCapture";
    entry.recordName = record;
    entry.fields["name"] = record + ".pngBytes";
    return entry;
}

} // namespace

TEST(SealedSharedStrips, AFolderCopiedWithoutTheLinkRevealsNoPictureNoTextAndLetsNobodyIn) {
    SharedFolder s;
    s.post(s.owner, annasKey, "Payroll", pngBytes);
    s.post(s.member, bosKey, "Bonus", pngBytes);
    // The two installations read each other's pictures, byte for byte.
    const auto atBo = s.member.download({"Payroll"}, bosKey, s.folder / "Bo's");
    ASSERT_EQ(atBo.size(), 1u);
    EXPECT_EQ(TemporaryFolder::read(atBo.at("Payroll")), pngBytes);
    EXPECT_EQ(s.owner.download({"Bonus"}, annasKey, s.folder / "Anna's").size(), 1u);

    const fs::path copy = s.folder / "copied";
    fs::copy(s.folder / "cloud", copy, fs::copy_options::recursive);
    // Whole names with their blank: the Base64 of sealed bytes spells short words now and then.
    EXPECT_EQ(shellOutput("grep -rilE 'payroll|quarterly|salary|bonus|anna berg|bo lund' '" + copy.string() + "'"), "");
    std::size_t assets = 0;
    for (const auto& file : fs::recursive_directory_iterator(copy)) {
        if (file.path().extension() != ".asset") continue;
        ++assets;
        // Sealed bytes are random to file(1), which may take them for anything but what they hold.
        const std::string kind = shellOutput("file -b '" + file.path().string() + "'");
        EXPECT_EQ(kind.find("image"), std::string::npos) << kind;
        EXPECT_EQ(kind.find("PNG"), std::string::npos) << kind;
    }
    EXPECT_EQ(assets, 2u);

    // Whoever holds the folder alone builds a link from its folder names; it does not read as an
    // invitation, and one with a key of its own opens nothing.
    const std::string guessed = "orvane://join?container=iCloud.mellix.mac&owner=" + userA + "&zone=Strip-W";
    EXPECT_FALSE(SharedStripInvitation::metadata(guessed, userB));
    Installation c(copy, "C0000000-0000-4000-8000-00000000000C", malloryDevice, "Mallory");
    FolderSharedStrips stranger(c.database);
    auto wrongKey = *SharedStripInvitation::metadata(s.link, "C0000000-0000-4000-8000-00000000000C");
    wrongKey.access->zoneKey = Sodium::random(32);
    try {
        stranger.lookUp(wrongKey);
        ADD_FAILURE() << "a key of one's own opens the strip";
    } catch (const CloudError& error) {
        EXPECT_STREQ(error.what(), "The invitation link does not open this strip.");
    }
    EXPECT_THROW(stranger.accept(wrongKey), CloudError);
    EXPECT_FALSE(c.refused.empty()) << "what could not be opened is logged";
}

TEST(SealedSharedStrips, EntriesForgedBySomeoneWithTheLinkAreRefusedOnceEachAndTheTwoInstallationsStillConverge) {
    SharedFolder s;
    s.post(s.owner, annasKey, "R1", "one");
    s.post(s.member, bosKey, "R2", "two");
    ASSERT_EQ(SharedFolder::names(s.owner.changes(annasKey, std::nullopt)), (std::vector<std::string>{"R1 by " + userA, "R2 by " + userB}));
    const InstallationKey bo = CloudKeyring(s.b.keys).installationKey();
    const InstallationKey mallory = InstallationKey::make();

    // Bo's installation writes as Anna; writes under Anna's installation; writes the share with a
    // roster of its own; deletes the zone. Mallory, with the link, joins as Bo and posts as him.
    std::vector<std::string> forged;
    const auto forgeAs = [&](const std::string& device, const InstallationKey& signer, FolderZone::Entry entry) {
        const std::uint64_t counter = s.nextCounter(device);
        forgeEntry(s, device, counter, signer, std::move(entry));
        forged.push_back(FolderZone::entryName(device, counter));
    };
    forgeAs(deviceB, bo, captureEntry(userA, "AS-ANNA"));
    forgeAs(deviceA, bo, captureEntry(userA, "UNDER-ANNAS-NAME"));
    FolderZone::Entry roster = captureEntry(userB, CloudShare::zoneWideShareName);
    roster.recordType = FolderZone::shareType;
    roster.fields = {{"title", std::string("Mine now")},
                     {"roster", FolderZone::rosterText({{malloryDevice, {userB, mallory.publicKey}}})}};
    forgeAs(deviceB, bo, roster);
    FolderZone::Entry gone;
    gone.user = userB;
    gone.op = FolderZone::Op::deleteZone;
    forgeAs(deviceB, bo, gone);
    FolderZone::Entry join = captureEntry(userB, FolderZone::participantRecord(userB));
    join.recordType = FolderZone::participantType;
    join.fields = {{"signingKey", Sodium::text(mallory.publicKey)}, {"name", std::string("Bo Lund")}};
    forgeAs(malloryDevice, mallory, join);
    forgeEntry(s, malloryDevice, s.nextCounter(malloryDevice), mallory, captureEntry(userB, "FROM-MALLORY"));

    // A further capture of Anna's after all of them, and Bo's delete of R1.
    s.post(s.owner, annasKey, "R3", "three");
    s.member.deleteCapture({"R1"}, bosKey);
    const std::vector<std::string> expected{"R2 by " + userB, "R3 by " + userA};
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(SharedFolder::names(s.owner.changes(annasKey, std::nullopt)), expected);
        EXPECT_EQ(SharedFolder::names(s.member.changes(bosKey, std::nullopt)), expected);
    }
    // An installation that reads the folder from the start sees the same.
    Installation again(s.folder / "cloud", userB, deviceB, "Bo Lund");
    EXPECT_EQ(SharedFolder::names(FolderSharedStrips(again.database).changes(bosKey, std::nullopt)), expected);
    const auto share = s.owner.existingShare(annasKey);
    ASSERT_TRUE(share);
    EXPECT_EQ(share->title, "Quarterly Payroll");
    ASSERT_EQ(share->participants.size(), 2u);
    EXPECT_EQ(share->participants[1].givenName, "Bo");

    // Each forged file is named in the log once, however often the zone is read.
    for (const std::string& file : forged) {
        const auto lines = std::count_if(s.a.refused.begin(), s.a.refused.end(),
                                         [&](const std::string& line) { return line.find(file) != std::string::npos; });
        EXPECT_EQ(lines, 1) << file;
    }
}

TEST(SealedSharedStrips, AnotherInstallationOfAMemberIsToldItTakesPartFromTheFirst) {
    SharedFolder s;
    s.owner.participants(annasKey);
    Installation second(s.folder / "cloud", userB, malloryDevice, "Bo Lund");
    FolderSharedStrips there(second.database);
    try {
        there.accept(there.lookUp(*SharedStripInvitation::metadata(s.link, userB)));
        ADD_FAILURE() << "a second installation of Bo joined";
    } catch (const CloudError& error) {
        EXPECT_STREQ(error.what(), "This strip was joined from another installation of yours; it takes part from there.");
    }
    // Another installation of the owner's user cannot speak for the owner either.
    Installation anna(s.folder / "cloud", userA, malloryDevice, "Anna Berg");
    EXPECT_THROW(FolderSharedStrips(anna.database).lookUp(*SharedStripInvitation::metadata(s.link, userA)), CloudError);
}

TEST(SealedSharedStrips, OpenedCopiesAreTheOwnersAloneGoOnceCopiedAndWhatAnEarlierRunLeftGoesAtTheFirstOpening) {
    SharedFolder s;
    s.post(s.owner, annasKey, "Payroll", pngBytes);
    s.post(s.owner, annasKey, "Bonus", pngBytes);
    // A run that ended without its clean-up left a folder of opened captures behind.
    const fs::path opened = s.b.keys / "Opened";
    fs::create_directories(opened / "EARLIER-RUN");
    std::ofstream(opened / "EARLIER-RUN" / "1.file") << pngBytes;
    const auto mode = [](const fs::path& path) {
        struct stat facts {};
        ::stat(path.c_str(), &facts);
        return facts.st_mode & 0777;
    };
    // An opened copy is the owner's alone from birth, and goes once its reader lets it go.
    const auto fetched = s.b.database->fetchRecords(CloudScope::sharedDatabase, {{"Payroll", FolderSharedStrips::zone(bosKey)}},
                                                    std::set<std::string>{"file"});
    ASSERT_EQ(fetched.size(), 1u);
    const auto* record = std::get_if<CloudRecord>(&fetched[0].second);
    ASSERT_TRUE(record && record->asset("file"));
    const fs::path plain = record->asset("file")->fileURL;
    EXPECT_EQ(TemporaryFolder::read(plain), pngBytes);
    EXPECT_EQ(mode(plain), 0600u);
    EXPECT_EQ(mode(plain.parent_path()), 0700u);
    EXPECT_EQ(mode(opened), 0700u);
    s.b.database->letGo({plain});
    EXPECT_FALSE(fs::exists(plain));

    // A download leaves only its own copies: what it opened to make them is gone.
    const auto downloaded = s.member.download({"Payroll", "Bonus"}, bosKey, s.folder / "Bo's");
    ASSERT_EQ(downloaded.size(), 2u);
    EXPECT_EQ(TemporaryFolder::read(downloaded.at("Bonus")), pngBytes);
    std::vector<fs::path> runs;
    for (const auto& entry : fs::directory_iterator(opened)) runs.push_back(entry.path());
    ASSERT_EQ(runs.size(), 1u) << "the earlier run's folder is gone";
    EXPECT_NE(runs[0].filename(), "EARLIER-RUN");
    EXPECT_TRUE(fs::is_empty(runs[0]));
}

TEST(SealedSharedStrips, AStripSharedAgainAfterItsShareStoppedGivesALinkThatJoinsAndReadsWhatFollows) {
    SharedFolder s;
    // Cleo joins the first share too, and everybody posts under its key.
    const std::string userC = "C0000000-0000-4000-8000-00000000000C", deviceC = "DC000000-0000-4000-8000-00000000000C";
    Installation c(s.folder / "cloud", userC, deviceC, "Cleo");
    FolderSharedStrips cleo(c.database);
    cleo.accept(cleo.lookUp(*SharedStripInvitation::metadata(s.link, userC)));
    const SharedStripKey cleosKey("Strip-W", userA, false);
    s.post(s.owner, annasKey, "Payroll", pngBytes);
    for (int i = 0; i < 3; ++i) s.post(s.owner, annasKey, "Draft " + std::to_string(i), pngBytes);
    s.post(s.member, bosKey, "From Bo", pngBytes);
    s.post(cleo, cleosKey, "From Cleo", pngBytes);
    ASSERT_EQ(SharedFolder::names(cleo.changes(cleosKey, std::nullopt)).size(), 6u);

    s.owner.stopSharing(annasKey);
    // Bo's installation looks before the strip is shared again, Cleo's only after.
    EXPECT_THROW(s.member.changes(bosKey, std::nullopt), SharedStripError) << "the first share ended for Bo";

    const auto again = s.owner.itemProvider(annasKey, "Quarterly Payroll", std::nullopt, {});
    ASSERT_TRUE(again);
    EXPECT_NE(again->link(), s.link) << "a new key";
    EXPECT_NE(again->key().zoneName, annasKey.zoneName) << "a zone nobody wrote in under the first key";
    const CloudShare share = again->prepare();
    EXPECT_EQ(share.recordID.zoneID.zoneName, again->key().zoneName);
    // The same strip asked again before its link went out gets the same zone and key.
    EXPECT_EQ(s.owner.itemProvider(annasKey, "Quarterly Payroll", std::nullopt, {})->link(), again->link());
    s.post(s.owner, again->key(), "Bonus", pngBytes);

    // Dana joins with the new link, and Bo joins again with it.
    const std::string userD = "D0000000-0000-4000-8000-00000000000D", deviceD = "DD000000-0000-4000-8000-00000000000D";
    Installation d(s.folder / "cloud", userD, deviceD, "Dana");
    FolderSharedStrips dana(d.database);
    SharedStripKey danasKey, bosNewKey;
    try {
        danasKey = dana.accept(dana.lookUp(*SharedStripInvitation::metadata(again->link(), userD))).key;
        bosNewKey = s.member.accept(s.member.lookUp(*SharedStripInvitation::metadata(again->link(), userB))).key;
    } catch (const std::exception& error) {
        FAIL() << error.what();
    }
    EXPECT_EQ(SharedFolder::names(dana.changes(danasKey, std::nullopt)), std::vector<std::string>{"Bonus by " + userA});
    s.post(s.member, bosNewKey, "Bo again", pngBytes);
    s.owner.participants(again->key());
    const std::vector<std::string> second{"Bo again by " + userB, "Bonus by " + userA};
    EXPECT_EQ(SharedFolder::names(dana.changes(danasKey, std::nullopt)), second);
    EXPECT_EQ(SharedFolder::names(s.owner.changes(again->key(), std::nullopt)), second);
    EXPECT_EQ(dana.download({"Bonus"}, danasKey, s.folder / "Dana's").size(), 1u);

    // Cleo, who took part in the first share only, is told it ended, and nothing she left behind
    // is read by anyone of the second.
    EXPECT_THROW(cleo.changes(cleosKey, std::nullopt), SharedStripError);
    for (const Installation* side : {&s.a, &s.b, &d}) EXPECT_TRUE(side->refused.empty()) << side->refused.front();
}
