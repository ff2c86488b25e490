// The editor in the running application: "beautify-latest" opens the newest capture in its own
// window inside the default look; Ctrl+S writes the edited copy beside it and hangs it in the
// capture's place; a source folder closed to writing saves to the Desktop; Ctrl+Shift+C copies.
#include "e2e/DesktopWindows.h"
#include "e2e/HubWorld.h"
#include "Support/ClosedFolder.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace orvane::e2e;

namespace {

void writePicture(const fs::path& file, QSize size) {
    // Written aside and moved in whole, so the folder source never sees it half written.
    const fs::path aside = file.parent_path().parent_path() / ("aside-" + file.filename().string());
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(40, 110, 190));
    ASSERT_TRUE(image.save(QString::fromStdString(aside.string()), "PNG"));
    fs::rename(aside, file);
}

void keyInto(const std::string& window, const std::string& keys) {
    Process({"xdotool", "windowactivate", "--sync", window}).wait();
    Process({"xdotool", "key", "--clearmodifiers", keys}).wait();
}

QSize imageSize(const fs::path& file) { return QImage(QString::fromStdString(file.string())).size(); }

} // namespace

TEST(Editor, BeautifyLatestOpensTheLookAndSaveHangsTheEditedCopyInTheCapturesPlace) {
    std::unique_ptr<Process> manager;
    ASSERT_TRUE(openWindowManager(manager)) << "openbox did not start";
    HubWorld hub;
    auto app = hub.start();
    ASSERT_TRUE(app);
    const fs::path shot = hub.screenshots() / "Shot 0.png";
    writePicture(shot, {1280, 800});
    ASSERT_TRUE(hub.hangs(shot));

    // Two windows on the same capture: the first save takes its place, the second has a free name.
    ASSERT_TRUE(run("orvane://beautify-latest"));
    ASSERT_TRUE(waitUntil([] { return windowsTitled("Shot 0.png").size() == 1; }));
    const std::string first = windowsTitled("Shot 0.png").front();
    EXPECT_EQ(windowSize(first), std::pair(1220, 780));
    ASSERT_TRUE(run("orvane://beautify-latest"));
    ASSERT_TRUE(waitUntil([] { return windowsTitled("Shot 0.png").size() == 2; }));
    std::string second;
    for (const auto& window : windowsTitled("Shot 0.png"))
        if (window != first) second = window;
    // Looked at once it has painted: two grabs a moment apart agree.
    QImage last, shown;
    EXPECT_TRUE(waitUntil([&] {
        shown = grab(second, fs::path(ORVANE_E2E_GRABS) / "editor-with-look.png");
        const bool still = !shown.isNull() && shown == last;
        last = shown;
        return still;
    }));

    keyInto(first, "ctrl+s");
    const fs::path edited = hub.screenshots() / "Shot 0 (edited).png";
    ASSERT_TRUE(waitUntil([&] { return hub.lantern(edited, "source, state").size() == 1; }));
    EXPECT_EQ(imageSize(edited), QSize(1460, 980)) << "the default look around 1280 × 800";
    EXPECT_EQ(hub.lantern(edited, "source, state"), std::vector<std::string>{"derived|lit"});
    EXPECT_EQ(hub.lantern(shot, "state"), std::vector<std::string>{"basket"});
    EXPECT_TRUE(waitUntil([] { return windowsTitled("Shot 0.png").size() == 1; })) << "the saved window closes";

    // Copy keeps the window and offers the picture with our marker.
    keyInto(second, "ctrl+shift+c");
    EXPECT_TRUE(waitUntil([] { return offers({"image/png", "mellix.own"}); }));
    EXPECT_EQ(windowsTitled("Shot 0.png").size(), 1u);
    keyInto(second, "ctrl+s");
    EXPECT_TRUE(waitUntil([&] { return fs::exists(hub.screenshots() / "Shot 0 (edited) 2.png"); }));
    // Its capture has left the strip: the copy stays where it was written and the person is told.
    std::vector<std::string> alerts;
    ASSERT_TRUE(waitUntil([&] { return !(alerts = windowsTitled("Orvane")).empty(); })) << "an alert";
    grab(alerts.front(), fs::path(ORVANE_E2E_GRABS) / "editor-save-not-hung-alert.png");
    EXPECT_TRUE(hub.logHas("could not take its capture's place"));
}

TEST(Editor, ASourceFolderClosedToWritingSavesToTheDesktop) {
    std::unique_ptr<Process> manager;
    ASSERT_TRUE(openWindowManager(manager)) << "openbox did not start";
    HubWorld hub;
    auto app = hub.start();
    ASSERT_TRUE(app);
    const fs::path folder = hub.home() / "Locked";
    fs::create_directories(folder);
    fs::create_directories(hub.home() / "Desktop");
    writePicture(folder / "Locked.png", {300, 200});
    ASSERT_TRUE(Process(orvaneCommand({(folder / "Locked.png").string()})).wait() == 0);
    ASSERT_TRUE(hub.hangs(folder / "Locked.png"));
    orvane::testing::ClosedFolder closed(folder);
    ASSERT_TRUE(closed.closed());

    ASSERT_TRUE(run("orvane://beautify-latest"));
    ASSERT_TRUE(waitUntil([] { return windowsTitled("Locked.png").size() == 1; }));
    const std::string window = windowsTitled("Locked.png").front();
    keyInto(window, "ctrl+s");
    const fs::path saved = hub.home() / "Desktop" / "Locked (edited).png";
    ASSERT_TRUE(waitUntil([&] { return hub.lantern(saved, "source").size() == 1; }));
    EXPECT_EQ(imageSize(saved), QSize(342, 242)) << "the remembered look is the default one";
    EXPECT_FALSE(fs::exists(folder / "Locked (edited).png"));
}
