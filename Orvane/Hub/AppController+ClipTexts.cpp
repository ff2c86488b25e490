// What the user does with the copied-text cards: copy them back, open their links, pin, delete,
// from the keys and the context menu. The history's store makes the changes; the cards follow
// what it publishes; one text at a time floats as a note or opens in the editor.
#include "Orvane/Hub/AppController.h"

#include "Orvane/Hub/HubText.h"
#include "Orvane/Hub/PrivacyState.h"
#include "Orvane/Notes/FloatingNotes.h"
#include "Orvane/Notes/NotesFeature.h"
#include "Orvane/PasteQueue/PasteQueueFeature.h"
#include "Orvane/Privacy/PrivacyLock.h"
#include "Orvane/Strip/StripView.h"
#include "OrvaneCore/Clipboard/ClipTextActions.h"
#include "OrvaneCore/Clipboard/ClipTextStore.h"

#include <QMenu>
#include <QPointer>

namespace orvane {

std::vector<ClipText> AppController::clipTargets(const StripView& view, const ClipText* clicked) const {
    return ClipTextActions::targets(clips_, view.clipSelection(), clicked);
}

void AppController::withClipOwner(std::function<void()> action) {
    // Whichever gesture asked (a click, a key, the menu), a sealed text leaves only through the owner.
    if (privacyLock_->clipVeilLevel() == VeilLevel::sealed) authenticate(std::move(action));
    else action();
}

void AppController::copyClipTexts(const std::vector<ClipText>& texts) {
    if (texts.empty() || !services_.copyClipTexts) return;
    QPointer<AppController> self(this);
    withClipOwner([self, texts] {
        if (self) self->services_.copyClipTexts(texts);
    });
}

void AppController::openClipLinks(const std::vector<ClipText>& texts) {
    const auto urls = ClipTextActions::openableURLs(texts);
    if (!services_.openURL || urls.empty()) return;
    withClipOwner([open = services_.openURL, urls] {
        for (const std::string& url : urls) open(url);
    });
}

void AppController::deleteClipTexts(StripView& view, const std::vector<ClipText>& texts) {
    auto selection = view.clipSelection();
    std::vector<Uuid> ids;
    for (const auto& clip : texts) {
        selection.erase(clip.id);
        ids.push_back(clip.id);
    }
    view.setClipSelection(std::move(selection));
    if (!services_.clips || ids.empty()) return;
    try {
        services_.clips->remove(ids);
    } catch (const std::exception& error) {
        logError(std::string("Copied texts could not be deleted: ") + error.what());
    }
}

void AppController::setClipTextsPinned(const std::vector<ClipText>& texts, bool pinned) {
    if (!services_.clips) return;
    std::unordered_set<Uuid> ids;
    for (const auto& clip : texts) ids.insert(clip.id);
    try {
        services_.clips->setPinned(ids, pinned);
    } catch (const std::exception& error) {
        logError(std::string("Copied texts could not be pinned: ") + error.what());
    }
}

bool AppController::handleClipKey(StripView& view, std::uint32_t keyCode, std::uint32_t modifiers) {
    const auto selected = clipTargets(view, nullptr);
    const auto key = ClipTextActions::key(keyCode, modifiers, selected.size());
    if (!key) return false;
    switch (*key) {
    case ClipTextActions::Key::toggleFloat: notes_->toggleFloatingNote(selected.front()); return true;
    case ClipTextActions::Key::copy:
        if (!selected.empty()) copyClipTexts(selected);
        else if (const auto visible = visibleClips(); !visible.empty()) copyClipTexts({visible.front()});
        return true;
    case ClipTextActions::Key::remove: deleteClipTexts(view, selected); return true;
    }
    return false;
}

std::shared_ptr<QMenu> AppController::clipTextMenu(StripView& view, const ClipText& clicked) {
    const auto targets = clipTargets(view, &clicked);
    auto menu = std::make_shared<QMenu>();
    QPointer<AppController> self(this);
    QPointer<StripView> strip(&view);
    QAction* copy = menu->addAction(hubText("Copy", "Copied-text menu"), [self, targets] {
        if (self) self->copyClipTexts(targets);
    });
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    if (const auto links = ClipTextActions::openableURLs(targets); !links.empty()) {
        const QString title = links.size() == 1 ? hubText("Open Link", "Copied-text menu")
                                                : hubText("Open %n Links", "Copied-text menu", int(links.size()));
        menu->addAction(title, [self, targets] {
            if (self) self->openClipLinks(targets);
        });
    }
    if (targets.size() == 1) {
        QAction* edit = menu->addAction(hubText("Edit…", "Copied-text menu"), [self, clicked] {
            if (self) self->editClipText(clicked);
        });
        edit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
        const bool floats = notes_->floatingNotes().panel(clicked.id) != nullptr;
        QAction* toggle = menu->addAction(floats ? hubText("Stop Floating", "Copied-text menu")
                                                 : hubText("Float on Screen", "Copied-text menu"),
                                          [self, clicked] {
                                              if (self) self->notes_->toggleFloatingNote(clicked);
                                          });
        toggle->setShortcut(QKeySequence(Qt::Key_F));
    }
    const bool pins = ClipTextActions::pinsAll(targets);
    menu->addAction(pins ? hubText("Pin", "Copied-text menu") : hubText("Unpin", "Copied-text menu"), [self, targets, pins] {
        if (self) self->setClipTextsPinned(targets, pins);
    });
    if (QAction* share = clipShareMenuItem(*menu, targets)) menu->addAction(share);
    if (PasteQueueFeature* queue = pasteQueue())
        queue->addClipMenuItem(*menu, clicked.text, [self](std::function<void()> add) {
            if (self) self->withClipOwner(std::move(add));
        });
    menu->addSeparator();
    const QString remove = targets.size() == 1
                               ? hubText("Delete from History", "Copied-text menu")
                               : hubText("Delete %Ln from History", "Copied-text menu", int(targets.size()));
    menu->addAction(remove, [self, strip, targets] {
        if (self && strip) self->deleteClipTexts(*strip, targets);
    });
    menu->addAction(hubText("Clear History…", "Copied-text menu"), [self] {
        if (self) self->confirmClearClipboardHistory();
    });
    return menu;
}

} // namespace orvane
