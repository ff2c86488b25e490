#include "Orvane/Hub/HubFixture.h"

#include <fstream>

using namespace orvane;
using namespace orvane::testing;

namespace {

// The hub with the user's shortcuts and the clipboard replaced by records of what they were asked.
struct NewLanternHub : Hub {
    explicit NewLanternHub(const std::string& ini = "") : Hub("textRecognitionEnabled=false\n" + ini) {}

    AppController& start() {
        HubServices s = services();
        s.runShortcut = [this](const std::string& name, const fs::path& file) {
            shortcutRuns.push_back(name + " " + file.filename().string());
            return true;
        };
        s.writePasteboard = [this](const PasteboardContent& content) {
            copied.push_back(content.items.front().imageFile->filename().string());
        };
        hub = std::make_unique<AppController>(*settings, std::move(s));
        hub->start();
        serveUntil([&] { return hub->appliedUpdates() > 0; });
        return *hub;
    }

    // Hangs the file and serves the loop until the update that lit it is applied whole.
    void hangFile(const fs::path& file, LanternSource source) {
        const std::size_t applied = hub->appliedUpdates();
        ASSERT_TRUE(hub->hangCapture({file, source, CaptureOrigin::unknown(), std::nullopt, std::nullopt}));
        ASSERT_TRUE(serveUntil([&] { return hub->appliedUpdates() > applied; })) << file;
    }
    void hang(const std::string& name, LanternSource source = LanternSource::screenshotFolder) {
        hangFile(capture(name).fileURL, source);
    }

    std::vector<std::string> shortcutRuns;
    std::vector<std::string> copied;
};

} // namespace

TEST(NewLantern, TheCaptureShortcutRunsOnEveryNewCaptureButThoseMadeHere) {
    NewLanternHub h;
    h.defaults->setValue("captureShortcut", " \tRename to date \t");
    h.start();
    h.hang("shot.png");
    h.hang("made.png", LanternSource::derived);
    h.hang("export.png", LanternSource::watchedFolder);
    EXPECT_EQ(h.shortcutRuns,
              (std::vector<std::string>{"Rename to date shot.png", "Rename to date export.png"}));

    // The name is read for each capture: blank or gone, nothing runs.
    h.defaults->setValue("captureShortcut", " \t ");
    h.hang("blank.png");
    h.defaults->remove("captureShortcut");
    h.hang("none.png");
    EXPECT_EQ(h.shortcutRuns.size(), 2u);
}

TEST(NewLantern, OnlyNewScreenshotImagesThatAreNotPrivateAreCopiedAndOnlyWhenAsked) {
    NewLanternHub h;
    h.settings->setPrivateFromApps(true);
    h.settings->setPrivateApps({"org.keepassxc.KeePassXC"});
    h.start();
    h.hang("before.png");
    EXPECT_TRUE(h.copied.empty()) << "the setting is off";

    h.settings->setCopyNewScreenshots(true);
    h.hang("shot.png");
    h.hang("export.png", LanternSource::watchedFolder);
    h.hang("copied.png", LanternSource::clipboard);
    h.hang("made.png", LanternSource::derived);
    fs::create_directories(h.folder / "Incoming");
    std::ofstream(h.folder / "Incoming" / "recording.mp4") << "video";
    h.hangFile(h.folder / "Incoming" / "recording.mp4", LanternSource::screenshotFolder);
    h.front = "org.keepassxc.KeePassXC";
    h.hang("secret.png");
    ASSERT_TRUE(named(h.hub->lanterns(), "secret.png").isPrivate());
    EXPECT_EQ(h.copied, std::vector<std::string>{"shot.png"});

    // In the half minute after the owner's check private captures show, but nobody asked for this copy.
    h.hub->authenticate();
    h.answerOwner(true);
    h.hang("while open.png");
    const Lantern& open = named(h.hub->lanterns(), "while open.png");
    ASSERT_TRUE(open.isPrivate());
    ASSERT_NE(h.hub->veilLevel(open), VeilLevel::sealed);
    EXPECT_EQ(h.copied, std::vector<std::string>{"shot.png"});
}
