/*
 * Connects the share menus to the app: it supplies the desktop's services, sends a choice through
 * the owner's check and decides which file stands for each lantern. The LanternSharing object is
 * made on first use and kept, and its menus call back into this class. For lanterns, the files are
 * looked up only after the owner's check has called back, and scrubbed copies are remembered
 * between shares so that a repeated share can reuse them.
 */
#include "Orvane/Shared/ShareFeature.h"

#include "Orvane/Shared/LanternSharing.h"
#include "OrvaneSystem/Desktop/ApplicationLauncher.h"
#include "OrvaneSystem/Desktop/ShareApplications.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

#include <system_error>

namespace orvane {

namespace {

// Shared copies older than this are removed, as the sharing folder is kept.
constexpr double sharedCopyLifetime = 3600;

} // namespace

ShareFeature::ShareFeature(Context context) : context_(std::move(context)) {}

ShareFeature::~ShareFeature() { *alive_ = false; }

std::optional<std::filesystem::path> ShareFeature::sharedFile(const Lantern& lantern) {
    const Date now = context_.now();
    // Age counts from when the copy was made, not from its last use: one made at second 1000 goes
    // at the first call from second 4600 on.
    std::erase_if(sharedCopies_, [&](const auto& entry) {
        if (now.secondsSince1970 - entry.second.madeAt.secondsSince1970 < sharedCopyLifetime) return false;
        std::error_code ignored;
        // The copy's whole parent folder is removed, so `scrubbedCopy` must put each copy in a
        // folder of its own.
        std::filesystem::remove_all(entry.second.file.parent_path(), ignored);
        return true;
    });
    if (!context_.needsScrub(lantern)) return lantern.fileURL;
    std::error_code error;
    const auto modified = std::filesystem::last_write_time(lantern.fileURL, error);
    // A changed file gets a new key and so a new copy; the old entry stays until its hour is over.
    // An unreadable modification time counts as 0.
    const SharedCopyKey key{lantern.fileURL.string(), error ? 0 : modified.time_since_epoch().count()};
    // A remembered copy that has vanished from disk is made again, and its entry is replaced
    // below.
    if (const auto kept = sharedCopies_.find(key); kept != sharedCopies_.end() && std::filesystem::exists(kept->second.file))
        return kept->second.file;
    const auto copy = context_.scrubbedCopy(lantern);
    if (!copy) return std::nullopt;
    sharedCopies_[key] = {*copy, now};
    return *copy;
}

LanternSharing& ShareFeature::sharing() {
    if (sharing_) return *sharing_;
    LanternSharing::Desktop desktop;
    desktop.sendMail = context_.sendMail;
    desktop.applications = ShareApplications::forTypes;
    desktop.openWith = [](const std::string& id, const std::vector<std::filesystem::path>& files) {
        std::vector<std::string> uris;
        for (const auto& file : files)
            uris.push_back(QUrl::fromLocalFile(QString::fromStdString(file.string())).toString(QUrl::FullyEncoded).toStdString());
        return ApplicationLauncher::launch(id, uris);
    };
    desktop.copy = [](QMimeData* data) { QGuiApplication::clipboard()->setMimeData(data); };
    sharing_ = std::make_unique<LanternSharing>(context_.caches / "Sharing", std::move(desktop));
    sharing_->onActiveChange = [alive = std::weak_ptr<bool>(alive_), changed = context_.activeChanged](bool active) {
        if (alive.lock() && changed) changed(active);
    };
    return *sharing_;
}

QAction* ShareFeature::menuItem(QMenu& menu, const std::vector<Lantern>& lanterns) {
    std::vector<std::filesystem::path> names;
    for (const auto& lantern : lanterns) names.push_back(lantern.fileURL);
    // Expires with the feature. The callbacks hold a bare `this`, so each one tests this pointer
    // before touching a member, and again after the owner's check, which may answer later.
    std::weak_ptr<bool> alive = alive_;
    QMenu* picker = sharing().picker(&menu, names, [this, alive, lanterns](auto share) {
        if (!alive.lock()) return;
        // A sealed capture leaves only after the owner's check; one that needs scrubbing as its copy.
        context_.ownerFirst(lanterns, [this, alive, lanterns, share] {
            if (!alive.lock()) return;
            // Lanterns whose copy cannot be made are left out; if none remains, the empty list
            // makes the menu's callback start no share.
            std::vector<std::filesystem::path> files;
            for (const auto& lantern : lanterns)
                if (const auto file = sharedFile(lantern)) files.push_back(*file);
            share(files);
        });
    });
    return picker->menuAction();
}

QAction* ShareFeature::clipMenuItem(QMenu& menu, const std::vector<ClipText>& texts) {
    std::weak_ptr<bool> alive = alive_;
    QMenu* picker = sharing().picker(&menu, texts, [this, alive](std::function<void()> share) {
        if (alive.lock()) context_.clipOwnerFirst(std::move(share));
    });
    return picker->menuAction();
}

} // namespace orvane
