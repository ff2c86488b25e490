// Sharing by e-mail: the desktop's mail client gets the captures as attachments, or the copied
// texts as the message. A capture leaves as its copy without identifying metadata when scrubbing
// applies; that copy is made when the entry is chosen (not each time the menu opens), serves
// every later share of the same file until the file changes, and goes after an hour.
#include "Orvane/Hub/AppController.h"

#include "Orvane/Hub/HubText.h"

#include <QMenu>
#include <QPointer>

#include <system_error>

namespace orvane {

namespace {

// Shared copies older than this are removed, as the sharing folder is kept.
constexpr double sharedCopyLifetime = 3600;

QString shareMenuText(const char* english) { return hubText(english, "Share menu"); }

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

QAction* AppController::shareMenuItem(QMenu& menu, const std::vector<Lantern>& lanterns) {
    if (!services_.sendMail) return nullptr;
    auto* submenu = new QMenu(shareMenuText("Share"), &menu);
    QPointer<AppController> self(this);
    submenu->addAction(shareMenuText("E-mail…"), [self, lanterns] {
        if (!self) return;
        self->withOwnerFor(lanterns, [self, lanterns] {
            if (!self) return;
            std::vector<std::string> arguments;
            for (const auto& lantern : lanterns)
                if (const auto file = self->sharedFile(lantern)) arguments.insert(arguments.end(), {"--attach", file->string()});
            if (arguments.empty()) return;
            if (!self->services_.sendMail(arguments)) self->logError("No mail client took the shared captures");
        });
    });
    return submenu->menuAction();
}

QAction* AppController::clipShareMenuItem(QMenu& menu, const std::vector<ClipText>& texts) {
    if (!services_.sendMail) return nullptr;
    auto* submenu = new QMenu(shareMenuText("Share"), &menu);
    std::string body;
    for (const auto& clip : texts) body += (body.empty() ? "" : "\n\n") + clip.text;
    QPointer<AppController> self(this);
    submenu->addAction(shareMenuText("E-mail…"), [self, body] {
        if (!self) return;
        self->withClipOwner([self, body] {
            if (self && !self->services_.sendMail({"--utf8", "--body", body})) self->logError("No mail client took the shared text");
        });
    });
    return submenu->menuAction();
}

} // namespace orvane
