// What the user does in the river window: clicks, the card menu, the keys, the preview, copying,
// showing files, lighting captures again, the Trash and dragging captures out.
#include "Orvane/Hub/AppController.h"

#include "Orvane/App/WindowRegistry.h"
#include "Orvane/Hub/HubText.h"
#include "Orvane/Hub/MacKeyPress.h"
#include "Orvane/Hub/PremiumState.h"
#include "Orvane/Preview/PreviewPanel.h"
#include "Orvane/Preview/QuickLookSource.h"
#include "Orvane/River/RiverFeature.h"
#include "Orvane/River/RiverModel.h"
#include "Orvane/River/RiverWindow.h"
#include "Orvane/River/RiverWindowController.h"
#include "OrvaneCore/Input/KeyCombo.h"

#include <QKeyEvent>
#include <QMenu>
#include <QPointer>

#include <algorithm>
#include <cmath>

namespace orvane {

namespace {

// Mac key codes of the river's keys.
constexpr std::uint32_t keyLeft = 123, keyRight = 124, keyDown = 125, keyUp = 126, keySpace = 49, keyReturn = 36,
                        keyEnter = 76, keyDelete = 51, keyC = 8, keyF = 3, keyEscape = 53;

// Cards in a row of the grid: the width holds a column of 156 and a gap of 18 for each.
int riverColumns(double gridWidth) { return std::max(1, static_cast<int>(std::floor((gridWidth + 18) / 174))); }

} // namespace

// Turns ids into captures through the open window's model, keeping the order of the ids. An id the
// model no longer knows is skipped, so the result can be shorter than the input, and it is empty
// without a window; callers check for that instead of counting on one capture for each id.
std::vector<Lantern> AppController::riverLookup(const std::vector<LanternID>& ids) const {
    std::vector<Lantern> found;
    const RiverWindowController* window = riverWindow();
    if (!window) return found;
    for (const auto& id : ids)
        if (auto lantern = window->model().lantern(id)) found.push_back(std::move(*lantern));
    return found;
}

// Walks the display order and picks what is selected, since the selection itself is an unordered
// set. Copying, previewing and the rest thus follow the order on screen, and a selected card that
// the order doesn't list is left out.
std::vector<LanternID> AppController::selectedRiverIDs() const {
    std::vector<LanternID> selected;
    const RiverWindowController* window = riverWindow();
    if (!window) return selected;
    for (const auto& id : window->model().order())
        if (window->model().selection().contains(id)) selected.push_back(id);
    return selected;
}

// True means that at least one capture is sealed and the caller must stop at once: its work has
// been handed to authenticate as the continuation. Callers pass a call to themselves with the same
// ids, so the second run looks the captures up and checks them afresh. When false, the
// continuation is never used.
bool AppController::authenticateIfSealed(const std::vector<Lantern>& lanterns, std::function<void()> then) {
    const bool sealed = std::ranges::any_of(lanterns, [&](const Lantern& l) { return veilLevel(l) == VeilLevel::sealed; });
    if (sealed) authenticate(std::move(then));
    return sealed;
}

// Works on a copy of the selection and sets it once at the end, so the model sees one change.
// Control toggles a card, Shift selects a range, and a plain click leaves just the clicked card.
void AppController::riverClick(const LanternID& id, Qt::KeyboardModifiers modifiers) {
    RiverWindowController* window = riverWindow();
    if (!window) return;
    RiverModel& model = window->model();
    auto selection = model.selection();
    if (modifiers & Qt::ControlModifier) {
        // The erase returns how many it removed: 0 means the card was not selected, so it is
        // added.
        if (!selection.erase(id)) selection.insert(id);
    } else if (modifiers & Qt::ShiftModifier) {
        const auto& order = model.order();
        // The range runs from the first selected card in display order.
        const auto anchor = std::ranges::find_if(order, [&](const LanternID& shown) { return selection.contains(shown); });
        const auto clicked = std::ranges::find(order, id);
        // Nothing selected is on display, or the clicked card is not: there is no range to draw,
        // so it acts as a plain click.
        if (anchor == order.end() || clicked == order.end()) {
            selection = {id};
        } else {
            // The click may lie before the anchor, so the two are put in order first. With cards A
            // to E and C selected, Shift on A gives A to C; Shift on E after that starts from A,
            // now the first selected, and gives A to E.
            const auto [from, to] = std::minmax(anchor, clicked);
            // The end of a range is exclusive, hence the one more that takes in the last card. The
            // old selection is replaced, not added to.
            selection = std::unordered_set<LanternID>(from, to + 1);
        }
    } else {
        selection = {id};
    }
    model.setSelection(std::move(selection));
    syncRiverQuickLook();
}

// Keeps an open preview in step with the selection after a click or an arrow key. It never opens
// the preview itself.
void AppController::syncRiverQuickLook() {
    if (!preview_ || !preview_->isVisible() || !riverWindow()) return;
    const auto selected = riverLookup(selectedRiverIDs());
    // With nothing left to show, the preview keeps the files it has.
    if (selected.empty()) return;
    std::vector<std::filesystem::path> urls;
    for (const auto& lantern : selected) urls.push_back(lantern.fileURL);
    windows_->quickLook().setUrls(std::move(urls));
    preview_->reloadData();
}

// Builds the menu for one card. The caller holds the only ownership, since the menu has no parent,
// and must keep it for as long as the menu is open.
std::shared_ptr<QMenu> AppController::riverMenu(const LanternID& id) {
    RiverWindowController* window = riverWindow();
    if (!window) return nullptr;
    RiverModel& model = window->model();
    // A card outside the selection becomes the selection, before the targets are asked for; a card
    // inside it leaves the selection as it is.
    if (!model.selection().contains(id)) model.setSelection({id});
    // Fixed now and copied into each handler, so a selection that changes while the menu is open
    // doesn't change what its items act on.
    const std::vector<LanternID> targets = model.targets(id);
    auto menu = std::make_shared<QMenu>();
    QPointer<AppController> self(this);
    const auto add = [&](const QString& title, std::function<void(AppController&)> handler, const QKeySequence& keys = {}) {
        QAction* item = menu->addAction(title);
        item->setShortcut(keys);
        // The hub is the receiver, so the connection ends with it, and the handler gets the hub as
        // an argument instead of holding it.
        connect(item, &QAction::triggered, this, [self, handler] {
            if (self) handler(*self);
        });
    };
    //: The river card menu: hangs the capture on the strip again.
    add(hubText("Light Again on Strip", "River card menu"), [targets](AppController& hub) {
        QPointer<AppController> later(&hub);
        // Queued, so the captures leave the river after the menu's own handling has returned to
        // the event loop.
        QMetaObject::invokeMethod(&hub, [later, targets] { if (later) later->lightAgain(targets); }, Qt::QueuedConnection);
    });
    add(hubText("Preview", "Lantern menu"), [targets](AppController& hub) { hub.quickLookRiver(targets); });
    menu->addSeparator();
    add(hubText("Copy", "Lantern menu"), [targets](AppController& hub) { hub.copyRiverLanterns(targets); }, QKeySequence::Copy);
    add(hubText("Show in Folder", "Lantern menu"), [targets](AppController& hub) { hub.showRiverLanternsInFinder(targets); });
    menu->addSeparator();
    add(hubText("Move to Trash", "Lantern menu"), [targets](AppController& hub) { hub.trashRiverLanterns(targets); },
        QKeySequence(Qt::CTRL | Qt::Key_Backspace));
    return menu;
}

// True means the key was used up, false leaves it to the caller. Modifiers are compared for
// equality, so a key with one modifier too many is not taken.
bool AppController::handleRiverKey(const QKeyEvent& event) {
    RiverWindowController* window = riverWindow();
    if (!window) return false;
    const auto press = MacKeyPress::of(event);
    if (!press) return false;
    RiverModel& model = window->model();
    const std::uint32_t flags = press->modifiers;
    const auto selected = selectedRiverIDs();
    // Up and Down move by a whole row. A grid 678 wide gives (678 + 18) / 174 = 4 cards, as the
    // last column needs no gap after it; a very narrow one still counts as 1, so the keys keep
    // moving.
    const int columns = riverColumns(model.gridWidth());
    // Answers true whether or not the selection could move, so an arrow at the edge of the grid is
    // used up as well.
    const auto move = [&](int offset) {
        model.moveSelection(offset);
        syncRiverQuickLook();
        return true;
    };
    QPointer<AppController> self(this);
    switch (press->keyCode) {
    case keyLeft: return flags == 0 && move(-1);
    case keyRight: return flags == 0 && move(1);
    case keyDown: return flags == 0 && move(columns);
    case keyUp: return flags == 0 && move(-columns);
    case keySpace:
        if (flags != 0) return false;
        // Space closes an open preview even with nothing selected. With no preview and no
        // selection it does nothing, yet is still used up.
        if (preview_ && preview_->isVisible()) preview_->close();
        else if (!selected.empty()) quickLookRiver(selected);
        return true;
    case keyReturn:
    case keyEnter:
        if (flags != 0 || selected.empty()) return false;
        // Queued with a copy of the ids, so the river changes only after this key event has been
        // dealt with.
        QMetaObject::invokeMethod(this, [self, selected] { if (self) self->lightAgain(selected); }, Qt::QueuedConnection);
        return true;
    case keyDelete:
        if (flags != KeyCombo::command || selected.empty()) return false;
        trashRiverLanterns(selected);
        return true;
    case keyC:
        if (flags != KeyCombo::command || selected.empty()) return false;
        copyRiverLanterns(selected);
        return true;
    case keyF:
        if (flags != KeyCombo::command) return false;
        // A count and not a flag: each press gives a new value, even when the search was asked for
        // before.
        model.setFocusSearch(model.focusSearch() + 1);
        return true;
    case keyEscape:
        // A selection the search hides is cleared as well.
        if (flags != 0 || model.selection().empty()) return false;
        model.setSelection({});
        return true;
    default:
        return false;
    }
}

// Shows the files of the given captures in the preview panel, after the owner is confirmed if one
// of them is sealed. Ids that no longer resolve drop out, and if none is left neither the window
// nor the panel comes up.
void AppController::quickLookRiver(const std::vector<LanternID>& ids) {
    RiverWindowController* window = riverWindow();
    if (!window) return;
    const auto found = riverLookup(ids);
    QPointer<AppController> self(this);
    if (authenticateIfSealed(found, [self, ids] { if (self) self->quickLookRiver(ids); })) return;
    std::vector<std::filesystem::path> urls;
    for (const auto& lantern : found) urls.push_back(lantern.fileURL);
    if (urls.empty()) return;
    // The files are set before the panel reloads, which would otherwise read the former list.
    windows_->quickLook().setUrls(std::move(urls));
    window->showAndActivate();
    PreviewPanel& panel = ensurePreviewPanel();
    panel.setSource(window->window().quickLook());
    panel.reloadData();
}

// Serves both the menu and the key. The sealed check comes before anything is put together for the
// clipboard, and one sealed capture holds back the whole copy until the owner is confirmed.
void AppController::copyRiverLanterns(const std::vector<LanternID>& ids) {
    const auto found = riverLookup(ids);
    QPointer<AppController> self(this);
    if (authenticateIfSealed(found, [self, ids] { if (self) self->copyRiverLanterns(ids); })) return;
    if (found.empty() || !services_.writePasteboard) return;
    if (found.size() == 1) {
        copyLanterns(found);
        return;
    }
    // Several go as their files; where metadata is scrubbed, as their scrubbed copies.
    PasteboardContent content;
    // A capture without a clean copy is left out: its file never leaves with its location.
    for (const auto& lantern : found)
        if (auto item = pasteboardItem(lantern, false, true, content.items.empty())) content.items.push_back(std::move(*item));
    // If every capture was left out, the clipboard stays as it was.
    if (content.items.empty()) return;
    services_.writePasteboard(content);
}

void AppController::showRiverLanternsInFinder(const std::vector<LanternID>& ids) {
    const auto found = riverLookup(ids);
    QPointer<AppController> self(this);
    // A locked or private capture is not handed to the file manager without its owner.
    if (authenticateIfSealed(found, [self, ids] { if (self) self->showRiverLanternsInFinder(ids); })) return;
    std::vector<std::filesystem::path> files;
    for (const auto& lantern : found) files.push_back(lantern.fileURL);
    if (!files.empty() && services_.revealFiles) services_.revealFiles(files);
}

void AppController::lightAgain(const std::vector<LanternID>& ids) {
    // One after another, each with the room the strip has after the one before.
    for (const auto& id : ids) restoreLantern(id, "Lighting a river capture again failed: ");
}

// The menu and the delete key both end here. The move is queued with a copy of the ids, so cards
// are not removed while the menu or key handler that asked for it is still running.
void AppController::trashRiverLanterns(const std::vector<LanternID>& ids) {
    if (ids.empty()) return;
    QPointer<AppController> self(this);
    QMetaObject::invokeMethod(this, [self, ids] { if (self) self->trash(ids); }, Qt::QueuedConnection);
}

// Prepares a drag that starts on the given card. As in the menu, a card outside the selection
// first becomes the selection, then the model names all that goes along.
std::vector<LanternDragData::Producer> AppController::riverDragWriters(const LanternID& id, bool beautified) {
    RiverWindowController* window = riverWindow();
    if (!window) return {};
    RiverModel& model = window->model();
    if (!model.selection().contains(id)) model.setSelection({id});
    const auto ids = model.targets(id);
    const auto found = riverLookup(ids);
    // One sealed capture stops the whole drag, not just its own part.
    if (std::ranges::any_of(found, [&](const Lantern& l) { return veilLevel(l) == VeilLevel::sealed; })) {
        // Nothing leaves; once the owner is confirmed the user drags again.
        authenticate();
        return {};
    }
    // Kept until finishRiverDrag, which gets only the drop action and the point and takes the ids
    // from here.
    river()->dragging = ids;
    bool smart = false;
    auto producers = dragProducers(found, beautified, smart);
    if (smart) smartDrop().beginDrag();
    return producers;
}

// Takes the remembered ids out and leaves the list empty, so a second call can't apply the outcome
// to the same captures again.
void AppController::finishRiverDrag(Qt::DropAction action, QPoint point) {
    RiverFeature* feature = river();
    const std::vector<LanternID> ids = feature ? std::exchange(feature->dragging, {}) : std::vector<LanternID>{};
    // Copy, link and any action not named below count as dropped.
    DragOutcome outcome = DragOutcome::dropped;
    if (action == Qt::IgnoreAction) outcome = DragOutcome::cancelled;
    // X11 drops know no "delete": a Trash takes the file as a move.
    else if (action == Qt::MoveAction || action == Qt::TargetMoveAction) outcome = DragOutcome::moved;
    // Called for a cancelled drag too, and with an empty list if no ids were remembered.
    finishDrag(ids, outcome, point);
}

} // namespace orvane
