// What the strip's gestures do: a click copies a lantern (Ctrl or Shift select it), a double click
// opens it, a long press edits it, its pills pin it, put it out or run its extra action; files
// dropped on the strip hang there pinned; a click on a copied text copies it (Ctrl or Shift select
// it).
#include "Orvane/Hub/AppController.h"

#include "Orvane/Clipboard/CopiedTextActions.h"
#include "Orvane/Strip/StripView.h"

#include <QCursor>
#include <QPointer>

#include <algorithm>
#include <exception>

namespace orvane {

void AppController::clickLantern(StripView& view, const LanternID& id, Qt::KeyboardModifiers modifiers) {
    const auto found = lantern(id);
    if (!found) return;
    auto selection = view.selection();
    if (modifiers & (Qt::ControlModifier | Qt::ShiftModifier)) {
        if (!selection.erase(id)) selection.insert(id);
        view.setSelection(std::move(selection));
        return;
    }
    if (!selection.empty()) view.setSelection({});
    // Alt-click reaches the strip only where the window manager leaves it to applications; the
    // lantern menu's Copy Text is the road that always works.
    if (modifiers & Qt::AltModifier) copyText(*found);
    else copyLanterns({*found});
}

void AppController::openInPreview(const LanternID& id) {
    if (const auto found = lantern(id)) openInPreview(*found);
}

void AppController::editLantern(const LanternID& id) {
    const auto found = lantern(id);
    if (!found) return;
    switch (found->kind) {
    case LanternKind::file:
        openInPreview(*found);
        break;
    case LanternKind::video:
        openTrimWindow(*found);
        break;
    case LanternKind::image:
        openEditor(*found, false);
        break;
    }
}

void AppController::pressLanternButton(LanternPill pill, const LanternID& id) {
    const auto found = lantern(id);
    if (!found) return;
    switch (pill) {
    case LanternPill::pin:
        togglePin(*found);
        break;
    case LanternPill::putOut:
        putOut({id});
        break;
    case LanternPill::extra:
        if (const auto action = extraAction(*found)) action->action();
        break;
    }
}

void AppController::compareDropped(const std::vector<LanternID>& dropped, const LanternID& onto) {
    if (dropped.empty()) return;
    const auto first = lantern(dropped.front()), second = lantern(onto);
    if (!first || !second) return;
    // A sealed capture shows its picture only after the owner's check.
    withOwnerFor({*first, *second}, [self = QPointer(this), first = *first, second = *second] {
        if (self) self->openCompareWindow(first, second);
    });
}

void AppController::contextMenuOpen(bool isOpen) {
    if (isOpen) {
        reveal_.handle(RevealInput::contextMenu(true), uptime());
        return;
    }
    releaseStripHold();
    updateStripPresence(false);
}

void AppController::clickClipText(StripView& view, const ClipText& text, Qt::KeyboardModifiers modifiers) {
    if (modifiers & (Qt::ControlModifier | Qt::ShiftModifier)) {
        auto selection = view.clipSelection();
        if (!selection.erase(text.id)) selection.insert(text.id);
        view.setClipSelection(std::move(selection));
        return;
    }
    view.setClipSelection({});
    copiedTexts_->copy({text});
    // The strip is out while its card is clicked: the copy puts it away.
    reveal_.handle(RevealInput::toggle(), uptime());
    updateStripPresence(false);
}

} // namespace orvane
