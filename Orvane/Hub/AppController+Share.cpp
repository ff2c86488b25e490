// Sharing through the desktop's services: a capture leaves as a hard link in the sharing folder,
// to its copy without identifying metadata when scrubbing applies; that copy is made when a
// service is chosen (not each time the menu opens), serves every later share of the same file
// until the file changes, and goes after an hour.
#include "Orvane/Hub/AppController.h"

#include "Orvane/Clipboard/CopiedTextActions.h"
#include "Orvane/Hub/HubText.h"
#include "Orvane/Shared/LanternSharing.h"
#include "OrvaneSystem/Desktop/ApplicationLauncher.h"
#include "OrvaneSystem/Desktop/ShareApplications.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <QMenu>
#include <QPointer>
#include <QUrl>

#include <system_error>

namespace orvane {

namespace {

// Shared copies older than this are removed, as the sharing folder is kept.
constexpr double sharedCopyLifetime = 3600;

} // namespace

std::optional<std::filesystem::path> AppController::sharedFile(const Lantern& lantern) {
    const Date now = services_.clock->now();
    std::erase_if(sharedCopies_, [&](const auto& entry) {
        if (now.secondsSince1970 - entry.second.madeAt.secondsSince1970 < sharedCopyLifetime) return false;
        std::error_code ignored;
        std::filesystem::remove_all(entry.second.file.parent_path(), ignored);
        return true;
    });
    if (!needsScrub(lantern)) return lantern.fileURL;
    std::error_code error;
    const auto modified = std::filesystem::last_write_time(lantern.fileURL, error);
    const SharedCopyKey key{lantern.fileURL.string(), error ? 0 : modified.time_since_epoch().count()};
    if (const auto kept = sharedCopies_.find(key); kept != sharedCopies_.end() && std::filesystem::exists(kept->second.file))
        return kept->second.file;
    const auto copy = outgoingFile(lantern);
    if (!copy) return std::nullopt;
    sharedCopies_[key] = {*copy, now};
    return *copy;
}

LanternSharing& AppController::sharing() {
    if (sharing_) return *sharing_;
    LanternSharing::Desktop desktop;
    desktop.sendMail = services_.sendMail;
    desktop.applications = ShareApplications::forTypes;
    desktop.openWith = [](const std::string& id, const std::vector<std::filesystem::path>& files) {
        std::vector<std::string> uris;
        for (const auto& file : files)
            uris.push_back(QUrl::fromLocalFile(QString::fromStdString(file.string())).toString(QUrl::FullyEncoded).toStdString());
        return ApplicationLauncher::launch(id, uris);
    };
    desktop.copy = [](QMimeData* data) { QGuiApplication::clipboard()->setMimeData(data); };
    sharing_ = std::make_unique<LanternSharing>(services_.directories.caches / "Sharing", std::move(desktop));
    // The strip stays down while something is being shared from it.
    sharing_->onActiveChange = [self = QPointer<AppController>(this)](bool active) {
        if (!self) return;
        // A share that ends decides on where the pointer is now, as a menu that closes does.
        if (!active) self->hearPointerNow();
        self->reveal_.handle(RevealInput::sharing(active), self->uptime());
        self->updateStripPresence(false);
    };
    return *sharing_;
}

QAction* AppController::shareMenuItem(QMenu& menu, const std::vector<Lantern>& lanterns) {
    std::vector<std::filesystem::path> names;
    for (const auto& lantern : lanterns) names.push_back(lantern.fileURL);
    QPointer<AppController> self(this);
    QMenu* picker = sharing().picker(&menu, names, [self, lanterns](auto share) {
        if (!self) return;
        // A sealed capture leaves only after the owner's check; one that needs scrubbing as its copy.
        self->ownerFirst(GuardedAction::shareCaptures, lanterns, [self, lanterns, share] {
            if (!self) return;
            std::vector<std::filesystem::path> files;
            for (const auto& lantern : lanterns)
                if (const auto file = self->sharedFile(lantern)) files.push_back(*file);
            share(files);
        });
    });
    return picker->menuAction();
}

QAction* AppController::clipShareMenuItem(QMenu& menu, const std::vector<ClipText>& texts) {
    QPointer<AppController> self(this);
    QMenu* picker = sharing().picker(&menu, texts, [self](std::function<void()> share) {
        if (self) self->copiedTexts_->withOwner(std::move(share));
    });
    return picker->menuAction();
}

} // namespace orvane
