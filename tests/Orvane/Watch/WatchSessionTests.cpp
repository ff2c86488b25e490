/*
 * Checks a watch session from the frames it receives to the triggers it reports, without a real
 * screen, clock or text recogniser. The Watch fixture hands the session a fake stream, manual
 * timers and a HeldReader, and collects triggers, conditions, errors and closes. A test feeds
 * frames through stream->onFrame and moves time with pass(), which makes the session look at them;
 * text readings run on the fixture's thread pool and stay blocked until the test releases them.
 * finishReading() then brings the result back to the test's thread before anything is checked.
 */
#include "LayerKit/Layers/Layer.h"
#include "Orvane/Hub/ManualTimers.h"
#include "Orvane/Watch/FakeWatchStream.h"
#include "Orvane/Watch/WatchPanel.h"
#include "Orvane/Watch/WatchSession.h"
#include "Orvane/Watch/WatchView.h"
#include "Orvane/WidgetApplication.h"

#include <QCoreApplication>
#include <QLabel>
#include <QThreadPool>

#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>

using namespace orvane;

namespace {

using FakeStream = orvane::testing::FakeWatchStream;

// A text reader that holds each reading until the test lets it go.
struct HeldReader {
    std::mutex lock;
    std::condition_variable changed;
    std::string text;
    int started = 0;
    // Counts the readings let go so far. Releases are not tied to a reading that already waits:
    // one made early lets a later reading through at once.
    int released = 0;
    std::vector<QImage> read;

    std::string operator()(const QImage& image) {
        std::unique_lock guard(lock);
        // Readings are numbered from 0 in order of arrival, and number n returns when released
        // exceeds n: the first release frees reading 0, the second reading 1. The text is shared,
        // so a reading returns whatever was set last when it wakes.
        const int mine = started++;
        read.push_back(image);
        changed.notify_all();
        changed.wait(guard, [&] { return released > mine; });
        return text;
    }
    bool waitStarted(int count) {
        std::unique_lock guard(lock);
        // The limit of 10 s makes a reading that never starts fail the test instead of hanging it.
        return changed.wait_for(guard, std::chrono::seconds(10), [&] { return started >= count; });
    }
    void release(std::string shown) {
        std::lock_guard guard(lock);
        text = std::move(shown);
        ++released;
        changed.notify_all();
    }
};

// A plain 64 × 64 picture whose first `lit` rows are white: 16 rows change a quarter of the
// pixels, 32 rows half. Pixel (0, 0) is white as soon as one row is lit, so it tells the frames
// apart.
QImage frame(QRgb colour, int lit = 0) {
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(colour);
    for (int y = 0; y < lit; ++y)
        for (int x = 0; x < 64; ++x) image.setPixel(x, y, qRgb(255, 255, 255));
    return image;
}

struct Watch {
    // Declared before the session so that it is destroyed after it: the session holds a plain
    // pointer to the pool.
    QThreadPool pool;
    std::shared_ptr<orvane::testing::ManualTimers> timers = std::make_shared<orvane::testing::ManualTimers>();
    std::shared_ptr<HeldReader> reader = std::make_shared<HeldReader>();
    FakeStream* stream = nullptr;
    bool refuses = false;
    std::vector<std::string> errors;
    std::vector<std::pair<WatchTrigger, QImage>> triggers;
    std::vector<WatchConditions> conditions;
    int closes = 0;
    std::unique_ptr<WatchSession> session;

    Watch() {
        orvane::testing::ensureWidgetApplication();
        WatchSession::Services services;
        services.makeStream = [this](RegionStream::FrameHandler onFrame, RegionStream::StopHandler onStop) {
            auto made = std::make_unique<FakeStream>();
            made->onFrame = std::move(onFrame);
            made->onStop = std::move(onStop);
            // Copied when the stream is made, so a test has to set refuses before it calls
            // start().
            made->refuses = refuses;
            // The session owns the stream; this pointer is valid only as long as the session keeps
            // it.
            stream = made.get();
            return made;
        };
        services.readText = [reader = reader](const QImage& image) { return (*reader)(image); };
        services.pool = &pool;
        // Uptime and timers come from the same ManualTimers, so the time the session measures and
        // the looks it makes move together in pass().
        services.uptime = [this] { return timers->now; };
        services.logError = [this](const std::string& message) { errors.push_back(message); };
        services.timers = timers;
        WatchSession::Region region{{100, 100, 400, 300}, 1, {0, 0, 1920, 1080}, 1};
        session = std::make_unique<WatchSession>(region, QRectF(0, 0, 1920, 1080), std::move(services));
        session->onTrigger = [this](WatchSession&, const WatchTrigger& t, const QImage& i) { triggers.emplace_back(t, i); };
        session->onConditions = [this](WatchSession&, const WatchConditions& c) { conditions.push_back(c); };
        session->onClose = [this](WatchSession&) { ++closes; };
    }
    ~Watch() {
        // Any reading still held is let go before the pool waits for it.
        for (int i = 0; i < 8; ++i) reader->release("");
        pool.waitForDone();
    }
    // The user's edit on the panel.
    void edit(WatchConditions c) { session->panel().onConditions(c); }
    // Time moves on by `seconds`, with the looks that fall in it.
    void pass(double seconds) { timers->advance(seconds); }
    void settle() {
        for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    }
    void finishReading(const std::string& text) {
        reader->release(text);
        // The reading has to end before the events are processed, or its result might not be
        // queued yet. This waits without a limit, so a second reading still held would block the
        // test here.
        pool.waitForDone();
        settle();
    }
};

} // namespace

TEST(WatchSession, LooksAtTheNewestFrameOnlyAndShowsEachFrameOnce) {
    Watch w;
    w.session->start(false, true, 0.5);
    ASSERT_TRUE(w.stream && w.stream->running);
    EXPECT_EQ(w.stream->intervals, std::vector<double>{0.5});
    EXPECT_TRUE(w.session->panel().isVisible());

    w.edit({"", true, false});
    w.pass(3);
    EXPECT_TRUE(w.triggers.empty()) << "looks before the first frame do nothing";

    // Frames that come between two looks replace each other.
    w.stream->onFrame(frame(qRgb(20, 20, 20)));
    w.stream->onFrame(frame(qRgb(40, 40, 40)));
    w.pass(0.5);
    // Of the two frames only the later, 40, reaches the panel; 20 was replaced before a look came.
    EXPECT_EQ(w.session->panel().view().picture()->contents().pixel(0, 0), qRgb(40, 40, 40));
    // A still screen sends the same pixels again: the panel is not drawn again.
    const qint64 shown = w.session->panel().view().picture()->contents().cacheKey();
    w.stream->onFrame(frame(qRgb(40, 40, 40)));
    w.pass(0.5);
    EXPECT_EQ(w.session->panel().view().picture()->contents().cacheKey(), shown);
    // The same frame looked at for 2 s arms the change reference; the next change is told once.
    w.pass(2.5);
    w.stream->onFrame(frame(qRgb(40, 40, 40), 16));
    w.pass(0.5);
    ASSERT_EQ(w.triggers.size(), 1u);
    EXPECT_EQ(w.triggers[0].first, WatchTrigger::changed());
    EXPECT_EQ(w.triggers[0].second.pixel(0, 0), qRgb(255, 255, 255));
    w.pass(1);
    EXPECT_EQ(w.triggers.size(), 1u);
}

TEST(WatchSession, ATextFoundCarriesTheFrameReadAndAChangeDuringAReadingIsReadAfterIt) {
    Watch w;
    w.session->start(false, true, 0.5);
    w.edit({"ALERT", false, false});
    // The first edit is reported since it differs from the conditions the session began with; the
    // second equals the first.
    EXPECT_EQ(w.conditions.size(), 1u);
    w.edit({"ALERT", false, false});
    EXPECT_EQ(w.conditions.size(), 1u) << "the same conditions are not reported again";

    const QImage first = frame(qRgb(10, 10, 10));
    w.stream->onFrame(first);
    w.pass(0.5);
    ASSERT_TRUE(w.reader->waitStarted(1));
    // While the first frame is read, the screen changes and then stays still with the text on it.
    w.stream->onFrame(frame(qRgb(10, 10, 10), 32));
    w.pass(2.5);
    w.finishReading("nothing yet");
    EXPECT_TRUE(w.triggers.empty());
    // Readings stay 2 s apart: the one skipped at 2.5 s is made at 4.5 s.
    w.pass(1.5);
    EXPECT_EQ(w.reader->started, 1);
    w.pass(0.5);
    ASSERT_TRUE(w.reader->waitStarted(2)) << "the change skipped during the reading is read once the reading ends";
    w.stream->onFrame(frame(qRgb(90, 90, 90)));
    w.pass(0.5);
    w.finishReading("ALERT: build failed");
    ASSERT_EQ(w.triggers.size(), 1u);
    // The trigger names the text searched for, not the whole text that was read.
    EXPECT_EQ(w.triggers[0].first, WatchTrigger::textAppeared("ALERT"));
    // The frame read had 32 white rows, while the newest is an even grey of 90, so white proves
    // which one was kept.
    EXPECT_EQ(w.triggers[0].second.pixel(0, 0), qRgb(255, 255, 255)) << "the frame that was read, not the newest";
}

TEST(WatchSession, TheSystemEndingTheStreamStopsTheLooksAndSaysSo) {
    Watch w;
    w.session->start(false, true, 1);
    w.stream->onFrame(frame(qRgb(50, 50, 50)));
    w.pass(1);
    // The exception's message ends up in the log only; the panel shows a fixed sentence.
    w.stream->onStop(std::make_exception_ptr(std::runtime_error("display gone")));
    w.settle();
    EXPECT_FALSE(w.session->isStreaming());
    EXPECT_FALSE(w.session->isLooking());
    EXPECT_EQ(w.session->panel().view().statusText(), "Stopped: the screen can no longer be read. Close and watch again.");
    EXPECT_EQ(w.errors, std::vector<std::string>{"Watching stopped: display gone"});
    EXPECT_FALSE(w.session->panel().view().picture()->contents().isNull()) << "the last picture stays";

    Watch quiet;
    quiet.session->start(false, true, 1);
    // A null exception means there is no reason to tell: the panel says the same, but nothing is
    // logged.
    quiet.stream->onStop(nullptr);
    quiet.settle();
    EXPECT_EQ(quiet.session->panel().view().statusText(), "Stopped: the screen can no longer be read. Close and watch again.");
    EXPECT_TRUE(quiet.errors.empty());
}

TEST(WatchSession, ClosingReportsOnceAndStoppingEndsEverything) {
    Watch w;
    w.session->start(false, true, 1);
    w.session->panel().onClose();
    EXPECT_EQ(w.closes, 1);
    EXPECT_TRUE(w.session->isStreaming()) << "the owner stops the session";
    // The counter is held by its own shared pointer because the stream may be gone after stop(),
    // and w.stream with it.
    const std::shared_ptr<int> stops = w.stream->stops;
    w.session->stop();
    EXPECT_EQ(*stops, 1) << "the stream is stopped before it goes";
    EXPECT_FALSE(w.session->panel().isVisible());
    EXPECT_FALSE(w.session->isLooking());

    // A session whose stream never started stops without error.
    Watch refused;
    refused.refuses = true;
    EXPECT_THROW(refused.session->start(false, true, 1), std::runtime_error);
    // start() has thrown by now, so stop() has to cope with a session that was set up only in
    // part, and still hide the panel.
    refused.session->stop();
    EXPECT_FALSE(refused.session->panel().isVisible());
}
