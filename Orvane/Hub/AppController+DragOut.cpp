// Lanterns dragged out of the strip hand over their files as the drop asks for them: smart drop
// decides an image's copy for the application under the pointer then, other files go as their copy
// without identifying metadata, written only then, and a capture sealed by then stays behind.
#include "Orvane/Hub/AppController.h"

#include "Orvane/Hub/LanternDragData.h"

#include <QPointer>

namespace orvane {

QMimeData* AppController::dragData(const std::vector<LanternID>& ids, bool shift) {
    // Shift asks for a beautified copy, which this build cannot draw. Handing the capture's own
    // file instead would also skip smart drop and with it the secret shield, so a Shift drag goes
    // as a plain one.
    static_cast<void>(shift);
    std::vector<LanternDragData::Producer> producers;
    bool smart = false;
    for (const LanternID& id : ids)
        if (const auto found = lantern(id)) producers.push_back(dragProducer(*found, smart));
    if (producers.empty()) return nullptr;
    // The strip stays out for the drag, as it does for a menu; the drag's end lets it go.
    reveal_.handle(RevealInput::contextMenu(true), uptime());
    stripOverlay_->setDraggingLanterns(true);
    if (smart) smartDrop().beginDrag();
    return new LanternDragData(std::move(producers));
}

LanternDragData::Producer AppController::dragProducer(const Lantern& dragged, bool& smart) {
    const LanternID id = dragged.id;
    const auto item = prepareSmartDrop(id, dragged.fileURL, false);
    smart = smart || item;
    QPointer<AppController> self(this);
    return [self, id, item]() -> std::optional<std::filesystem::path> {
        // Looked up again: it may have been marked private since the drag began.
        const auto now = self ? self->lantern(id) : std::nullopt;
        if (!now || self->veilLevel(*now) == VeilLevel::sealed) return std::nullopt;
        if (item) return self->smartDrop().provide(*item);
        return self->outgoingFile(*now);
    };
}

} // namespace orvane
