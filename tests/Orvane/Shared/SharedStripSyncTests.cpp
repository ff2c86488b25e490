// Shared strips kept in step between two installations over one cloud: what each hangs reaches the
// other once, with who sent it, and the passes run when the Parts of the hub say.
#include "../Hub/HubFixture.h"
#include "Orvane/Layers/NonModalAlert.h"
#include "Orvane/Shared/SharedStripsFeature.h"
#include "cloud/Database/MemoryCloudDatabase.h"
#include "cloud/Shared/FolderSharedStrips.h"
#include "cloud/Shared/SharedStripsCloud.h"
#include "OrvaneSystem/Imaging/PhonePhoto.h"

#include <QMessageBox>

#include <set>

using namespace orvane;
using namespace orvane::testing;

namespace {

const std::string anna = "A0000000-0000-4000-8000-00000000000A";
const std::string bo = "B0000000-0000-4000-8000-00000000000B";
const StripID work("W0RK");

// Anna shares her strip "Work"; Bo has joined it as his strip "Joined".
struct SharedHubs {
    SharedHubs() {
        server->setName(anna, "Anna", "Berg");
        server->setName(bo, "Bo", "");
        const SharedStripKey owner(work, SharedStripsCloud::currentUserName);
        FolderSharedStrips(annaCloud).createShare(owner, "Work");
        const SharedStripKey member = FolderSharedStrips(boCloud)
                                          .accept({"iCloud.mellix.mac", {owner.zoneName, anna}, "Work",
                                                   CloudShareParticipant::Role::privateUser})
                                          .key;
        a.cloud = std::make_shared<CloudAccount>([db = annaCloud] { return db; });
        b.cloud = std::make_shared<CloudAccount>([db = boCloud] { return db; });
        a.strips.push_back(Strip{work, "Work", 1, {}, owner.shareID()});
        b.strips.push_back(Strip{joined, "Work", 1, {}, member.shareID()});
        server->clearCalls();
    }
    ~SharedHubs() {
        // The member told its share ended keeps that alert up; it would meet the next test.
        for (NonModalAlert* alert : std::vector(NonModalAlert::open())) alert->box().done(0);
    }
    // Waits until the hub's pass that is running, if any, is through.
    static bool settled(AppController& hub) {
        return serveUntil([&] { return !hub.sharedStrips()->isSyncing; });
    }
    // The first pass starts once the ledgers are read, and ends writing them.
    static bool firstPass(Hub& h) {
        return serveUntil([&] {
            return fs::exists(h.directories.support / "shared-strips.json") && !h.hub->sharedStrips()->isSyncing;
        });
    }
    static std::vector<Lantern> on(Hub& h, const StripID& strip) { return h.store->lanterns(strip); }
    // Only the strip in view announces what lights on it.
    static void show(Hub& h, const StripID& strip) {
        const std::size_t applied = h.hub->appliedUpdates();
        h.store->switchStrip(strip);
        EXPECT_TRUE(serveUntil([&] { return h.hub->appliedUpdates() > applied; }));
    }
    Lantern hangOn(Hub& h, const StripID& strip, const std::string& name) {
        const auto lantern = h.store->ingest(h.capture(name), 25, strip);
        EXPECT_TRUE(lantern);
        return *lantern;
    }

    Hub a, b;
    const StripID joined{"J01NED"};
    std::shared_ptr<MemoryCloudServer> server = std::make_shared<MemoryCloudServer>(a.folder / "server");
    std::shared_ptr<MemoryCloudDatabase> annaCloud = std::make_shared<MemoryCloudDatabase>(server, anna);
    std::shared_ptr<MemoryCloudDatabase> boCloud = std::make_shared<MemoryCloudDatabase>(server, bo);
};

} // namespace

TEST(SharedStripSync, CapturesReachTheOtherSideOnceWithTheirSenderAndNeverComeBack) {
    SharedHubs s;
    auto& anna = s.a.make();
    s.hangOn(s.a, work, "first.png");
    s.hangOn(s.a, work, "second.png");
    anna.start();
    // Shared strips in play: a pass at once, then one a minute.
    ASSERT_TRUE(SharedHubs::firstPass(s.a));

    auto& bo = s.b.started();
    ASSERT_TRUE(serveUntil([&] { return SharedHubs::on(s.b, s.joined).size() == 2; }));
    ASSERT_TRUE(SharedHubs::settled(bo));
    SharedHubs::show(s.b, s.joined);
    for (const Lantern& lantern : SharedHubs::on(s.b, s.joined)) {
        EXPECT_EQ(lantern.sharedBy, "Anna");
        EXPECT_EQ(lantern.source, LanternSource::sync);
        EXPECT_EQ(lantern.fileURL.parent_path(), s.b.directories.shared());
        EXPECT_EQ(bo.sharedTooltip(lantern.id), "From Anna");
    }

    // Bo's own capture goes out half a second after it was lit, and reaches Anna at her next minute.
    const Lantern mine = s.b.hang("bo.png");
    EXPECT_FALSE(bo.sharedTooltip(mine.id));
    ASSERT_TRUE(serveUntil([&] { return std::abs(s.b.timers->dueTimes().front() - 0.5) < 1e-9; }));
    s.b.timers->advance(0.5);
    ASSERT_TRUE(SharedHubs::settled(bo));
    s.a.timers->advance(60);
    ASSERT_TRUE(serveUntil([&] { return SharedHubs::on(s.a, work).size() == 3; }));
    ASSERT_TRUE(SharedHubs::settled(anna));
    EXPECT_EQ(named(SharedHubs::on(s.a, work), "bo.png").sharedBy, "Bo");

    // Further passes on both sides bring nothing twice and nothing back.
    s.b.timers->advance(60);
    ASSERT_TRUE(SharedHubs::settled(bo));
    s.a.timers->advance(60);
    ASSERT_TRUE(SharedHubs::settled(anna));
    EXPECT_EQ(SharedHubs::on(s.a, work).size(), 3u);
    EXPECT_EQ(SharedHubs::on(s.b, s.joined).size(), 3u);
}

TEST(SharedStripSync, APhonesPhotoReachesTheOtherSideWithoutWhereItWasTakenNorTheCamera) {
    SharedHubs s;
    s.a.settings->setScrubMetadata(true);
    const fs::path photo = s.a.folder / "Incoming" / "IMG_0417.HEIC";
    fs::create_directories(photo.parent_path());
    QImage picture(48, 32, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    fixtures::writeHeicPhoto(photo, picture);
    ASSERT_TRUE(fixtures::exiftoolTags(photo).contains("GPSLatitude"));
    ASSERT_TRUE(s.a.store->ingest(CaptureEvent{photo, LanternSource::screenshotFolder, CaptureOrigin::unknown(), LanternKind::image,
                                               std::nullopt},
                                  25, work));
    s.a.started();
    ASSERT_TRUE(SharedHubs::firstPass(s.a));

    s.b.started();
    ASSERT_TRUE(serveUntil([&] { return SharedHubs::on(s.b, s.joined).size() == 1; }));
    const auto tags = fixtures::exiftoolTags(SharedHubs::on(s.b, s.joined).front().fileURL);
    EXPECT_TRUE(tags.contains("DateTimeOriginal"));
    for (const char* gone : {"GPSLatitude", "GPSLongitude", "Make", "Model", "LensModel"}) EXPECT_FALSE(tags.contains(gone)) << gone;
    // The photo stays whole here, and its clean copy went with the post.
    EXPECT_TRUE(fixtures::exiftoolTags(photo).contains("GPSLatitude"));
    std::error_code none;
    EXPECT_TRUE(fs::is_empty(s.a.directories.caches / "Scrubbed", none) || none);
}

TEST(SharedStripSync, ABurstOfUpdatesGivesOnePassAfterTheLastAndAPassAskedForDuringOneOwesOneMore) {
    SharedHubs s;
    auto& anna = s.a.started();
    ASSERT_TRUE(SharedHubs::firstPass(s.a));
    SharedHubs::show(s.a, work);
    s.server->clearCalls();
    s.a.hang("one.png");
    s.a.timers->advance(0.3);
    s.a.hang("two.png");
    s.a.timers->advance(0.3);
    s.a.hang("three.png");
    ASSERT_TRUE(serveUntil([&] { return std::abs(s.a.timers->dueTimes().front() - 0.5) < 1e-9; }));
    s.a.timers->advance(0.4);
    EXPECT_FALSE(anna.sharedStrips()->isSyncing) << "no pass before half a second after the last";
    EXPECT_TRUE(s.server->calls().empty());
    s.a.timers->advance(0.1);
    ASSERT_TRUE(anna.sharedStrips()->isSyncing);
    // Asked for while it runs: one more pass, a second after it ends, however often it was asked.
    anna.syncSharedStrips();
    anna.syncSharedStrips();
    ASSERT_TRUE(SharedHubs::settled(anna));
    EXPECT_NEAR(s.a.timers->dueTimes().front(), 1, 1e-9);
    const auto passes = [&] {
        const auto calls = s.server->calls();
        return std::count_if(calls.begin(), calls.end(), [](const std::string& c) { return c.find("zoneChanges") != std::string::npos; });
    };
    EXPECT_EQ(passes(), 1);
    s.a.timers->advance(1);
    ASSERT_TRUE(SharedHubs::settled(anna));
    EXPECT_EQ(passes(), 2);
}

TEST(SharedStripSync, WithoutAnAccountOneAlertForEveryStripAndTheLedgersKept) {
    SharedHubs s;
    const SharedStripKey second(StripID("SEC0ND"), SharedStripsCloud::currentUserName);
    FolderSharedStrips(s.annaCloud).createShare(second, "Second");
    s.a.strips.push_back(Strip{StripID("SEC0ND"), "Second", 2, {}, second.shareID()});
    s.server->failAlways("zoneChanges", CloudError(CloudError::notAuthenticated, "No account"));
    auto& anna = s.a.started();
    ASSERT_TRUE(serveUntil([&] { return !s.a.alerts.empty(); }));
    ASSERT_TRUE(SharedHubs::settled(anna));
    s.a.timers->advance(60);
    ASSERT_TRUE(SharedHubs::settled(anna));
    EXPECT_EQ(s.a.alerts, std::vector<std::string>{"Shared strips need a cloud folder. Choose one under Settings › General › Cloud folder and let a sync service share it to keep them in step."});
    EXPECT_EQ(anna.sharedStrips()->ledgers().size(), 2u);

    s.server->failAlways("zoneChanges", CloudError(CloudError::internalError, "The disk is full"));
    s.a.timers->advance(60);
    ASSERT_TRUE(SharedHubs::settled(anna));
    EXPECT_NE(std::find(s.a.errors.begin(), s.a.errors.end(), "Shared strip sync failed: The disk is full"), s.a.errors.end());
    EXPECT_EQ(anna.sharedStrips()->ledgers().size(), 2u);
}

TEST(SharedStripSync, WhenTheOwnerStopsSharingTheMembersStripGoesAndItsCapturesGoToTheBasket) {
    SharedHubs s;
    auto& bo = s.b.started();
    ASSERT_TRUE(SharedHubs::firstPass(s.b));
    const Lantern mine = s.hangOn(s.b, s.joined, "bo.png");
    FolderSharedStrips(s.annaCloud).stopSharing(SharedStripKey(work, SharedStripsCloud::currentUserName));
    s.b.timers->advance(60);
    ASSERT_TRUE(serveUntil([&] { return s.b.strips.empty(); }));
    ASSERT_TRUE(SharedHubs::settled(bo));
    EXPECT_TRUE(SharedHubs::on(s.b, s.joined).empty());
    EXPECT_TRUE(s.b.store->lantern(mine.id));
    EXPECT_TRUE(bo.sharedStrips()->ledgers().empty());
}

TEST(SharedStripSync, OnlyWhatASidePostedItselfLeavesTheShareWhenItIsPutAwayOrMadePrivate) {
    SharedHubs s;
    auto& anna = s.a.started();
    ASSERT_TRUE(SharedHubs::firstPass(s.a));
    SharedHubs::show(s.a, work);
    const Lantern kept = s.a.hang("kept.png");
    const Lantern basketed = s.a.hang("basketed.png");
    const Lantern hidden = s.a.hang("hidden.png");
    ASSERT_TRUE(serveUntil([&] { return !s.a.timers->dueTimes().empty(); }));
    s.a.timers->advance(0.5);
    ASSERT_TRUE(SharedHubs::settled(anna));
    const auto posted = [&] {
        std::set<std::string> names;
        for (const SharedCapture& c : FolderSharedStrips(s.annaCloud).changes(SharedStripKey(work, SharedStripsCloud::currentUserName), std::nullopt).captures)
            names.insert(c.recordName);
        return names;
    };
    const std::set<std::string> all{kept.id.rawValue.text(), basketed.id.rawValue.text(), hidden.id.rawValue.text()};
    ASSERT_EQ(posted(), all);

    auto& bo = s.b.started();
    ASSERT_TRUE(serveUntil([&] { return SharedHubs::on(s.b, s.joined).size() == 3; }));
    ASSERT_TRUE(SharedHubs::settled(bo));
    // Bo puts away a capture Anna posted: it stays in the share.
    s.b.store->takeDown({named(SharedHubs::on(s.b, s.joined), "kept.png").id}, RemovalDisposition::basket, false);
    s.b.timers->advance(60);
    ASSERT_TRUE(SharedHubs::settled(bo));
    EXPECT_EQ(posted(), all);

    // Anna puts one of hers in the basket and makes another private: both are withdrawn, and Bo
    // keeps the copies he has.
    s.a.store->takeDown({basketed.id}, RemovalDisposition::basket, false);
    s.a.store->markPrivate({hidden.id}, true);
    s.a.timers->advance(60);
    ASSERT_TRUE(SharedHubs::settled(anna));
    EXPECT_EQ(posted(), std::set<std::string>{kept.id.rawValue.text()});
    s.b.timers->advance(60);
    ASSERT_TRUE(SharedHubs::settled(bo));
    EXPECT_EQ(SharedHubs::on(s.b, s.joined).size(), 2u);

    // A capture the pass hangs on the strip in view asks for no pass of its own: only the minute
    // timer is left waiting, no half-second one.
    SharedHubs::show(s.b, s.joined);
    // The switch itself asks for a pass, three seconds on; it runs alone.
    s.b.timers->advance(3);
    ASSERT_TRUE(SharedHubs::settled(bo));
    s.a.hang("late.png");
    s.a.timers->advance(0.5);
    ASSERT_TRUE(SharedHubs::settled(anna));
    const std::size_t applied = bo.appliedUpdates();
    s.b.timers->advance(60);
    ASSERT_TRUE(serveUntil([&] { return SharedHubs::on(s.b, s.joined).size() == 3 && bo.appliedUpdates() > applied; }));
    ASSERT_TRUE(SharedHubs::settled(bo));
    serveUntil([] { return false; }, 200);
    const auto due = s.b.timers->dueTimes();
    EXPECT_TRUE(std::none_of(due.begin(), due.end(), [](double t) { return t < 3; })) << due.front();
}

TEST(SharedStripSync, AFileOfAHundredMillionBytesIsPostedAndOneByteMoreIsNot) {
    SharedHubs s;
    auto& anna = s.a.started();
    ASSERT_TRUE(SharedHubs::firstPass(s.a));
    SharedHubs::show(s.a, work);
    std::map<std::string, LanternID> hung;
    for (const auto& [name, size] : std::vector<std::pair<std::string, std::uintmax_t>>{{"limit.png", 100'000'000},
                                                                                        {"over.png", 100'000'001}}) {
        CaptureEvent event = s.a.capture(name);
        // Sparse: the size is what counts, not the bytes.
        fs::resize_file(event.fileURL, size);
        const std::size_t applied = anna.appliedUpdates();
        const auto lantern = anna.hangCapture(event);
        ASSERT_TRUE(lantern);
        ASSERT_TRUE(serveUntil([&] { return anna.appliedUpdates() > applied; }));
        hung[name] = lantern->id;
    }
    s.a.timers->advance(0.5);
    ASSERT_TRUE(SharedHubs::settled(anna));
    std::set<std::string> posted;
    for (const SharedCapture& c :
         FolderSharedStrips(s.annaCloud).changes(SharedStripKey(work, SharedStripsCloud::currentUserName), std::nullopt).captures)
        posted.insert(c.recordName);
    EXPECT_EQ(posted, std::set<std::string>{hung["limit.png"].rawValue.text()});
    EXPECT_TRUE(s.a.errors.empty());
}
