// The copied-text cards' actions: wired here with what they may reach of the hub; the strip's
// delegate hands its menu and its links to them.
#include "Orvane/Hub/AppController.h"

#include "Orvane/Shared/ShareFeature.h"

#include "Orvane/Clipboard/CopiedTextActions.h"
#include "Orvane/Clipboard/CopiedTextHistory.h"
#include "Orvane/Notes/FloatingNotes.h"
#include "Orvane/Notes/NotesFeature.h"
#include "Orvane/PasteQueue/PasteQueueFeature.h"
#include "Orvane/Privacy/PrivacyLock.h"

#include <QMenu>

namespace orvane {

// Builds the actions from callbacks that look up the hub's members only when they run, while
// clips, copyClipTexts and openURL are taken from services_ as they stand now. It must run before
// openClipLinks or clipTextMenu, since both use copiedTexts_ without checking it.
void AppController::installCopiedTextActions() {
    CopiedTextActions::Context context;
    context.clips = services_.clips;
    // The spelled-out return type keeps this a reference; a plain lambda would deduce a vector by
    // value and copy the texts on each call.
    context.texts = [this]() -> const std::vector<ClipText>& { return clipHistory_->texts(); };
    context.visibleTexts = [this] { return visibleClips(); };
    // Only the sealed level answers true; any other veil level counts as not sealed.
    context.sealed = [this] { return privacyLock_->clipVeilLevel() == VeilLevel::sealed; };
    context.authenticate = [this](std::function<void()> then) { authenticate(std::move(then)); };
    context.copyTexts = services_.copyClipTexts;
    context.openURL = services_.openURL;
    // A text counts as floating when the floating notes have a panel under its id.
    context.floats = [this](const ClipText& text) { return notes_->floatingNotes().panel(text.id) != nullptr; };
    context.toggleFloating = [this](const ClipText& text) { notes_->toggleFloatingNote(text); };
    context.edit = [this](const ClipText& text) { editClipText(text); };
    context.shareItem = [this](QMenu& menu, const std::vector<ClipText>& texts) { return share_->clipMenuItem(menu, texts); };
    context.pasteQueueItem = [this](QMenu& menu, const std::string& text, std::function<void(std::function<void()>)> through) {
        // Without a paste queue the menu simply gets no entry for it.
        if (PasteQueueFeature* queue = pasteQueue()) queue->addClipMenuItem(menu, text, std::move(through));
    };
    context.confirmClearHistory = [this] { confirmClearClipboardHistory(); };
    context.logError = [this](const std::string& message) { logError(message); };
    context.showVeil = [this](VeilLevel level) { services_.surface->setClipVeil(level); };
    copiedTexts_ = std::make_unique<CopiedTextActions>(std::move(context));
}

void AppController::openClipLinks(const std::vector<ClipText>& texts) { copiedTexts_->openLinks(texts); }

std::shared_ptr<QMenu> AppController::clipTextMenu(StripView& view, const ClipText& clicked) {
    return copiedTexts_->menu(view, clicked);
}

} // namespace orvane
