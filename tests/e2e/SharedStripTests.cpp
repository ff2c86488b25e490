// A shared strip between two installations over one cloud folder: the other installation shares
// "Work" and posts two captures; the running application is handed the invitation link, asks,
// joins, and the strip's captures arrive once with their sender, while its own capture goes back.
#include "e2e/DesktopWindows.h"
#include "e2e/HubWorld.h"
#include "e2e/ScreenWords.h"

#include "cloud/Database/FolderCloudDatabase.h"
#include "cloud/Shared/FolderSharedStrips.h"
#include "cloud/Shared/SharedStripsCloud.h"

#include <csignal>
#include <thread>

using namespace orvane;
using namespace orvane::e2e;
using namespace std::chrono_literals;

namespace {

const std::string anna = "A0000000-0000-4000-8000-00000000000A";
const std::string bo = "B0000000-0000-4000-8000-00000000000B";

} // namespace

TEST(SharedStrip, AnInvitationLinkAskedAndJoinedBringsTheStripsCapturesOnceAndPostsItsOwn) {
    HubWorld w;
    const fs::path cloudFolder = w.home() / "Shared Cloud";
    std::ofstream(w.config(), std::ios::app) << "cloudFolder=" << cloudFolder.string() << "\npremium.cloud.userID=" << bo
                                             << "\n";
    // Anna's installation, over the same folder.
    auto annaCloud = std::make_shared<FolderCloudDatabase>(
        cloudFolder, FolderCloudDatabase::Identity{anna, "A0DE0000-0000-4000-8000-00000000000A", "Anna Berg"});
    FolderSharedStrips annaSide(annaCloud);
    const SharedStripKey key(StripID("W0RK"), SharedStripsCloud::currentUserName);
    const auto invitation = annaSide.itemProvider(key, "Work", std::nullopt, {});
    ASSERT_TRUE(invitation);
    invitation->prepare();
    for (const std::string name : {"first", "second"}) {
        writeBytes(w.home() / "Anna" / (name + ".png"), png + name);
        annaSide.post(SharedCapture(name, name + ".png", LanternKind::image, Date{1800000000}, "Anna", std::nullopt,
                                    "A0DE0000-0000-4000-8000-00000000000A"),
                      w.home() / "Anna" / (name + ".png"), key);
    }

    auto app = w.start();
    ASSERT_TRUE(app);
    ASSERT_TRUE(run(invitation->link()));
    // Asked first: nothing is joined before the answer.
    std::vector<std::string> question;
    ASSERT_TRUE(waitUntil([&] { return !(question = windowsTitled("Orvane")).empty(); }));
    const QImage asked = grab(question.front(), fs::path(ORVANE_E2E_GRABS) / "shared-strip-join-question.png");
    std::string said;
    for (const auto& word : words(asked, "shared-strip-join-question-text")) said += word.text + " ";
    EXPECT_NE(said.find("Anna"), std::string::npos) << said;
    EXPECT_TRUE(rows(w.database(), "SELECT id FROM strip").empty());
    Process({"xdotool", "windowfocus", "--sync", question.front()}).wait();
    Process({"xdotool", "key", "Return"}).wait();

    std::vector<std::string> strips;
    ASSERT_TRUE(waitUntil([&] { return (strips = rows(w.database(), "SELECT id, name, position, share_id FROM strip")).size() == 1; }));
    const std::string stripID = strips.front().substr(0, strips.front().find('|'));
    EXPECT_EQ(strips.front(), stripID + "|Work|1|member|" + anna + "|Strip-W0RK");
    std::vector<std::string> arrived;
    ASSERT_TRUE(waitUntil([&] {
        arrived = rows(w.database(), "SELECT file_path, shared_by, source FROM lantern WHERE strip_id = '" + stripID +
                                         "' ORDER BY file_path");
        return arrived.size() == 2;
    }));
    EXPECT_EQ(arrived[0], (w.world.support() / "Shared" / "first.png").string() + "|Anna|sync");
    EXPECT_EQ(arrived[1], (w.world.support() / "Shared" / "second.png").string() + "|Anna|sync");
    EXPECT_EQ(readFile(w.world.support() / "Shared" / "first.png"), png + "first");

    // A screenshot hangs on the joined strip, which is the one in view, and is posted to Anna.
    const fs::path shot = w.screenshots() / "Mine.png";
    writeBytes(shot, png + "mine");
    ASSERT_TRUE(w.hangs(shot));
    EXPECT_EQ(w.lantern(shot, "strip_id").front(), stripID);
    std::vector<SharedCapture> posted;
    ASSERT_TRUE(waitUntil([&] {
        posted = annaSide.changes(key, std::nullopt).captures;
        return posted.size() == 3;
    }, 10s));
    const auto mine = std::find_if(posted.begin(), posted.end(), [](const SharedCapture& c) { return c.fileName == "Mine.png"; });
    ASSERT_NE(mine, posted.end());
    EXPECT_EQ(mine->creator, bo);
    EXPECT_EQ(mine->recordName, w.lantern(shot, "id").front());

    // The same link again: no question, no second strip, and nothing came twice.
    ASSERT_TRUE(run(invitation->link()));
    std::this_thread::sleep_for(1500ms);
    EXPECT_TRUE(windowsTitled("Orvane").empty());
    EXPECT_EQ(rows(w.database(), "SELECT id FROM strip").size(), 1u);
    EXPECT_EQ(rows(w.database(), "SELECT id FROM lantern WHERE strip_id = '" + stripID + "'").size(), 3u);
    app->signal(SIGTERM);
    EXPECT_EQ(app->wait(), 0);
}
