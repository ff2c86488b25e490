#include "Orvane/App/AppDelegate.h"
#include "Orvane/Security/PrivateSettingsFile.h"

#include "Orvane/App/MainMenu.h"
#include "Orvane/App/Relaunch.h"
#include "Orvane/Tools/BackgroundWork.h"

#include "Orvane/App/AppEnvironment.h"
#include "Orvane/Automation/AutomationURL.h"
#include "Orvane/Automation/IntentsService.h"
#include "Orvane/Hub/ChosenFolder.h"
#include "Orvane/Settings/AppSettings.h"
#include "Orvane/Settings/SettingsFileWriter.h"
#include "Orvane/Symbols/Symbols.h"
#include "OrvaneCore/LanternStore.h"
#include "Orvane/App/SingleInstance.h"
#include "Orvane/Layers/NonModalAlert.h"
#include "OrvaneSystem/Desktop/FileTransferPortal.h"
#include "OrvaneSystem/Inbox/SignalRestorer.h"
#include "OrvaneSystem/Log/AppLog.h"
#include "OrvaneSystem/Search/SpotlightSearchProvider.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QSettings>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include <unistd.h>

namespace orvane {
namespace fs = std::filesystem;

namespace {

// How long the signal thread lets the normal quit path run before it ends the process itself.
constexpr auto signalQuitGrace = std::chrono::seconds(2);

bool isURLArgument(const QString& argument) {
    QUrl url(argument);
    return url.isValid() && url.scheme().size() > 1;
}

// Runs `work` on the main thread (the object's thread), unless the object is gone by then.
template <class Work> void onMain(QObject* object, Work work) {
    QMetaObject::invokeMethod(object, std::move(work), Qt::QueuedConnection);
}

// Ends the event loop, and every loop running inside it (a dialog's, an alert's), whatever is on
// screen. A plain quit() asks the windows first, and a question still waiting for its answer (the
// offer to move Orvane, with two buttons and no way out but them) refuses to close and turns it
// down. The windows hear that they close once the loop has ended (willTerminate).
void endEventLoops() { QCoreApplication::exit(0); }

} // namespace

AppDelegate::AppDelegate(Options options, QObject* parent)
    : QObject(parent), options_(std::move(options)), inboxFolder_(std::make_shared<ChosenFolder>()) {
    finder_.onUnavailable = [] { logNotice("Files cannot hang: this build has no strip"); };
}

namespace {

// The delegate whose termination steps a lost display takes; none once it is gone.
std::atomic<AppDelegate*> endingOnLostDisplay{nullptr};
QtMessageHandler passMessageOn = nullptr;

// Qt ends the process with exit() when the X server goes (a session that ends terminates its
// programs and its X server together), and says so in a warning first. exit() would destroy
// Qt's globals under the workers still reading, and the termination steps would never run: they
// run here instead, on the main thread, before anything is destroyed, and the process then ends
// without destroying what the workers use, as after the signal thread's grace.
void finishQuitWhenTheDisplayGoes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (passMessageOn) passMessageOn(type, context, message);
    if (type != QtWarningMsg || !message.startsWith(QLatin1String("The X11 connection broke"))) return;
    // Only the main thread's: the steps touch what it owns.
    if (::gettid() != ::getpid()) return;
    AppDelegate* delegate = endingOnLostDisplay.exchange(nullptr);
    if (!delegate) return;
    const bool asked = delegate->quitWasAsked();
    // No window can be told anything on a display that is gone.
    delegate->willTerminate(false);
    std::fflush(nullptr);
    std::_Exit(asked ? 0 : 1);
}

} // namespace

AppDelegate::~AppDelegate() {
    endingOnLostDisplay = nullptr;
    setTerminationHandler({});
    // The signal thread first: it reads the environment and waits on this object's lock.
    signalRestorer_.reset();
    setCurrentController(nullptr);
    // The hub's end waits for its workers; jobs on the shared pool may still hold parts of the
    // environment too. Only then does the environment go.
    intents_.reset();
    searchProvider_.reset();
    hub_.reset();
    QThreadPool::globalInstance()->waitForDone();
    environment_.reset();
}

fs::path AppDelegate::defaultSettingsFile() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && fs::path(config).is_absolute()) return fs::path(config) / "Orvane" / "Orvane.conf";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : "/") / ".config" / "Orvane" / "Orvane.conf";
}

AppDelegate::Options AppDelegate::defaultOptions() {
    Options options;
    options.settingsFile = defaultSettingsFile();
    options.instanceFolder = SingleInstance::defaultFolder();
    return options;
}

bool AppDelegate::launch(const QStringList& arguments) {
    instance_ = std::make_unique<SingleInstance>(options_.instanceFolder);
    auto role = instance_->claim(arguments);
    if (role == SingleInstance::Role::forwarded) return false;
    connect(instance_.get(), &SingleInstance::argumentsReceived, this, &AppDelegate::openArguments);

    logLaunch();
    // The status menu and a restart leave through the same gate as the quit key.
    setTerminationHandler([this] { requestQuit(); });
    if (role == SingleInstance::Role::failed)
        logError("Orvane cannot tell whether another copy runs: its folder " + options_.instanceFolder.string() +
                 " is not the user's own");
    // The standard keys on every window; a process without widgets has no windows to give them to.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        mainMenu_ = MainMenu::build([this] { requestQuit(); });

    keepSettingsPrivate(options_.settingsFile);
    defaults_ = std::make_unique<QSettings>(QString::fromStdString(options_.settingsFile.string()), QSettings::IniFormat);
    // The file is written on a thread of its own, never by the main thread's event loop.
    settingsWriter_ = std::make_unique<SettingsFileWriter>(*defaults_);
    settings_ = std::make_unique<AppSettings>(*defaults_);
    // Before the restorer: a signal during start-up must give back settings that name this folder.
    // Quietly: the hub resolves it again at its start and says what is missing.
    inboxFolder_->setValue(ChosenFolder::resolve(settings_->inboxFolderBookmark(), {}));
    if (options_.catchSignals) installSignalRestorer();

    buildEnvironment();
    // While the environment is built: the intents answer as the application starts.
    intents_ = std::make_unique<IntentsService>(OrvaneIntents([] { return currentController(); }));
    if (!intents_->registerOnSessionBus()) logNotice("The intents are not offered: no session bus answered");
    // Known before the first drag out, whose formats are fixed when it starts.
    FileTransferPortal::session().look();
    openArguments(arguments);
    return true;
}

void AppDelegate::buildEnvironment() {
    phase_ = Phase::building;
    PinnedPlacement placement = settings_->pinnedPlacement();
    std::int64_t clipboardLimit = settings_->clipboardLimit();
    OrvaneDirectories directories = options_.directories;
    std::shared_ptr<ChosenFolder> inboxFolder = inboxFolder_;
    QPointer<AppDelegate> self(this);
    // The folders and the database open never run on the main thread.
    runInBackground([self, directories, placement, clipboardLimit, inboxFolder] {
        try {
            auto environment = std::make_shared<AppEnvironment>(directories, placement, clipboardLimit, inboxFolder);
            if (self) onMain(self.data(), [self, environment] { if (self) self->environmentBuilt(environment); });
            // While the main thread makes the hub's windows: the lanterns and their files are read
            // here, and the hub's load at its start takes them.
            environment->store().readAhead();
            environment->keepToOwner();
        } catch (const std::exception& error) {
            std::string description = error.what();
            if (self) onMain(self.data(), [self, description] { if (self) self->startupFailed(description); });
        }
    });
}

void AppDelegate::startupFailed(const std::string& description) {
    phase_ = Phase::failing;
    logError("Startup failed: " + description);
    emit environmentReady();
    if (options_.showStartupFailure) options_.showStartupFailure(description);
    QCoreApplication::quit();
}

void AppDelegate::environmentBuilt(std::shared_ptr<AppEnvironment> environment) {
    environment_ = std::move(environment);
    logInfo("Environment ready");
    emit environmentReady();

    phase_ = Phase::starting;
    if (options_.makeHub) hub_ = options_.makeHub(*settings_, *environment_);
    if (!hub_) {
        offerDesktopServices();
        phase_ = Phase::running;
        handleWithoutHub();
        return;
    }
    setCurrentController(hub_.get());
    QPointer<AppDelegate> self(this);
    // Made in this turn of the event loop and started in a later one: the two together held the
    // main thread longer than an answer to a script or a paster may wait. On a timer, not posted:
    // a request that came meanwhile is posted too, and would wait behind the start.
    QTimer::singleShot(std::chrono::milliseconds(1), this, [self] {
        if (self && self->hub_) self->hub_->start([self] { if (self) self->hubStarted(); });
    });
}

void AppDelegate::hubStarted() {
    // Once the hub runs: the desktop search's name on the bus is what others wait for to know that
    // Orvane is up, its capture sources and clipboard watcher among the rest.
    offerDesktopServices();
    phase_ = Phase::running;
    auto urls = std::move(pendingURLs_);
    pendingURLs_.clear();
    for (const auto& url : urls) handleAutomationURL(url, *hub_);
    QPointer<AppDelegate> self(this);
    finder_.handler = [self](const std::vector<fs::path>& files) {
        if (self && self->hub_) self->hub_->hangFiles(files);
    };
    auto files = std::move(pendingFiles_);
    pendingFiles_.clear();
    if (!files.empty()) offerFiles(files);
    // Once the start's own work has had its turns.
    Symbols::findInIdleTurns(2000);
}

void AppDelegate::offerFiles(const std::vector<fs::path>& files) {
    const auto refusal = finder_.hangOnOrvane(files);
    if (!refusal) return;
    logNotice("No file to hang among the " + std::to_string(files.size()) + " opened with Orvane");
    NonModalAlert::showMessage(*refusal);
}

// Without a hub in this build the application stays as it is while starting: commands that need
// the hub keep waiting for it, other schemes are dropped, and unknown commands are told at once.
void AppDelegate::handleWithoutHub() {
    std::vector<std::string> waiting;
    for (const auto& url : pendingURLs_) {
        auto command = parseAutomationURL(url);
        if (!command) continue;
        if (isKnownAutomationCommand(command->command))
            waiting.push_back(url);
        else
            logNotice("Unknown URL command " + command->command);
    }
    pendingURLs_ = std::move(waiting);
    auto files = std::move(pendingFiles_);
    pendingFiles_.clear();
    if (!files.empty()) offerFiles(files);
}

void AppDelegate::offerDesktopServices() {
    QPointer<AppDelegate> self(this);
    searchProvider_ = std::make_unique<SpotlightSearchProvider>(
        environment_->spotlight(),
        [self](const std::string& type, const std::map<std::string, std::string>& userInfo) {
            return self && self->continueActivity(type, userInfo);
        },
        [self](const std::string& text) {
            if (!self) return;
            QUrl url("orvane://search");
            url.setQuery("q=" + QString::fromStdString(text).toUtf8().toPercentEncoding());
            self->openURLs({url.toString(QUrl::FullyEncoded).toStdString()});
        },
        [self](const std::string& identifier) { return self && self->desktopSearchShows(identifier); },
        // On the provider's worker: the store is looked up there, never on the main thread.
        [environment = environment_](const std::string& identifier) {
            const auto uuid = Uuid::parse(identifier);
            if (!uuid) return false;
            const auto lantern = environment->store().lantern(LanternID{*uuid});
            return lantern && !lantern->isPrivate();
        });
    if (!searchProvider_->registerOnSessionBus())
        logNotice("The desktop search provider is not offered: no session bus answered");
}

void AppDelegate::openArguments(const QStringList& arguments) {
    std::vector<std::string> urls;
    std::vector<fs::path> files;
    for (const auto& argument : arguments) {
        // The file manager's "Open With" hands files as file: links (the entry's %U).
        if (const QUrl link(argument); isURLArgument(argument) && link.isLocalFile())
            files.push_back(link.toLocalFile().toStdString());
        else if (isURLArgument(argument))
            urls.push_back(argument.toStdString());
        else
            files.push_back(argument.toStdString());
    }
    openURLs(urls);
    if (files.empty()) return;
    if (phase_ == Phase::running)
        offerFiles(files);
    else
        pendingFiles_.insert(pendingFiles_.end(), files.begin(), files.end());
}

void AppDelegate::openURLs(const std::vector<std::string>& urls) {
    if (hub_) {
        for (const auto& url : urls) handleAutomationURL(url, *hub_);
        return;
    }
    pendingURLs_.insert(pendingURLs_.end(), urls.begin(), urls.end());
    if (phase_ == Phase::running) handleWithoutHub();
}

bool AppDelegate::desktopSearchShows(const std::string&) const {
    // Until the hub has started, whether it locks at launch is not known yet.
    return !(hub_ && (phase_ != Phase::running || hub_->isLocked())) && environment_;
}

bool AppDelegate::continueActivity(const std::string& type, const std::map<std::string, std::string>& userInfo) {
    if (type != SpotlightIndexer::activityType) return false;
    auto id = SpotlightIndexer::lanternID(userInfo);
    if (!id) return false;
    if (hub_) {
        LanternID lantern = *id;
        QPointer<AppDelegate> self(this);
        onMain(this, [self, lantern] { if (self && self->hub_) self->hub_->revealLantern(lantern); });
    }
    return true;
}

void AppDelegate::requestQuit() {
    if (quitting_) return;
    quitting_ = true;
    if (!hub_ || !hub_->hasPendingWipe()) {
        endEventLoops();
        return;
    }
    hub_->commitWipe([] { endEventLoops(); });
}

void AppDelegate::finishQuitOnExit() {
    static const QtMessageHandler previous = qInstallMessageHandler(finishQuitWhenTheDisplayGoes);
    passMessageOn = previous;
    endingOnLostDisplay = this;
}

void AppDelegate::willTerminate(bool closeWindows) {
    {
        std::lock_guard guard(endLock_);
        if (ended_) return;
    }
    endingOnLostDisplay = nullptr;
    // Every window hears that it closes, so a note writes its text down and the river keeps its
    // place; what a window does about it no longer holds the end back.
    if (closeWindows && qobject_cast<QApplication*>(QCoreApplication::instance())) QApplication::closeAllWindows();
    if (hub_) hub_->removeSharedFiles();
    if (hub_) hub_->finishIntake();
    if (hub_ && environment_ && settings_ && settings_->inboxEnabled()) {
        try {
            environment_->makeInboxController()->restore();
        } catch (...) {
            // Ending goes on: the next start applies the setting again.
        }
    }
    // Every change goes from the write-ahead log into the file itself: a copy of orvane.sqlite
    // alone is then the whole of it. Work still running afterwards finds the database closed.
    if (environment_) environment_->database().close();
    if (logOpened()) logQuit(!hub_ || hub_->keptEverything());
    {
        std::lock_guard guard(endLock_);
        ended_ = true;
    }
    endChanged_.notify_all();
}

void AppDelegate::installSignalRestorer() {
    signalRestorer_ = std::make_unique<SignalRestorer>(std::vector<int>{SIGTERM, SIGINT, SIGHUP},
                                                       [this] { restoreOnSignal(); });
}

// On the signal thread: the screenshot settings go back first, whatever the setting, since the
// process may not get further; then the normal quit path runs on the main thread. Should that not
// finish in time, the restorer ends the process when this returns.
void AppDelegate::restoreOnSignal() {
    try {
        // Waits for a takeover in progress, and lets none follow.
        auto controller = AppEnvironment::makeInboxController(options_.directories, *inboxFolder_);
        controller->restore();
        inboxFolder_->endTakeovers();
    } catch (...) {
        // Nothing more can be given back; ending goes on.
    }
    onMain(this, [this] { requestQuit(); });
    std::unique_lock guard(endLock_);
    endChanged_.wait_for(guard, signalQuitGrace, [this] { return ended_; });
}

} // namespace orvane
