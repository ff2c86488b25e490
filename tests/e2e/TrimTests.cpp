// A recording trimmed in its trim window on a full-HD desktop with openbox: the chosen stretch is
// copied without encoding beside the recording, and the copy takes the recording's place.
#include "e2e/DesktopWindows.h"
#include "e2e/StripWorld.h"

#include <gtest/gtest.h>

using namespace orvane::e2e;

namespace {

// ffprobe's length of the file and the codec of its first video stream.
std::pair<double, std::string> probe(const fs::path& file) {
    const auto length = outputOf({"ffprobe", "-v", "error", "-show_entries", "format=duration", "-of", "csv=p=0", file.string()});
    const auto codec = outputOf({"ffprobe", "-v", "error", "-select_streams", "v:0", "-show_entries", "stream=codec_name",
                                 "-of", "csv=p=0", file.string()});
    return {length ? std::stod(*length) : 0, codec ? lines(*codec).front() : ""};
}

// The two trim handles in a grab of the window: the left and right ends of the trim colour, and the
// row through their middle.
std::optional<std::tuple<int, int, int>> handles(const QImage& window) {
    QRect yellow;
    for (int y = 0; y < window.height(); ++y)
        for (int x = 0; x < window.width(); ++x) {
            const QColor c = window.pixelColor(x, y);
            if (c.red() > 235 && c.green() > 185 && c.green() < 225 && c.blue() < 50) yellow |= QRect(x, y, 1, 1);
        }
    if (yellow.width() < 100) return std::nullopt;
    return std::tuple{yellow.left() + 5, yellow.right() - 4, yellow.center().y()};
}

void dragInWindow(const std::string& window, int fromX, int toX, int y) {
    pointerAndKeys({"mousemove", "--window", window, std::to_string(fromX), std::to_string(y)});
    pointerAndKeys({"mousedown", "1"});
    for (int step = 1; step <= 4; ++step)
        pointerAndKeys({"mousemove", "--window", window, std::to_string(fromX + (toX - fromX) * step / 4), std::to_string(y)});
    pointerAndKeys({"mouseup", "1"});
}

} // namespace

TEST(Trim, ARecordingTrimmedToTwentyToSixtyOneSecondsIsCopiedBesideItAndTakesItsPlace) {
    HubWorld w;
    std::unique_ptr<Process> manager;
    ASSERT_TRUE(openWindowManager(manager));
    // Started with its folder sources running (a first screenshot hung).
    auto app = w.start();
    ASSERT_TRUE(app);
    // A screen recording: made aside, then moved into the screenshot folder whole.
    const fs::path made = w.home() / "Clip.mov", clip = w.screenshots() / "Clip.mov";
    ASSERT_EQ(Process({"ffmpeg", "-v", "error", "-f", "lavfi", "-i", "testsrc=size=320x240:rate=25:duration=83", "-c:v",
                       "libx264", "-preset", "ultrafast", "-g", "25", made.string()})
                  .wait(),
              0);
    fs::rename(made, clip);
    ASSERT_TRUE(w.hangs(clip));
    // The new capture's peek comes once its thumbnail is made, seconds later on a busy machine, and
    // a show asked for while the strip peeks does nothing: the strip is asked for once it is over.
    waitUntil([] { return StripScreen().panelShown(); }, std::chrono::seconds(10));
    ASSERT_TRUE(waitUntil([] { return !StripScreen().panelShown(); }));

    // The strip asked for from hidden takes the keys (one out for the new capture's peek does not);
    // Ctrl+E edits the newest lantern.
    pointerAndKeys({"mousemove", "5", "470"});
    ASSERT_TRUE(tell({"orvane://hide"}));
    ASSERT_TRUE(waitUntil([] { return !StripScreen().panelShown(); }));
    ASSERT_TRUE(tell({"orvane://show"}));
    ASSERT_TRUE(waitUntil([] {
        const auto strip = windowsTitled("Orvane strip");
        return !strip.empty() && outputOf({"xdotool", "getactivewindow"}).value_or("") == strip.front() + "\n";
    }));
    pointerAndKeys({"key", "ctrl+e"});
    ASSERT_TRUE(waitUntil([] { return windowsTitled("Trim “Clip”").size() == 1; }));
    const std::string window = windowsTitled("Trim “Clip”").front();
    EXPECT_EQ(windowSize(window), std::make_pair(760, 500));

    std::optional<std::tuple<int, int, int>> found;
    ASSERT_TRUE(waitUntil([&] { return (found = handles(grab(window, fs::path(ORVANE_E2E_GRABS) / "trim-opened.png"))).has_value(); }));
    const auto [left, right, y] = *found;
    const auto at = [&](double seconds) { return left + int(std::lround(seconds / 83 * (right - left))); };
    dragInWindow(window, right, at(61), y);
    // A hair past 20 s: a copy without encoding starts at the keyframe at or before the start.
    dragInWindow(window, left, at(20.25), y);
    grab(window, fs::path(ORVANE_E2E_GRABS) / "trim-chosen.png");
    pointerAndKeys({"key", "Return"});
    EXPECT_TRUE(waitUntil([] { return windowsTitled("Trim “Clip”").empty(); }));

    const fs::path copy = w.screenshots() / "Clip (trimmed).mov";
    ASSERT_TRUE(waitUntil([&] { return w.lantern(copy).size() == 1; }, std::chrono::seconds(20)));
    StripScreen screen;
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    // The new card shows how the length changed, under the strip's wire.
    const std::string pill = textIn(screen.grab("trim-pill"), QRect(0, 140, 1920, 60), "trim-pill-text");
    EXPECT_NE(pill.find("1:23"), std::string::npos) << pill;
    EXPECT_NE(pill.find("0:41"), std::string::npos) << pill;
    const auto [length, codec] = probe(copy);
    EXPECT_NEAR(length, 41, 0.6);
    EXPECT_EQ(codec, "h264");
    EXPECT_EQ(probe(clip).first, 83);
    EXPECT_EQ(rows(w.database(), "SELECT source FROM lantern WHERE file_path = '" + copy.string() + "'"),
              std::vector<std::string>{"derived"});
    EXPECT_EQ(rows(w.database(), "SELECT state FROM lantern WHERE file_path = '" + clip.string() + "'"),
              std::vector<std::string>{"basket"});
}

// What GNOME's recorder and OBS write: a WebM and a Matroska recording moved into the screenshot
// folder hang as recordings, which the trim window then copies.
TEST(Trim, WebMAndMatroskaRecordingsInTheScreenshotFolderHangAsRecordings) {
    HubWorld w;
    auto app = w.start();
    ASSERT_TRUE(app);
    for (const auto& [name, codec] : {std::pair{"Screencast from 2026-12-28 10-23-45.webm", "libvpx-vp9"},
                                      std::pair{"2026-12-28 10-24-00.mkv", "libx264"}}) {
        const fs::path made = w.home() / name, clip = w.screenshots() / name;
        ASSERT_EQ(Process({"ffmpeg", "-v", "error", "-f", "lavfi", "-i", "testsrc=size=320x240:rate=25:duration=3", "-c:v", codec,
                           made.string()})
                      .wait(),
                  0);
        fs::rename(made, clip);
        ASSERT_TRUE(w.hangs(clip)) << name;
        EXPECT_EQ(w.lantern(clip, "kind"), std::vector<std::string>{"video"}) << name;
    }
}
