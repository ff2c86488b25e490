/*
 * Pinned lanterns are mirrored into the cloud folder here, and captures found there are hung on
 * the strip. A choice passes its owner gate, changes the setting, and update() then starts a
 * pushing pass and the timer for the later ones. sync() gathers its list on the main thread, does
 * the folder work in a worker job and posts the arrivals back. `syncing_` is raised before that
 * job is queued and lowered in the posted call, so passes do not overlap. Calls that come back to
 * the main thread test a QPointer first, as the feature may be gone by then.
 */
#include "Orvane/Cloud/CloudSyncFeature.h"

#include "Orvane/Settings/SettingsFileWriter.h"

#include "Orvane/Cloud/CloudIdentity.h"
#include "Orvane/Cloud/CloudPinsJoin.h"
#include "Orvane/Settings/AppSettings.h"
#include "OrvaneCore/Model/CaptureEvent.h"
#include "cloud/Account/CloudAccount.h"
#include "OrvaneCore/LanternStore.h"
#include "cloud/Lanterns/CloudLanterns.h"

#include <QMetaObject>
#include <QPointer>

#include <system_error>

namespace orvane {

namespace fs = std::filesystem;

CloudSyncFeature::CloudSyncFeature(Context context) : context_(std::move(context)) {}

CloudSyncFeature::~CloudSyncFeature() = default;

fs::path CloudSyncFeature::folder() const {
    return CloudIdentity::folder(context_.settings->cloudFolder(), context_.homeFolder);
}

void CloudSyncFeature::chooseFolder(const fs::path& folder) {
    const fs::path chosen = folder.lexically_normal();
    // The comparison is of path text only, so links are not resolved. With the home folder
    // /home/u, /home/u/Sync gives "Sync" and is stored as "~/Sync", the home folder itself gives
    // "." and is stored as "~", and /home/v gives "../v", which is outside and stored whole. An
    // empty result means no relative path exists, and has to be ruled out before begin() is read.
    const fs::path inHome = context_.homeFolder.empty() ? fs::path() : chosen.lexically_relative(context_.homeFolder);
    const bool underHome = !inHome.empty() && *inHome.begin() != "..";
    std::string setting = chosen.string();
    if (underHome) setting = inHome == "." ? "~" : "~/" + inHome.string();
    // The folder is where this computer's pins and shared strips go from now on, wherever it leads.
    QPointer<CloudSyncFeature> self(this);
    context_.ownerForFolder([self, setting] {
        if (self) self->context_.settings->setCloudFolder(setting);
    });
}

void CloudSyncFeature::turn(bool on) {
    QPointer<CloudSyncFeature> self(this);
    // The order matters: the folder has to be there before update() asks whether a cloud is
    // available, and the setting has to be stored before update() reads it.
    const auto apply = [self, on] {
        if (!self) return;
        if (on) self->makeFolder();
        self->context_.settings->setICloudSyncEnabled(on);
        self->update();
    };
    // Turned on, it writes every pinned lantern into the cloud folder; turned off, it hands out nothing.
    if (!on) return apply();
    context_.ownerForSync(apply);
}

void CloudSyncFeature::makeFolder() {
    const fs::path folder = this->folder();
    std::error_code error;
    // symlink_status looks at a link itself, not its target, so a link whose target is absent
    // counts as existing and nothing is created through it.
    if (folder.empty() || fs::exists(fs::symlink_status(folder, error))) return;
    // A false result without an error means that nothing was created, so the permissions below
    // touch only a folder made by this call.
    if (!fs::create_directories(folder, error) || error) return;
    // Only its owner reads what the folder holds on this machine.
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, error);
}

void CloudSyncFeature::update() {
    // Dropped first, so each early return leaves no timer behind and a repeated call does not add
    // a second one.
    timer_.reset();
    if (!context_.settings->iCloudSyncEnabled()) return;
    if (!CloudLanterns::isAvailable(context_.account())) {
        context_.settings->setICloudSyncEnabled(false);
        context_.showAlert(tr("Sync needs a cloud folder. Choose one under Settings › General › Cloud folder, then turn sync on again.").toStdString());
        return;
    }
    // Only this first pass pushes. The timer's passes just fetch, since later pin changes are
    // written by push() as they happen.
    sync(true);
    QPointer<CloudSyncFeature> self(this);
    timer_ = context_.timers().every(60, 10, [self] {
        if (self) self->sync(false);
    });
}

void CloudSyncFeature::sync(bool pushPinned) {
    if (syncing_) return;
    // Checked before `syncing_` is raised; a return after that would block later passes.
    auto database = context_.account().database();
    if (!database) return;
    syncing_ = true;
    std::vector<Lantern> pinned;
    // An exception from the store must not escape, as `syncing_` is already up. The pass goes on
    // with the lanterns collected so far and still downloads.
    try {
        // The store's own list: at start the strip's copy may not be filled yet.
        if (pushPinned)
            for (const Lantern& lantern : context_.store->lanterns(context_.store->currentStrip()))
                if (lantern.isPinned() && !lantern.isPrivate()) pinned.push_back(lantern);
    } catch (const std::exception&) {
    }
    QPointer<CloudSyncFeature> self(this);
    // The job works on copies and on its own share of the database, so it never reads `context_`
    // off the main thread.
    context_.onCloudWorker([self, database, pinned, made = context_.madeFolder, log = context_.logError] {
        std::vector<fs::path> arrived;
        // The first failed save also skips the remaining saves and the download. Catching it here
        // lets the posted call below still run and end the pass, with `arrived` empty.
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
                    self->context_.hangCapture(CaptureEvent{file, LanternSource::sync, CaptureOrigin::unknown(), kind, std::nullopt});
                }
                // Lowered after the last capture hangs, so a pass asked for by hanging one is
                // skipped too.
                self->syncing_ = false;
            },
            Qt::QueuedConnection);
    });
}

void CloudSyncFeature::joinPins(const std::optional<std::string>& chosen, std::function<void(const CloudPinsJoin&)> told) {
    QPointer<CloudSyncFeature> self(this);
    context_.ownerForJoin([self, chosen, told] {
        if (!self) return;
        // For answers settled before the folder is read: only the outcome is set, the other fields
        // keep their defaults.
        const auto tell = [told](CloudPinsJoin::Outcome outcome) {
            CloudPinsJoin join;
            join.outcome = outcome;
            if (told) told(join);
        };
        // A shared strip, this computer's or one it joined, goes by the user's name it has now.
        if (self->context_.sharedStripsInPlay && self->context_.sharedStripsInPlay()) return tell(CloudPinsJoin::Outcome::sharesStrips);
        // The folder the account goes through, read as the files it holds.
        const auto database = std::dynamic_pointer_cast<FolderCloudDatabase>(self->context_.account().database());
        // The cast gives null both for no database and for one that is not kept in a folder.
        if (!database) return tell(CloudPinsJoin::Outcome::noFolder);
        const fs::path folder = database->root();
        // Settings are read here on the main thread; the worker gets the device id as a copy.
        const std::string device = self->context_.settings->defaults().value(CloudIdentity::deviceKey).toString().toStdString();
        const std::shared_ptr<CloudAccount> shared = self->context_.sharedAccount();
        self->context_.onCloudWorkerThen([self, folder, database, device, chosen, told, shared]() -> std::function<void()> {
            std::error_code error;
            if (!fs::is_directory(folder, error)) {
                // A default CloudPinsJoin already carries the outcome `noFolder`.
                return [told] { if (told) told(CloudPinsJoin{}); };
            }
            const CloudPinsJoin join =
                CloudPinsJoin::decide(FolderCloudDatabase::usersIn(folder), database->currentUserRecordName(), device, chosen);
            // The account changes user before the main thread stores the name, so the pass started
            // below comes after the change.
            if (join.outcome == CloudPinsJoin::Outcome::joined && shared) shared->changeUser(join.user);
            return [self, join, told] {
                if (!self) return;
                if (join.outcome == CloudPinsJoin::Outcome::joined) {
                    self->context_.settings->defaults().setValue(CloudIdentity::userKey, QString::fromStdString(join.user));
                    SettingsFileWriter::sync(self->context_.settings->defaults());
                    // This computer's pins go to the list it joined at once, not at the next start.
                    if (self->context_.settings->iCloudSyncEnabled()) self->sync(true);
                }
                if (told) told(join);
            };
        });
    });
}

void CloudSyncFeature::push(const Lantern& lantern, bool pinned) {
    if (!context_.settings->iCloudSyncEnabled() || !CloudLanterns::isAvailable(context_.account())) return;
    auto database = context_.account().database();
    if (!database) return;
    // Only the id travels. The worker reads the lantern again, so it writes the state at that
    // moment, and nothing when the lantern has since gone or become private.
    context_.onCloudWorker([database, store = context_.store, id = lantern.id, pinned] {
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
