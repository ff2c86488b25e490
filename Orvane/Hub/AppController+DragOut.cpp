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
    return new LanternDragData(std::move(producers));
}

} // namespace orvane
