#include "Orvane/Hub/AppController.h"

#include "Orvane/Settings/AppSettings.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace orvane {

void AppController::finishDrag(const std::vector<LanternID>& ids, DragOutcome outcome, const QPoint& end) {
    // The start of the drag held the strip out as an open menu does.
    releaseStripHold();
    stripOverlay_->setDraggingLanterns(false);
    endSmartDrag();
    switch (outcome) {
    case DragOutcome::trashed:
        if (!ids.empty()) trash(ids);
        break;
    case DragOutcome::moved: {
        // The receiver moved the file away: the lanterns follow once it is done with them.
        QPointer<AppController> self(this);
        QTimer::singleShot(600, this, [self, ids] {
            if (self) self->takeDownMoved(ids);
        });
        break;
    }
    case DragOutcome::dropped:
        if (settings_.takeDownAfterDrop() && !isInsideAppWindow(end)) {
            std::vector<LanternID> goes;
            for (const auto& id : ids)
                if (const auto known = lantern(id); known && !known->isPinned()) goes.push_back(id);
            if (!goes.empty()) putOut(goes);
        }
        break;
    case DragOutcome::cancelled:
        break;
    }
    updateStripPresence(false);
}

void AppController::takeDownMoved(const std::vector<LanternID>& ids) {
    for (const auto& id : ids) {
        try {
            services_.store->takeDownIfPresent(id);
        } catch (const std::exception&) {
            // One that cannot go does not keep the others.
        }
    }
}

bool AppController::isInsideAppWindow(const QPoint& point) const {
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowOpacity() > 0 && window->frameGeometry().contains(point)) return true;
    return false;
}

} // namespace orvane
