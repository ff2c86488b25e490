/*
 * Runs the trim window on real recordings made with ffmpeg and checks the files it writes, not
 * only its state. A test makes a clip, opens the window through TrimFixture, waits until trimming
 * is possible, sets a range and trims; the copy then ends in one of two callbacks, saved or
 * failed, which the fixture collects. The event loop must be served between these steps, because
 * loading and copying finish later. One test goes through the hub instead, to see what happens to
 * the lanterns of the recording and its copy.
 */
#include "Orvane/VideoTools/TrimWindowController.h"

#include "Orvane/App/WindowRegistry.h"
#include "Orvane/Hub/HubFixture.h"
#include "Orvane/VideoTools/TrimTimeline.h"
#include "Orvane/WidgetApplication.h"
#include "OrvaneSystem/Media/MediaBackend.h"
#include "OrvaneSystem/Media/StreamCopyTrim.h"

#include <QProcess>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

using namespace orvane;
using namespace orvane::testing;

namespace {

// A recording at ten pictures a second with a keyframe every `keyframeEvery` pictures.
fs::path makeTrimRecording(const fs::path& folder, const std::string& name, int seconds, int keyframeEvery = 10) {
    fs::create_directories(folder);
    const fs::path file = folder / name;
    // The same number is given as largest and smallest keyframe distance, and scene cuts add none,
    // so the spacing is exact: 50 pictures at ten a second put a keyframe every five seconds.
    const QString length = QString::number(seconds), gop = QString::number(keyframeEvery);
    // Needs ffmpeg with libx264 on the path. A failed run is reported here, but the path is still
    // returned, so the test goes on and fails later too.
    EXPECT_EQ(QProcess::execute("ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i",
                                           "testsrc=size=160x120:rate=10:duration=" + length, "-c:v", "libx264",
                                           "-preset", "ultrafast", "-g", gop, "-keyint_min", gop, "-sc_threshold", "0", "-f",
                                           name.ends_with(".mov") ? "mov" : "mp4", QString::fromStdString(file.string())}),
              0);
    return file;
}

// What the saved callback was given: the copy, the recording's length and the copy's length, both
// in seconds.
struct SavedCopy {
    fs::path file;
    double full = 0, trimmed = 0;
};

// The window is declared last so that it is destroyed first, while the lists its callbacks write
// to still exist. The callbacks hold this, so a fixture must stay where it was made.
struct TrimFixture {
    std::vector<SavedCopy> saved;
    std::vector<std::string> failures;
    std::unique_ptr<TrimWindowController> window;

    explicit TrimFixture(const fs::path& recording) {
        // The backend and the application object come before the window: Qt allows no widget
        // without a QApplication.
        chooseMediaBackend();
        ensureWidgetApplication();
        Lantern lantern;
        lantern.fileURL = recording;
        lantern.kind = LanternKind::video;
        window = std::make_unique<TrimWindowController>(
            lantern, [this](const fs::path& f, double full, double trimmed) { saved.push_back({f, full, trimmed}); },
            [this](const std::string& message) { failures.push_back(message); });
        window->show();
    }
    bool ready() { return serveUntil([&] { return window->canTrim(); }, 10000); }
    // Waits for either outcome, so a failure ends the wait at once instead of using up 20 seconds.
    // Callers must then check which list was filled.
    bool ended() { return serveUntil([&] { return !saved.empty() || !failures.empty(); }, 20000); }
};

} // namespace

// Each length is written by its own size: 83 seconds is 1:23, 3725 is 1:02:05, and 600 beside it
// stays 10:00 without an hour. If either one is not finite there is no text at all.
TEST(TrimWindow, TheLengthChangeAndTheCopysNameAreWrittenAsTheCardsShowThem) {
    const double nan = std::nan("");
    struct Case {
        double full, trimmed;
        std::optional<QString> text;
    } cases[] = {{83, 41, "1:23 → 0:41"}, {3725, 600, "1:02:05 → 10:00"}, {nan, 5, std::nullopt}, {60, INFINITY, std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(TrimWindowController::lengthChange(c.full, c.trimmed), c.text) << c.full;
    // The suffix goes before the extension, whose case is kept; a second argument replaces the
    // extension.
    EXPECT_EQ(TrimWindowController::trimmedName("/r/Clip.mov"), "Clip (trimmed).mov");
    EXPECT_EQ(TrimWindowController::trimmedName("/r/Recording.MP4"), "Recording (trimmed).MP4");
    EXPECT_EQ(TrimWindowController::trimmedName("/r/Screencast.webm", ".mp4"), "Screencast (trimmed).mp4");
}

TEST(TrimWindow, TrimCopiesTheChosenStretchBesideTheRecordingUnderAFreeNameAndClosesTheWindow) {
    TemporaryFolder folder;
    // Keyframes five seconds apart, and handles set between them.
    const fs::path clip = makeTrimRecording(folder.path(), "Clip.mov", 83, 50);
    // Both rounds trim the same clip. The first leaves its copy in the folder, so the second finds
    // that name taken and must use the one with 2.
    for (const std::string expected : {"Clip (trimmed).mov", "Clip (trimmed) 2.mov"}) {
        TrimFixture t(clip);
        EXPECT_EQ(t.window->windowTitle(), "Trim “Clip”");
        ASSERT_TRUE(t.ready());
        EXPECT_NEAR(t.window->timeline().duration(), 83, 0.2);
        EXPECT_EQ(t.window->timeline().start(), 0);
        // 61.3 less 20.3 is 41 seconds. Keyframes lie at 20 and 25 and at 60 and 65, so neither
        // handle falls on one.
        t.window->timeline().setRange(20.3, 61.3);
        t.window->trim();
        // The window hides as soon as trimming starts; the copy is still being written, and its
        // callback comes later.
        EXPECT_FALSE(t.window->isVisible());
        ASSERT_TRUE(t.ended());
        ASSERT_TRUE(t.failures.empty()) << t.failures[0];
        EXPECT_EQ(t.saved[0].file, clip.parent_path() / expected);
        EXPECT_NEAR(t.saved[0].full, 83, 0.2);
        // The card's length is the copy's, and that is the stretch chosen.
        EXPECT_DOUBLE_EQ(t.saved[0].trimmed, StreamCopyTrim::duration(t.saved[0].file).value_or(0));
        // The tolerance is about one picture, a tenth of a second. A copy that began at the
        // keyframe at 20 would last 41.3 seconds and fail here.
        EXPECT_NEAR(t.saved[0].trimmed, 41, 0.11);
    }
    EXPECT_NEAR(StreamCopyTrim::duration(clip).value_or(0), 83, 0.2); // the recording is never changed
}

TEST(TrimWindow, UntouchedHandlesCopyTheWholeRecordingAndCancelWritesNothing) {
    TemporaryFolder folder;
    const fs::path clip = makeTrimRecording(folder.path(), "Recording.MP4", 4);
    {
        TrimFixture t(clip);
        ASSERT_TRUE(t.ready());
        QPushButton* cancel = nullptr;
        for (auto* button : t.window->findChildren<QPushButton*>())
            if (button->text() == "Cancel") cancel = button;
        ASSERT_TRUE(cancel);
        cancel->click();
        EXPECT_FALSE(t.window->isVisible());
        // Serves events for 200 milliseconds, so a copy started by mistake would have time to
        // report itself.
        serveUntil([] { return false; }, 200);
        EXPECT_TRUE(t.saved.empty());
        EXPECT_FALSE(fs::exists(folder.path() / "Recording (trimmed).MP4"));
    }
    TrimFixture t(clip);
    ASSERT_TRUE(t.ready());
    t.window->trim();
    ASSERT_TRUE(t.ended());
    ASSERT_EQ(t.saved.size(), 1u);
    // The plain name is still free, because the cancelled window wrote nothing.
    EXPECT_EQ(t.saved[0].file, folder.path() / "Recording (trimmed).MP4");
    EXPECT_NEAR(StreamCopyTrim::duration(t.saved[0].file).value_or(0), 4, 0.2);
    EXPECT_EQ(StreamCopyTrim::containerFor(t.saved[0].file), StreamCopyTrim::Container::mpeg4);
}

TEST(TrimWindow, ACopyThatFailsIsReportedAndLeavesNoPartialFile) {
    TemporaryFolder folder;
    const fs::path clip = makeTrimRecording(folder.path(), "Clip.mov", 4);
    TrimFixture t(clip);
    ASSERT_TRUE(t.ready());
    // The recording went while its window was open.
    fs::remove(clip);
    t.window->trim();
    ASSERT_TRUE(t.ended());
    EXPECT_TRUE(t.saved.empty());
    // One failure gives one message, and the recording's name is left without a partial copy
    // beside it.
    EXPECT_EQ(t.failures.size(), 1u);
    EXPECT_FALSE(fs::exists(folder.path() / "Clip (trimmed).mov"));
}

TEST(TrimWindow, EditingARecordingOpensItsTrimWindowAndTheCopyTakesItsPlaceWhileItIsLit) {
    chooseMediaBackend();
    Hub h;
    auto& hub = h.started();
    const fs::path clip = makeTrimRecording(h.folder / "Movies", "Clip.mov", 3);
    // Taken before the capture is hung, so the wait below is for an update that comes after it.
    const std::size_t applied = hub.appliedUpdates();
    const auto recording = hub.hangCapture(CaptureEvent{clip, LanternSource::screenshotFolder, CaptureOrigin::unknown(),
                                                        LanternKind::video, std::nullopt});
    ASSERT_TRUE(recording);
    ASSERT_TRUE(serveUntil([&] { return hub.appliedUpdates() > applied; }));

    hub.editLantern(recording->id);
    ASSERT_EQ(hub.windows().tools().size(), 1u);
    auto* window = qobject_cast<TrimWindowController*>(hub.windows().tools()[0].data());
    ASSERT_TRUE(window);
    EXPECT_EQ(window->lantern().id, recording->id);
    // Closing also takes the window off the registry's list of tools, which happens in a later
    // turn of the event loop.
    window->close();
    ASSERT_TRUE(serveUntil([&] { return hub.windows().tools().empty(); }));

    const fs::path copy = makeTrimRecording(h.folder / "Movies", "Clip (trimmed).mov", 2);
    // The copy is hung directly with its lengths, 3 seconds before and 2 after, without running
    // the window. The copy becomes lit and the recording goes to the basket.
    hub.hangTrimmedCopy(*recording, copy, 3, 2);
    const auto rows = h.repository->rows();
    const auto find = [&](const fs::path& file) { return std::ranges::find(rows, file, &Lantern::fileURL); };
    ASSERT_NE(find(copy), rows.end());
    EXPECT_EQ(find(copy)->source, LanternSource::derived);
    EXPECT_EQ(find(copy)->kind, LanternKind::video);
    EXPECT_EQ(find(copy)->state, LanternState::lit);
    EXPECT_EQ(find(clip)->state, LanternState::basket);

    // The recording is out now: a second copy is not hung, and stays where it was written.
    const fs::path late = makeTrimRecording(h.folder / "Movies", "Clip (trimmed) 2.mov", 2);
    hub.hangTrimmedCopy(*recording, late, 3, 2);
    // Read again, because rows is a list taken before the second copy was offered.
    const auto after = h.repository->rows();
    EXPECT_EQ(std::ranges::count(after, late, &Lantern::fileURL), 0);
    EXPECT_TRUE(fs::exists(late));
    EXPECT_TRUE(h.alerts.empty());
}

TEST(TrimWindow, ARecordingThatCannotBeReadSaysSoAndOffersNoTrim) {
    TemporaryFolder folder;
    const fs::path clip = folder.path() / "Broken.mov";
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // window opens the file.
    std::ofstream(clip) << "not a recording at all";
    TrimFixture t(clip);
    // Waits for the problem and not for ready(), which would only run out its time here.
    ASSERT_TRUE(serveUntil([&] { return !t.window->problem().isEmpty(); }, 10000));
    EXPECT_TRUE(t.window->problem().startsWith("This recording cannot be played")) << t.window->problem().toStdString();
    EXPECT_FALSE(t.window->canTrim());
    // With canTrim() false this does nothing: neither callback is called, so the lists stay empty.
    t.window->trim();
    serveUntil([] { return false; }, 200);
    EXPECT_TRUE(t.saved.empty());
    EXPECT_TRUE(t.failures.empty());
    // The reason is written on the black picture, near its middle.
    const QImage shown = t.window->grab().toImage();
    int black = 0, written = 0;
    // Looks only at the band from 30 to 50 percent of the height, without the outer eighths of the
    // width, where the message should be.
    for (int y = shown.height() * 3 / 10; y < shown.height() / 2; ++y)
        for (int x = shown.width() / 8; x < shown.width() * 7 / 8; ++x) {
            // Below 10 counts as the black picture and above 200 as the writing; the greys of
            // smoothed letter edges count as neither.
            const int grey = qGray(shown.pixel(x, y));
            black += grey < 10;
            written += grey > 200;
        }
    EXPECT_GT(black, 1000);
    EXPECT_GT(written, 50);
}
