#include "Orvane/Hub/HubFixture.h"

#include <QBuffer>

namespace orvane::testing {

// Matches the whole string, id included: "out" does not find "out " followed by an id.
bool called(const std::vector<std::string>& calls, const std::string& call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

// Returns a reference into the vector passed in, so that vector must outlive the result. An
// unknown name throws, which ends the test with the name in the message.
const Lantern& named(const std::vector<Lantern>& lanterns, const std::string& name) {
    const auto found = std::find_if(lanterns.begin(), lanterns.end(),
                                    [&](const Lantern& l) { return l.fileURL.filename() == name; });
    if (found == lanterns.end()) throw std::runtime_error("no lantern " + name);
    return *found;
}

// Keeps neither the model nor the delegate, so this surface never calls back into the hub by
// itself.
void RecordingSurface::attach(StripOverlayModel&, StripViewDelegate&) {}

StripMode RecordingSurface::mode() const { return log_->mode; }

std::optional<double> RecordingSurface::screenWidth() const { return log_->screenWidth; }

void RecordingSurface::applyAppearance(const StripMetrics&, bool, std::optional<Season>) { log_->calls.push_back("metrics"); }

// The one place lastVisuals is set. A refresh of a single lantern leaves it as it was, so tests
// reading it see the last full reload.
void RecordingSurface::reloadLanterns(const std::vector<LanternVisual>& visuals, const std::unordered_set<LanternID>&) {
    log_->calls.push_back("reload");
    log_->lastVisuals = visuals;
}

void RecordingSurface::refreshLantern(const LanternVisual&) { log_->calls.push_back("refresh"); }

void RecordingSurface::extinguishLantern(const LanternID& id) { log_->calls.push_back("out " + id.description()); }

// The two words differ so that a test can tell a lantern that fades in from one that is simply
// lit.
void RecordingSurface::igniteLantern(const LanternID& id, bool fadeIn) {
    log_->calls.push_back(std::string(fadeIn ? "ignite-fade " : "ignite ") + id.description());
}

// Adds " flown" when an animation came along and the sway when it is not zero, cut to a whole
// number: 12.7 is written "sway 12". The answer is the test's onStrip, not worked out from the id.
bool RecordingSurface::landLantern(const LanternID& id, const layerkit::Animation* landing, double sway) {
    log_->calls.push_back("land " + id.description() + (landing ? " flown" : "") +
                          (sway != 0 ? " sway " + std::to_string(int(sway)) : ""));
    return log_->onStrip;
}

// The same rectangle for every id, as the test set it.
std::optional<QRectF> RecordingSurface::lanternScreenRect(const LanternID&) const { return log_->cardRect; }

LanternLayer* RecordingSurface::lanternLayer(const LanternID&) const { return log_->card; }

void RecordingSurface::beginLanding(const LanternID& id) { log_->calls.push_back("begin-landing " + id.description()); }

void RecordingSurface::hangLantern(const LanternID& id) { log_->calls.push_back("hang " + id.description()); }

void RecordingSurface::appearLantern(const LanternID& id) { log_->calls.push_back("appear " + id.description()); }

bool RecordingSurface::setBasketCount(int count) {
    log_->calls.push_back("basket " + std::to_string(count));
    return false;
}

void RecordingSurface::layoutSlots(bool animated) { log_->calls.push_back(animated ? "slots-animated" : "slots"); }

void RecordingSurface::layoutImages(bool animated) { log_->calls.push_back(animated ? "layout-animated" : "layout"); }

void RecordingSurface::setClipboardPaused(bool paused) { log_->calls.push_back(paused ? "paused" : "unpaused"); }

void RecordingSurface::setSkippedSecrets(int count) { log_->calls.push_back("secrets " + std::to_string(count)); }

void RecordingSurface::setOffersTextTab(bool offers) { log_->calls.push_back(offers ? "text-tab" : "no-text-tab"); }

// The mode is stored as well as noted, because mode() has to give it back afterwards.
void RecordingSurface::setMode(StripMode mode) {
    log_->mode = mode;
    log_->calls.push_back(mode == StripMode::images ? "mode images" : "mode clipboard");
}

void RecordingSurface::setClips(const std::vector<ClipText>& clips) {
    log_->clips = clips;
    log_->calls.push_back("clips " + std::to_string(clips.size()));
}

void RecordingSurface::layoutOverlay() { log_->calls.push_back("layout-overlay"); }

bool RecordingSurface::isShown() const { return log_->shown; }

// Noted without marking the strip as shown; that is left to show.
void RecordingSurface::prepare(QScreen&, bool) { log_->calls.push_back("prepare"); }

void RecordingSurface::show(QScreen&, bool) {
    log_->shown = true;
    log_->calls.push_back("show");
}

void RecordingSurface::hide(bool) {
    log_->shown = false;
    log_->calls.push_back("hide");
}

void RecordingSurface::setAllowsKey(bool allows) { log_->calls.push_back(allows ? "key" : "no-key"); }

// Leaves no trace in the log, so tests cannot see this call there.
void RecordingSurface::rebuildPanelIfOffSpace() {}

void RecordingSurface::setClipVeil(VeilLevel level) { log_->calls.push_back("clip-veil " + std::to_string(int(level))); }

void RecordingSurface::setClusters(std::vector<std::vector<LanternID>> clusters) { log_->clusters = std::move(clusters); }

std::vector<LanternID> RecordingSurface::draggedLanterns() const { return log_->dragged; }

// A hidden strip has no area that keeps it open, whatever rectangle the test has set.
std::optional<QRectF> RecordingSurface::keepOpenRect() const {
    return log_->shown ? std::optional(log_->keepOpen) : std::nullopt;
}

void RecordingSurface::unprepare() { log_->calls.push_back("unprepare"); }

// Kept as a state and not as a call, so it does not disturb tests that compare the order of calls.
void RecordingSurface::setHoldsGaps(bool holds) { log_->holdsGaps = holds; }

bool RecordingSurface::holdsGaps() const { return log_->holdsGaps; }

void RecordingSurface::closeGaps() { log_->calls.push_back("close-gaps"); }

void RecordingSurface::breeze() { log_->calls.push_back("breeze"); }

void RecordingSurface::scrollToLantern(const LanternID& id) { log_->calls.push_back("scroll " + id.description()); }

void RecordingSurface::showCopied(const LanternID& id) { log_->calls.push_back("copied " + id.description()); }

void FakeClipboard::setConfiguration(const ClipboardConfiguration& c) { state_->configuration = c; }

void FakeClipboard::start() { state_->running = true; }

void FakeClipboard::stop() { state_->running = false; }

AsyncStream<CaptureEvent> FakeClipboard::images() { return state_->images.subscribe(); }

AsyncStream<CopiedText> FakeClipboard::texts() { return state_->texts.subscribe(); }

void FakeClipboard::setOnIgnored(std::function<void()> handler) { state_->onIgnored = std::move(handler); }

Hub::Hub(const std::string& iniText) {
    ensureApplication();
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before QSettings opens it below. The text lands under [General], one key=value per line, as
    // in "capacity=2".
    if (!iniText.empty()) std::ofstream(folder / "Orvane.conf") << "[General]\n" << iniText;
    defaults = std::make_unique<QSettings>(QString::fromStdString((folder / "Orvane.conf").string()),
                                           QSettings::IniFormat);
    // Works on the QSettings made just above by reference, so that object must exist first and
    // live longer.
    settings = std::make_unique<AppSettings>(*defaults);
    directories = OrvaneDirectories(folder / "support", folder / "caches");
    directories.create();
    fs::create_directories(screenshots);
    fs::create_directories(desktop);
}

// The controller goes first, while the fields its services reach through this are still alive.
Hub::~Hub() { hub.reset(); }

// Most services capture this and look up the fields when called, so a test can change an answer
// while the hub runs. Plain values such as launchedAt and the reportsMotion choice are read here
// once and must be set before make().
HubServices Hub::services() {
    HubServices s;
    s.store = store;
    s.directories = directories;
    s.clock = clock;
    s.surface = std::make_unique<RecordingSurface>(surface);
    s.cloud = cloud;
    s.timers = timers;
    // Read at each call, so strips saved or removed through the services below are seen by a later
    // load.
    s.loadStrips = [this] {
        if (stripsUnreadable) throw std::runtime_error("the database is busy");
        return strips;
    };
    s.loadAnalyzedIDs = [] { return std::unordered_set<LanternID>{}; };
    s.databaseTakesWrites = databaseTakesWrites;
    s.thumbnail = [this](const fs::path& file, LanternKind, int size) -> std::optional<Thumbnail> {
        // The strip's, the basket's and the river's pictures are made on workers side by side.
        std::lock_guard lock(picturesLock);
        // Inside the lock too, since several workers may add a size at the same moment.
        askedSizes.push_back(size);
        const auto found = pictureSizes.find(file.filename().string());
        if (found == pictureSizes.end()) return std::nullopt;
        // The pixels do not matter: the size reported is the one from the table, so a test can
        // claim 1600 by 900 without drawing it.
        return Thumbnail{QImage(8, 8, QImage::Format_ARGB32), found->second, std::nullopt};
    };
    // Uses the same table as the thumbnail, so the two agree on a picture's size; a name not in it
    // has none.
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
    // Falls back to the captures directory when no inbox folder is set, the same rule makeInbox
    // follows, so both name one place.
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
    // The encrypted store is one object handed out each time, so its texts outlast a change of
    // storage. Other kinds get a new, empty store on every call.
    s.makeClipRepository = [this](ClipboardStorage storage) -> std::shared_ptr<ClipTextRepository> {
        madeRepositories.push_back(storage);
        return storage == ClipboardStorage::encrypted ? sealed : std::make_shared<InMemoryClipTextRepository>();
    };
    // Makes a real folder source, so files written to the folder are truly picked up; the
    // arguments are noted on the way.
    s.makeFolderSource = [this](const fs::path& folder, FolderCaptureSource::Options options, Date started,
                                FolderCaptureSource::OriginFor origin,
                                FolderCaptureSource::AlreadyTaken taken) -> std::shared_ptr<CaptureSource> {
        madeSources.push_back({folder, options.requireScreenCaptureAttribute, options.source});
        sourcesSince.push_back(started);
        // Copied before the move in the next statement, which would leave it empty.
        alreadyTaken = taken;
        return std::make_shared<FolderCaptureSource>(folder, options, started, std::move(origin), std::move(taken));
    };
    s.launchedAt = launchedAt;
    s.uncleanRunsSince = uncleanRunsSince;
    s.makeClipboardWatcher = [this] { return std::make_unique<FakeClipboard>(clipboard); };
    s.recordCopiedText = [this](const CopiedText& text) -> std::optional<HubServices::UnsavedCopy> {
        recorded.push_back(text);
        return std::nullopt;
    };
    s.frontProcess = [this] { return frontProcess; };
    // Readings are counted while a page is set. With untitledReads at 2, the first and second give
    // an empty title and the third gives the full page.
    s.browserPage = [this](pid_t) -> std::optional<std::pair<std::string, std::string>> {
        // The first `untitledReads` readings have the address without its title yet, as Firefox's do.
        if (page && pageReads++ < untitledReads) return std::pair(page->first, std::string());
        return page;
    };
    s.windowContext = [this](pid_t) { return window; };
    // Saving may come from another thread, hence the lock around the list.
    s.saveContext = [this](const CaptureContext& context) {
        std::lock_guard guard(contextsLock);
        savedContexts.push_back(context);
    };
    // The real check runs, with a limit of five seconds; the callback just notes each host it
    // reports.
    s.checkLanguageModel = [this](const LanguageModelEndpoint& endpoint) {
        return checkLanguageModelServer(endpoint, std::chrono::seconds(5), [this](const std::string& host) {
            std::lock_guard guard(modelContactsLock);
            modelContacts.push_back(host);
        });
    };
    s.logError = [this](const std::string& line) { errors.push_back(line); };
    s.logNotice = [this](const std::string& line) { notices.push_back(line); };
    // Nothing is answered here. The callback waits in a queue until answerOwner, so a test can
    // look at the hub while the question is open.
    s.checkOwner = [this](const std::string& reason, std::function<void(bool)> done) {
        ownerAsked.push_back(reason);
        ownerAnswers.push_back(std::move(done));
    };
    s.ownerAvailability = [this] { return ownerAvailability.load(); };
    s.idleSeconds = [this] { return idleSeconds; };
    s.systemEvents = systemEvents;
    s.flyer = flyer;
    // Every request is noted, even for a sound that does not exist; the return value tells whether
    // soundNames has it.
    s.playSound = [this](const std::string& name, double volume) {
        sounds.emplace_back(name, volume);
        return soundNames.contains(name);
    };
    s.notchRect = [this](const QScreen&) { return notch; };
    s.uptime = [this] { return now; };
    s.pointer = [this] {
        ++pointerReads;
        return pointer;
    };
    // Without reportsMotion the service stays empty. With it, just the moved and buttons callbacks
    // are kept, for a test to call as if the pointer had acted.
    if (reportsMotion)
        s.watchPointer = [this](std::function<void()>, std::function<void(const GlobalScroll&)>, std::function<void()> moved,
                                std::function<void(bool)> buttons, std::function<void()>) {
            pointerWatch = {std::move(moved), std::move(buttons)};
            return true;
        };
    s.fullScreen = fullScreen;
    s.displayID = [this](const QScreen&) {
        ++displayReads;
        return std::optional<std::uint32_t>(1);
    };
    s.registerHotKey = [this](const std::optional<KeyCombo>& combo, std::uint32_t id, std::function<void()> action) {
        // Erased before anything else, so registering an id again replaces its key, and a refused
        // combo leaves the id holding none.
        hotKeys.erase(id);
        // Clearing a shortcut counts as success, so it is not taken for a refusal.
        if (!combo) return true;
        // Only the key code is compared: with 30 in takenCombos, key 30 is refused under any
        // modifiers.
        if (takenCombos.contains(combo->keyCode)) return false;
        hotKeys[id] = {*combo, std::move(action)};
        return true;
    };
    s.unregisterHotKey = [this](std::uint32_t id) { hotKeys.erase(id); };
    s.lowPower = [this] { return lowPower; };
    s.saveStrip = [this](const Strip& strip) {
        // Removing the old entry first makes saving work for new and changed strips alike, without
        // duplicates.
        std::erase_if(strips, [&](const Strip& s) { return s.id == strip.id; });
        strips.push_back(strip);
        // Restores the order by position, since the saved strip was added at the end and may have
        // moved.
        std::ranges::sort(strips, {}, &Strip::position);
    };
    s.removeStrip = [this](const StripID& id) { std::erase_if(strips, [&](const Strip& s) { return s.id == id; }); };
    s.askText = [this](const std::string& message, const std::string&, const std::string& text, const std::string&) {
        // Message and prefilled text are joined, as in "message: text". The answer stays the same
        // for later questions until the test changes it.
        asked.push_back(message + ": " + text);
        return nextAnswer;
    };
    s.confirm = [this](const std::string& message, const std::string&, const std::string&) {
        asked.push_back(message);
        return confirms;
    };
    s.beep = [this] { ++beeps; };
    // Holds its own copy of the trash path, inside the test's folder, so the real trash is not
    // touched.
    s.moveToTrash = [trash = folder / "Trash"](const fs::path& file) {
        std::error_code error;
        fs::create_directories(trash, error);
        // The error code form does not throw: a file that is missing gives false. If the folder
        // could not be made, this rename fails and reports it.
        fs::rename(file, trash / file.filename(), error);
        return !error;
    };
    return s;
}

// Each call builds a new controller over the same preferences and backups, so a later one finds
// what an earlier one left.
std::unique_ptr<InboxController> Hub::makeInbox() {
    return std::make_unique<InboxController>(preferences, backups, inboxFolder->value().value_or(directories.captures()),
                                             std::vector<fs::path>{}, folder.path());
}

AppController& Hub::make() {
    // The new controller is built before the assignment destroys any earlier one. The fixture's
    // fields stay as they are, so a second call acts like a restart on the same data.
    hub = std::make_unique<AppController>(*settings, services());
    return *hub;
}

AppController& Hub::started() {
    make().start();
    // Waits until the first update is applied and the river is in, so tests begin with a settled
    // hub and can count updates from there.
    serveUntil([&] { return hub->appliedUpdates() > 0 && hub->isRiverIn(); });
    return *hub;
}

// Needs a hub from make() or started(), and a capture that can be hung, since the result is used
// without a check.
Lantern Hub::hang(const std::string& name) {
    // Taken before hanging, so an update that arrives during the call still counts. With 4 applied
    // before, the wait ends at 5 or more, once none is in progress.
    const std::size_t applied = hub->appliedUpdates();
    auto lantern = hub->hangCapture(capture(name));
    // Until the update that lights it is applied whole: an update still in hand when it was hung
    // ends first, and whatever follows the lighting (a pass asked for, the basket counted) would
    // not have happened yet.
    const bool shown = lantern->state == LanternState::lit && lantern->stripID == hub->currentStrip();
    EXPECT_TRUE(serveUntil([&] {
        if (hub->appliedUpdates() <= applied || hub->isApplyingUpdates()) return false;
        // A lantern that is not lit, or that hangs on another strip, will not appear in the
        // current list, so it is not waited for there.
        return !shown || std::ranges::any_of(hub->lanterns(), [&](const Lantern& l) { return l.id == lantern->id; });
    }));
    return *lantern;
}

fs::path Hub::writeImage(const fs::path& into, const std::string& name, QSize size) {
    fs::create_directories(into);
    const fs::path file = into / name;
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    // Written by its bytes: a name need not be UTF-8, which a QString path cannot hold.
    QByteArray bytes;
    // Writes into bytes, which is declared first so that it outlives the buffer.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // The stream is a temporary and closes here, so the file is whole before its path is returned.
    // toStdString keeps zero bytes, which a PNG contains.
    std::ofstream(file, std::ios::binary) << bytes.toStdString();
    return file;
}

// Writes a real picture at captureSize; the size shown for it still comes from pictureSizes. The
// same name twice overwrites the same file.
CaptureEvent Hub::capture(const std::string& name, LanternSource source) {
    // Outside every watched folder, so only this call hangs it.
    return CaptureEvent{writeImage(folder / "Incoming", name, captureSize), source, CaptureOrigin::unknown(), std::nullopt, std::nullopt};
}

// Answers the oldest open question first. There must be one waiting, as the queue is not checked.
void Hub::answerOwner(bool confirmed) {
    auto answer = std::move(ownerAnswers.front());
    // Removed before the callback runs, because that callback may ask the owner again and add to
    // the queue.
    ownerAnswers.pop_front();
    answer(confirmed);
}

} // namespace orvane::testing
