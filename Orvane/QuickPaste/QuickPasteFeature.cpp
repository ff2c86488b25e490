/*
 * Takes a quick paste from the shortcut to the final label. `show` passes the lock, hands the
 * newest lanterns to the picker as cards and routes its choice to `chosen`. That withholds the
 * picker's own label and goes on to `paste`, after the owner's check for a sealed capture. `paste`
 * copies first, then schedules the keystroke, and presents the label from the keystroke's result.
 * These steps may finish later, so the callbacks hold guarded pointers to the feature.
 */
#include "Orvane/QuickPaste/QuickPasteFeature.h"

#include "Orvane/QuickPaste/QuickPasteController.h"
#include "Orvane/QuickPaste/QuickPasteKeystroke.h"
#include "OrvaneSystem/Desktop/MotionPreferences.h"

#include <algorithm>

namespace orvane {

namespace {
constexpr std::size_t pickerCards = 5;
constexpr double fileAspect = 1.3;
} // namespace

QuickPasteFeature::QuickPasteFeature(Context context) : context_(std::move(context)) {}

QuickPasteFeature::~QuickPasteFeature() = default;

QuickPasteController& QuickPasteFeature::picker() {
    if (!picker_) {
        picker_ = new QuickPasteController;
        // The feature owns the picker through Qt's parent link, so its destructor needs no delete.
        picker_->setParent(this);
    }
    return *picker_;
}

void QuickPasteFeature::close() {
    // Tests `picker_` directly, because `picker()` would create one just to close it.
    if (picker_) picker_->close(false);
}

void QuickPasteFeature::show() {
    if (context_.isLocked()) {
        QPointer<QuickPasteFeature> self(this);
        context_.authenticate([self] {
            // Starts over from the top, so the lock is tested again and the lanterns are read
            // after the check.
            if (self) self->show();
        });
        return;
    }
    QuickPasteKeystroke::setAutoPaste(context_.autoPaste());
    std::vector<Lantern> newest = context_.lanterns();
    // Sorts a copy, leaving the strip's own order alone; lanterns with equal times keep their
    // relative order.
    std::stable_sort(newest.begin(), newest.end(),
                     [](const Lantern& a, const Lantern& b) { return a.createdAt > b.createdAt; });
    if (newest.size() > pickerCards) newest.resize(pickerCards);
    std::vector<QuickPasteItem> items;
    for (const Lantern& lantern : newest) items.push_back(item(lantern));
    QuickPasteController& open = picker();
    QPointer<QuickPasteFeature> self(this);
    open.onChoose = [self](const LanternID& id) {
        if (self) self->chosen(id);
    };
    open.toggle(std::move(items), context_.hideFromScreenSharing(), MotionPreferences::shared().reduceMotion());
}

QuickPasteItem QuickPasteFeature::item(const Lantern& lantern) const {
    double aspect = fileAspect;
    // Files, and pictures whose size is not known yet, keep 1.3. A 1920 by 1080 picture gives
    // about 1.78, and the lower bound of 1 prevents a division by a zero height.
    if (lantern.kind != LanternKind::file)
        if (const std::optional<QSize> size = context_.pictureSize(lantern.id))
            aspect = double(size->width()) / std::max(1, size->height());
    return {lantern.id, context_.displayPicture(lantern), context_.revealPicture(lantern), aspect};
}

void QuickPasteFeature::chosen(const LanternID& id) {
    const std::optional<Lantern> chosen = context_.lantern(id);
    // Nothing copied is nothing to announce.
    if (!chosen) {
        picker().withholdLabel();
        return;
    }
    // The label waits for the copy and its paste; a sealed capture's copy waits for the owner, and
    // a refused check shows nothing.
    picker().withholdLabel();
    if (context_.veilLevel(*chosen) != VeilLevel::sealed) {
        paste(*chosen);
        return;
    }
    QPointer<QuickPasteFeature> self(this);
    // The lantern is captured by value, as the local `chosen` may be gone when the owner answers.
    context_.authenticate([self, lantern = *chosen] {
        if (self) self->paste(lantern);
    });
}

void QuickPasteFeature::paste(const Lantern& lantern) {
    const std::optional<int> hidden = context_.shieldCopy(lantern);
    // "Pasted" only once the keystroke went out, and the keystroke only once the clipboard holds
    // the copy: a photo's clean copy is made on a worker first.
    QPointer<QuickPasteFeature> self(this);
    const auto send = [self, hidden] {
        if (!self) return;
        QuickPasteKeystroke::schedulePasteKeystroke([self, hidden](bool pasted) {
            if (!self) return;
            self->picker().chosenLabel = QuickPasteKeystroke::label(pasted, hidden);
            self->picker().presentLabel();
        });
    };
    // Tests whether a count is present, not its value: a shielded copy that hid 0 secrets still
    // skips the plain copy.
    if (hidden) send();
    else context_.copyLantern(lantern, send);
}

} // namespace orvane
