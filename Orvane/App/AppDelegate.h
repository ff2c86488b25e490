#pragma once
#include "Orvane/App/FinderService.h"
#include "Orvane/Automation/StripHub.h"
#include "OrvaneCore/Capture/OrvaneDirectories.h"

#include <QObject>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class QSettings;

namespace orvane {

class AppEnvironment;
class AppSettings;
class ChosenFolder;
class IntentsService;
class SettingsFileWriter;
class MainMenu;
class SignalRestorer;
class SingleInstance;
class SpotlightSearchProvider;

// The process's start and end. At launch it makes sure only one copy runs, writes the launch line,
// reads the settings, builds the environment on a worker thread and then makes and starts the hub;
// URLs and files that arrive before the hub runs wait and are handed on afterwards, in order. At the
// end it carries out a pending wipe, empties the sharing folder, gives the screenshot settings
// back, closes the database and writes the quit line. A termination signal ends it through the
// same path.
class AppDelegate : public QObject {
    Q_OBJECT

public:
    enum class Phase { launching, building, starting, running, failing };
    // Makes the hub over the settings and the environment; none where no hub is built in.
    using HubFactory = std::function<std::unique_ptr<StripHub>(AppSettings&, AppEnvironment&)>;

    struct Options {
        OrvaneDirectories directories;
        std::filesystem::path settingsFile;
        std::filesystem::path instanceFolder;
        HubFactory makeHub;
        // Shows the start-up failure and returns once the user dismissed it.
        std::function<void(const std::string& description)> showStartupFailure;
        // The termination signals: restore on the signal thread, then quit here.
        bool catchSignals = true;
    };

    explicit AppDelegate(Options options, QObject* parent = nullptr);
    ~AppDelegate() override;

    static Options defaultOptions();
    // $XDG_CONFIG_HOME/Orvane/Orvane.conf.
    static std::filesystem::path defaultSettingsFile();

    // The launch steps; false when another copy runs and took the arguments, or when none can be
    // told apart (then this copy ends at once).
    bool launch(const QStringList& arguments);

    // URLs and files from the command line, a later copy or the desktop.
    void openArguments(const QStringList& arguments);
    void openURLs(const std::vector<std::string>& urls);
    // A continued activity (a search result opened): whether it was taken.
    bool continueActivity(const std::string& type, const std::map<std::string, std::string>& userInfo);
    // Whether the desktop's search may find, describe or open lantern items now: never while Orvane
    // is (or may be about to start) locked. A private capture, or one Orvane no longer has, is left
    // out where the items are read (offerDesktopServices).
    bool desktopSearchShows(const std::string& identifier) const;
    // The termination gate: a pending wipe is carried out first.
    void requestQuit();
    // The termination steps, after the event loop ended: the windows are closed first, unless
    // the display they were on is gone.
    void willTerminate(bool closeWindows = true);
    // From here on a display that goes (a session that ends terminates its programs and its X
    // server together) takes the termination steps before the process ends: the quit still finishes.
    void finishQuitOnExit();
    // Whether a quit was asked (a menu, an intent or a termination signal).
    bool quitWasAsked() const { return quitting_; }

    Phase phase() const { return phase_; }
    AppEnvironment* environment() const { return environment_.get(); }
    StripHub* hub() const { return hub_.get(); }
    const std::vector<std::string>& pendingURLs() const { return pendingURLs_; }

signals:
    // The environment is built (or failed: then no hub follows).
    void environmentReady();

private:
    void buildEnvironment();
    void environmentBuilt(std::shared_ptr<AppEnvironment> environment);
    void startupFailed(const std::string& description);
    void hubStarted();
    void handleWithoutHub();
    void installSignalRestorer();
    void restoreOnSignal();
    void offerDesktopServices();
    // Files opened with Orvane: what can hang goes to the hub, else the person is told why not.
    void offerFiles(const std::vector<std::filesystem::path>& files);

    Options options_;
    Phase phase_ = Phase::launching;
    std::unique_ptr<SingleInstance> instance_;
    std::unique_ptr<MainMenu> mainMenu_;
    std::unique_ptr<QSettings> defaults_;
    // Ends before the settings: their last change is in the file when it has.
    std::unique_ptr<SettingsFileWriter> settingsWriter_;
    std::unique_ptr<AppSettings> settings_;
    // Resolved at launch, before the signal restorer; the environment shares it.
    std::shared_ptr<ChosenFolder> inboxFolder_;
    std::shared_ptr<AppEnvironment> environment_;
    std::unique_ptr<StripHub> hub_;
    std::unique_ptr<IntentsService> intents_;
    std::unique_ptr<SpotlightSearchProvider> searchProvider_;
    std::vector<std::string> pendingURLs_;
    std::vector<std::filesystem::path> pendingFiles_;
    FinderService finder_;
    bool quitting_ = false;

    std::mutex endLock_;
    std::condition_variable endChanged_;
    bool ended_ = false;
    // Last, so it goes first: its thread reads the environment and waits on endLock_.
    std::unique_ptr<SignalRestorer> signalRestorer_;
};

} // namespace orvane
