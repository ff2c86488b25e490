/*
 * Runs one picker panel at a time and the label that may follow a choice. `toggle` creates the
 * panel and wires its callbacks to `choose` and `cancel`, which both end in `close`. There the
 * panel moves from `panel_` to `closing_`, so a new picker can open while the old one is still
 * animating. The label's text passes through `chosenLabel`, which `presentLabel` uses once and
 * clears.
 */
#include "Orvane/QuickPaste/QuickPasteController.h"

#include "Orvane/QuickPaste/QuickPasteHUD.h"
#include "Orvane/QuickPaste/QuickPasteKeystroke.h"
#include "Orvane/QuickPaste/QuickPastePanel.h"

#include <QApplication>
#include <QCursor>

namespace orvane {

namespace {
constexpr std::size_t mostCards = 5;
} // namespace

QuickPasteController::QuickPasteController()
    : beep([] { QApplication::beep(); }), mouseLocation([] { return QPointF(QCursor::pos()); }) {}

QuickPastePanel* QuickPasteController::panel() const { return panel_; }
QuickPasteHUD* QuickPasteController::hud() const { return hud_; }

QuickPasteController::~QuickPasteController() {
    delete panel_;
    for (const QPointer<QuickPastePanel>& panel : closing_) delete panel;
    delete hud_;
}

void QuickPasteController::toggle(std::vector<Item> items, bool /*hideFromScreenSharing*/, bool reduceMotion) {
    if (panel_) {
        close(false);
        return;
    }
    if (items.empty()) {
        beep();
        return;
    }
    // A label left from a choice whose copy never came must not speak for this one.
    chosenLabel.reset();
    if (items.size() > mostCards) items.resize(mostCards);
    panel_ = new QuickPastePanel(std::move(items), reduceMotion, mouseLocation());
    QPointer<QuickPasteController> self(this);
    panel_->onChoose = [self](const LanternID& id) {
        if (self) self->choose(id);
    };
    panel_->onCancel = [self] {
        if (self) self->cancel();
    };
    panel_->present();
}

void QuickPasteController::choose(const LanternID& id) {
    // Reset before the callback, since `onChoose` may call `withholdLabel` while it runs; the flag
    // is read right after it returns.
    labelWithheld_ = false;
    onChoose(id);
    close(!labelWithheld_);
}

void QuickPasteController::cancel() { close(false); }

void QuickPasteController::close(bool showingLabel) {
    if (!panel_) return;
    QuickPastePanel* panel = panel_;
    // Emptied before the panel is told to close, so `isOpen()` is already false and a nested
    // `close` returns at once.
    panel_ = nullptr;
    // The window goes by itself once its cards have flown back.
    std::erase_if(closing_, [](const QPointer<QuickPastePanel>& gone) { return gone.isNull(); });
    closing_.emplace_back(panel);
    panel->close();
    if (!showingLabel) {
        chosenLabel.reset();
        return;
    }
    presentLabel();
}

void QuickPasteController::presentLabel() {
    const QString text = chosenLabel.value_or(QuickPasteKeystroke::defaultLabel());
    chosenLabel.reset();
    // A label still showing is hidden now and deleted from the event loop, so two never overlap.
    if (hud_) {
        hud_->hide();
        hud_->deleteLater();
    }
    hud_ = new QuickPasteHUD(text, mouseLocation());
    hud_->present();
}

} // namespace orvane
