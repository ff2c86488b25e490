/*
 * Drives AppController through a fixture and checks what it shows on the strip and in the basket,
 * and how it behaves while slow work waits or as it ends. A capture given to hangCapture comes
 * back as an update that the hub applies later, so the tests wait with serveUntil before they read
 * the lanterns, the thumbnails or the calls recorded by the surface. The last two tests build the
 * hub by hand, because they replace services with ones that block on a shared future until the
 * test lets them go.
 */
#include "Orvane/Hub/HubFixture.h"
#include "Orvane/Tools/BackgroundWork.h"
#include "OrvaneCore/Layers/GlowPolicy.h"

#include <QThreadPool>

#include <atomic>
#include <future>

using namespace orvane;
using namespace orvane::testing;

namespace {

// Needs only a range whose elements have a fileURL, so it serves both the strip and the basket.
// The names keep the range's order.
template <class Lanterns> std::vector<std::string> namesOf(const Lanterns& lanterns) {
    std::vector<std::string> names;
    for (const auto& l : lanterns) names.push_back(l.fileURL.filename().string());
    return names;
}

// The hub's clipboard watcher, which tells when the hub stops it.
class StoppedClipboard final : public ClipboardWatching {
public:
    StoppedClipboard(std::shared_ptr<FakeClipboard::State> state, std::function<void()> onStop)
        : fake_(std::move(state)), onStop_(std::move(onStop)) {}
    void setConfiguration(const ClipboardConfiguration& c) override { fake_.setConfiguration(c); }
    void start() override { fake_.start(); }
    void stop() override {
        fake_.stop();
        onStop_();
    }
    AsyncStream<CaptureEvent> images() override { return fake_.images(); }
    AsyncStream<CopiedText> texts() override { return fake_.texts(); }
    void setOnIgnored(std::function<void()> handler) override { fake_.setOnIgnored(std::move(handler)); }

private:
    FakeClipboard fake_;
    std::function<void()> onStop_;
};

using WindowRead = std::optional<std::pair<std::string, std::string>>;

} // namespace

// start() posts the signal once, an equal list posts nothing and one new name posts it again, so
// the count goes 1, 1, 2.
TEST(AppController, StartFollowsTheStoreAndPostsStripsOnlyWhenTheyChange) {
    Hub h;
    h.strips = {{StripID::main(), "Main Strip", 0, {}, std::nullopt}, {StripID("work"), "Work", 1, {}, std::nullopt}};
    auto& hub = h.make();
    int changed = 0;
    QObject::connect(&hub, &AppController::stripsDidChange, [&] { ++changed; });
    EXPECT_EQ(hub.currentStrip(), StripID::main());
    hub.start();
    EXPECT_EQ(changed, 1);
    hub.setStrips(h.strips);
    EXPECT_EQ(changed, 1);
    auto renamed = h.strips;
    renamed[1].name = "Job";
    hub.setStrips(renamed);
    EXPECT_EQ(changed, 2);

    // Waiting for the first applied update makes the empty strip below a result, not merely the
    // state before loading.
    ASSERT_TRUE(serveUntil([&] { return hub.appliedUpdates() > 0; }));
    EXPECT_TRUE(hub.stripIsEmpty());
    h.store->ingest(h.capture("one.png"), 5);
    ASSERT_TRUE(serveUntil([&] { return hub.lanterns().size() == 1; }));
    EXPECT_EQ(namesOf(hub.lanterns()), std::vector<std::string>{"one.png"});
}

TEST(AppController, AFailedLoadIsLoggedAndCapturesStillHang) {
    Hub h;
    // Set before started(), as the hub loads while it starts.
    h.repository->failLoads = true;
    auto& hub = h.started();
    ASSERT_EQ(h.errors.size(), 1u);
    EXPECT_EQ(h.errors[0].rfind("Loading failed: ", 0), 0u);
    hub.hangCapture(h.capture("after.png"));
    EXPECT_TRUE(serveUntil([&] { return hub.lanterns().size() == 1; }));
}

TEST(AppController, UpdatesApplyInOrderWithThumbnailsAndTheBasketTag) {
    // With room for one lantern, hanging b.png pushes a.png into the basket, so the test sees one
    // lantern come and another go.
    Hub h("capacity=1");
    h.pictureSizes["a.png"] = QSize(1600, 1000);
    auto& hub = h.started();
    hub.hangCapture(h.capture("a.png"));
    h.clock->advance(1);
    hub.hangCapture(h.capture("b.png"));
    // The copy changes when an update arrives; its drawing and the basket tag once it is applied.
    ASSERT_TRUE(serveUntil([&] { return hub.basketCount() == 1 && hub.lanterns().size() == 1; }));
    EXPECT_EQ(namesOf(hub.lanterns()), std::vector<std::string>{"b.png"});
    EXPECT_EQ(namesOf(hub.basket()), std::vector<std::string>{"a.png"});
    EXPECT_EQ(hub.basketCount(), 1);
    // "a" got its thumbnail while it hung; "b" has no picture and is asked again next time.
    EXPECT_EQ(hub.thumbnails().size(), 1u);
    for (int size : h.askedSizes) EXPECT_EQ(size, 488);
    const auto& calls = h.surface->calls;
    EXPECT_NE(std::find(calls.begin(), calls.end(), "basket 1"), calls.end());
    // The tag came: the strip is laid out again.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "slots-animated"), calls.end());
    // Only lanterns that were on the strip go out on it.
    const auto out = std::find_if(calls.begin(), calls.end(), [](const std::string& c) { return c.rfind("out ", 0) == 0; });
    ASSERT_NE(out, calls.end());
    EXPECT_EQ(*out, "out " + hub.basket()[0].id.description());
}

TEST(AppController, AnExtinguishedIdThatWasNotOnTheStripGetsNoOutAnimation) {
    Hub h;
    auto& hub = h.started();
    Lantern gone;
    gone.id = LanternID::make();
    // Taken before the enqueue, since earlier updates may have raised the count and only a rise
    // beyond it shows that this one was applied.
    const std::size_t applied = hub.appliedUpdates();
    // The update is enqueued by hand, past the store, with an id the strip has not shown. The
    // strip is still reloaded, but no "out " call may be among the surface's calls.
    hub.enqueue(StripUpdate{StripChange::extinguished({gone.id}, ExtinguishReason::removed), {}, {}, StripID::main()});
    ASSERT_TRUE(serveUntil([&] { return hub.appliedUpdates() > applied; }));
    EXPECT_NE(std::find(h.surface->calls.begin(), h.surface->calls.end(), "reload"), h.surface->calls.end());
    for (const auto& call : h.surface->calls) EXPECT_NE(call.rfind("out ", 0), 0u);
}

// A setting of 5 is used as it is, and -1 without a screen gives 1. With 0 the screen decides: a
// width of 500 gives 3, 1512 gives 8 and 3000 gives 12.
TEST(AppController, CapacityFollowsTheSettingAndTheScreen) {
    struct Case {
        std::int64_t setting;
        std::optional<double> screen;
        std::int64_t expected;
    };
    for (const Case& c : std::vector<Case>{{5, 800, 5}, {-1, std::nullopt, 1}, {0, 1512, 8}, {0, 500, 3},
                                          {0, 3000, 12}}) {
        Hub h;
        h.surface->screenWidth = c.screen;
        h.settings->setCapacity(c.setting);
        auto& hub = h.make();
        EXPECT_EQ(hub.stripCapacity(), c.expected) << c.setting;
    }
    Hub h;
    h.surface->screenWidth = 1000;
    h.settings->setCapacity(0);
    auto& hub = h.make();
    // 800 points of budget: eight plain slots of 152 would not fit, but a panorama takes the widest card.
    EXPECT_EQ(hub.slotWidth(std::pair(4000, 500)), 200 + 24);
    // The card's width follows the picture's aspect but is held between 50 and 200, and the slot
    // adds 24. A picture of 100 by 4000 would be far narrower than 50, so its slot is 74; the
    // panorama's is 224.
    EXPECT_EQ(hub.slotWidth(std::pair(100, 4000)), 50 + 24);
    EXPECT_EQ(hub.slotWidth(std::nullopt), 152);
    EXPECT_EQ(hub.stripCapacity(std::pair(4000, 500)), 4);
}

TEST(AppController, ThumbnailSizesFollowTheLanternSize) {
    EXPECT_EQ(StripMetrics::forSize(LanternSize::small).thumbnailPixelSize(), 379);
    EXPECT_EQ(StripMetrics::forSize(LanternSize::medium).thumbnailPixelSize(), 488);
    EXPECT_EQ(StripMetrics::forSize(LanternSize::large).thumbnailPixelSize(), 647);
}

TEST(AppController, VisualsAreLitByAgeAndTheNextToGoOutBreathesOnAFullStrip) {
    Hub h("capacity=2");
    auto& hub = h.started();
    hub.hangCapture(h.capture("old.png"));
    ASSERT_TRUE(serveUntil([&] { return hub.lanterns().size() == 1; }));
    h.clock->advance(1);
    hub.hangCapture(h.capture("new.png"));
    ASSERT_TRUE(serveUntil([&] { return h.surface->lastVisuals.size() == 2; }));
    for (const auto& visual : h.surface->lastVisuals) {
        const bool newest = visual.lantern.fileURL.filename() == "new.png";
        // The newest has place 0 and no flag. The older has place 1 and, as both places of the
        // strip are taken, is the next to go out, so it gets the flag.
        EXPECT_EQ(visual.glow, newest ? GlowPolicy::glow(0, false) : GlowPolicy::glow(1, true));
    }
}

TEST(AppController, VisualsCarryAspectAndSearchHighlight) {
    Hub h;
    h.pictureSizes["wide.png"] = QSize(300, 100);
    auto& hub = h.started();
    hub.hangCapture(h.capture("wide.png"));
    hub.hangCapture(h.capture("plain.png"));
    ASSERT_TRUE(serveUntil([&] { return hub.lanterns().size() == 2 && !hub.thumbnails().empty(); }));
    const Lantern wide = *std::find_if(hub.lanterns().begin(), hub.lanterns().end(),
                                       [](const Lantern& l) { return l.fileURL.filename() == "wide.png"; });
    // Width over height: 300 / 100 = 3.0.
    EXPECT_EQ(hub.makeVisual(wide, GlowPolicy::pinned).aspect, 3.0);
    hub.setSearchMatches(std::unordered_set<LanternID>{wide.id});
    // No wait is needed, as setSearchMatches gives the surface its new visuals before it returns.
    for (const auto& visual : h.surface->lastVisuals)
        EXPECT_EQ(visual.highlight, visual.lantern.id == wide.id ? LanternHighlight::match : LanternHighlight::miss);
    hub.setSearchMatches(std::nullopt);
    for (const auto& visual : h.surface->lastVisuals) EXPECT_EQ(visual.highlight, LanternHighlight::none);
}

// Work that can wait for seconds has threads of its own: with a keyring that prompts, a window
// whose accessibility tree hangs and every shared worker busy, a new capture still hangs with its
// thumbnail.
TEST(AppController, ACaptureHangsWithItsThumbnailWhileSlowWorkWaits) {
    Hub h("captureContextEnabled=true\nautoPaste=true\nclipboardStorage=encrypted");
    h.front = "org.gnome.Evince";
    h.pictureSizes["shot.png"] = QSize(1600, 1000);
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    std::atomic<int> stalled{0};
    // One shared future holds back all the stalled jobs, so a single set_value frees them
    // together. The counter rises before the wait and so tells how many jobs are stuck.
    const auto stall = [released, &stalled] {
        ++stalled;
        released.wait();
    };
    HubServices services = h.services();
    services.windowContext = [stall](pid_t) {
        stall();
        return WindowRead();
    };
    services.makeClipRepository = [stall, make = services.makeClipRepository](ClipboardStorage storage) {
        stall();
        return make(storage);
    };
    // A floating lantern's large picture of a big photo.
    services.thumbnail = [stall, make = services.thumbnail](const fs::path& file, LanternKind kind, int size) {
        // The strip's own pictures, asked at 488, pass straight through; only larger ones stall.
        if (size > 1000) stall();
        return make(file, kind, size);
    };
    const int shared = backgroundThreads();
    // Fills the shared workers, so whatever a capture needed from them could not run before the
    // release.
    for (int i = 0; i < shared; ++i) runInBackground(stall);
    h.hub = std::make_unique<AppController>(*h.settings, std::move(services));
    h.hub->start();

    h.pictureSizes["photo.jpg"] = QSize(4000, 3000);
    const auto photo = h.hub->hangCapture(h.capture("photo.jpg"));
    ASSERT_TRUE(photo);
    ASSERT_TRUE(serveUntil([&] { return h.hub->thumbnails().size() == 1; }));
    h.hub->floatLantern(*photo);
    h.hub->hangCapture(h.capture("shot.png"));
    // The three beyond the shared workers are the window read, the clip repository and the
    // floating picture.
    EXPECT_TRUE(serveUntil([&] { return stalled == shared + 3; }));
    EXPECT_TRUE(serveUntil([&] { return h.hub->lanterns().size() == 2 && h.hub->thumbnails().size() == 2; }));
    // Released only after the checks, so the lanterns and thumbnails must have come while the jobs
    // were stuck. The wait then lets jobs that refer to this test's locals finish before those go.
    release.set_value();
    waitForBackgroundWork();
}

// The hub's jobs use what the application's environment owns, and the environment goes right
// after the hub: its end waits for them.
TEST(AppController, ItsEndWaitsForTheJobsOnItsWorkers) {
    Hub h("captureContextEnabled=true\nautoPaste=true");
    h.front = "org.gnome.Evince";
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> reading{false}, read{false};
    HubServices services = h.services();
    services.windowContext = [&, released](pid_t) {
        reading = true;
        released.wait();
        read = true;
        return WindowRead();
    };
    // Stopping the clipboard comes first as the hub ends, before it waits: the read goes on then.
    bool stopped = false;
    services.makeClipboardWatcher = [&] {
        return std::make_unique<StoppedClipboard>(h.clipboard, [&] {
            // A promise can be set only once and throws the second time, so a repeated stop must
            // not reach set_value again.
            if (!std::exchange(stopped, true)) release.set_value();
        });
    };
    h.hub = std::make_unique<AppController>(*h.settings, std::move(services));
    h.hub->start();
    h.hub->hangCapture(h.capture("shot.png"));
    ASSERT_TRUE(serveUntil([&] { return reading.load(); }));
    EXPECT_FALSE(stopped);
    // The reset stops the clipboard, which releases the read, and then waits for that read. A hub
    // that waited first would hang here, and one that did not wait could return with read still
    // false.
    h.hub.reset();
    EXPECT_TRUE(stopped);
    EXPECT_TRUE(read);
}
