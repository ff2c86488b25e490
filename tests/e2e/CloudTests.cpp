// The cloud folder in the running application: a capture sent there by the user's other machine
// hangs, and a capture pinned by any way is mirrored into it until it is unpinned.
#include "e2e/HubWorld.h"

#include "cloud/Lanterns/CloudLanterns.h"

#include <csignal>

using namespace orvane;
using namespace orvane::e2e;

namespace {

const std::string user = "E2E00000-0000-4000-8000-0000000000E2";

std::vector<std::string> ids(const std::vector<CloudItem>& items) {
    std::vector<std::string> all;
    for (const auto& item : items) all.push_back(item.id);
    return all;
}

} // namespace

TEST(CloudSync, ASentCaptureHangsFromMadeAndAPinnedOneIsInTheFolderUntilUnpinned) {
    HubWorld w;
    const fs::path cloudFolder = w.home() / "Shared Cloud";
    fs::create_directories(cloudFolder); // the folder the sync service shares is there
    std::ofstream(w.config(), std::ios::app) << "iCloudSyncEnabled=true\ncloudFolder=" << cloudFolder.string()
                                             << "\npremium.cloud.userID=" << user << "\n";
    // This user's other machine: another installation over the same folder.
    auto other = std::make_shared<FolderCloudDatabase>(
        cloudFolder, FolderCloudDatabase::Identity{user, "E2E0DE01-0000-4000-8000-0000000000E2", "Other"});
    CloudLanterns otherSide(other);
    writeBytes(w.home() / "Sent" / "Sent.png", png);
    otherSide.sendIncoming(w.home() / "Sent" / "Sent.png");

    // Every start begins with a pass.
    auto app = w.start();
    ASSERT_TRUE(app);
    std::vector<std::string> sent;
    ASSERT_TRUE(waitUntil([&] {
        sent = rows(w.database(), "SELECT file_path, kind, source FROM lantern WHERE source = 'sync'");
        return sent.size() == 1;
    }));
    EXPECT_EQ(sent.front(), (w.world.support() / "Made" / "Sent.png").string() + "|image|sync");
    EXPECT_EQ(readFile(w.world.support() / "Made" / "Sent.png"), png);
    EXPECT_TRUE(otherSide.items(CloudRecordType::incomingCapture).empty());

    const fs::path shot = w.screenshots() / "Shot.png";
    writeBytes(shot, png + "pinned");
    ASSERT_TRUE(w.hangs(shot));
    const std::string id = w.lantern(shot, "id").front();
    ASSERT_TRUE(run("orvane://pin-latest"));
    std::vector<CloudItem> pinned;
    ASSERT_TRUE(waitUntil([&] { return !(pinned = otherSide.pinnedItems()).empty(); }, std::chrono::seconds(5)));
    ASSERT_EQ(ids(pinned), std::vector<std::string>{id});
    EXPECT_EQ(id, Uuid::parse(id)->text()) << "named by its upper-case id";
    ASSERT_TRUE(pinned.front().fileURL);
    EXPECT_EQ(readFile(*pinned.front().fileURL), png + "pinned");
    EXPECT_EQ(pinned.front().name, "Shot.png");

    ASSERT_TRUE(run("orvane://pin-latest"));
    EXPECT_TRUE(waitUntil([&] { return otherSide.pinnedItems().empty(); }, std::chrono::seconds(5)));

    // The intent pins as the strip does: the pin is in the folder at once, not after the next start.
    ASSERT_TRUE(outputOf({"gdbus", "call", "--session", "--dest", "app.orvane.Orvane", "--object-path",
                          "/app/orvane/Orvane", "--method", "app.orvane.Orvane.Intents.PinLatestCapture"}));
    EXPECT_TRUE(waitUntil([&] { return ids(otherSide.pinnedItems()) == std::vector<std::string>{id}; },
                          std::chrono::seconds(5)));
    app->signal(SIGTERM);
    EXPECT_EQ(app->wait(), 0);
}
