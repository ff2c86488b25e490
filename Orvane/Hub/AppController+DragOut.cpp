// Lanterns dragged out of the strip hand over their files as the drop asks for them: the copy
// without identifying metadata is written only then, and a capture sealed by then stays behind.
#include "Orvane/Hub/AppController.h"

#include "Orvane/Hub/LanternDragData.h"

#include <QPointer>

namespace orvane {

QMimeData* AppController::dragData(const std::vector<LanternID>& ids) {
    std::vector<LanternDragData::Producer> producers;
    QPointer<AppController> self(this);
    for (const LanternID& id : ids) {
        const auto found = lantern(id);
        if (!found) continue;
        producers.push_back([self, lantern = *found]() -> std::optional<std::filesystem::path> {
            if (!self || self->veilLevel(lantern) == VeilLevel::sealed) return std::nullopt;
            return self->scrubbedCopy(lantern).value_or(lantern.fileURL);
        });
    }
    if (producers.empty()) return nullptr;
    // The strip stays out for the drag, as it does for a menu; the drag's end lets it go.
    reveal_.handle(RevealInput::contextMenu(true), uptime());
    stripOverlay_->setDraggingLanterns(true);
    return new LanternDragData(std::move(producers));
}

} // namespace orvane
