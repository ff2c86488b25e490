#include "Orvane/Hub/AppController.h"

#include "Orvane/Privacy/PrivacyLock.h"
#include "Orvane/ShieldFeature/ShieldFeature.h"
#include "Orvane/QuickPaste/QuickPasteController.h"
#include "Orvane/QuickPaste/QuickPasteKeystroke.h"
#include "Orvane/Settings/AppSettings.h"
#include "OrvaneSystem/Desktop/MotionPreferences.h"

#include <QPointer>

#include <algorithm>

namespace orvane {

namespace {
constexpr std::size_t pickerCards = 5;
constexpr double fileAspect = 1.3;
} // namespace

QuickPasteController& AppController::quickPaste() {
    if (!quickPaste_) {
        quickPaste_ = new QuickPasteController;
        quickPaste_->setParent(this);
    }
    return *quickPaste_;
}

void AppController::showQuickPaste() {
    if (privacyLock_->isLocked()) {
        QPointer<AppController> self(this);
        authenticate([self] {
            if (self) self->showQuickPaste();
        });
        return;
    }
    QuickPasteKeystroke::setAutoPaste(settings_.autoPaste());
    std::vector<Lantern> newest = lanterns_;
    std::stable_sort(newest.begin(), newest.end(),
                     [](const Lantern& a, const Lantern& b) { return a.createdAt > b.createdAt; });
    if (newest.size() > pickerCards) newest.resize(pickerCards);
    std::vector<QuickPasteItem> items;
    for (const Lantern& lantern : newest) items.push_back(quickPasteItem(lantern));
    QuickPasteController& picker = quickPaste();
    QPointer<AppController> self(this);
    picker.onChoose = [self](const LanternID& id) {
        if (self) self->quickPasteChosen(id);
    };
    picker.toggle(std::move(items), settings_.hideFromScreenSharing(), MotionPreferences::shared().reduceMotion());
}

QuickPasteItem AppController::quickPasteItem(const Lantern& lantern) const {
    double aspect = fileAspect;
    if (lantern.kind != LanternKind::file) {
        if (const auto found = thumbnails_.find(lantern.id); found != thumbnails_.end()) {
            const QSize size = found->second.originalSize;
            aspect = double(size.width()) / std::max(1, size.height());
        }
    }
    return {lantern.id, displayPicture(lantern), revealPicture(lantern), aspect};
}

void AppController::quickPasteChosen(const LanternID& id) {
    const std::optional<Lantern> chosen = lantern(id);
    // Nothing copied is nothing to announce.
    if (!chosen) {
        quickPaste().withholdLabel();
        return;
    }
    // The label waits for the copy and its paste; a sealed capture's copy waits for the owner, and
    // a refused check shows nothing.
    quickPaste().withholdLabel();
    if (privacyLock_->veilLevel(*chosen) != VeilLevel::sealed) {
        pasteChosenLantern(*chosen);
        return;
    }
    QPointer<AppController> self(this);
    authenticate([self, lantern = *chosen] {
        if (self) self->pasteChosenLantern(lantern);
    });
}

void AppController::pasteChosenLantern(const Lantern& lantern) {
    const std::optional<int> hidden = shield() ? shield()->shieldCopy(lantern) : std::nullopt;
    // "Pasted" only once the keystroke went out, and the keystroke only once the clipboard holds
    // the copy: a photo's clean copy is made on a worker first.
    QPointer<AppController> self(this);
    const auto paste = [self, hidden] {
        if (!self) return;
        QuickPasteKeystroke::schedulePasteKeystroke([self, hidden](bool pasted) {
            if (!self) return;
            self->quickPaste().chosenLabel = QuickPasteKeystroke::label(pasted, hidden);
            self->quickPaste().presentLabel();
        });
    };
    if (hidden) paste();
    else copyLantern(lantern, paste);
}

} // namespace orvane
