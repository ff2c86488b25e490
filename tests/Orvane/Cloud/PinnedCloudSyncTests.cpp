// Pinned lanterns mirrored into the cloud, and captures sent there hung on the strip.
#include "Orvane/Cloud/CloudSyncFeature.h"
#include "../Hub/HubFixture.h"
#include "Orvane/Cloud/CloudPinsJoin.h"
#include "cloud/Database/MemoryCloudDatabase.h"
#include "cloud/Lanterns/CloudLanterns.h"

using namespace orvane;
using namespace orvane::testing;

namespace {

// The user both installations share; the server's record of a call begins with it.
const std::string me = "A0000000-0000-4000-8000-00000000000A";

// The hub's cloud, and this user's other installation on the same server.
struct CloudHub {
    explicit CloudHub(const std::string& ini = "iCloudSyncEnabled=true") : h(ini) {
        // The account has to be in place before a test starts the hub. The lambda keeps its own
        // share of the database.
        h.cloud = std::make_shared<CloudAccount>([database = database] { return database; });
    }
    // Reads through the other installation, so it shows what has really reached the server and not
    // what this hub believes. Sorted, because the tests compare whole lists.
    std::vector<std::string> pinnedIDs() {
        std::vector<std::string> ids;
        for (const auto& item : other.pinnedItems()) ids.push_back(item.id);
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // Matches part of an entry, since a recorded call has the user's id in front of its name.
    std::size_t calls(const std::string& what) {
        const auto all = server->calls();
        return std::count_if(all.begin(), all.end(), [&](const std::string& c) { return c.find(what) != std::string::npos; });
    }
    // The order matters: the server keeps its files in the hub's folder, and both databases are
    // built on that server.
    Hub h;
    std::shared_ptr<MemoryCloudServer> server = std::make_shared<MemoryCloudServer>(h.folder / "server");
    std::shared_ptr<MemoryCloudDatabase> database = std::make_shared<MemoryCloudDatabase>(server, me);
    CloudLanterns other{std::make_shared<MemoryCloudDatabase>(server, me)};
};

std::vector<std::string> sorted(std::vector<std::string> values) {
    std::sort(values.begin(), values.end());
    return values;
}

} // namespace

TEST(PinnedCloudSync, TurningItOnPushesThePinnedLanternsThenEveryMinuteOnlyDownloads) {
    CloudHub c("");
    auto& hub = c.h.started();
    // One lantern to mirror and two that must stay: one never pinned, one pinned but private. The
    // pins are made while sync is off, so turning it on has to pick up what is already there.
    const Lantern pinned = c.h.hang("pinned.png"), plain = c.h.hang("plain.png"), secret = c.h.hang("secret.png");
    c.h.store->pin(pinned.id, LanternStore::pinLimit);
    c.h.store->pin(secret.id, LanternStore::pinLimit);
    c.h.store->markPrivate({secret.id}, true);
    EXPECT_TRUE(c.server->calls().empty()) << "nothing while sync is off";

    c.h.settings->setICloudSyncEnabled(true);
    ASSERT_TRUE(serveUntil([&] { return !hub.cloudSync().isSyncing(); }));
    EXPECT_EQ(c.pinnedIDs(), std::vector<std::string>{pinned.id.description()});
    EXPECT_EQ(c.calls("query IncomingCapture"), 1u);
    EXPECT_TRUE(hub.cloudSync().hasTimer());

    // Cleared so that the exact comparison below sees the timed pass alone.
    c.server->clearCalls();
    // The timers are advanced by hand: 59 seconds bring nothing, the sixtieth starts the pass.
    c.h.timers->advance(59);
    EXPECT_TRUE(c.server->calls().empty());
    c.h.timers->advance(1);
    ASSERT_TRUE(serveUntil([&] { return !hub.cloudSync().isSyncing(); }));
    EXPECT_EQ(c.server->calls(), std::vector<std::string>{me + " query IncomingCapture"}) << "a timed pass only downloads";

    c.h.settings->setICloudSyncEnabled(false);
    EXPECT_FALSE(hub.cloudSync().hasTimer());
    // Turning sync off must also take its timer out of the queue, or it would still fire a minute
    // later.
    EXPECT_EQ(c.h.timers->pending(), 0u);
    (void)plain;
}

TEST(PinnedCloudSync, PinningPushesUnpinningRemovesAndPrivateLanternsNeverLeave) {
    CloudHub c;
    auto& hub = c.h.started();
    // Lets the first pass finish, so the pin seen on the server below comes from pinning and not
    // from starting up.
    ASSERT_TRUE(serveUntil([&] { return !hub.cloudSync().isSyncing(); }));
    const Lantern shot = c.h.hang("shot.png");
    hub.togglePin(shot);
    ASSERT_TRUE(serveUntil([&] { return c.pinnedIDs().size() == 1; }));
    // The local copy still says unpinned. The test waits until the hub's own lantern shows the pin
    // and hands that one over, so the second toggle starts from the current state.
    ASSERT_TRUE(serveUntil([&] { return hub.lantern(shot.id) && hub.lantern(shot.id)->isPinned(); }));
    hub.togglePin(*hub.lantern(shot.id));
    ASSERT_TRUE(serveUntil([&] { return c.pinnedIDs().empty(); }));

    const Lantern secret = c.h.hang("secret.png");
    c.h.store->markPrivate({secret.id}, true);
    // The private mark must have reached the hub before the pin, otherwise the lantern handed to
    // togglePin would still look like an ordinary one.
    ASSERT_TRUE(serveUntil([&] { return hub.lantern(secret.id) && hub.lantern(secret.id)->isPrivate(); }));
    c.server->clearCalls();
    hub.togglePin(*hub.lantern(secret.id));
    ASSERT_TRUE(serveUntil([&] { return hub.lantern(secret.id)->isPinned(); }));
    // The push runs after the pin, on the same worker as every pass: a pass now comes after it.
    hub.cloudSync().sync(true);
    ASSERT_TRUE(serveUntil([&] { return !hub.cloudSync().isSyncing(); }));
    // Checks the calls as well as the result: a lantern saved and then removed again would leave
    // the list empty too, yet it would have left the computer.
    EXPECT_EQ(c.calls("saveRecord"), 0u);
    EXPECT_TRUE(c.pinnedIDs().empty());
}

TEST(PinnedCloudSync, AFileDroppedOnTheStripIsPinnedAndMirrored) {
    CloudHub c;
    auto& hub = c.h.started();
    ASSERT_TRUE(serveUntil([&] { return !hub.cloudSync().isSyncing(); }));
    const fs::path dropped = c.h.writeImage(c.h.folder / "Downloads", "dropped.png");
    // Nothing here calls togglePin; dropping the file is enough to pin it and send it.
    hub.shelveDroppedFiles({dropped});
    ASSERT_TRUE(serveUntil([&] { return c.pinnedIDs().size() == 1; }));
    EXPECT_EQ(c.pinnedIDs(), std::vector<std::string>{c.h.store->lanterns().front().id.description()});
}

TEST(PinnedCloudSync, IncomingCapturesHangAsSyncLanternsInMadeOnceEvenWhenPassesMeet) {
    CloudHub c;
    auto& hub = c.h.started();
    ASSERT_TRUE(serveUntil([&] { return !hub.cloudSync().isSyncing(); }));
    // Two different folders but one file name, so the second to arrive must be given another name
    // and not replace the first.
    c.other.sendIncoming(c.h.writeImage(c.h.folder / "a", "Shot.png"));
    c.other.sendIncoming(c.h.writeImage(c.h.folder / "b", "Shot.png"));
    // A kind the strip reads from no extension still arrives, as a file.
    c.other.sendIncoming(c.h.folder.write("c/report.pdf", "%PDF-1.4"));
    c.server->clearCalls();
    // The timer and another request meet a pass that is still running: they are skipped.
    hub.cloudSync().sync(false);
    hub.cloudSync().sync(false);
    c.h.timers->advance(60);
    ASSERT_TRUE(serveUntil([&] { return !hub.cloudSync().isSyncing() && hub.lanterns().size() == 3; }));
    // Three requests, one query: the second call and the timer found a pass running and started
    // none of their own.
    EXPECT_EQ(c.calls("query IncomingCapture"), 1u);
    std::vector<std::string> names;
    for (const Lantern& lantern : hub.lanterns()) {
        EXPECT_EQ(lantern.source, LanternSource::sync);
        // The arrived files lie in the hub's own folder for made captures, not where the sender
        // kept them.
        EXPECT_EQ(lantern.fileURL.parent_path(), c.h.directories.made());
        if (lantern.fileURL.extension() == ".pdf") EXPECT_EQ(lantern.kind, LanternKind::file);
        names.push_back(lantern.fileURL.filename().string());
    }
    EXPECT_EQ(sorted(names), (std::vector<std::string>{"Shot 2.png", "Shot.png", "report.pdf"}));
    // Captures are gone from the cloud once they hang, so a later pass finds nothing to hang a
    // second time.
    EXPECT_TRUE(c.other.items(CloudRecordType::incomingCapture).empty());
}

TEST(PinnedCloudSync, WithoutACloudFolderTheSettingTurnsItselfOffAndSaysWhy) {
    // A plain Hub, with no cloud account put in, though the setting is already on when it starts.
    Hub h("iCloudSyncEnabled=true");
    auto& hub = h.started();
    EXPECT_FALSE(h.settings->iCloudSyncEnabled());
    EXPECT_FALSE(hub.cloudSync().hasTimer());
    EXPECT_EQ(h.alerts, std::vector<std::string>{"Sync needs a cloud folder. Choose one under Settings › General › Cloud folder, then turn sync on again."});
}

// One person's two computers on one cloud folder: this one joins the pins the other keeps there.
TEST(PinnedCloudSync, ASecondComputerJoinsThePinsAlreadyInTheFolderAndBothThenKeepOneList) {
    const std::string mine = "B0000000-0000-4000-8000-00000000000B", device = "B0DE0000-0000-4000-8000-00000000000B";
    const std::string person = "C0000000-0000-4000-8000-00000000000C", theirs = "C0DE0000-0000-4000-8000-00000000000C";
    // User and device are fixed in the settings and must be the same as in the account's identity
    // below, so the folder's contents can be compared with known ids.
    Hub h("iCloudSyncEnabled=true\npremium.cloud.userID=" + mine + "\npremium.cloud.deviceID=" + device);
    const fs::path shared = h.folder / "Cloud";
    fs::create_directories(shared);
    h.cloud = std::make_shared<CloudAccount>(
        CloudAccount::folder([shared] { return shared; }, FolderCloudDatabase::Identity{mine, device, "This", nullptr}));
    auto& hub = h.started();
    // Asks to join and waits for the answer, which comes through a callback. If it never comes,
    // the check fails and a default result is returned, so the caller can go on.
    const auto told = [&](const std::optional<std::string>& chosen) {
        std::optional<CloudPinsJoin> join;
        hub.cloudSync().joinPins(chosen, [&](const CloudPinsJoin& j) { join = j; });
        EXPECT_TRUE(serveUntil([&] { return join.has_value(); }));
        return join.value_or(CloudPinsJoin{});
    };
    const Lantern here = h.hang("here.png");
    h.store->pin(here.id, LanternStore::pinLimit);
    ASSERT_TRUE(serveUntil([&] { return !hub.cloudSync().isSyncing(); }));
    hub.cloudSync().sync(true);
    // Waits until this user has files in the folder; the other computer's arrival must then make
    // it two users.
    ASSERT_TRUE(serveUntil([&] { return !hub.cloudSync().isSyncing() && FolderCloudDatabase::usersIn(shared).size() == 1; }));
    // Alone in the folder, there is nobody to join.
    EXPECT_EQ(told(std::nullopt).outcome, CloudPinsJoin::Outcome::nobodyElse);

    // The person's other computer pinned a capture of its own there.
    CloudLanterns other(std::make_shared<FolderCloudDatabase>(shared, FolderCloudDatabase::Identity{person, theirs, "Other", nullptr}));
    // Never hung on this hub: the lantern is built by hand and saved by the other computer alone,
    // so this hub can know of it just through the folder.
    Lantern there;
    there.id = LanternID::make();
    there.fileURL = h.writeImage(h.folder.path(), "there.png");
    there.createdAt = Date{1'700'000'000};
    other.savePinned(there);
    ASSERT_EQ(FolderCloudDatabase::usersIn(shared).size(), 2u);

    const CloudPinsJoin join = told(std::nullopt);
    EXPECT_EQ(join.outcome, CloudPinsJoin::Outcome::joined);
    EXPECT_EQ(join.user, person);
    EXPECT_EQ(join.computers, 1u);
    // Joining means taking over the other user's id. This computer keeps its own device id, which
    // is why one user with two devices is expected below.
    EXPECT_EQ(h.defaults->value("premium.cloud.userID").toString().toStdString(), person) << "kept for the next start";
    ASSERT_TRUE(serveUntil([&] { return !hub.cloudSync().isSyncing(); }));
    // One list: the other computer reads this one's pin beside its own, and the folder holds one
    // user of two computers, so a third computer joining takes that user at once.
    std::vector<std::string> ids;
    for (const auto& item : other.pinnedItems()) ids.push_back(item.id);
    EXPECT_EQ(sorted(ids), sorted({here.id.description(), there.id.description()}));
    const auto users = FolderCloudDatabase::usersIn(shared);
    ASSERT_EQ(users.size(), 1u);
    EXPECT_EQ(users.front().user, person);
    EXPECT_EQ(users.front().devices, (std::set<std::string>{device, theirs}));
    EXPECT_EQ(told(std::nullopt).outcome, CloudPinsJoin::Outcome::alreadyJoined);
}

TEST(PinnedCloudSync, WhoToJoinIsTheOneOtherUserElseThePersonsPick) {
    using Outcome = CloudPinsJoin::Outcome;
    using U = FolderCloudDatabase::FolderUser;
    const std::string me = "ME", device = "D0";
    struct Case {
        const char* what;
        std::vector<U> users;
        std::optional<std::string> chosen;
        Outcome outcome;
        std::string user;
        std::size_t computers;
    };
    // A count leaves this computer out: D0 and D1 under one user make 1. Joining without asking
    // needs a single other user while this user has no second computer; with D3 present the person
    // must choose, since D3 would be left behind. A pick is taken if it is still in the list, so
    // "R" asks again. A user whose one device is this computer counts as nobody else.
    const Case cases[] = {
        {"an empty folder", {}, std::nullopt, Outcome::nobodyElse, "", 0},
        {"only this computer", {{me, {device}}}, std::nullopt, Outcome::nobodyElse, "", 0},
        {"one other user", {{me, {device}}, {"P", {"D1", "D2"}}}, std::nullopt, Outcome::joined, "P", 2},
        {"already one user", {{me, {device, "D1"}}}, std::nullopt, Outcome::alreadyJoined, me, 1},
        {"two others", {{"P", {"D1"}}, {"Q", {"D2"}}}, std::nullopt, Outcome::choose, "", 0},
        {"two others, one picked", {{"P", {"D1"}}, {"Q", {"D2"}}}, "Q", Outcome::joined, "Q", 1},
        {"a pick no longer there", {{"P", {"D1"}}, {"Q", {"D2"}}}, "R", Outcome::choose, "", 0},
        {"one other while this user has another computer", {{me, {device, "D3"}}, {"P", {"D1"}}}, std::nullopt,
         Outcome::choose, "", 0},
        {"this computer's old files under another name only", {{"P", {device}}}, std::nullopt, Outcome::nobodyElse, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CloudPinsJoin join = CloudPinsJoin::decide(c.users, me, device, c.chosen);
        EXPECT_EQ(join.outcome, c.outcome);
        EXPECT_EQ(join.user, c.user);
        EXPECT_EQ(join.computers, c.computers);
    }
}
