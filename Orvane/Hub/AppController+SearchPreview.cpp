// Quick Look while the strip is searched: an image opens in the search preview, large, with the
// lines that hold a searched word marked; the strip stays out while it is open.
#include "Orvane/Hub/AppController.h"

#include "Orvane/CaptureTools/SearchPreviewController.h"
#include "Orvane/Hub/WorkPools.h"
#include "OrvaneCore/Database/SQLiteAnalysisIndex.h"
#include "OrvaneSystem/Imaging/ImageFiles.h"

#include <QCoreApplication>
#include <QWidget>

#include <exception>

namespace orvane {

namespace {

std::string trimmedSpacesAndTabs(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

} // namespace

SearchPreviewController* AppController::searchPreview() const {
    return static_cast<SearchPreviewController*>(searchPreview_.data());
}

bool AppController::showSearchPreview(const Lantern& lantern) {
    const std::string query = trimmedSpacesAndTabs(stripOverlay_->query());
    if (!stripOverlay_->isSearching() || query.empty() || lantern.kind != LanternKind::image) return false;
    if (SearchPreviewController* open = searchPreview()) open->window().close();
    std::optional<LanternAnalysis> analysis;
    if (services_.analysis) {
        try {
            analysis = services_.analysis->analysis(lantern.id);
        } catch (const std::exception&) {
            // Unreadable counts as not analysed: the picture opens without marks.
        }
    }
    QPointer<SearchPreviewController> preview = new SearchPreviewController(lantern, std::move(analysis), query);
    preview->setParent(this);
    searchPreview_ = preview;
    reveal_.handle(RevealInput::contextMenu(true), uptime());
    QPointer<AppController> self(this);
    preview->show([self, preview] {
        // Closing runs inside the window's own close: the preview goes once that has returned.
        if (preview) preview->deleteLater();
        if (!self) return;
        self->releaseStripHold();
        // The keys go back to the strip that is still out.
        if (self->isStripShown()) self->services_.surface->setAllowsKey(true);
    });
    // A screenshot can take a moment to decode; the window stands at its size meanwhile.
    pools_->start(WorkPools::Kind::largePictures, [preview, file = lantern.fileURL] {
        QImage picture = loadImage(file, 0, true).value_or(QImage());
        // Handed to the application object: the preview may be gone by now, which only the main
        // thread may ask.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [preview, picture = std::move(picture)] {
                if (preview) preview->setPicture(picture);
            },
            Qt::QueuedConnection);
    });
    return true;
}

} // namespace orvane
