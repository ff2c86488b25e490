#pragma once
#include "Support/ServeUntil.h"
#include "ManualTimers.h"
#include "cloud/Account/CloudAccount.h"
#include "Orvane/Hub/AppController.h"
#include "Orvane/Hub/ChosenFolder.h"
#include "OrvaneCore/Clipboard/ClipTextStore.h"
#include "OrvaneCore/Clipboard/InMemoryClipTextRepository.h"
#include "Orvane/Settings/AppSettings.h"
#include "OrvaneCore/Store/StoreFixture.h"
#include "OrvaneSystem/Inbox/FileScreenshotPreferences.h"
#include "OrvaneSystem/Inbox/JSONInboxBackupStorage.h"
#include "OrvaneSystem/GuiApplication.h"
#include "OrvaneSystem/Desktop/SystemEvents.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QSettings>

#include <atomic>
#include <deque>
#include <algorithm>
#include <fstream>
#include <set>
#include <functional>
#include <map>
#include <mutex>
#include <set>

namespace orvane::testing {

// One offscreen GUI application for every hub test.
inline void ensureApplication() { orvane::test::ensureGuiApplication(); }

// Whether the fake desktop was asked for the call.
bool called(const std::vector<std::string>& calls, const std::string& call);

using orvane::test::serveUntil;

const Lantern& named(const std::vector<Lantern>& lanterns, const std::string& name);

// Remembers what the hub handed to the strip window.
class RecordingSurface final : public StripSurface {
public:
    struct Log {
        std::vector<std::string> calls;
        std::vector<LanternVisual> lastVisuals;
        StripMode mode = StripMode::images;
        std::optional<double> screenWidth;
        std::vector<ClipText> clips;
        bool shown = false;
        // Whether landed lanterns are on the strip, and where their card is.
        bool onStrip = true;
        std::optional<QRectF> cardRect;
        // The card every lantern on the strip is drawn with.
        LanternLayer* card = nullptr;
        std::vector<std::vector<LanternID>> clusters;
        std::vector<LanternID> dragged;
        // The area that keeps the strip open while it is shown.
        QRectF keepOpen{200, 24, 400, 120};
        bool holdsGaps = false;
        // Whether the strip's window has the keyboard.
        bool keyboard = true;
    };
    explicit RecordingSurface(std::shared_ptr<Log> log) : log_(std::move(log)) {}
    void attach(StripOverlayModel&, StripViewDelegate&) override;
    StripMode mode() const override;
    std::optional<double> screenWidth() const override;
    void applyAppearance(const StripMetrics&, bool, std::optional<Season>) override;
    void reloadLanterns(const std::vector<LanternVisual>& visuals, const std::unordered_set<LanternID>&) override;
    void refreshLantern(const LanternVisual&) override;
    void extinguishLantern(const LanternID& id) override;
    void igniteLantern(const LanternID& id, bool fadeIn) override;
    bool landLantern(const LanternID& id, const layerkit::Animation* landing, double sway) override;
    std::optional<QRectF> lanternScreenRect(const LanternID&) const override;
    LanternLayer* lanternLayer(const LanternID&) const override;
    void beginLanding(const LanternID& id) override;
    void hangLantern(const LanternID& id) override;
    void appearLantern(const LanternID& id) override;
    bool setBasketCount(int count) override;
    void layoutSlots(bool animated) override;
    void layoutImages(bool animated) override;
    void setClipboardPaused(bool paused) override;
    void setSkippedSecrets(int count) override;
    void setOffersTextTab(bool offers) override;
    void setMode(StripMode mode) override;
    void setClips(const std::vector<ClipText>& clips) override;
    void layoutOverlay() override;
    bool isShown() const override;
    bool hasKeyboard() const override { return log_->keyboard; }
    void prepare(QScreen&, bool) override;
    void show(QScreen&, bool) override;
    void hide(bool) override;
    void setAllowsKey(bool allows) override;
    void rebuildPanelIfOffSpace() override;
    void setClipVeil(VeilLevel level) override;
    void setClusters(std::vector<std::vector<LanternID>> clusters) override;
    std::vector<LanternID> draggedLanterns() const override;
    std::optional<QRectF> keepOpenRect() const override;
    void unprepare() override;
    void setHoldsGaps(bool holds) override;
    bool holdsGaps() const override;
    void closeGaps() override;
    void breeze() override;
    void scrollToLantern(const LanternID& id) override;
    void showCopied(const LanternID& id) override;

private:
    std::shared_ptr<Log> log_;
};

// A pasteboard the test copies into.
class FakeClipboard final : public ClipboardWatching {
public:
    struct State {
        ClipboardConfiguration configuration;
        bool running = false;
        int made = 0;
        AsyncStreamPublisher<CaptureEvent> images;
        AsyncStreamPublisher<CopiedText> texts;
        std::function<void()> onIgnored;
    };
    explicit FakeClipboard(std::shared_ptr<State> state) : state_(std::move(state)) { ++state_->made; }
    void setConfiguration(const ClipboardConfiguration& c) override;
    void start() override;
    void stop() override;
    AsyncStream<CaptureEvent> images() override;
    AsyncStream<CopiedText> texts() override;
    void setOnIgnored(std::function<void()> handler) override;

private:
    std::shared_ptr<State> state_;
};

// A hub over a store in memory, real files in its own folder, and fakes for the desktop.
struct Hub {
    explicit Hub(const std::string& iniText = "");

    // The hub's end waits for its workers, whose jobs use this fixture's fakes.
    ~Hub();
    Hub(const Hub&) = delete;
    Hub& operator=(const Hub&) = delete;

    HubServices services();

    std::unique_ptr<InboxController> makeInbox();

    AppController& make();
    AppController& started();
    // Hangs a capture and waits until the strip's update that brings it has been applied.
    Lantern hang(const std::string& name);

    // A small PNG in the folder, written and closed.
    fs::path writeImage(const fs::path& into, const std::string& name, QSize size = {40, 30});
    CaptureEvent capture(const std::string& name, LanternSource source = LanternSource::screenshotFolder);

    TemporaryFolder folder;
    fs::path screenshots = folder / "Pictures" / "Screenshots";
    fs::path desktop = folder / "Desktop";
    OrvaneDirectories directories;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<TestLanternRepository> repository = std::make_shared<TestLanternRepository>(folder / "orvane.sqlite");
    std::shared_ptr<LanternStore> store = std::make_shared<LanternStore>(
        repository, std::make_shared<FolderFileSystem>(folder / "Trash"),
        LanternStore::Configuration({folder / "support" / "Captures"}, folder / "support" / "Pinned",
                                    PinnedPlacement::front, std::nullopt),
        clock);
    std::shared_ptr<RecordingSurface::Log> surface = std::make_shared<RecordingSurface::Log>();
    std::shared_ptr<FakeClipboard::State> clipboard = std::make_shared<FakeClipboard::State>();
    std::vector<Strip> strips;
    bool stripsUnreadable = false;
    std::optional<std::string> front;
    FileScreenshotPreferences preferences{"com.apple.screencapture", folder / "Domains"};
    JSONInboxBackupStorage backups{folder / "support" / "screencapture-backup.json"};
    std::map<std::string, QSize> pictureSizes;
    // The pixel size of the files `capture` writes.
    QSize captureSize{40, 30};
    std::vector<int> askedSizes;
    std::mutex picturesLock;
    std::vector<AppController::CaptureFolder> madeSources;
    // When the made sources' first scans start, and the last source's test of what is hung already.
    std::vector<Date> sourcesSince;
    FolderCaptureSource::AlreadyTaken alreadyTaken;
    // The run's start, and the start of unclean runs before it, as the log would tell them.
    std::optional<Date> launchedAt, uncleanRunsSince;
    std::vector<CopiedText> recorded;
    // Whether the database takes writes, asked on a worker; none leaves the retries to find out.
    std::function<bool()> databaseTakesWrites;
    std::vector<std::string> errors, notices;
    // The notices besides the one every hub here gives: it has no sentence embedder, which is said.
    std::vector<std::string> otherNotices() const {
        std::vector<std::string> other;
        for (const auto& line : notices)
            if (!line.starts_with("Sentence embedding unavailable")) other.push_back(line);
        return other;
    }
    // The place in front when a capture is taken; contexts are saved off the main thread.
    std::optional<pid_t> frontProcess = 4242;
    std::optional<std::pair<std::string, std::string>> page, window;
    std::atomic<int> pageReads{0};
    int untitledReads = 0;
    std::mutex contextsLock;
    std::vector<CaptureContext> savedContexts;
    // The real check of the language-model server; the hosts it contacted, as the network log
    // hears them.
    std::mutex modelContactsLock;
    std::vector<std::string> modelContacts;
    // The Inbox: the chosen folder, the folder the next dialog answers, and what was shown.
    std::shared_ptr<ChosenFolder> inboxFolder = std::make_shared<ChosenFolder>();
    bool inboxBroken = false;
    std::optional<fs::path> nextChoice;
    std::vector<std::string> prompts, alerts;
    // The copied-text history; "sealed" stands in for the encrypted table.
    std::shared_ptr<ClipTextStore> clips =
        std::make_shared<ClipTextStore>(std::make_shared<InMemoryClipTextRepository>(), 200, clock);
    std::shared_ptr<InMemoryClipTextRepository> sealed = std::make_shared<InMemoryClipTextRepository>();
    std::vector<ClipboardStorage> madeRepositories;
    // The owner check: every reason asked, and the answers still to give, oldest first.
    std::vector<std::string> ownerAsked;
    std::deque<std::function<void(bool)>> ownerAnswers;
    // Asked on the hub's own thread.
    std::atomic<OwnerAuthenticator::Availability> ownerAvailability = OwnerAuthenticator::Availability::passwordOnly;
    void answerOwner(bool confirmed);
    std::optional<double> idleSeconds = 0;
    std::shared_ptr<SystemEvents> systemEvents = std::make_shared<SystemEvents>();
    // Presence: the reveal's clock and pointer, the display's full-screen state, the hot keys held
    // (by id) and the key codes another client holds, the modal questions and their answers.
    struct FullScreen final : FullScreenDetecting {
        bool answer = false;
        int reads = 0;
        bool isFullScreen(std::uint32_t) const override {
            ++const_cast<FullScreen*>(this)->reads;
            return answer;
        }
    };
    double now = 100;
    QPointF pointer{10, 300};
    // How often the pointer was read (a round trip to the X server each). With `reportsMotion` set
    // before the hub starts, the desktop's pointer watch reports motion and buttons: the test
    // reports them through `pointerWatch`.
    int pointerReads = 0;
    bool reportsMotion = false;
    struct PointerWatch {
        std::function<void()> moved;
        std::function<void(bool)> buttons;
    } pointerWatch;
    // How often the display under the pointer was asked for (round trips to the X server).
    int displayReads = 0;
    std::shared_ptr<FullScreen> fullScreen = std::make_shared<FullScreen>();
    std::map<std::uint32_t, std::pair<KeyCombo, std::function<void()>>> hotKeys;
    std::set<std::uint32_t> takenCombos;
    bool lowPower = false;
    std::optional<std::string> nextAnswer;
    bool confirms = true;
    std::vector<std::string> asked;
    int beeps = 0;
    std::unique_ptr<QSettings> defaults;
    std::unique_ptr<AppSettings> settings;
    // Arrivals: the fly-in, the sounds asked for (with those that exist) and the screens' notch.
    std::shared_ptr<FlyIn> flyer;
    std::vector<std::pair<std::string, double>> sounds;
    std::set<std::string> soundNames{"Pop", "Tink"};
    std::optional<QRectF> notch;
    // No cloud unless a test gives one; timers move only when a test advances them.
    std::shared_ptr<CloudAccount> cloud = std::make_shared<CloudAccount>(nullptr);
    std::shared_ptr<ManualTimers> timers = std::make_shared<ManualTimers>();
    std::unique_ptr<AppController> hub;
};

} // namespace orvane::testing
