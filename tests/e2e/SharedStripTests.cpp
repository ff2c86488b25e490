// A shared strip between two installations over one cloud folder: the other installation shares
// "Work" and posts two captures; the running application is handed the invitation link, asks,
// joins, and the strip's captures arrive once with their sender, while its own capture goes back.
#include "e2e/DesktopWindows.h"
#include "OrvaneSystem/Desktop/OrvanePrograms.h"
#include "e2e/HubWorld.h"
#include "e2e/ScreenWords.h"

#include "Orvane/Cloud/CloudIdentity.h"
#include "cloud/Database/FolderCloudDatabase.h"
#include "cloud/Shared/FolderSharedStrips.h"
#include "cloud/Shared/SharedStripsCloud.h"

#include <csignal>
#include <pwd.h>
#include <unistd.h>
#include <thread>
#include <utility>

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
    fs::create_directories(cloudFolder); // the folder the sync service shares is there
    std::ofstream(w.config(), std::ios::app) << "cloudFolder=" << cloudFolder.string() << "\npremium.cloud.userID=" << bo
                                             << "\n";
    // Anna's installation, over the same folder, with its keys of its own.
    auto annaCloud = std::make_shared<FolderCloudDatabase>(
        cloudFolder, FolderCloudDatabase::Identity{anna, "A0DE0000-0000-4000-8000-00000000000A", "Anna Berg",
                                                   std::make_shared<CloudKeyring>(w.home() / "Anna" / "Keys")});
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

    // A run killed before its clean-up left a shared capture opened in clear.
    const fs::path opened = w.world.support() / "Cloud Keys" / "Opened";
    writeBytes(opened / "EARLIER-RUN" / "1.file", png + "earlier");
    const auto openedFiles = [&] {
        std::vector<std::string> files;
        std::error_code error;
        for (fs::recursive_directory_iterator it(opened, error), end; !error && it != end; it.increment(error))
            if (it->is_regular_file()) files.push_back(it->path().string());
        return files;
    };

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
    // What the cloud opened to bring them, and what the earlier run left, are gone.
    EXPECT_EQ(openedFiles(), std::vector<std::string>{});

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

    // Anna stops sharing: at the next look, here at a new screenshot on the strip, it is said to
    // have ended, and the strip goes.
    annaSide.stopSharing(key);
    writeBytes(w.screenshots() / "After.png", png + "after");
    ASSERT_TRUE(waitUntil([&] { return rows(w.database(), "SELECT id FROM strip").empty(); }, 15s));
    std::vector<std::string> told;
    ASSERT_TRUE(waitUntil([&] { return !(told = windowsTitled("Orvane")).empty(); }));
    said.clear();
    for (const auto& word : words(grab(told.front(), fs::path(ORVANE_E2E_GRABS) / "shared-strip-ended.png"), "shared-strip-ended-text"))
        said += word.text + " ";
    EXPECT_NE(said.find("longer"), std::string::npos) << said;
    Process({"xdotool", "windowfocus", "--sync", told.front()}).wait();
    Process({"xdotool", "key", "Return"}).wait();
    ASSERT_TRUE(waitUntil([&] { return windowsTitled("Orvane").empty(); }));

    // Shared again, its new link joins, and what Anna posts under it arrives.
    const auto again = annaSide.itemProvider(key, "Work", std::nullopt, {});
    ASSERT_TRUE(again);
    again->prepare();
    writeBytes(w.home() / "Anna" / "third.png", png + "third");
    annaSide.post(SharedCapture("third", "third.png", LanternKind::image, Date{1800000100}, "Anna", std::nullopt,
                                "A0DE0000-0000-4000-8000-00000000000A"),
                  w.home() / "Anna" / "third.png", again->key());
    ASSERT_TRUE(run(again->link()));
    ASSERT_TRUE(waitUntil([&] { return !(question = windowsTitled("Orvane")).empty(); }));
    Process({"xdotool", "windowfocus", "--sync", question.front()}).wait();
    Process({"xdotool", "key", "Return"}).wait();
    ASSERT_TRUE(waitUntil([&] { return (strips = rows(w.database(), "SELECT id, share_id FROM strip")).size() == 1; }));
    const std::string joinedAgain = strips.front().substr(0, strips.front().find('|'));
    EXPECT_EQ(strips.front(), joinedAgain + "|member|" + anna + "|Strip-W0RK.2");
    ASSERT_TRUE(waitUntil([&] {
        return rows(w.database(), "SELECT id FROM lantern WHERE strip_id = '" + joinedAgain + "' AND file_path LIKE '%/third.png'").size() == 1;
    }, 15s));
    EXPECT_EQ(openedFiles(), std::vector<std::string>{});
    app->signal(SIGTERM);
    EXPECT_EQ(app->wait(), 0);
}

namespace {

// Points HOME and the XDG folders at the world, so what is spawned next lives in it.
void enter(const World& world) {
    for (auto [variable, folder] : std::vector<std::pair<const char*, std::string>>{
             {"XDG_DATA_HOME", "data"}, {"XDG_CONFIG_HOME", "config"}, {"XDG_CACHE_HOME", "cache"},
             {"XDG_STATE_HOME", "state"}, {"XDG_RUNTIME_DIR", "run"}})
        ::setenv(variable, (world.home() / folder).c_str(), 1);
    ::setenv("HOME", world.home().c_str(), 1);
}

// Orvane on a session bus of its own, so a second installation on the same display owns its names.
struct OwnBusOrvane {
    std::unique_ptr<Process> session;
    pid_t orvane = -1;
    explicit OwnBusOrvane(HubWorld& w, const std::string& warmup) {
        session = std::make_unique<Process>(std::vector<std::string>{"dbus-run-session", "--", ORVANE_BINARY});
        // Its bus is out of the test's reach, so it is ready once a screenshot hangs: one written
        // before its folder source ran is one from while it was quit, which is let be.
        bool hung = false;
        for (int i = 0; i < 15 && !hung; ++i) {
            const fs::path shot = w.screenshots() / (warmup + " " + std::to_string(i) + ".png");
            writeBytes(shot, png + std::to_string(i));
            hung = waitUntil([&] { return w.lantern(shot).size() == 1; }, 2s);
        }
        if (!hung) return;
        // The launcher the session started has become the application by then.
        const auto pids = lines(outputOf({"pgrep", "-P", std::to_string(session->pid()), "-x",
                                          orvane::OrvanePrograms::applicationName}).value_or(""));
        if (pids.size() == 1) orvane = std::stoi(pids.front());
    }
    // dbus-run-session hands no signal on, so a test cut short ends orvane itself.
    ~OwnBusOrvane() {
        if (orvane > 0) ::kill(orvane, SIGKILL);
    }
    bool started() const { return orvane > 0; }
    std::optional<int> quit() {
        ::kill(std::exchange(orvane, -1), SIGTERM);
        return session->wait();
    }
};

} // namespace

TEST(SharedStrip, TwoInstallationsOverOneCloudFolderJoinedByTheLinkSeeEachOthersCaptures) {
    HubWorld anna, bo;
    const fs::path cloudFolder = anna.home() / "Shared Cloud";
    fs::create_directories(cloudFolder); // the folder the sync service shares is there
    const std::string annasDevice = "A0DE0000-0000-4000-8000-00000000000A";
    std::ofstream(anna.config(), std::ios::app) << "cloudFolder=" << cloudFolder.string() << "\npremium.cloud.userID=" << ::anna
                                                << "\npremium.cloud.deviceID=" << annasDevice << "\n";
    std::ofstream(bo.config(), std::ios::app) << "cloudFolder=" << cloudFolder.string() << "\npremium.cloud.userID=" << ::bo << "\n";

    // Both installations run as this account, so each goes by its full name.
    const std::string sender = [] {
        const passwd* entry = ::getpwuid(::getuid());
        const std::string gecos = entry && entry->pw_gecos ? entry->pw_gecos : "";
        const std::string full = gecos.substr(0, gecos.find(','));
        return full.empty() && entry ? std::string(entry->pw_name) : full;
    }();
    // Anna's Main Strip shared: her share in the cloud folder, its key among her installation's,
    // and the strip that holds it, as her share window leaves them once its link is copied.
    const SharedStripKey key(StripID::main(), SharedStripsCloud::currentUserName);
    FolderSharedStrips annaCloud(std::make_shared<FolderCloudDatabase>(
        cloudFolder, FolderCloudDatabase::Identity{::anna, annasDevice, sender,
                                                   std::make_shared<CloudKeyring>(CloudIdentity::keysFolder(anna.world.support()))}));
    const auto invitation = annaCloud.itemProvider(key, "Main Strip", std::nullopt, {});
    ASSERT_TRUE(invitation);
    invitation->prepare();
    enter(anna.world);
    {
        OwnBusOrvane first(anna, "warm-up");
        ASSERT_TRUE(first.started());
        ASSERT_EQ(first.quit(), 0);
    }
    Process({"sqlite3", anna.database().string(),
             "INSERT OR REPLACE INTO strip (id, name, position, share_id) VALUES ('main', 'Main Strip', 0, '" + key.shareID() + "')"})
        .wait();
    OwnBusOrvane annaApp(anna, "warm-up again");
    ASSERT_TRUE(annaApp.started());

    // Bo, on the test's bus, is handed the link and says yes.
    enter(bo.world);
    auto boApp = bo.start();
    ASSERT_TRUE(boApp);
    ASSERT_TRUE(run(invitation->link()));
    std::vector<std::string> question;
    ASSERT_TRUE(waitUntil([&] { return !(question = windowsTitled("Orvane")).empty(); }));
    Process({"xdotool", "windowfocus", "--sync", question.front()}).wait();
    Process({"xdotool", "key", "Return"}).wait();
    std::vector<std::string> strips;
    ASSERT_TRUE(waitUntil([&] { return (strips = rows(bo.database(), "SELECT id FROM strip")).size() == 1; }));

    // Between its passes an installation looks at the cloud when a capture hangs on a shared
    // strip: each side's screenshot posts it and brings what the other posted before.
    const auto posted = [&](const std::string& name) {
        return waitUntil([&] {
            const auto captures = annaCloud.changes(key, std::nullopt).captures;
            return std::any_of(captures.begin(), captures.end(), [&](const SharedCapture& c) { return c.fileName == name; });
        }, 15s);
    };
    const auto screenshot = [](HubWorld& w, const std::string& name) {
        const fs::path shot = w.screenshots() / name;
        writeBytes(shot, png + name);
        return w.hangs(shot) ? w.lantern(shot, "strip_id").front() : std::string();
    };
    // A capture is hung first and given its sender's name just after: the row may be read between.
    const auto arrivedOn = [](HubWorld& w, const std::string& strip, const std::string& name) {
        std::vector<std::string> found;
        waitUntil([&] {
            found = rows(w.database(), "SELECT source, shared_by, state FROM lantern WHERE strip_id = '" + strip +
                                           "' AND file_path LIKE '%/" + name + "'");
            return !found.empty() && found.front().find("||") == std::string::npos;
        }, 15s);
        return found;
    };

    ASSERT_EQ(screenshot(anna, "From Anna.png"), "main");
    ASSERT_TRUE(posted("From Anna.png"));
    ASSERT_EQ(screenshot(bo, "From Bo.png"), strips.front());
    EXPECT_EQ(arrivedOn(bo, strips.front(), "From Anna.png"), std::vector<std::string>{"sync|" + sender + "|lit"});
    ASSERT_TRUE(posted("From Bo.png"));
    ASSERT_EQ(screenshot(anna, "Anna Again.png"), "main");
    // Bo goes by the name Anna holds (one account runs both): only the owner's key vouches for a
    // name, so at Anna's his capture is from someone on the strip, never seemingly from her.
    EXPECT_EQ(arrivedOn(anna, "main", "From Bo.png"), std::vector<std::string>{"sync||lit"});
    EXPECT_EQ(annaApp.quit(), 0);
    boApp->signal(SIGTERM);
    EXPECT_EQ(boApp->wait(), 0);
}
