// Sharing's wiring: what the feature may reach of the hub. A capture leaves through the owner gate.
#include "Orvane/Hub/AppController.h"

#include "Orvane/Clipboard/CopiedTextActions.h"
#include "Orvane/Shared/ShareFeature.h"

#include <QPointer>

namespace orvane {

void AppController::installShare() {
    QPointer<AppController> self(this);
    ShareFeature::Context context;
    context.caches = services_.directories.caches;
    context.sendMail = services_.sendMail;
    context.now = [this] { return services_.clock->now(); };
    context.needsScrub = [this](const Lantern& lantern) { return needsScrub(lantern); };
    context.scrubbedCopy = [this](const Lantern& lantern) { return outgoingFile(lantern); };
    context.ownerFirst = [self](const std::vector<Lantern>& lanterns, std::function<void()> share) {
        if (self) self->ownerFirst(GuardedAction::shareCaptures, lanterns, std::move(share));
    };
    context.clipOwnerFirst = [self](std::function<void()> share) {
        if (self) self->copiedTexts_->withOwner(std::move(share));
    };
    // The strip stays down while something is being shared from it.
    context.activeChanged = [self](bool active) {
        if (!self) return;
        // A share that ends decides on where the pointer is now, as a menu that closes does.
        if (!active) self->hearPointerNow();
        self->reveal_.handle(RevealInput::sharing(active), self->uptime());
        self->updateStripPresence(false);
    };
    share_ = std::make_unique<ShareFeature>(std::move(context));
}

} // namespace orvane
