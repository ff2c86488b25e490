/*
 * Carries out what is asked of the copied-text cards by key or context menu. Both routes first
 * settle which texts are meant through targets(), then share the same methods for copying and
 * deleting. Copying, opening links and the paste queue's adding pass through withOwner(), while
 * deleting and pinning go straight to the store, whose exceptions end in the log. Menu entries
 * keep their own copies of the texts and a guarded pointer to this object, so one triggered after
 * it is gone does nothing.
 */
#include "Orvane/Clipboard/CopiedTextActions.h"

#include "Orvane/Strip/StripView.h"
#include "OrvaneCore/Clipboard/ClipText.h"
#include "OrvaneCore/Clipboard/ClipTextActions.h"
#include "OrvaneCore/Clipboard/ClipTextStore.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>

#include <exception>
#include <unordered_set>

namespace orvane {

CopiedTextActions::CopiedTextActions(Context context) : context_(std::move(context)) {}

CopiedTextActions::~CopiedTextActions() = default;

void CopiedTextActions::setVeil(VeilLevel level) {
    // The level starts at clear, so a first call with clear is not passed on to showVeil.
    if (level == veil_) return;
    veil_ = level;
    if (context_.showVeil) context_.showVeil(level);
}

std::vector<ClipText> CopiedTextActions::targets(const StripView& view, const ClipText* clicked) const {
    return ClipTextActions::targets(context_.texts(), view.clipSelection(), clicked);
}

// Asks for the seal anew on each call. While sealed, the action is handed on and may run after the
// caller has returned, so it must own what it captures.
void CopiedTextActions::withOwner(std::function<void()> action) {
    // Whichever gesture asked (a click, a key, the menu), a sealed text leaves only through the owner.
    if (context_.sealed()) context_.authenticate(std::move(action));
    else action();
}

void CopiedTextActions::copy(const std::vector<ClipText>& texts) {
    if (texts.empty() || !context_.copyTexts) return;
    // The owner's answer can come after this object is gone, hence the guarded pointer and the
    // texts captured by value.
    QPointer<CopiedTextActions> self(this);
    withOwner([self, texts] {
        if (self) self->context_.copyTexts(texts);
    });
}

void CopiedTextActions::openLinks(const std::vector<ClipText>& texts) {
    // The links are sought before the owner is asked, so texts without one never prompt for a
    // check.
    const auto urls = ClipTextActions::openableURLs(texts);
    if (!context_.openURL || urls.empty()) return;
    // Captures the opener itself rather than this object, so the links still open if it has gone
    // by then.
    withOwner([open = context_.openURL, urls] {
        for (const std::string& url : urls) open(url);
    });
}

void CopiedTextActions::remove(StripView& view, const std::vector<ClipText>& texts) {
    // Only the deleted texts leave the selection: with A, B and C selected, deleting B leaves A
    // and C. This happens before the store is asked, and stands even if the store throws.
    auto selection = view.clipSelection();
    std::vector<Uuid> ids;
    for (const auto& clip : texts) {
        selection.erase(clip.id);
        ids.push_back(clip.id);
    }
    view.setClipSelection(std::move(selection));
    if (!context_.clips || ids.empty()) return;
    try {
        context_.clips->remove(ids);
    } catch (const std::exception& error) {
        context_.logError(std::string("Copied texts could not be deleted: ") + error.what());
    }
}

void CopiedTextActions::setPinned(const std::vector<ClipText>& texts, bool pinned) {
    if (!context_.clips) return;
    std::unordered_set<Uuid> ids;
    for (const auto& clip : texts) ids.insert(clip.id);
    try {
        context_.clips->setPinned(ids, pinned);
    } catch (const std::exception& error) {
        context_.logError(std::string("Copied texts could not be pinned: ") + error.what());
    }
}

bool CopiedTextActions::handleKey(StripView& view, std::uint32_t keyCode, std::uint32_t modifiers) {
    const auto selected = targets(view, nullptr);
    const auto key = ClipTextActions::key(keyCode, modifiers, selected.size());
    // Returning false leaves the key to the caller.
    if (!key) return false;
    switch (*key) {
    // front() needs a selected text, so this relies on ClipTextActions::key not answering
    // toggleFloat for a count of 0.
    case ClipTextActions::Key::toggleFloat: context_.toggleFloating(selected.front()); return true;
    case ClipTextActions::Key::copy:
        // With nothing selected, the first text the strip shows is copied, which during a search
        // is the first match. The key counts as handled even when none is shown.
        if (!selected.empty()) copy(selected);
        else if (const auto visible = context_.visibleTexts(); !visible.empty()) copy({visible.front()});
        return true;
    case ClipTextActions::Key::remove: remove(view, selected); return true;
    }
    return false;
}

std::shared_ptr<QMenu> CopiedTextActions::menu(StripView& view, const ClipText& clicked) {
    // With A and B selected, a right click on B acts on both, one on C acts on C alone.
    const auto chosen = targets(view, &clicked);
    auto menu = std::make_shared<QMenu>();
    QPointer<CopiedTextActions> self(this);
    QPointer<StripView> strip(&view);
    QAction* copyItem = menu->addAction(tr("Copy", "Copied-text menu"), [self, chosen] {
        if (self) self->copy(chosen);
    });
    copyItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    // The title counts links, not texts: three chosen texts with one openable link between them
    // read "Open Link".
    if (const auto links = ClipTextActions::openableURLs(chosen); !links.empty()) {
        const QString title = links.size() == 1 ? tr("Open Link", "Copied-text menu")
                                                : tr("Open %n Links", "Copied-text menu", int(links.size()));
        menu->addAction(title, [self, chosen] {
            if (self) self->openLinks(chosen);
        });
    }
    if (chosen.size() == 1) {
        QAction* editItem = menu->addAction(tr("Edit…", "Copied-text menu"), [self, clicked] {
            if (self) self->context_.edit(clicked);
        });
        editItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
        QAction* toggle = menu->addAction(context_.floats(clicked) ? tr("Stop Floating", "Copied-text menu")
                                                                   : tr("Float on Screen", "Copied-text menu"),
                                          [self, clicked] {
                                              if (self) self->context_.toggleFloating(clicked);
                                          });
        toggle->setShortcut(QKeySequence(Qt::Key_F));
    }
    // Settled once while the menu is built, so the entry does what its title says even if the pins
    // change meanwhile.
    const bool pins = ClipTextActions::pinsAll(chosen);
    menu->addAction(pins ? tr("Pin", "Copied-text menu") : tr("Unpin", "Copied-text menu"), [self, chosen, pins] {
        if (self) self->setPinned(chosen, pins);
    });
    // QMenu::addAction does not take ownership of an existing action, so its lifetime rests with
    // shareItem.
    if (context_.shareItem)
        if (QAction* share = context_.shareItem(*menu, chosen)) menu->addAction(share);
    // Only the clicked text is offered here, even when several are chosen.
    if (context_.pasteQueueItem)
        context_.pasteQueueItem(*menu, clicked.text, [self](std::function<void()> add) {
            if (self) self->withOwner(std::move(add));
        });
    menu->addSeparator();
    const QString remove = chosen.size() == 1 ? tr("Delete from History", "Copied-text menu")
                                              : tr("Delete %Ln from History", "Copied-text menu", int(chosen.size()));
    menu->addAction(remove, [self, strip, chosen] {
        if (self && strip) self->remove(*strip, chosen);
    });
    menu->addAction(tr("Clear History…", "Copied-text menu"), [self] {
        if (self) self->context_.confirmClearHistory();
    });
    return menu;
}

} // namespace orvane
