/*
 * Builds the application's controller on the desktop's services, with the PAM dialog as their
 * owner check, and passes the strip hub's calls on to it. What is done here is the work around
 * that: starting the shell after the controller, passing over features that are absent, sorting
 * out paths that cannot hang and clearing shared files. The controller exists from construction
 * on, the shell only from start.
 */
#include "Orvane/Hub/RunningHub.h"

#include "Orvane/App/AppEnvironment.h"
#include "Orvane/Clipboard/ClipboardFeature.h"
#include "Orvane/Hub/DesktopShell.h"
#include "Orvane/Hub/SettingsHub.h"
#include "Orvane/OpenWith/OpenWithFeature.h"
#include "Orvane/PasteQueue/PasteQueueFeature.h"
#include "Orvane/Privacy/PrivacyLock.h"
#include "Orvane/Settings/QuietModes.h"
#include "Orvane/Security/PasswordDialog.h"
#include "Orvane/Settings/AppSettings.h"
#include "Orvane/Watch/WatchFeature.h"
#include "OrvaneCore/LanternStore.h"
#include "OrvaneSystem/Log/AppLog.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdlib>
#include <exception>
#include <system_error>

namespace orvane {

namespace {

// The desktop's services with the owner check of the PAM password dialog: asked from the event
// loop, so the request that started it has returned before the dialog shows.
HubServices withOwnerCheck(HubServices services, PamOwnerAuthenticator::Options options) {
    // Shared by both functions below and by a check still waiting in the event loop, so it lives
    // until the last of them is gone.
    auto authenticator = std::make_shared<PamOwnerAuthenticator>(PasswordDialog::handler(), std::move(options));
    services.ownerAvailability = [authenticator] { return authenticator->availability(); };
    services.checkOwner = [authenticator](const std::string& reason, std::function<void(bool)> done) {
        // The answer comes in a later turn of the loop, so a caller must not count on it when
        // checkOwner returns. A cancelled or failed check answers false, but a cancel is the
        // user's own choice and is not logged.
        QTimer::singleShot(0, QCoreApplication::instance(), [authenticator, reason, done = std::move(done)] {
            bool confirmed = false;
            try {
                confirmed = authenticator->authenticate(reason);
            } catch (const OwnerAuthenticationError& error) {
                if (error.kind() != OwnerAuthenticationError::Kind::userCancel)
                    logNotice(std::string("The owner check did not pass: ") + error.what());
            }
            done(confirmed);
        });
    };
    return services;
}

// The PAM stack that checks the owner: the system's, or the stack of a folder named in
// ORVANE_PAM_CONFDIR (a test's stand-in for the owner). The variable grants nothing the process's
// own user could not already read straight from the data folder.
PamOwnerAuthenticator::Options ownerCheckOptions() {
    PamOwnerAuthenticator::Options options;
    if (const char* folder = std::getenv("ORVANE_PAM_CONFDIR"); folder && *folder) {
        options.configFolder = folder;
        options.askFingerprintService = false;
    }
    return options;
}

} // namespace

// Only the two owner functions of the desktop's services are replaced here. Settings and
// environment are held by reference and must outlive the hub.
RunningHub::RunningHub(AppSettings& settings, AppEnvironment& environment, PamOwnerAuthenticator::Options ownerCheck)
    : settings_(settings),
      environment_(environment),
      controller_(std::make_unique<AppController>(
          settings, withOwnerCheck(HubServices::desktop(environment), std::move(ownerCheck)))) {}

// Defined where DesktopShell is a complete type, which unique_ptr needs to delete it; the header
// only declares it.
RunningHub::~RunningHub() = default;

bool RunningHub::isLocked() const { return controller_->privacyLock().isLocked(); }

// Does nothing while the controller has no watch feature.
void RunningHub::watchRegion() {
    if (WatchFeature* watch = controller_->watchFeature()) watch->watchRegion();
}

std::unique_ptr<StripHub> RunningHub::make(AppSettings& settings, AppEnvironment& environment) {
    return std::make_unique<RunningHub>(settings, environment, ownerCheckOptions());
}

// The controller starts first because the shell is built on it. done is called before this
// returns, so the caller must be ready for it by then.
void RunningHub::start(std::function<void()> done) {
    controller_->start();
    shell_ = std::make_unique<DesktopShell>(*controller_, settings_, environment_);
    shell_->start();
    done();
}

void RunningHub::unavailable(const std::string& what) {
    if (toldUnavailable_.insert(what).second) logNotice(what + " is not available in this build");
}

void RunningHub::toggleStrip() { controller_->toggleStrip(); }
void RunningHub::showStrip() { controller_->showStrip(); }
void RunningHub::setStripMode(StripMode mode) { controller_->setStripMode(mode); }

void RunningHub::beginSearch(std::optional<StripMode> mode) { controller_->beginSearch(mode); }
void RunningHub::setSearchQuery(const std::string& query) { controller_->setSearchQuery(query); }
void RunningHub::runSearch() { controller_->runSearch(); }

void RunningHub::copyLantern(const Lantern& lantern) { controller_->copyLantern(lantern); }

bool RunningHub::offersClipboardMode() const { return controller_->clipboardFeature().offersTextTab(); }

void RunningHub::pasteInSequence(const std::vector<Lantern>& lanterns) {
    if (PasteQueueFeature* queue = controller_->pasteQueue()) queue->pasteInSequence(lanterns);
}

void RunningHub::quickLook(const Lantern& lantern) { controller_->quickLook(lantern); }

void RunningHub::togglePin(const Lantern& lantern) { controller_->togglePin(lantern); }

void RunningHub::openEditor(const Lantern& lantern, bool beautify) { controller_->openEditor(lantern, beautify); }
void RunningHub::showBasket(const std::string& searchText) { controller_->showBasket(searchText); }
void RunningHub::showRiver(const std::optional<LanternID>& lantern) { controller_->showRiver(lantern); }
void RunningHub::showSettings(SettingsPane pane) { controller_->showSettings(pane); }
void RunningHub::startScrollingCapture() { controller_->startScrollingCapture(); }
void RunningHub::revealLantern(const LanternID& id) { controller_->revealLantern(id); }

void RunningHub::applyFocusFilter(bool quietStrip, bool pauseClipboard) {
    OrvaneFocusFilter{quietStrip, pauseClipboard}.perform(settingsFaces(*controller_).hub);
}

// Each path is judged alone: one that is missing or a folder is logged and skipped, and the others
// still hang together, in the order given. A relative path is taken from the working folder, so
// ./a.png asked from /home/u goes on as /home/u/a.png.
void RunningHub::hangFiles(const std::vector<std::filesystem::path>& files) {
    std::vector<std::filesystem::path> found;
    for (const auto& file : files) {
        std::error_code error;
        const auto absolute = std::filesystem::absolute(file, error);
        if (error || !std::filesystem::is_regular_file(absolute, error)) {
            logNotice("Not a file to hang: " + file.string());
            continue;
        }
        found.push_back(absolute.lexically_normal());
    }
    if (!found.empty()) controller_->openWith().hang(found);
}

void RunningHub::authenticate(std::function<void()> then) { controller_->authenticate(std::move(then)); }

void RunningHub::finishIntake() { controller_->finishIntake(); }

// Holds only for the moment of asking: a write of the refused captures still under way makes it
// false, and its success can make it true.
bool RunningHub::keptEverything() const {
    return controller_->refusedCaptures().isKept() && controller_->keptLookBack();
}

void RunningHub::removeSharedFiles() {
    // Files handed to other applications for sharing live only for the run.
    const auto folder = environment_.directories().caches / "Sharing";
    std::error_code error;
    // With the error argument a missing folder gives an empty walk instead of an exception. Each
    // removal ignores its own error, so one entry that will not go does not keep the rest; the
    // folder itself stays.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::error_code ignored;
        std::filesystem::remove_all(entry.path(), ignored);
    }
}

} // namespace orvane
