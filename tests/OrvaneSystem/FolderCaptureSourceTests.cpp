#include "CaptureTesting.h"
#include "ManualWatchQueue.h"

#include "OrvaneSystem/Capture/FolderCaptureSource.h"
#include "OrvaneSystem/Capture/ScreenCaptureAttributes.h"
#include "OrvaneCore/Model/FileCompleteness.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include <chrono>
#include <functional>
#include <set>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>

using namespace orvane;
namespace fs = std::filesystem;

namespace {

const std::string pngEnd("\x00\x00\x00\x00IEND\xAE\x42\x60\x82", 12);
const std::string pngStart("\x89PNG\r\n\x1A\n", 8);
// As far as a look at its ends can tell, a whole picture.
const std::string wholePng = pngStart + pngEnd;
const std::string wholeJpeg("\xFF\xD8\xFF\xD9", 4);

std::string realPng() {
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes.toStdString();
}

Date birthTime(const fs::path& file) {
    struct statx info {};
    ::statx(AT_FDCWD, file.c_str(), AT_SYMLINK_NOFOLLOW, STATX_BTIME | STATX_MTIME, &info);
    const auto& stamp = (info.stx_mask & STATX_BTIME) ? info.stx_btime : info.stx_mtime;
    return Date{static_cast<double>(stamp.tv_sec) + stamp.tv_nsec / 1e9};
}

struct FolderCaptureSourceTest : ::testing::Test {
    capturetest::Folder folder;
    std::shared_ptr<capturetest::ManualWatchQueue> queue = std::make_shared<capturetest::ManualWatchQueue>(1'000'000);
    std::vector<fs::path> originsAsked;

    std::unique_ptr<FolderCaptureSource> makeSource(LanternSource source, bool requireMark = false, bool recordings = true,
                                                    Date startedAt = Date{0},
                                                    FolderCaptureSource::AlreadyTaken taken = {}) {
        return std::make_unique<FolderCaptureSource>(
            folder.path(), FolderCaptureSource::Options{requireMark, recordings, source}, startedAt,
            [this](const fs::path& file) {
                originsAsked.push_back(file);
                return CaptureOrigin::region(1, 2, 3, 4);
            },
            std::move(taken), queue, *queue);
    }
    static std::vector<std::string> drain(AsyncStream<CaptureEvent>& events) {
        std::vector<std::string> names;
        while (auto event = events.tryNext()) names.push_back(event->fileURL.filename().string());
        return names;
    }
    static std::vector<std::string> drain(AsyncStream<fs::path>& rewrites) {
        std::vector<std::string> names;
        while (auto file = rewrites.tryNext()) names.push_back(file->filename().string());
        return names;
    }
    void append(const std::string& name, const std::string& bytes) {
        std::ofstream(folder / name, std::ios::binary | std::ios::app) << bytes;
    }
};

} // namespace

TEST_F(FolderCaptureSourceTest, APngWrittenInTwoHalvesIsReportedOnceAfterItsLastBytes) {
    auto source = makeSource(LanternSource::watchedFolder);
    auto events = source->events();
    source->start();
    queue->runReady();

    append("shot.png", pngStart + std::string(500, 'x'));
    queue->advance(0.2);
    queue->advance(0.5);
    EXPECT_TRUE(drain(events).empty());

    append("shot.png", std::string(500, 'y') + pngEnd);
    queue->advance(0.5);
    auto event = events.tryNext();
    ASSERT_TRUE(event);
    EXPECT_EQ(*event, (CaptureEvent{folder / "shot.png", LanternSource::watchedFolder, CaptureOrigin::region(1, 2, 3, 4), std::nullopt, std::nullopt}));
    queue->advance(5);
    EXPECT_TRUE(drain(events).empty());
    EXPECT_EQ(originsAsked.size(), 1u);
}

TEST_F(FolderCaptureSourceTest, OnlyAcceptedRegularVisibleFilesAreReportedOldestFirst) {
    auto source = makeSource(LanternSource::screenshotFolder);
    auto events = source->events();
    source->start();
    queue->runReady();

    folder.write(".hidden.png", "x");
    fs::create_directory(folder / "folder.png");
    folder.write("notes.txt", "text");
    folder.write("README", "text");
    fs::create_symlink(folder / "notes.txt", folder / "link.png");
    folder.write("b.PNG", wholePng); // a whole picture at its first look: the screenshot folder does not wait
    folder.write("a.mov", "movie");
    queue->advance(0.2);
    EXPECT_EQ(drain(events), (std::vector<std::string>{"b.PNG", "a.mov"}));

    // A file moved in is new by its name, however old it is.
    capturetest::Folder elsewhere;
    auto old = elsewhere.write("old.jpg", wholeJpeg);
    fs::rename(old, folder / "old.jpg");
    // A file renamed inside the folder is new under its new name.
    fs::rename(folder / "b.PNG", folder / "c.png");
    queue->advance(0.2);
    auto names = drain(events);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"c.png", "old.jpg"}));
}

// The kernel stamps files in ticks of milliseconds: a burst written within one tick shares its
// time, and comes out in the order it was written, never by name.
TEST_F(FolderCaptureSourceTest, FilesMadeWithinOneTickOfTheFileTimesComeInTheOrderTheyWereMade) {
    auto source = makeSource(LanternSource::screenshotFolder);
    auto events = source->events();
    source->start();
    queue->runReady();
    std::vector<std::string> written;
    for (int i = 0; i < 20; ++i) {
        const std::string name = std::string(1, char('t' - i)) + " shot.png"; // t, s, r, ...: against the name order
        folder.write(name, wholePng);
        written.push_back(name);
    }
    queue->advance(0.2);
    EXPECT_EQ(drain(events), written);
}

TEST_F(FolderCaptureSourceTest, ANameIsNewAgainOnlyAfterAListingNoLongerHeldIt) {
    auto source = makeSource(LanternSource::screenshotFolder);
    auto events = source->events();
    source->start();
    queue->runReady();
    folder.write("a.png", wholePng);
    queue->advance(0.2);
    EXPECT_EQ(drain(events).size(), 1u);

    fs::remove(folder / "a.png");
    folder.write("a.png", wholePng);
    queue->advance(0.2);
    EXPECT_TRUE(drain(events).empty());

    fs::remove(folder / "a.png");
    queue->advance(0.2);
    folder.write("a.png", wholePng);
    queue->advance(0.2);
    EXPECT_EQ(drain(events).size(), 1u);
}

// Some tools make a screenshot's file empty (or write it cut short) and fill it in place a moment
// later: it hangs at its next close with other bytes, later closes with other bytes are rewrites
// until it is whole, and a file left as it was is given up ten minutes after its first look.
TEST_F(FolderCaptureSourceTest, AScreenshotFirstSeenEmptyOrCutShortWaitsForItsNextClose) {
    auto source = makeSource(LanternSource::screenshotFolder);
    auto events = source->events();
    auto rewrites = source->rewrites();
    source->start();
    queue->runReady();
    folder.write("filled.png", "");
    folder.write("halves.png", pngStart + "first half");
    folder.write("left.png", "");
    // A whole picture with bytes after its end chunk is no file cut short: it hangs at its first close.
    folder.write("trailed.png", realPng() + "trailer");
    queue->advance(0.2);
    EXPECT_EQ(drain(events), std::vector<std::string>{"trailed.png"});

    folder.write("filled.png", wholePng);
    queue->advance(0.2);
    EXPECT_EQ(drain(events), std::vector<std::string>{"filled.png"});

    // Closed again still cut short: it hangs now, and its last bytes come as a rewrite.
    append("halves.png", "second half");
    queue->advance(0.2);
    EXPECT_EQ(drain(events), std::vector<std::string>{"halves.png"});
    EXPECT_TRUE(drain(rewrites).empty());
    append("halves.png", pngEnd);
    queue->advance(0.2);
    EXPECT_TRUE(drain(events).empty());
    EXPECT_EQ(drain(rewrites), std::vector<std::string>{"halves.png"});
    // Whole by then: what happens to it later is no rewrite, nor a close without new bytes.
    append("halves.png", "trailer");
    queue->advance(0.2);
    EXPECT_TRUE(drain(rewrites).empty());
    EXPECT_TRUE(drain(events).empty());

    queue->advance(FileCompleteness::giveUpAge);
    folder.write("left.png", wholePng);
    queue->advance(0.2);
    EXPECT_TRUE(drain(events).empty());
    EXPECT_TRUE(drain(rewrites).empty());
    EXPECT_EQ(originsAsked.size(), 3u);
}

TEST_F(FolderCaptureSourceTest, AFileStillIncompleteAfterTenMinutesIsForgotten) {
    auto source = makeSource(LanternSource::watchedFolder);
    auto events = source->events();
    source->start();
    queue->runReady();
    append("late.png", pngStart);
    append("never.png", pngStart);
    append("empty.gif", "");
    queue->advance(0.2);
    queue->advance(590);
    append("late.png", pngEnd);
    queue->advance(0.5);
    EXPECT_EQ(drain(events), std::vector<std::string>{"late.png"});

    queue->advance(11); // more than 600 s after the first incomplete look
    append("never.png", pngEnd);
    append("empty.gif", ";");
    queue->advance(5);
    EXPECT_TRUE(drain(events).empty());
}

TEST_F(FolderCaptureSourceTest, TheInitialScanSkipsFilesMadeBeforeTheStart) {
    auto before = folder.write("before.png", wholePng);
    Date startedAt = birthTime(before).adding(1e-6);
    // File times come from a coarse clock: write until the new file is born after the start.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    auto after = folder.write("after.png", wholePng);
    while (birthTime(after) < startedAt && std::chrono::steady_clock::now() < deadline) {
        fs::remove(after);
        after = folder.write("after.png", wholePng);
    }
    auto source = makeSource(LanternSource::screenshotFolder, false, true, startedAt);
    auto events = source->events();
    source->start();
    queue->runReady();
    EXPECT_EQ(drain(events), std::vector<std::string>{"after.png"});
}

TEST_F(FolderCaptureSourceTest, AStreamOfChangesIsScannedAtMostASecondAfterItsFirstChange) {
    auto source = makeSource(LanternSource::screenshotFolder);
    auto events = source->events();
    source->start();
    queue->runReady();

    // A file every 0.15 s: each change would put a plain debounce off for ever.
    std::vector<std::string> reported;
    double elapsed = 0;
    for (int i = 0; i < 20; ++i) {
        folder.write("shot " + std::to_string(i) + ".png", wholePng);
        queue->advance(0.15);
        elapsed += 0.15;
        for (auto& name : drain(events)) reported.push_back(name);
        if (elapsed < FolderCaptureSource::longestDelay - 1e-9) {
            EXPECT_TRUE(reported.empty()) << elapsed;
        }
        if (elapsed >= FolderCaptureSource::longestDelay + 0.15) {
            EXPECT_FALSE(reported.empty()) << elapsed;
        }
    }
    // Scans follow one another at most a second apart while the stream lasts, and the last one
    // 0.2 s after it ends: every file once.
    queue->advance(0.2);
    for (auto& name : drain(events)) reported.push_back(name);
    EXPECT_EQ(reported.size(), 20u);
    EXPECT_EQ(std::set<std::string>(reported.begin(), reported.end()).size(), 20u);
}

TEST_F(FolderCaptureSourceTest, TheFirstScanLeavesOutWhatTheOwnerAlreadyTookAndLaterScansAskNothing) {
    folder.write("hung.png", wholePng);
    folder.write("new.png", wholePng);
    std::vector<std::string> asked;
    auto source = makeSource(LanternSource::screenshotFolder, false, true, Date{0}, [&](const fs::path& file, Date created) {
        asked.push_back(file.filename().string());
        EXPECT_EQ(created, birthTime(file));
        return file.filename() == "hung.png";
    });
    auto events = source->events();
    source->start();
    queue->runReady();
    EXPECT_EQ(drain(events), std::vector<std::string>{"new.png"});

    folder.write("later.png", wholePng);
    queue->advance(0.2);
    EXPECT_EQ(drain(events), std::vector<std::string>{"later.png"});
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(asked, (std::vector<std::string>{"hung.png", "new.png"}));
}

TEST_F(FolderCaptureSourceTest, TheScreenCaptureMarkAndDateNamesFilterWhenRequired) {
    auto source = makeSource(LanternSource::screenshotFolder, true, true);
    auto events = source->events();
    source->start();
    queue->runReady();
    auto marked = folder / ".marked.png";
    std::ofstream(marked) << wholePng;
    std::string yes = R"(<?xml version="1.0"?><plist version="1.0"><true/></plist>)";
    ASSERT_EQ(::setxattr(marked.c_str(), ScreenCaptureAttributes::isScreenCaptureAttribute, yes.data(), yes.size(), 0), 0);
    fs::rename(marked, folder / "marked.png");
    folder.write("downloaded.png", wholePng);
    folder.write("Screen Recording 2024-03-05 at 21.41.07.mov", "x");
    folder.write("holiday.mov", "x");
    queue->advance(0.2);
    auto names = drain(events);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Screen Recording 2024-03-05 at 21.41.07.mov", "marked.png"}));

    auto noRecordings = makeSource(LanternSource::screenshotFolder, false, false, Date{1e12});
    auto quiet = noRecordings->events();
    noRecordings->start();
    queue->runReady();
    folder.write("clip.mp4", "x");
    queue->advance(0.2);
    EXPECT_TRUE(drain(quiet).empty());
}

// A folder deleted, moved away or not made yet is waited for through its nearest existing
// ancestor, and what is created in it once it is back hangs.
TEST_F(FolderCaptureSourceTest, AMissingFolderIsWatchedAgainWhenItComesBack) {
    const fs::path shots = folder / "Deep" / "Shots";
    const auto make = [&] {
        return std::make_unique<FolderCaptureSource>(
            shots, FolderCaptureSource::Options{false, true, LanternSource::screenshotFolder}, Date{0},
            [](const fs::path&) { return CaptureOrigin::unknown(); }, FolderCaptureSource::AlreadyTaken{}, queue, *queue);
    };
    auto source = make();
    auto events = source->events();
    auto presence = source->presence();
    const auto changes = [&] {
        std::vector<bool> seen;
        while (auto present = presence.tryNext()) seen.push_back(*present);
        return seen;
    };
    source->start();
    queue->runReady();
    EXPECT_EQ(changes(), std::vector<bool>{false});

    // Two levels missing: the folder's parent comes first and changes nothing.
    fs::create_directory(folder / "Deep");
    queue->runReady();
    EXPECT_TRUE(changes().empty());
    fs::create_directory(shots);
    // Written before the source took the folder up: still new.
    std::ofstream(shots / "first.png", std::ios::binary) << wholePng;
    queue->advance(0.2);
    EXPECT_EQ(changes(), std::vector<bool>{true});
    EXPECT_EQ(drain(events), std::vector<std::string>{"first.png"});

    const struct {
        const char* how;
        std::function<void()> remove;
    } losses[] = {
        {"deleted", [&] { fs::remove_all(shots); }},
        {"moved away", [&] { fs::rename(shots, folder / "Deep" / "Old"); }},
        {"deleted with its parent", [&] { fs::remove_all(folder / "Deep"); }},
    };
    for (const auto& loss : losses) {
        loss.remove();
        queue->advance(0.2);
        EXPECT_EQ(changes(), std::vector<bool>{false}) << loss.how;
        std::ofstream(folder / "elsewhere.png", std::ios::binary) << wholePng;
        queue->advance(0.2);
        EXPECT_TRUE(drain(events).empty()) << loss.how;

        fs::create_directories(shots);
        queue->advance(0.2);
        EXPECT_EQ(changes(), std::vector<bool>{true}) << loss.how;
        std::ofstream(shots / "again.png", std::ios::binary) << wholePng;
        queue->advance(0.2);
        EXPECT_EQ(drain(events), std::vector<std::string>{"again.png"}) << loss.how;
        fs::remove(shots / "again.png");
        queue->advance(0.2);
    }
    // A source made for a folder that is there says so at once: whoever heard "missing" from an
    // earlier one learns that it is back.
    auto next = make();
    auto heard = next->presence();
    next->start();
    queue->runReady();
    EXPECT_EQ(heard.tryNext(), std::optional<bool>(true));
}

TEST_F(FolderCaptureSourceTest, StopEndsTheStreamAndAStoppedSourceStaysStopped) {
    auto source = makeSource(LanternSource::screenshotFolder);
    auto events = source->events();
    source->start();
    queue->runReady();
    folder.write("a.png", wholePng);
    queue->advance(0.2);
    source->stop();
    EXPECT_TRUE(events.tryNext()); // already yielded: still delivered
    EXPECT_TRUE(events.isFinished());
    source->start();
    queue->runReady();
    folder.write("b.png", wholePng);
    queue->advance(1);
    EXPECT_FALSE(events.tryNext());
}

TEST(FolderCaptureSource, WatchesOnItsOwnThread) {
    capturetest::Folder folder;
    FolderCaptureSource source(folder.path(), {false, true, LanternSource::screenshotFolder}, SystemClock().now(),
                               [](const fs::path&) { return CaptureOrigin::unknown(); });
    auto events = source.events();
    source.start();
    // The first scan runs on the source's thread; a file written afterwards comes by notification.
    capturetest::Folder elsewhere;
    for (int i = 0; i < 100; ++i) {
        auto file = elsewhere.write("shot.png", wholePng);
        fs::rename(file, folder / "shot.png");
        if (auto event = events.next(std::chrono::milliseconds(100))) {
            EXPECT_EQ(event->fileURL, folder / "shot.png");
            break;
        }
        fs::remove(folder / "shot.png");
    }
    source.stop();
    EXPECT_TRUE(events.isFinished());
}

TEST(FolderCaptureSource, AFolderThatCannotBeWatchedReportsNothing) {
    capturetest::Folder folder;
    FolderCaptureSource source(folder / "missing", {false, true, LanternSource::screenshotFolder}, Date{0},
                               [](const fs::path&) { return CaptureOrigin::unknown(); });
    auto events = source.events();
    source.start();
    source.stop();
    EXPECT_FALSE(events.next());
}

// A stop with a scan still to run (a burst just before the quit) or a file still being written
// says since when the files it had not reported were created; one with nothing left says none.
TEST_F(FolderCaptureSourceTest, AStopBeforeThePendingScanSaysSinceWhenItsFilesWereCreated) {
    auto source = makeSource(LanternSource::screenshotFolder);
    auto events = source->events();
    source->start();
    queue->runReady();
    folder.write("reported.png", wholePng);
    queue->advance(0.2);
    EXPECT_EQ(drain(events), std::vector<std::string>{"reported.png"});
    const auto pending = folder.write("pending.png", wholePng);
    queue->advance(0.1);
    source->stop();
    EXPECT_TRUE(drain(events).empty());
    ASSERT_TRUE(source->unreportedSince());
    EXPECT_LE(*source->unreportedSince(), birthTime(pending));
    EXPECT_EQ(FolderCaptureSource::createdAt(pending), birthTime(pending));

    auto watched = makeSource(LanternSource::watchedFolder);
    auto watchedEvents = watched->events();
    watched->start();
    queue->runReady();
    EXPECT_EQ(drain(watchedEvents).size(), 2u); // the first scan's
    const auto half = folder.write("half.png", pngStart);
    queue->advance(0.2);
    watched->stop();
    EXPECT_TRUE(drain(watchedEvents).empty());
    EXPECT_EQ(watched->unreportedSince(), birthTime(half));
    fs::remove(half);

    auto done = makeSource(LanternSource::screenshotFolder);
    auto doneEvents = done->events();
    done->start();
    queue->runReady();
    folder.write("whole.png", wholePng);
    queue->advance(0.2);
    done->stop();
    EXPECT_FALSE(drain(doneEvents).empty());
    EXPECT_FALSE(done->unreportedSince());
}
