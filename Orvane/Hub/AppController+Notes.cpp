// Copied texts as floating notes and in the "Edit Text" window. A sealed history shows a text only
// to the owner, so both wait for the owner's check as the other gestures on the cards do.
#include "Orvane/Hub/AppController.h"

#include "Orvane/Clipboard/CopiedTextActions.h"
#include "Orvane/App/WindowRegistry.h"
#include "Orvane/Hub/HubText.h"
#include "Orvane/Notes/FloatingNotePanel.h"
#include "Orvane/Notes/FloatingNotes.h"
#include "Orvane/Notes/NoteEditorWindow.h"
#include "Orvane/Settings/AppSettings.h"
#include "OrvaneCore/Clipboard/ClipTextStore.h"
#include "OrvaneCore/Support/UnicodeText.h"
#include "OrvaneSystem/Desktop/MotionPreferences.h"
#include "OrvaneSystem/Desktop/ScreenUtilities.h"

#include <exception>

namespace orvane {

FloatingNotes& AppController::floatingNotes() {
    if (!floatingNotes_) {
        floatingNotes_ = std::make_unique<FloatingNotes>();
        floatingNotes_->reduceMotion = [] { return MotionPreferences::shared().reduceMotion(); };
        floatingNotes_->hideFromCapture = settings_.hideFromScreenSharing();
    }
    return *floatingNotes_;
}

void AppController::toggleFloatingNote(const ClipText& text) {
    FloatingNotes& notes = floatingNotes();
    if (notes.panel(text.id)) {
        notes.close(text.id);
        return;
    }
    QPointer<AppController> self(this);
    copiedTexts_->withOwner([self, text] {
        if (!self) return;
        FloatingNotes& open = self->floatingNotes();
        open.show(text, self->services_.surface->clipScreenRect(text.id), ScreenUtilities::underMouse());
        if (FloatingNotePanel* note = open.panel(text.id))
            self->windows_->addCaptureWindow(note, WindowRegistry::AfterUnlock::comesBack);
    });
}

NoteEditorWindow* AppController::noteEditor() const { return static_cast<NoteEditorWindow*>(noteEditor_.data()); }

void AppController::editClipText(const ClipText& text) {
    QPointer<AppController> self(this);
    copiedTexts_->withOwner([self, text] {
        if (self) self->openNoteEditor(text);
    });
}

void AppController::openNoteEditor(const ClipText& text) {
    // One editor at a time: the one open goes without saving.
    if (NoteEditorWindow* open = noteEditor()) open->close();
    QPointer<AppController> self(this);
    const Uuid id = text.id;
    auto* editor = new NoteEditorWindow(
        text,
        [self, id](const std::string& edited, std::optional<NoteEditorWindow::Bytes> rich) -> std::optional<QString> {
            if (!self) return hubText("The text could not be saved.", "Edit Text");
            return self->saveEditedClipText(id, edited, std::move(rich));
        },
        [self] {
            if (self) self->noteEditor_ = nullptr;
        });
    editor->setAttribute(Qt::WA_DeleteOnClose);
    noteEditor_ = editor;
    windows_->addCaptureWindow(editor, WindowRegistry::AfterUnlock::comesBack);
    editor->present(floatingNotes().panel(id));
}

std::optional<QString> AppController::saveEditedClipText(const Uuid& id, const std::string& text,
                                                         std::optional<std::vector<std::uint8_t>> rich) {
    // The history keeps no blank text: said here, so the words typed stay in the window.
    if (trimmingWhiteSpaceAndNewlines(text).empty()) return hubText("An empty text cannot be saved.", "Edit Text");
    if (!services_.clips) return hubText("The text could not be saved.", "Edit Text");
    try {
        if (!services_.clips->updateText(id, text, std::move(rich)))
            return hubText("This text is no longer in the clipboard history.", "Edit Text");
    } catch (const std::exception& error) {
        logError(std::string("An edited copied text was not saved: ") + error.what());
        return hubText("The text could not be saved.", "Edit Text");
    }
    return std::nullopt;
}

} // namespace orvane
