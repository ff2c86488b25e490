#pragma once
#include "Support/ServeUntil.h"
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
inline bool called(const std::vector<std::string>& calls, const std::string& call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

using orvane::test::serveUntil;

inline const Lantern& named(const std::vector<Lantern>& lanterns, const std::string& name) {
    const auto found = std::find_if(lanterns.begin(), lanterns.end(),
                                    [&](const Lantern& l) { return l.fileURL.filename() == name; });
    if (found == lanterns.end()) throw std::runtime_error("no lantern " + name);
    return *found;
}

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
    };
    explicit RecordingSurface(std::shared_ptr<Log> log) : log_(std::move(log)) {}
    void attach(StripOverlayModel&, StripViewDelegate&) override {}
    StripMode mode() const override { return log_->mode; }
    std::optional<double> screenWidth() const override { return log_->screenWidth; }
    void applyAppearance(const StripMetrics&, bool, std::optional<Season>) override { log_->calls.push_back("metrics"); }
    void reloadLanterns(const std::vector<LanternVisual>& visuals, const std::unordered_set<LanternID>&) override {
        log_->calls.push_back("reload");
        log_->lastVisuals = visuals;
    }
    void refreshLantern(const LanternVisual&) override { log_->calls.push_back("refresh"); }
    void extinguishLantern(const LanternID& id) override { log_->calls.push_back("out " + id.description()); }
    void igniteLantern(const LanternID& id, bool fadeIn) override {
        log_->calls.push_back(std::string(fadeIn ? "ignite-fade " : "ignite ") + id.description());
    }
    bool landLantern(const LanternID& id, const layerkit::Animation* landing, double sway) override {
        log_->calls.push_back("land " + id.description() + (landing ? " flown" : "") +
                              (sway != 0 ? " sway " + std::to_string(int(sway)) : ""));
        return log_->onStrip;
    }
    std::optional<QRectF> lanternScreenRect(const LanternID&) const override { return log_->cardRect; }
    LanternLayer* lanternLayer(const LanternID&) const override { return log_->card; }
    void beginLanding(const LanternID& id) override { log_->calls.push_back("begin-landing " + id.description()); }
    void hangLantern(const LanternID& id) override { log_->calls.push_back("hang " + id.description()); }
    void appearLantern(const LanternID& id) override { log_->calls.push_back("appear " + id.description()); }
    bool setBasketCount(int count) override {
        log_->calls.push_back("basket " + std::to_string(count));
        return false;
    }
    void layoutSlots(bool animated) override { log_->calls.push_back(animated ? "slots-animated" : "slots"); }
    void layoutImages(bool animated) override { log_->calls.push_back(animated ? "layout-animated" : "layout"); }
    void setClipboardPaused(bool paused) override { log_->calls.push_back(paused ? "paused" : "unpaused"); }
    void setSkippedSecrets(int count) override { log_->calls.push_back("secrets " + std::to_string(count)); }
    void setOffersTextTab(bool offers) override { log_->calls.push_back(offers ? "text-tab" : "no-text-tab"); }
    void setMode(StripMode mode) override {
        log_->mode = mode;
        log_->calls.push_back(mode == StripMode::images ? "mode images" : "mode clipboard");
    }
    void setClips(const std::vector<ClipText>& clips) override {
        log_->clips = clips;
        log_->calls.push_back("clips " + std::to_string(clips.size()));
    }
    void layoutOverlay() override { log_->calls.push_back("layout-overlay"); }
    bool isShown() const override { return log_->shown; }
    void prepare(QScreen&, bool) override { log_->calls.push_back("prepare"); }
    void show(QScreen&, bool) override {
        log_->shown = true;
        log_->calls.push_back("show");
    }
    void hide(bool) override {
        log_->shown = false;
        log_->calls.push_back("hide");
    }
    void setAllowsKey(bool allows) override { log_->calls.push_back(allows ? "key" : "no-key"); }
    void rebuildPanelIfOffSpace() override {}
    void setClipVeil(VeilLevel level) override { log_->calls.push_back("clip-veil " + std::to_string(int(level))); }
    void setClusters(std::vector<std::vector<LanternID>> clusters) override { log_->clusters = std::move(clusters); }
    std::vector<LanternID> draggedLanterns() const override { return log_->dragged; }
    std::optional<QRectF> keepOpenRect() const override {
        return log_->shown ? std::optional(log_->keepOpen) : std::nullopt;
    }
    void unprepare() override { log_->calls.push_back("unprepare"); }
    void setHoldsGaps(bool holds) override { log_->holdsGaps = holds; }
    bool holdsGaps() const override { return log_->holdsGaps; }
    void closeGaps() override { log_->calls.push_back("close-gaps"); }
    void breeze() override { log_->calls.push_back("breeze"); }
    void scrollToLantern(const LanternID& id) override { log_->calls.push_back("scroll " + id.description()); }
    void showCopied(const LanternID& id) override { log_->calls.push_back("copied " + id.description()); }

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
    void setConfiguration(const ClipboardConfiguration& c) override { state_->configuration = c; }
    void start() override { state_->running = true; }
    void stop() override { state_->running = false; }
    AsyncStream<CaptureEvent> images() override { return state_->images.subscribe(); }
    AsyncStream<CopiedText> texts() override { return state_->texts.subscribe(); }
    void setOnIgnored(std::function<void()> handler) override { state_->onIgnored = std::move(handler); }

private:
    std::shared_ptr<State> state_;
};

// A hub over a store in memory, real files in its own folder, and fakes for the desktop.
struct Hub {
    explicit Hub(const std::string& iniText = "") {
        ensureApplication();
        if (!iniText.empty()) std::ofstream(folder / "Orvane.conf") << "[General]\n" << iniText;
        defaults = std::make_unique<QSettings>(QString::fromStdString((folder / "Orvane.conf").string()),
                                               QSettings::IniFormat);
        settings = std::make_unique<AppSettings>(*defaults);
        directories = OrvaneDirectories(folder / "support", folder / "caches");
        directories.create();
        fs::create_directories(screenshots);
        fs::create_directories(desktop);
    }

    // The hub's end waits for its workers, whose jobs use this fixture's fakes.
    ~Hub() { hub.reset(); }
    Hub(const Hub&) = delete;
    Hub& operator=(const Hub&) = delete;

    HubServices services() {
        HubServices s;
        s.store = store;
        s.directories = directories;
        s.clock = clock;
        s.surface = std::make_unique<RecordingSurface>(surface);
        s.loadStrips = [this] {
            if (stripsUnreadable) throw std::runtime_error("the database is busy");
            return strips;
        };
        s.loadAnalyzedIDs = [] { return std::unordered_set<LanternID>{}; };
        s.thumbnail = [this](const fs::path& file, LanternKind, int size) -> std::optional<Thumbnail> {
            askedSizes.push_back(size);
            const auto found = pictureSizes.find(file.filename().string());
            if (found == pictureSizes.end()) return std::nullopt;
            return Thumbnail{QImage(8, 8, QImage::Format_ARGB32), found->second, std::nullopt};
        };
        s.pixelSize = [this](const fs::path& file) -> std::optional<std::pair<int, int>> {
            const auto found = pictureSizes.find(file.filename().string());
            if (found == pictureSizes.end()) return std::nullopt;
            return std::pair(found->second.width(), found->second.height());
        };
        s.frontApplication = [this] { return front; };
        s.ownApplicationID = "orvane";
        s.screenshotFolder = [this] { return screenshots; };
        s.recordingFolder = [this] { return screenshots; };
        s.desktopFolder = [this] { return desktop; };
        s.capturesFolder = [this] { return inboxFolder->value().value_or(directories.captures()); };
        s.makeInboxController = [this]() -> std::shared_ptr<InboxController> {
            if (inboxBroken) throw std::runtime_error("the screenshot settings are locked");
            return makeInbox();
        };
        s.inboxFolder = inboxFolder;
        s.homeFolder = folder.path();
        s.chooseFolder = [this](const std::string& prompt, const std::string&, bool) {
            prompts.push_back(prompt);
            return nextChoice;
        };
        s.showAlert = [this](const std::string& message) { alerts.push_back(message); };
        s.clips = clips;
        s.makeClipRepository = [this](ClipboardStorage storage) -> std::shared_ptr<ClipTextRepository> {
            madeRepositories.push_back(storage);
            return storage == ClipboardStorage::encrypted ? sealed : std::make_shared<InMemoryClipTextRepository>();
        };
        s.makeFolderSource = [this](const fs::path& folder, FolderCaptureSource::Options options, Date started,
                                    FolderCaptureSource::OriginFor origin,
                                    FolderCaptureSource::AlreadyTaken taken) -> std::shared_ptr<CaptureSource> {
            madeSources.push_back({folder, options.requireScreenCaptureAttribute, options.source});
            sourcesSince.push_back(started);
            alreadyTaken = taken;
            return std::make_shared<FolderCaptureSource>(folder, options, started, std::move(origin), std::move(taken));
        };
        s.launchedAt = launchedAt;
        s.uncleanRunsSince = uncleanRunsSince;
        s.makeClipboardWatcher = [this] { return std::make_unique<FakeClipboard>(clipboard); };
        s.recordCopiedText = [this](const CopiedText& text) { recorded.push_back(text); };
        s.frontProcess = [this] { return frontProcess; };
        s.isWebBrowser = [](const std::string& id) { return id == "firefox"; };
        s.browserPage = [this](const std::string&) { return page; };
        s.windowContext = [this](pid_t) { return window; };
        s.saveContext = [this](const CaptureContext& context) {
            std::lock_guard guard(contextsLock);
            savedContexts.push_back(context);
        };
        s.logError = [this](const std::string& line) { errors.push_back(line); };
        s.logNotice = [this](const std::string& line) { notices.push_back(line); };
        s.checkOwner = [this](const std::string& reason, std::function<void(bool)> done) {
            ownerAsked.push_back(reason);
            ownerAnswers.push_back(std::move(done));
        };
        s.ownerAvailability = [this] { return ownerAvailability; };
        s.idleSeconds = [this] { return idleSeconds; };
        s.systemEvents = systemEvents;
        s.flyer = flyer;
        s.playSound = [this](const std::string& name, double volume) {
            sounds.emplace_back(name, volume);
            return soundNames.contains(name);
        };
        s.notchRect = [this](const QScreen&) { return notch; };
        s.uptime = [this] { return now; };
        s.pointer = [this] { return pointer; };
        s.fullScreen = fullScreen;
        s.displayID = [](const QScreen&) { return std::optional<std::uint32_t>(1); };
        s.registerHotKey = [this](const std::optional<KeyCombo>& combo, std::uint32_t id, std::function<void()> action) {
            hotKeys.erase(id);
            if (!combo) return true;
            if (takenCombos.contains(combo->keyCode)) return false;
            hotKeys[id] = {*combo, std::move(action)};
            return true;
        };
        s.unregisterHotKey = [this](std::uint32_t id) { hotKeys.erase(id); };
        s.lowPower = [this] { return lowPower; };
        s.saveStrip = [this](const Strip& strip) {
            std::erase_if(strips, [&](const Strip& s) { return s.id == strip.id; });
            strips.push_back(strip);
            std::ranges::sort(strips, {}, &Strip::position);
        };
        s.removeStrip = [this](const StripID& id) { std::erase_if(strips, [&](const Strip& s) { return s.id == id; }); };
        s.askText = [this](const std::string& message, const std::string&, const std::string& text, const std::string&) {
            asked.push_back(message + ": " + text);
            return nextAnswer;
        };
        s.confirm = [this](const std::string& message, const std::string&, const std::string&) {
            asked.push_back(message);
            return confirms;
        };
        s.beep = [this] { ++beeps; };
        return s;
    }

    std::unique_ptr<InboxController> makeInbox() {
        return std::make_unique<InboxController>(preferences, backups, inboxFolder->value().value_or(directories.captures()),
                                                 std::vector<fs::path>{}, folder.path());
    }

    AppController& make() {
        hub = std::make_unique<AppController>(*settings, services());
        return *hub;
    }
    AppController& started() {
        make().start();
        serveUntil([&] { return hub->appliedUpdates() > 0; });
        return *hub;
    }
    // Hangs a capture and waits until the strip's update that brings it has been applied.
    Lantern hang(const std::string& name) {
        const std::size_t applied = hub->appliedUpdates();
        auto lantern = hub->hangCapture(capture(name));
        EXPECT_TRUE(serveUntil([&] { return hub->appliedUpdates() > applied; }));
        return *lantern;
    }

    // A small PNG in the folder, written and closed.
    fs::path writeImage(const fs::path& into, const std::string& name, QSize size = {40, 30}) {
        fs::create_directories(into);
        const fs::path file = into / name;
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        image.save(QString::fromStdString(file.string()), "PNG");
        return file;
    }
    CaptureEvent capture(const std::string& name, LanternSource source = LanternSource::screenshotFolder) {
        // Outside every watched folder, so only this call hangs it.
        return CaptureEvent{writeImage(folder / "Incoming", name), source, CaptureOrigin::unknown(), std::nullopt, std::nullopt};
    }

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
    std::vector<int> askedSizes;
    std::vector<AppController::CaptureFolder> madeSources;
    // When the made sources' first scans start, and the last source's test of what is hung already.
    std::vector<Date> sourcesSince;
    FolderCaptureSource::AlreadyTaken alreadyTaken;
    // The run's start, and the start of unclean runs before it, as the log would tell them.
    std::optional<Date> launchedAt, uncleanRunsSince;
    std::vector<CopiedText> recorded;
    std::vector<std::string> errors, notices;
    // The place in front when a capture is taken; contexts are saved off the main thread.
    std::optional<pid_t> frontProcess = 4242;
    std::optional<std::pair<std::string, std::string>> page, window;
    std::mutex contextsLock;
    std::vector<CaptureContext> savedContexts;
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
    OwnerAuthenticator::Availability ownerAvailability = OwnerAuthenticator::Availability::passwordOnly;
    void answerOwner(bool confirmed) {
        auto answer = std::move(ownerAnswers.front());
        ownerAnswers.pop_front();
        answer(confirmed);
    }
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
    std::unique_ptr<AppController> hub;
};

} // namespace orvane::testing
