#include "Orvane/Hub/AppController.h"

#include "Orvane/Hub/PrivacyState.h"
#include "Orvane/Settings/AppSettings.h"
#include "OrvaneSystem/Imaging/MetadataScrubber.h"

#include <QPointer>

namespace orvane {

bool AppController::needsScrub(const Lantern& lantern) const {
    if (!settings_.scrubMetadata() || lantern.kind != LanternKind::image) return false;
    auto& checked = privacy_->metadataChecked;
    const auto known = checked.find(lantern.fileURL.string());
    const bool needs = known != checked.end() ? known->second : MetadataScrubber::needsScrubbing(lantern.fileURL);
    checked[lantern.fileURL.string()] = needs;
    return needs;
}

std::optional<std::filesystem::path> AppController::scrubbedCopy(const Lantern& lantern) const {
    if (!needsScrub(lantern)) return std::nullopt;
    try {
        return MetadataScrubber::scrubbedCopy(lantern.fileURL, services_.directories.caches / "Scrubbed");
    } catch (const std::exception&) {
        // The original goes out instead.
        return std::nullopt;
    }
}

void AppController::checkMetadata(const std::vector<Lantern>& lanterns) {
    if (!settings_.scrubMetadata()) return;
    std::vector<std::filesystem::path> files;
    for (const auto& lantern : lanterns)
        if (lantern.kind == LanternKind::image && !privacy_->metadataChecked.contains(lantern.fileURL.string()))
            files.push_back(lantern.fileURL);
    if (files.empty()) return;
    QPointer<AppController> self(this);
    pools_->start(WorkPools::Kind::housekeeping, [self, files] {
        std::vector<std::pair<std::filesystem::path, bool>> answers;
        for (const auto& file : files) answers.emplace_back(file, MetadataScrubber::needsScrubbing(file));
        QMetaObject::invokeMethod(
            self.data(),
            [self, answers] {
                if (!self) return;
                for (const auto& [file, needs] : answers) self->privacy_->metadataChecked[file.string()] = needs;
            },
            Qt::QueuedConnection);
    });
}

} // namespace orvane
