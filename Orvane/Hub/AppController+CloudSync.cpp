// Pinned lanterns mirrored into the cloud folder, and captures sent there brought onto the strip.
#include "Orvane/Hub/AppController.h"
#include "Orvane/Settings/SettingsFileWriter.h"

#include "Orvane/Cloud/CloudIdentity.h"
#include "Orvane/Cloud/CloudPinsJoin.h"
#include "Orvane/Hub/HubText.h"
#include "Orvane/Settings/AppSettings.h"
#include "cloud/Lanterns/CloudLanterns.h"

#include <QMetaObject>
#include <QPointer>

namespace orvane {

namespace fs = std::filesystem;

CloudAccount& AppController::cloudAccount() {
    if (!services_.cloud) {
        QPointer<AppController> self(this);
        const fs::path home = services_.homeFolder;
        services_.cloud = std::make_shared<CloudAccount>(CloudAccount::folder(
            [self, home] { return self ? CloudIdentity::folder(self->settings_.cloudFolder(), home) : fs::path(); },
            CloudIdentity::load(settings_.defaults(), CloudIdentity::keysFolder(services_.directories.support)),
            [refused = refusedCloudEntries_, log = services_.logError](const std::string& line) {
                refused->note(line);
                if (log) log(line);
            }));
    }
    return *services_.cloud;
}

fs::path AppController::cloudFolder() const {
    return CloudIdentity::folder(settings_.cloudFolder(), services_.homeFolder);
}

void AppController::chooseCloudFolder(const fs::path& folder) {
    const fs::path chosen = folder.lexically_normal();
    const fs::path inHome = services_.homeFolder.empty() ? fs::path() : chosen.lexically_relative(services_.homeFolder);
    const bool underHome = !inHome.empty() && *inHome.begin() != "..";
    std::string setting = chosen.string();
    if (underHome) setting = inHome == "." ? "~" : "~/" + inHome.string();
    // The folder is where this computer's pins and shared strips go from now on, wherever it leads.
    QPointer<AppController> self(this);
    ownerFirst(GuardedAction::chooseCloudFolder, {}, [self, setting] {
        if (self) self->settings_.setCloudFolder(setting);
    });
}

void AppController::turnCloudSync(bool on) {
    QPointer<AppController> self(this);
    const auto apply = [self, on] {
        if (!self) return;
        if (on) self->makeCloudFolder();
        self->settings_.setICloudSyncEnabled(on);
        self->updateCloudSync();
    };
    // Turned on, it writes every pinned lantern into the cloud folder; turned off, it hands out nothing.
    if (!on) return apply();
    ownerFirst(GuardedAction::turnOnCloudSync, {}, apply);
}

void AppController::makeCloudFolder() {
    const fs::path folder = cloudFolder();
    std::error_code error;
    if (folder.empty() || fs::exists(fs::symlink_status(folder, error))) return;
    if (!fs::create_directories(folder, error) || error) return;
    // Only its owner reads what the folder holds on this machine.
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, error);
}

Timers& AppController::timers() {
    if (!services_.timers) services_.timers = Timers::qt();
    return *services_.timers;
}

void AppController::updateCloudSync() {
    syncTimer_.reset();
    if (!settings_.iCloudSyncEnabled()) return;
    if (!CloudLanterns::isAvailable(cloudAccount())) {
        settings_.setICloudSyncEnabled(false);
        showAlert(hubText("Sync needs a cloud folder. Choose one under Settings › General › Cloud folder, then turn sync on again.").toStdString());
        return;
    }
    syncCloud(true);
    QPointer<AppController> self(this);
    syncTimer_ = timers().every(60, 10, [self] {
        if (self) self->syncCloud(false);
    });
}

void AppController::syncCloud(bool pushPinned) {
    if (cloudSyncing_) return;
    auto database = cloudAccount().database();
    if (!database) return;
    cloudSyncing_ = true;
    std::vector<Lantern> pinned;
    try {
        // The store's own list: at start the strip's copy may not be filled yet.
        if (pushPinned)
            for (const Lantern& lantern : services_.store->lanterns(services_.store->currentStrip()))
                if (lantern.isPinned() && !lantern.isPrivate()) pinned.push_back(lantern);
    } catch (const std::exception&) {
    }
    QPointer<AppController> self(this);
    pools_->start(WorkPools::Kind::cloud, [self, database, pinned, made = services_.directories.made(), log = services_.logError] {
        std::vector<fs::path> arrived;
        try {
            CloudLanterns cloud(database);
            for (const Lantern& lantern : pinned) cloud.savePinned(lantern);
            arrived = cloud.downloadIncoming(made);
        } catch (const std::exception& error) {
            if (log) log(std::string("Cloud folder sync failed: ") + error.what());
        }
        QMetaObject::invokeMethod(
            self.data(),
            [self, arrived] {
                if (!self) return;
                for (const fs::path& file : arrived) {
                    // A file of no kind the strip knows still hangs, as a file, rather than being lost
                    // after its record went.
                    const LanternKind kind = lanternKindOfFile(file).value_or(LanternKind::file);
                    self->hangCapture(CaptureEvent{file, LanternSource::sync, CaptureOrigin::unknown(), kind, std::nullopt});
                }
                self->cloudSyncing_ = false;
            },
            Qt::QueuedConnection);
    });
}

void AppController::joinCloudPins(const std::optional<std::string>& chosen, std::function<void(const CloudPinsJoin&)> told) {
    QPointer<AppController> self(this);
    ownerFirst(GuardedAction::joinCloudPins, {}, [self, chosen, told] {
        if (!self) return;
        const auto tell = [told](CloudPinsJoin::Outcome outcome) {
            CloudPinsJoin join;
            join.outcome = outcome;
            if (told) told(join);
        };
        // A shared strip, this computer's or one it joined, goes by the user's name it has now.
        if (self->sharedStripsInPlay()) return tell(CloudPinsJoin::Outcome::sharesStrips);
        // The folder the account goes through, read as the files it holds.
        const auto database = std::dynamic_pointer_cast<FolderCloudDatabase>(self->cloudAccount().database());
        if (!database) return tell(CloudPinsJoin::Outcome::noFolder);
        const fs::path folder = database->root();
        const std::string device = self->settings_.defaults().value(CloudIdentity::deviceKey).toString().toStdString();
        const std::shared_ptr<CloudAccount> shared = self->services_.cloud;
        self->onCloudWorker([self, folder, database, device, chosen, told, shared]() -> std::function<void()> {
            std::error_code error;
            if (!fs::is_directory(folder, error)) {
                return [told] { if (told) told(CloudPinsJoin{}); };
            }
            const CloudPinsJoin join =
                CloudPinsJoin::decide(FolderCloudDatabase::usersIn(folder), database->currentUserRecordName(), device, chosen);
            if (join.outcome == CloudPinsJoin::Outcome::joined && shared) shared->changeUser(join.user);
            return [self, join, told] {
                if (!self) return;
                if (join.outcome == CloudPinsJoin::Outcome::joined) {
                    self->settings_.defaults().setValue(CloudIdentity::userKey, QString::fromStdString(join.user));
                    SettingsFileWriter::sync(self->settings_.defaults());
                    // This computer's pins go to the list it joined at once, not at the next start.
                    if (self->settings_.iCloudSyncEnabled()) self->syncCloud(true);
                }
                if (told) told(join);
            };
        });
    });
}

void AppController::pushToCloud(const Lantern& lantern, bool pinned) {
    if (!settings_.iCloudSyncEnabled() || !CloudLanterns::isAvailable(cloudAccount())) return;
    auto database = cloudAccount().database();
    if (!database) return;
    pools_->start(WorkPools::Kind::cloud, [database, store = services_.store, id = lantern.id, pinned] {
        try {
            CloudLanterns cloud(database);
            if (!pinned) return cloud.removePinned(id);
            const auto current = store->lantern(id);
            if (current && !current->isPrivate()) cloud.savePinned(*current);
        } catch (const std::exception&) {
            // The next push pass writes every pinned lantern again.
        }
    });
}

} // namespace orvane
