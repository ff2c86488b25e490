/*
 * Decides whether an image must lose its metadata before it leaves the app, and makes the clean
 * copy that goes out in its place. Answers are remembered by file path: a worker fills them in
 * ahead for a list of captures, and a question not yet answered is settled on the spot.
 */
#include "Orvane/Hub/AppController.h"

#include "Orvane/Hub/HubText.h"
#include "Orvane/Hub/PrivacyState.h"
#include "Orvane/Settings/AppSettings.h"
#include "OrvaneSystem/Imaging/MetadataScrubber.h"
#include "OrvaneSystem/Log/AppLog.h"

#include <QPointer>

namespace orvane {

// The setting and the kind are tested first, so nothing is remembered for other captures or while
// scrubbing is off.
bool AppController::needsScrub(const Lantern& lantern) const {
    if (!settings_.scrubMetadata() || lantern.kind != LanternKind::image) return false;
    auto& checked = privacy_->metadataChecked;
    const auto known = checked.find(lantern.fileURL.string());
    const bool needs = known != checked.end() ? known->second : MetadataScrubber::needsScrubbing(lantern.fileURL);
    checked[lantern.fileURL.string()] = needs;
    return needs;
}

// Three results: the file itself when nothing needs scrubbing, a copy under the caches' "Scrubbed"
// folder when it does, and nothing when that copy fails. The original is never the fallback, so a
// caller given nothing must hand out nothing.
std::optional<std::filesystem::path> AppController::outgoingFile(const std::filesystem::path& file, bool scrubs,
                                                                const std::filesystem::path& caches) {
    if (!scrubs) return file;
    try {
        return MetadataScrubber::scrubbedCopy(file, caches / "Scrubbed");
    } catch (const std::exception& error) {
        orvane::logError("No copy of " + file.filename().string() + " without its metadata could be made: " + error.what());
        return std::nullopt;
    }
}

std::optional<std::filesystem::path> AppController::outgoingFile(const Lantern& lantern) const {
    auto file = outgoingFile(lantern.fileURL, needsScrub(lantern), services_.directories.caches);
    if (!file) tellNotScrubbed(lantern);
    return file;
}

void AppController::tellNotScrubbed(const Lantern& lantern) const {
    showAlert(hubText("“%1” was not handed out: a copy without its location and camera details could not be made.",
                      "Alert")
                  .arg(QString::fromStdString(lantern.fileURL.filename().string()))
                  .toStdString());
}

void AppController::checkMetadata(const std::vector<Lantern>& lanterns) {
    if (!settings_.scrubMetadata()) return;
    std::vector<std::filesystem::path> files;
    // Only images without an answer are inspected, so calling this again with the same list costs
    // no file reads once the answers are in.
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
                // The worker only gathers answers; the map is written back on the controller's own
                // thread.
                if (!self) return;
                for (const auto& [file, needs] : answers) self->privacy_->metadataChecked[file.string()] = needs;
            },
            Qt::QueuedConnection);
    });
}

} // namespace orvane
