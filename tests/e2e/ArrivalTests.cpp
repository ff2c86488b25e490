// New captures arriving on the running application's strip, seen as a person would: the strip
// peeking out and going again, the fly-in's overlay, and whether a landing made its sound (the
// application writes its own sounds into its caches the first time one plays).
#include "e2e/DesktopWindows.h"
#include "e2e/HubWorld.h"

#include <chrono>

using namespace orvane::e2e;
using namespace std::chrono_literals;

namespace {

bool stripVisible() { return !windowsTitled("Orvane strip").empty(); }
bool overlayVisible() { return !windowsTitled("Orvane overlay").empty(); }

// The whole screen into the build tree, for a person to look at.
void grabScreen(const std::string& name) {
    const fs::path file = fs::path(ORVANE_E2E_GRABS) / (name + ".png");
    fs::create_directories(file.parent_path());
    Process({"import", "-window", "root", file.string()}).wait();
}

// Reduce Motion as GNOME keeps it, in a settings file of the test's own.
void reduceMotion(const HubWorld& w) {
    const fs::path keyfile = w.home() / "config" / "glib-2.0" / "settings" / "keyfile";
    writeBytes(keyfile, "[org/gnome/desktop/interface]\nenable-animations=false\n");
}

struct KeyfileSettings {
    KeyfileSettings() { ::setenv("GSETTINGS_BACKEND", "keyfile", 1); }
    ~KeyfileSettings() { ::unsetenv("GSETTINGS_BACKEND"); }
};

} // namespace

TEST(Arrival, AScreenshotPeeksTheHiddenStripPutsItAwayAfterThePeekAndMakesNoSound) {
    HubWorld w;
    const fs::path watched = w.home() / "Exports";
    fs::create_directories(watched);
    std::ofstream(w.config(), std::ios::app) << "watchedFolders=" << watched.string() << "\n";
    auto app = w.start();
    ASSERT_TRUE(app);
    // The warm-up capture's peek ends first.
    ASSERT_TRUE(waitUntil([] { return !stripVisible(); }));

    const auto shot = w.screenshots() / "Screenshot peek.png";
    writeBytes(shot, png);
    ASSERT_TRUE(w.hangs(shot));
    ASSERT_TRUE(waitUntil(stripVisible, 10s));
    const auto shown = std::chrono::steady_clock::now();
    grabScreen("arrival-peek");
    ASSERT_TRUE(waitUntil([] { return !stripVisible(); }, 15s));
    // Up again only once the peek's 2.5 s (and the rise) have passed; seeing it shown may come a
    // little late on a busy machine, hence the margin.
    EXPECT_GE(std::chrono::steady_clock::now() - shown, 1500ms);
    // Without a compositing manager nothing flies, and the log says why once.
    EXPECT_TRUE(w.logHas("flying them in needs a compositing manager"));

    const fs::path sounds = w.home() / "cache" / "Orvane" / "Sounds";
    EXPECT_FALSE(fs::exists(sounds / "Pop.wav"));
    // A file from a watched folder lands with the landing sound.
    const auto exported = watched / "export.png";
    writeBytes(exported, png);
    ASSERT_TRUE(w.hangs(exported));
    EXPECT_TRUE(waitUntil([&] { return fs::exists(sounds / "Pop.wav"); }, 10s));
    const auto wav = readFile(sounds / "Pop.wav");
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
}

TEST(Arrival, WithACompositingManagerACaptureFliesInAndUnderReduceMotionItOnlyFadesIn) {
    KeyfileSettings keyfile;
    Process compositor({"xcompmgr"});
    HubWorld w;
    {
        auto app = w.start();
        ASSERT_TRUE(app);
        ASSERT_TRUE(waitUntil([] { return !stripVisible() && !overlayVisible(); }));
        const auto shot = w.screenshots() / "Screenshot flight.png";
        writeBytes(shot, png);
        ASSERT_TRUE(w.hangs(shot));
        // The picture crosses the screen in the overlay, which goes once it has landed.
        ASSERT_TRUE(waitUntil(overlayVisible, 10s));
        grabScreen("arrival-flight");
        EXPECT_TRUE(waitUntil([] { return !overlayVisible(); }, 10s));
        EXPECT_FALSE(w.logHas("flying them in needs a compositing manager"));
        app->signal(SIGTERM);
        ASSERT_EQ(app->wait(), 0);
    }
    reduceMotion(w);
    auto app = w.start();
    ASSERT_TRUE(app);
    ASSERT_TRUE(waitUntil([] { return !stripVisible(); }));
    const auto shot = w.screenshots() / "Screenshot still.png";
    writeBytes(shot, png);
    ASSERT_TRUE(w.hangs(shot));
    bool flew = false;
    // While it lands and the strip peeks, no overlay ever shows.
    ASSERT_TRUE(waitUntil([&] {
        flew = flew || overlayVisible();
        return stripVisible();
    }, 10s));
    grabScreen("arrival-reduce-motion");
    EXPECT_TRUE(waitUntil([&] {
        flew = flew || overlayVisible();
        return !stripVisible();
    }, 15s));
    EXPECT_FALSE(flew);
}

TEST(Arrival, ACompositingManagerStartedAfterTheApplicationMakesTheNextCaptureFlyIn) {
    HubWorld w;
    auto app = w.start();
    ASSERT_TRUE(app);
    ASSERT_TRUE(waitUntil([] { return !stripVisible() && !overlayVisible(); }));
    EXPECT_TRUE(waitUntil([&] { return w.logHas("flying them in needs a compositing manager"); }));
    // The application learns of it from the X server, without asking again.
    Process compositor({"xcompmgr"});
    std::this_thread::sleep_for(1s);
    const auto shot = w.screenshots() / "Screenshot later.png";
    writeBytes(shot, png);
    ASSERT_TRUE(w.hangs(shot));
    EXPECT_TRUE(waitUntil(overlayVisible, 10s)) << "the capture did not fly in";
    EXPECT_TRUE(waitUntil([] { return !overlayVisible(); }, 10s));
}
