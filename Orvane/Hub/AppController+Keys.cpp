// The strip's keys: which lantern a key acts on, what each key does, the arrows moving the
// selection, and a look at a capture in the preview panel. The trim window is not in this build:
// its key is taken and does nothing rather than reaching another handler.
#include "Orvane/Hub/AppController.h"

#include "Orvane/Clipboard/CopiedTextActions.h"
#include "Orvane/Floating/FloatingLanterns.h"
#include "Orvane/Hub/MacKeyPress.h"
#include "Orvane/Preview/PreviewPanel.h"
#include "Orvane/Privacy/PrivacyLock.h"
#include "Orvane/Strip/StripView.h"
#include "OrvaneCore/Strip/StripKeys.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QUrl>

#include <algorithm>

namespace orvane {

namespace {

QUrl fileUrl(const std::filesystem::path& file) { return QUrl::fromLocalFile(QString::fromStdString(file.string())); }

} // namespace

bool AppController::handleStripKey(StripView& view, const QKeyEvent& event) {
    const auto press = MacKeyPress::of(event);
    if (services_.surface->mode() == StripMode::clipboard) {
        if (press && (press->keyCode == macEscapeKey || (press->keyCode == macFKey && press->modifiers == KeyCombo::command)))
            return handleLanternKey(view, event, std::nullopt);
        return press && copiedTexts_->handleKey(view, press->keyCode, press->modifiers);
    }
    std::optional<LanternID> target;
    const auto& selection = view.selection();
    if (const auto selected = std::ranges::find_if(lanterns_, [&](const Lantern& l) { return selection.contains(l.id); });
        selected != lanterns_.end())
        target = selected->id;
    else if (view.hovered()) target = view.hovered();
    else if (!lanterns_.empty()) target = lanterns_.back().id;
    if (press && handlePrivacyKey(press->keyCode, press->modifiers, target)) return true;
    return handleLanternKey(view, event, target);
}

bool AppController::handleLanternKey(StripView& view, const QKeyEvent& event, const std::optional<LanternID>& target) {
    const auto press = MacKeyPress::of(event);
    const auto command = press ? StripKeys::command(press->keyCode, press->modifiers) : std::nullopt;
    if (!command) return handleFeatureKey(event, target);
    const auto found = target ? lantern(*target) : std::nullopt;
    using C = StripKeys::Command;
    switch (*command) {
    case C::search: beginSearch(std::nullopt); return true;
    case C::putBack: putBack(); return true;
    case C::escape:
        // An open search ends first; then a running paste queue stops (a plain Escape only); the
        // next Escape puts the strip away.
        if (stripOverlay_->isSearching()) {
            endSearch();
        } else if (!handleFeatureKey(event, target)) {
            reveal_.handle(RevealInput::toggle(), uptime());
            updateStripPresence(false);
        }
        return true;
    case C::left:
    case C::right: moveSelection(view, *command == C::left ? -1 : 1); return true;
    case C::copy: {
        const auto selected = selectedLanterns(view);
        const auto chosen = selected.size() >= 2 ? selected : found ? std::vector<Lantern>{*found} : std::vector<Lantern>{};
        if (!chosen.empty()) {
            QPointer<AppController> self(this);
            ownerFirst(GuardedAction::copyCaptures, chosen, [self, chosen] { if (self) self->copyLanterns(chosen); });
        }
        return true;
    }
    case C::putOut:
    case C::trash: {
        const auto ids = actionTargets(view, target);
        if (ids.empty()) return true;
        if (*command == C::putOut) putOut(ids);
        else trash(ids);
        return true;
    }
    default: break;
    }
    if (!found) return true;
    switch (*command) {
    case C::toggleFloat:
        if (floating_->panel(found->id)) floating_->close(found->id);
        else floatLantern(*found);
        break;
    case C::edit:
        if (found->kind == LanternKind::file) openInPreview(*found);
        else if (found->kind == LanternKind::image) openEditor(*found, false);
        else openTrimWindow(*found);
        break;
    case C::reveal:
        if (services_.revealFile) services_.revealFile(found->fileURL);
        break;
    case C::open: openInPreview(*found); break;
    case C::togglePin: togglePin(*found); break;
    case C::quickLook: quickLook(*found); break;
    default: break;
    }
    return true;
}

std::vector<Lantern> AppController::selectedLanterns(const StripView& view) const {
    std::vector<Lantern> selected;
    std::copy_if(lanterns_.begin(), lanterns_.end(), std::back_inserter(selected),
                 [&](const Lantern& l) { return view.selection().contains(l.id); });
    return selected;
}

std::vector<LanternID> AppController::actionTargets(const StripView& view, const std::optional<LanternID>& target) const {
    const auto selected = selectedLanterns(view);
    std::vector<LanternID> ids;
    if (selected.size() >= 2) {
        for (const auto& l : selected) ids.push_back(l.id);
        // A selection made before the lock may hold sealed captures: they stay where they are.
        std::erase_if(ids, [&](const LanternID& id) { return isSealed(id); });
    } else if (target) {
        ids.push_back(*target);
    }
    return ids;
}

bool AppController::isSealed(const LanternID& id) const {
    const auto found = lantern(id);
    return found && privacyLock_->veilLevel(*found) == VeilLevel::sealed;
}

void AppController::moveSelection(StripView& view, int step) {
    std::vector<LanternID> order;
    for (const auto& l : lanterns_) order.push_back(l.id);
    std::vector<std::vector<LanternID>> closed;
    for (const auto& cluster : view.clusters())
        if (!view.openClusterMember() || std::ranges::count(cluster, *view.openClusterMember()) == 0) closed.push_back(cluster);
    const auto next = StripKeys::movedSelection(order, view.selection(), step, closed);
    if (!next) return;
    view.setSelection({*next});
    reloadLanterns();
}

void AppController::openInPreview(const Lantern& lantern) const {
    // The desktop has no one picture viewer to ask for: the file's default application opens it.
    if (!QDesktopServices::openUrl(fileUrl(lantern.fileURL)))
        logError("No application opened " + lantern.fileURL.filename().string());
}

PreviewPanel& AppController::ensurePreviewPanel() {
    if (!preview_) {
        preview_ = std::make_unique<PreviewPanel>();
        QPointer<AppController> self(this);
        connect(preview_.get(), &PreviewPanel::closed, this, [self] {
            if (!self) return;
            self->releaseStripHold();
            // The keys go back to the strip that is still out.
            if (self->isStripShown()) self->services_.surface->setAllowsKey(true);
        });
    }
    return *preview_;
}

void AppController::quickLook(const Lantern& lantern) {
    if (showSearchPreview(lantern)) return;
    PreviewPanel& panel = ensurePreviewPanel();
    // The strip's look shows one file of its own, not the river's list.
    panel.setSource(nullptr);
    // The strip stays out while the preview is up, as it does for a menu.
    reveal_.handle(RevealInput::contextMenu(true), uptime());
    panel.showFile(lantern.fileURL);
}

} // namespace orvane
