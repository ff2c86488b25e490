/*
 * Builds the set of functions and shared objects through which the hub reaches the desktop, the
 * database and other programs. HubServices::desktop() fills it from the AppEnvironment, with
 * addPresence, addArrivals and addPrivacy adding their parts, and returns it whole. Repositories
 * and helpers made here are kept alive by the functions that capture them, while the environment
 * is held by raw pointer and must outlive the result. DesktopClipboard turns the clipboard
 * watcher's types into the hub's, and recordCopy keeps a copied text in the history even when it
 * cannot be saved.
 */
#include "Orvane/Privacy/NetworkActivity.h"
#include "Orvane/Hub/HubServices.h"

#include "Orvane/Hub/AnalysisQueue.h"
#include "Orvane/Hub/OutOfSpace.h"

#include "Orvane/App/AppEnvironment.h"
#include "Orvane/Layers/NonModalAlert.h"
#include "Orvane/Settings/ApplicationNames.h"
#include "Orvane/Strip/StripController.h"
#include "OrvaneCore/Clipboard/ClipTextStore.h"
#include "OrvaneCore/Database/DatabaseError.h"
#include "OrvaneCore/Database/OrvaneDatabase.h"
#include "OrvaneCore/Database/SQLiteAnalysisIndex.h"
#include "OrvaneCore/Database/SQLiteClipTextRepository.h"
#include "OrvaneCore/Database/SQLiteContextIndex.h"
#include "OrvaneCore/Database/SQLiteEmbeddingIndex.h"
#include "OrvaneCore/Database/SQLiteLanternSearch.h"
#include "OrvaneCore/Database/SQLiteNoteIndex.h"
#include "OrvaneCore/Database/SQLiteRuleRepository.h"
#include "OrvaneCore/Database/SQLiteSummaryIndex.h"
#include "OrvaneCore/Database/SQLiteStripRepository.h"
#include "OrvaneSystem/Assistant/SentenceEmbedder.h"
#include "OrvaneSystem/Capture/ScreenCaptureAttributes.h"
#include "OrvaneSystem/Clipboard/ClipboardWatcher.h"
#include "OrvaneSystem/Clipboard/OwnFieldCopies.h"
#include "OrvaneSystem/Clipboard/LanternPasteboard.h"
#include "OrvaneSystem/Desktop/FileReveal.h"
#include "OrvaneSystem/Clipboard/SystemPasteboard.h"
#include "OrvaneSystem/Clipboard/X11ClipboardReader.h"
#include "OrvaneSystem/Desktop/AccessibilityContextReader.h"
#include "OrvaneSystem/Desktop/AtspiDocuments.h"
#include "OrvaneSystem/Desktop/ApplicationLauncher.h"
#include "OrvaneSystem/Desktop/DesktopEntries.h"
#include "OrvaneSystem/Desktop/DesktopNotifications.h"
#include "OrvaneSystem/Clipboard/ClipTextPasteboard.h"
#include "OrvaneSystem/Desktop/EwmhFrontApplication.h"
#include "OrvaneSystem/Desktop/ShortcutRunner.h"
#include "OrvaneSystem/Desktop/SystemEvents.h"
#include "OrvaneSystem/HotKeys/IdleTime.h"
#include "OrvaneSystem/Desktop/WindowOwner.h"
#include "OrvaneSystem/Desktop/X11Display.h"
#include "OrvaneSystem/Inbox/FileScreenshotPreferences.h"
#include "OrvaneSystem/Inbox/ScreenshotLocation.h"
#include "OrvaneSystem/Log/AppLog.h"
#include "OrvaneSystem/Log/OnceLog.h"
#include "OrvaneSystem/Thumbnails/Thumbnailer.h"
#include "OrvaneSystem/Desktop/OrvanePrograms.h"
#include "OrvaneSystem/Vision/ScreenshotReaders.h"
#include "OrvaneSystem/Vision/VisionAnalyzer.h"

#include <atomic>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QUrl>
#include <QDesktopServices>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

#include <algorithm>
#include <cstdlib>
#include <malloc.h>
#include <unistd.h>

namespace orvane {

namespace {

// Images are analysed at no more than this on their longer side.
constexpr int analysisPixelSize = 4096;

// The hub's port over the watcher of the desktop's clipboard.
class DesktopClipboard final : public ClipboardWatching {
public:
    // The lookup from window class to application id owns its desktop entries by value, so it
    // depends on nothing outside the watcher that holds it.
    DesktopClipboard()
        : watcher_(std::make_shared<SystemPasteboard>(nullptr,
                                                      [entries = DesktopEntries::fromEnvironment()](
                                                          const std::vector<std::string>& windowClass) {
                                                          return entries.idForWindowClass(windowClass);
                                                      }),
                   std::make_shared<EwmhFrontApplication>(X11Display::open(), DesktopEntries::fromEnvironment(),
                                                          getpid(), "orvane"),
                   {}, ClipboardWatcher::Environment{}) {}

    // The fields are passed by position, so this list must keep the order of the watcher's own
    // configuration. Two neighbours of the same type, swapped, would still compile.
    void setConfiguration(const ClipboardConfiguration& c) override {
        watcher_.setConfiguration({c.captureImages, c.captureText, c.captureLinks, c.imageDirectory, c.excludedApps,
                                   c.pausedUntil});
    }
    void start() override { watcher_.start(); }
    void stop() override { watcher_.stop(); }
    // The stream is moved out to the caller, so ask for it once per watcher.
    AsyncStream<CaptureEvent> images() override { return std::move(watcher_.images()); }
    AsyncStream<CopiedText> texts() override {
        // The watcher's texts, re-published in the hub's terms by a forwarding notice.
        auto forwarded = std::make_shared<AsyncStreamPublisher<CopiedText>>();
        // Held by a shared pointer so that the notice below can refer to it weakly while
        // forwarders_ keeps it alive.
        auto source = std::make_shared<AsyncStream<ClipboardWatcher::CopiedText>>(std::move(watcher_.texts()));
        // Subscribed before the notice is set, so a text that is forwarded at once already has a
        // subscriber to reach.
        AsyncStream<CopiedText> stream = forwarded->subscribe();
        // The source stores this notice, so the notice holds the source weakly: a strong pointer
        // would be a cycle, and neither would ever be freed. Each notice drains whatever is
        // waiting, so three texts behind a single notice are published as three.
        source->setOnAvailable([forwarded, weak = std::weak_ptr(source)] {
            if (auto texts = weak.lock())
                while (auto text = texts->tryNext())
                    forwarded->publish({std::move(text->text), std::move(text->sourceApp), std::move(text->rich), text->cutFrom,
                                        text->kind});
        });
        // The notice does not keep its source alive, so without this entry the source would be
        // gone when texts() returns and nothing would be forwarded.
        forwarders_.push_back(source);
        publishers_.push_back(forwarded);
        return stream;
    }
    void setOnIgnored(std::function<void()> handler) override { watcher_.setOnIgnored(std::move(handler)); }

private:
    // Declared first and so destroyed last: the forwarding streams below are let go before the
    // watcher that feeds them.
    ClipboardWatcher watcher_;
    // Copies made in the application's own fields are the user's typing, not captures.
    OwnFieldCopies ownFieldCopies_;
    std::vector<std::shared_ptr<AsyncStream<ClipboardWatcher::CopiedText>>> forwarders_;
    std::vector<std::shared_ptr<AsyncStreamPublisher<CopiedText>>> publishers_;
};

// The local file the clipboard offers, if any: its link outlives a restart. Read over a connection
// of its own, never through Qt's clipboard, which would wait on the main thread for the owner.
std::optional<std::filesystem::path> offeredFile() {
    const auto list = X11ClipboardReader().read("text/uri-list", 1 << 20);
    // No list at all and a list without local files end the same way, as nullopt. Of several files
    // only the first is offered: a.png and b.png copied together give a.png.
    const auto files = list ? SystemPasteboard::localFiles(list->bytes) : std::vector<std::filesystem::path>{};
    if (files.empty()) return std::nullopt;
    return files.front();
}

} // namespace

// A result of nullopt means the text was saved. Otherwise the result carries the error's text and
// whether lack of space caused it, so the caller can tell a full disk from other failures. Any
// std::exception from the store is handled this way, not only database errors, and the text is
// then kept through addUnsaved with the same rich form and source.
std::optional<HubServices::UnsavedCopy> HubServices::recordCopy(ClipTextStore& clips, const CopiedText& text,
                                                                 OnceLog& unsaved) {
    try {
        clips.add(text.text, text.rich, text.sourceApp, false);
        return std::nullopt;
    } catch (const std::exception& error) {
        // The history still offers the copy, and writes it once it can.
        unsaved(std::string("A copied text could not be saved; it is tried again while Orvane runs: ") +
                error.what());
        clips.addUnsaved(text.text, text.rich, text.sourceApp, false);
        return UnsavedCopy{error.what(), isOutOfSpace(error)};
    }
}

// Some steps depend on earlier ones: the directories are set before the spotlight folder is worked
// out from them, analysisWorkers before the reading function copies it, and clips before the weak
// pointer to it is taken. Keep that order when moving lines.
HubServices HubServices::desktop(AppEnvironment& environment) {
    HubServices s;
    s.store = environment.sharedStore();
    s.directories = environment.directories();
    s.clock = std::make_shared<SystemClock>();
    s.surface = std::make_unique<StripController>();
    const OrvaneDatabase& database = environment.database();
    // Used for loading only. addPresence makes a repository of its own over the same database for
    // saving and removing, so the two share rows but no object.
    auto strips = std::make_shared<SQLiteStripRepository>(database);
    s.loadStrips = [strips] { return strips->all(); };
    addPresence(s, database);
    auto analysis = std::make_shared<SQLiteAnalysisIndex>(database);
    s.loadAnalyzedIDs = [analysis] { return analysis->allLanternIDs(); };
    auto summaries = std::make_shared<SQLiteSummaryIndex>(database);
    auto notes = std::make_shared<SQLiteNoteIndex>(database);
    auto contexts = std::make_shared<SQLiteContextIndex>(database);
    auto search = std::make_shared<SQLiteLanternSearch>(database);
    // A null list leaves the search unrestricted. A pointer to an empty list is still passed on as
    // a restriction, so the two must not be used for one another.
    s.searchLanterns = [search](const std::string& text, bool withTitles, const std::vector<LanternID>* among) {
        return among ? search->lanternsMatching(text, withTitles, *among) : search->lanternsMatching(text, withTitles);
    };
    s.lanternsTagged = [analysis](ContentTag tag) { return analysis->lanternIDs(tag); };
    s.searchRecognizedText = [search](const std::string& text, const std::vector<LanternID>& among) {
        return search->recognizedTextMatching(text, among);
    };
    s.writePasteboard = LanternPasteboard::write;
    s.withdrawPasteboard = LanternPasteboard::withdraw;
    s.clipboardFileURL = offeredFile;
    s.revealFile = [](const std::filesystem::path& file) { FileReveal::show(file); };
    s.revealFiles = [](const std::vector<std::filesystem::path>& files) { FileReveal::show(files); };
    // sendMail stays unset when xdg-email is not found, so it must be tested before it is called.
    // The program is looked up once, here: one installed later counts from the next start.
    if (const QString mail = QStandardPaths::findExecutable("xdg-email"); !mail.isEmpty()) {
        // An argument vector, never a shell: a copied text goes to the mail client as it stands.
        s.sendMail = [mail](const std::vector<std::string>& arguments) {
            QStringList list;
            for (const auto& argument : arguments) list << QString::fromStdString(argument);
            // True says that the program was started, not that a mail was written or sent.
            return QProcess::startDetached(mail, list);
        };
    }
    // StrictMode makes a malformed address an invalid QUrl, where the tolerant mode would try to
    // correct it into something the user did not copy.
    s.openURL = [](const std::string& url) { QDesktopServices::openUrl(QUrl(QString::fromStdString(url), QUrl::StrictMode)); };
    auto shortcuts = std::make_shared<const ShortcutRunner>();
    s.runShortcut = [shortcuts](const std::string& name, const std::filesystem::path& file) {
        return shortcuts->run(name, file);
    };
    s.copyClipTexts = ClipTextPasteboard::write;
    s.idleSeconds = [] { return IdleTime::seconds(); };
    s.systemEvents = std::make_shared<DBusSystemEvents>();

    s.analysisWorkers = AnalysisQueue::defaultWorkers();
    // Screenshots are read in reader processes beside the application, one per page in flight, so
    // the engines' libraries and what they leave in the heap go when reading stops, and an engine
    // that fails on a hostile image takes only its reader down. Each reader may keep as many text
    // engines as pages are in flight, and reads a page's halves on two when it has them.
    std::error_code noProgram;
    // Shared by the function that analyses and the one that releases, so the readers closed when
    // reading stops are the same ones that did the reading.
    const auto readers = std::make_shared<ScreenshotReaders>(
        OrvanePrograms::reader(OrvanePrograms::running(noProgram)));
    // The worker count is copied at this point. Changing analysisWorkers afterwards does not alter
    // how many engines a reader is told it may keep.
    s.analyzeImage = [readers, engines = s.analysisWorkers](const std::filesystem::path& file, const LanternID& id) {
        return readers->analyze(file, id, analysisPixelSize, engines);
    };
    // The end-to-end tests shorten how long idle reading keeps its readers.
    if (const char* idle = std::getenv("ORVANE_ENGINE_IDLE_MS"); idle && std::atoi(idle) > 0)
        s.analysisIdleTime = std::chrono::milliseconds(std::atoi(idle));
    // And how long a new screenshot's copy waits for its reading, to see a copy made first taken back.
    if (const char* wait = std::getenv("ORVANE_PRIVATE_CHECK_WAIT_MS"); wait && *wait)
        s.privateCheckWait = std::chrono::milliseconds(std::max(0, std::atoi(wait)));
    s.saveAnalysis = [analysis](const LanternAnalysis& result) { analysis->save(result); };
    // Answers whether the write lock can be had now, leaving the data as it is. The writer is
    // captured once, so each question goes through the same one.
    s.databaseTakesWrites = [writer = environment.database().writer()] {
        try {
            // An empty transaction: it takes the write lock and lets it go.
            writer->write([](Database&) {});
            return true;
        } catch (const DatabaseError& error) {
            // Only a busy database answers false. Other database errors answer true, because the
            // question is about the lock alone and waiting would not cure them: they are left for
            // the real write to meet.
            return !error.isBusy();
        }
    };
    s.releaseAnalysisEngines = [readers] {
        readers->closeIdle();
        // The faces the editor looked for here.
        VisionAnalyzer::releaseEngines();
    };
    // Faces are looked for in this process, not in a reader, which is why releasing the engines
    // has to clear VisionAnalyzer here as well as close the readers.
    s.faceRects = [](const std::filesystem::path& file) { return VisionAnalyzer{}.faceRects(file); };

    Thumbnailer* thumbnailer = &environment.thumbnailer();
    s.thumbnail = [thumbnailer](const std::filesystem::path& file, LanternKind kind, int size) {
        return thumbnailer->thumbnail(file, kind, size);
    };
    s.pixelSize = [](const std::filesystem::path& file) -> std::optional<std::pair<int, int>> {
        const auto size = ScreenCaptureAttributes::pixelSize(file);
        if (!size) return std::nullopt;
        return std::pair(size->width, size->height);
    };
    s.ownApplicationID = "orvane";
    // One object, with one X connection, serves the front application, the activations, the
    // running applications and the activating further down. It lives until the last of those
    // functions is gone, so a handler given to watchActivations does not lose its source before
    // then.
    auto front = std::make_shared<EwmhFrontApplication>(X11Display::open(), DesktopEntries::fromEnvironment(), getpid(),
                                                        "orvane");
    s.frontApplication = [front] { return front->frontmost(); };
    s.watchActivations = [front](std::function<void(std::optional<std::string>)> handler) {
        front->observeActivations(std::move(handler));
    };
    // The desktop entries are captured once, while the locale is read at each call. An application
    // without an entry is still listed, under its id and with no icon: an id "foo" that has none
    // becomes {"foo", "foo", ""}.
    s.runningApplications = [front, entries = DesktopEntries::fromEnvironment()] {
        std::vector<SnoozeMenu::RunningApp> apps;
        const std::string locale = DesktopEntries::messagesLocale();
        for (const std::string& id : front->runningApplications()) {
            const auto entry = entries.entry(id);
            apps.push_back({id, entry ? DesktopEntries::displayName(*entry, locale) : id,
                            entry && entry->keys.contains("Icon") ? entry->keys.at("Icon") : std::string()});
        }
        return apps;
    };
    auto owner = std::make_shared<WindowOwner>(X11Display::open(), DesktopEntries::fromEnvironment(), getpid());
    s.windowOwnerAt = [owner](int x, int y) { return owner->bundleID(x, y); };
    // Each call makes a new watcher with its own X connection, so the streams moved out of one
    // watcher are not missing from the next.
    s.makeClipboardWatcher = [] { return std::make_unique<DesktopClipboard>(); };

    // Only read here: nothing is written, so no screenshot tool follows it.
    std::shared_ptr<ScreenshotPreferencesStore> preferences = std::make_shared<FileScreenshotPreferences>();
    // Only the preferences object is kept. The folder itself is worked out at each call, not
    // remembered from the start.
    s.screenshotFolder = [preferences] { return ScreenshotLocation::screenshotFolder(*preferences); };
    s.recordingFolder = [preferences] { return ScreenshotLocation::recordingFolder(*preferences); };
    s.desktopFolder = [] { return ScreenshotLocation::desktopFolder(); };
    AppEnvironment* env = &environment;
    s.capturesFolder = [env] { return env->capturesFolder(); };
    // The result is null once takeovers have ended, so the caller must test it. The test follows
    // the making of the controller, so an end that comes in the meantime still counts.
    s.makeInboxController = [env]() -> std::shared_ptr<InboxController> {
        // The controller works on the preference store and backup of its handle: they live together.
        auto handle = std::make_shared<InboxControllerHandle>(env->makeInboxController());
        // After a termination signal gave the settings back, nothing takes them over again.
        if (env->inboxFolder().takeoversEnded()) return nullptr;
        // The aliasing constructor: the pointer is to the controller, but the count is the
        // handle's. The preference store and backup thus stay alive until the last user of the
        // controller lets go.
        return std::shared_ptr<InboxController>(handle, handle->controller.get());
    };
    s.inboxFolder = environment.sharedInboxFolder();
    s.restoreOnSignals = false;
    s.homeFolder = QDir::homePath().toStdString();
    s.makeFolderSource = [](const std::filesystem::path& folder, FolderCaptureSource::Options options, Date startedAt,
                            FolderCaptureSource::OriginFor origin,
                            FolderCaptureSource::AlreadyTaken taken) -> std::shared_ptr<CaptureSource> {
        return std::make_shared<FolderCaptureSource>(folder, options, startedAt, std::move(origin), std::move(taken));
    };
    // Without a recalled run both members keep their defaults, so the hub must cope with having
    // neither.
    if (const auto& recall = AppLog::shared().recall()) {
        s.launchedAt = recall->startedAt;
        s.uncleanRunsSince = recall->uncleanSince;
    }

    s.clips = environment.sharedClips();
    // Held weakly so that this function does not keep the store alive by itself. A text that
    // arrives after the store is gone is dropped with nullopt, as there is no history left to hold
    // it.
    std::weak_ptr<ClipTextStore> clips = s.clips;
    auto unsaved = std::make_shared<OnceLog>([](const std::string& line) { orvane::logError(line); });
    s.recordCopiedText = [clips, unsaved](const CopiedText& text) -> std::optional<UnsavedCopy> {
        if (auto store = clips.lock()) return recordCopy(*store, text, *unsaved);
        return std::nullopt;
    };
    auto notifications = std::make_shared<DesktopNotifications>();
    s.notify = [notifications](const std::string& summary, const std::string& body) {
        // The summary is copied into the callback because the error may come back after this
        // function has returned and its arguments are gone.
        notifications->notify(summary, body, [summary](std::optional<std::string> error) {
            if (error) orvane::logNotice("Could not show the notification “" + summary + "”: " + *error);
        });
    };
    auto inMemory = std::make_shared<OnceLog>([](const std::string& line) { orvane::logNotice(line); });
    // Links the two functions below: making a repository sets it and clipHistoryFellBack reads it.
    // It is atomic, so the two may run on different threads.
    auto fellBack = std::make_shared<std::atomic<bool>>(false);
    s.makeClipRepository = [env, inMemory, fellBack](ClipboardStorage storage) {
        // Tells of this repository only: a key had later is used from then on.
        fellBack->store(false);
        // The flag has to be cleared before this call, because the fallback may be reported while
        // the repository is being made, and clearing it afterwards would wipe that report. A first
        // call that falls back goes from false to true; a later one that does not falls to false
        // and stays there.
        return AppEnvironment::makeClipRepository(storage, env->database(), env->directories(),
                                                  [inMemory, fellBack](const std::string& reason) {
                                                      fellBack->store(true);
                                                      (*inMemory)("The copied-text history is kept in memory until "
                                                                  "Orvane quits: " + reason);
                                                  });
    };
    s.clipHistoryFellBack = [fellBack] { return fellBack->load(); };
    // Asks the database itself, not the repository in use, so texts stored by an earlier run are
    // found even while the history is kept in memory.
    s.clipTextsStored = [env] { return SQLiteClipTextRepository::holdsTexts(env->database()); };

    // exec() runs an event loop of its own: the caller waits until the dialog closes, while timers
    // and other events of the application go on being handled in between.
    s.chooseFolder = [](const std::string& prompt, const std::string& message,
                        bool canCreateFolders) -> std::optional<std::filesystem::path> {
        // Dialogs open in the home folder: left alone they open in whatever folder Orvane was started from.
        QFileDialog dialog(nullptr, QString::fromStdString(message), QDir::homePath());
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly, true);
        // Read-only mode takes away the dialog's means of creating, renaming and deleting folders,
        // so it is set exactly when the caller does not allow new ones.
        dialog.setOption(QFileDialog::ReadOnly, !canCreateFolders);
        dialog.setLabelText(QFileDialog::Accept, QString::fromStdString(prompt));
        dialog.setLabelText(QFileDialog::LookIn, QString::fromStdString(message));
        dialog.activateWindow();
        // A cancelled dialog and one accepted with nothing selected both give nullopt, so front()
        // below is never called on an empty list.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
        return std::filesystem::path(dialog.selectedFiles().front().toStdString());
    };
    s.choosePicture = [](const QStringList& nameFilters, const QString& message) -> std::optional<std::filesystem::path> {
        QFileDialog dialog(nullptr, message, QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
        // Only a file that already exists can be accepted, unlike in the save dialog below, where
        // a new name is the usual case.
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilters(nameFilters);
        dialog.activateWindow();
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
        return std::filesystem::path(dialog.selectedFiles().front().toStdString());
    };
    s.chooseSaveFile = [](const QString& title, const QString& proposedName,
                          const QString& nameFilter) -> std::optional<std::filesystem::path> {
        QFileDialog dialog(nullptr, title, QDir::homePath());
        // In save mode Qt asks before a name that already exists is accepted, so a path returned
        // for an existing file is one the user agreed to replace.
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setNameFilter(nameFilter);
        // Added only when the typed name has no suffix. With "notes.pdf" proposed, typing "report"
        // gives "report.pdf", while "report.txt" stays as typed. suffix() takes what follows the
        // last dot, so "a.tar.gz" would give "gz".
        dialog.setDefaultSuffix(QFileInfo(proposedName).suffix());
        dialog.selectFile(proposedName);
        dialog.activateWindow();
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
        return std::filesystem::path(dialog.selectedFiles().front().toStdString());
    };
    s.showAlert = [](const std::string& message) { NonModalAlert::showMessage(message); };
    // A connection for this query alone. It may be null without an X server, and it is not opened
    // again here if it breaks, so both cases are tested before each use.
    auto queries = X11Display::open();
    s.frontProcess = [queries]() -> std::optional<pid_t> {
        if (!queries || queries->hasFailed()) return std::nullopt;
        const auto window = queries->activeWindow();
        if (!window) return std::nullopt;
        // The window's own program sets this property, and not every program does, so a front
        // window may well have no process to report.
        const auto pid = queries->cardinal(*window, "_NET_WM_PID");
        if (!pid) return std::nullopt;
        return static_cast<pid_t>(*pid);
    };
    // May be null, which browserPage tests at each call. The window context reader is given the
    // same pointer, so both work from one object.
    std::shared_ptr<const AtspiDocuments> documents = AtspiDocuments::onSessionBus();
    s.browserPage = [documents](pid_t process) -> std::optional<std::pair<std::string, std::string>> {
        const auto page = documents ? documents->page(process) : std::nullopt;
        if (!page) return std::nullopt;
        return std::pair(page->url, page->name);
    };
    auto windows = std::make_shared<AccessibilityContextReader>(X11Display::open(), documents);
    s.windowContext = [windows](pid_t process) -> std::optional<std::pair<std::string, std::string>> {
        const auto context = windows->read(process);
        if (!context) return std::nullopt;
        return std::pair(context->windowTitle, context->document);
    };
    s.saveContext = [contexts](const CaptureContext& context) { contexts->save(context); };
    s.applicationLocation = &ApplicationLauncher::location;
    s.launchApplication = &ApplicationLauncher::launch;
    s.activateApplication = [front](const std::string& id) { return front->activate(id); };

    s.logError = [](const std::string& line) { orvane::logError(line); };
    s.logNotice = [](const std::string& line) { orvane::logNotice(line); };
    addArrivals(s, environment);

    auto modelNotices = std::make_shared<OnceLog>([](const std::string& line) { orvane::logNotice(line); });
    // The host is copied into the queued call, because the worker does not wait for it and its own
    // string may be gone by the time the main thread gets there.
    const auto modelContact = [](const std::string& host) {
        // Asked on a worker; the record of contacts is kept on the main thread.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [host] { NetworkActivity::shared().record(NetworkLog::Purpose::languageModel, host); },
            Qt::QueuedConnection);
    };
    // Each call makes a new model for its endpoint, but they all write through the one OnceLog, so
    // a change of endpoint does not start the notices afresh.
    s.languageModel = [modelNotices, modelContact](const LanguageModelEndpoint& endpoint) {
        return std::make_shared<OpenAICompatibleLanguageModel>(
            endpoint, std::chrono::minutes(2), [modelNotices](const std::string& line) { (*modelNotices)(line); },
            modelContact);
    };
    // Reports through the same modelContact as the model itself, so checking a server also shows
    // up in the record of network contacts.
    s.checkLanguageModel = [modelContact](const LanguageModelEndpoint& endpoint) {
        return checkLanguageModelServer(endpoint, std::chrono::seconds(10), modelContact);
    };
    s.summaries = summaries;
    // The same object that the functions above load, save and look up tags through, now given to
    // the hub whole.
    s.analysis = analysis;
    s.rules = std::make_shared<SQLiteRuleRepository>(database);
    s.moveToTrash = [](const std::filesystem::path& file) { return QFile::moveToTrash(QString::fromStdString(file.string())); };
    s.spotlight = std::make_shared<SpotlightIndexer>(AppEnvironment::spotlightFolder(s.directories));
    s.notes = notes;
    s.contexts = contexts;
    s.embeddings = std::make_shared<SQLiteEmbeddingIndex>(database);
    // The end-to-end tests take the model away to see questions fall back to their words.
    if (const char* none = std::getenv("ORVANE_NO_SENTENCE_MODEL"); none && *none)
        s.embedder = std::make_shared<SentenceEmbedder>(nullptr, nullptr);
    else
        s.embedder = std::shared_ptr<SentenceEmbedder>(std::shared_ptr<void>(), &SentenceEmbedder::shared());
    s.appDisplayName = [](const std::string& id) { return orvane::appDisplayName(id); };
    addPrivacy(s, environment);
    return s;
}

} // namespace orvane
