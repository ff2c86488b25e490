// Lanterns dragged out of the strip hand over their files as the drop asks for them: smart drop
// decides an image's copy for the application under the pointer then, other files go as their copy
// without identifying metadata, written only then, and a capture sealed by then stays behind. With
// Shift, pictures go in the brand kit's chosen look.
#include "Orvane/Hub/AppController.h"

#include "Orvane/Brand/BrandKitFeature.h"
#include "Orvane/Hub/LanternDragData.h"
#include "Orvane/Privacy/PrivacyLock.h"
#include "OrvaneSystem/Desktop/FileTransferPortal.h"

#include <QPointer>

#include <future>

namespace orvane {

QMimeData* AppController::dragData(const std::vector<LanternID>& ids, bool shift) {
    std::vector<Lantern> dragged;
    for (const LanternID& id : ids)
        if (const auto found = lantern(id)) dragged.push_back(*found);
    bool smart = false;
    auto producers = dragProducers(dragged, shift, smart);
    if (producers.empty()) return nullptr;
    // The strip stays out for the drag, as it does for a menu; the drag's end lets it go.
    reveal_.handle(RevealInput::contextMenu(true), uptime());
    stripOverlay_->setDraggingLanterns(true);
    if (smart) smartDrop().beginDrag();
    LanternDragData::Offer offer{.portal = &FileTransferPortal::session()};
    // One picture goes as its data too, for the programs that take pictures rather than files.
    if (dragged.size() == 1 && dragged.front().kind == LanternKind::image) offer.pictureType = QStringLiteral("image/png");
    return new LanternDragData(std::move(producers), std::move(offer));
}

std::vector<LanternDragData::Producer> AppController::dragProducers(const std::vector<Lantern>& lanterns, bool beautified,
                                                                    bool& smart) {
    std::vector<LanternDragData::Producer> producers;
    for (const Lantern& dragged : lanterns)
        producers.push_back(beautified && dragged.kind == LanternKind::image ? beautifiedDragProducer(dragged)
                                                                             : dragProducer(dragged, smart));
    return producers;
}

LanternDragData::Producer AppController::beautifiedDragProducer(const Lantern& dragged) {
    using Made = std::optional<BrandKitFeature::Beautified>;
    auto draw = std::make_shared<std::packaged_task<Made()>>(
        [file = dragged.fileURL, choice = brandKit().choice(), folder = brandKit().beautifiedFolder()] {
            return BrandKitFeature::beautifiedFile(file, choice, folder);
        });
    std::shared_future<Made> made = draw->get_future().share();
    // Drawn while the pointer travels, so the drop seldom waits for it.
    brandKit().startJob([draw] { (*draw)(); });
    QPointer<AppController> self(this);
    return [self, id = dragged.id, made]() -> std::optional<std::filesystem::path> {
        const auto now = self ? self->lantern(id) : std::nullopt;
        if (!now || self->privacyLock_->veilLevel(*now) == VeilLevel::sealed) return std::nullopt;
        const Made& drawn = made.get();
        if (!drawn) return self->outgoingFile(*now);
        if (drawn->reducedTo) self->showAlert(BrandKitFeature::reducedNote(now->fileURL, *drawn->reducedTo).toStdString());
        return drawn->file;
    };
}

LanternDragData::Producer AppController::dragProducer(const Lantern& dragged, bool& smart) {
    const LanternID id = dragged.id;
    const auto item = prepareSmartDrop(id, dragged.fileURL, false);
    smart = smart || item;
    QPointer<AppController> self(this);
    return [self, id, item]() -> std::optional<std::filesystem::path> {
        // Looked up again: it may have been marked private since the drag began.
        const auto now = self ? self->lantern(id) : std::nullopt;
        if (!now || self->privacyLock_->veilLevel(*now) == VeilLevel::sealed) return std::nullopt;
        if (item) return self->smartDrop().provide(*item);
        return self->outgoingFile(*now);
    };
}

} // namespace orvane
