// The cloud of this hub, which the cloud folder's pins and the shared strips both go through, and
// the wiring of the pins' sync: what the feature may reach of the hub. Its choices that hand
// captures out pass the owner gate here.
#include "Orvane/Hub/AppController.h"

#include "Orvane/Cloud/CloudIdentity.h"
#include "Orvane/Cloud/CloudSyncFeature.h"
#include "Orvane/Settings/AppSettings.h"
#include "cloud/Account/CloudAccount.h"

#include <QPointer>

namespace orvane {

namespace fs = std::filesystem;

// Makes the account on first use and keeps it in services_.cloud, so an account already supplied
// there is used as it is and later callers share the same one.
CloudAccount& AppController::cloudAccount() {
    if (!services_.cloud) {
        // The account is shared and may outlive the controller, so its folder callback holds a
        // guarded pointer and answers with an empty path once the controller is gone.
        QPointer<AppController> self(this);
        const fs::path home = services_.homeFolder;
        services_.cloud = std::make_shared<CloudAccount>(CloudAccount::folder(
            [self, home] { return self ? CloudIdentity::folder(self->settings_.cloudFolder(), home) : fs::path(); },
            CloudIdentity::load(settings_.defaults(), CloudIdentity::keysFolder(services_.directories.support)),
            [refused = refusedCloudEntries_, log = services_.logError](const std::string& line) {
                // Works on its own copies of the list and the logger, not on the controller; the
                // line is noted even when there is no logger.
                refused->note(line);
                if (log) log(line);
            }));
    }
    return *services_.cloud;
}

Timers& AppController::timers() {
    // Qt timers are made only when none were supplied, and are then kept for later calls.
    if (!services_.timers) services_.timers = Timers::qt();
    return *services_.timers;
}

void AppController::installCloudSync() {
    QPointer<AppController> self(this);
    CloudSyncFeature::Context context;
    context.settings = &settings_;
    context.store = services_.store;
    context.homeFolder = services_.homeFolder;
    context.madeFolder = services_.directories.made();
    context.account = [this]() -> CloudAccount& { return cloudAccount(); };
    context.sharedAccount = [this] {
        // Called for its effect: it fills services_.cloud, so the pointer returned next is not
        // null.
        cloudAccount();
        return services_.cloud;
    };
    context.timers = [this]() -> Timers& { return timers(); };
    context.onCloudWorker = [this](std::function<void()> job) { pools_->start(WorkPools::Kind::cloud, std::move(job)); };
    context.onCloudWorkerThen = [this](std::function<std::function<void()>()> work) { onCloudWorker(std::move(work)); };
    // Makes, for one action, a function that hands its work to ownerFirst, which decides when it
    // runs. If the controller is gone by then, the work is dropped, not run without the gate.
    const auto gate = [self](GuardedAction action) {
        return [self, action](std::function<void()> run) {
            if (self) self->ownerFirst(action, {}, std::move(run));
        };
    };
    context.ownerForFolder = gate(GuardedAction::chooseCloudFolder);
    context.ownerForSync = gate(GuardedAction::turnOnCloudSync);
    context.ownerForJoin = gate(GuardedAction::joinCloudPins);
    context.sharedStripsInPlay = [this] { return sharedStripsInPlay(); };
    context.hangCapture = [this](const CaptureEvent& event) { hangCapture(event); };
    context.showAlert = [this](const std::string& message) { showAlert(message); };
    context.logError = services_.logError;
    cloudSync_ = std::make_unique<CloudSyncFeature>(std::move(context));
}

} // namespace orvane
