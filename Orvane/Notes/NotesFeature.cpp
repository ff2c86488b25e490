/*
 * Floats copied texts as notes and opens them in an editor, making either window only inside the
 * action handed to withOwner. That action may run later, so it holds its own copy of the text and
 * a QPointer to the feature, and does nothing once the feature is gone. The note collection is
 * made on first need and serves both toggling and placing the editor, while sync and the capture
 * setting never create it.
 */
#include "Orvane/Notes/NotesFeature.h"

#include "Orvane/Notes/FloatingNotePanel.h"
#include "Orvane/Notes/FloatingNotes.h"
#include "Orvane/Notes/NoteEditorWindow.h"
#include "OrvaneCore/Clipboard/ClipText.h"
#include "OrvaneSystem/Desktop/ScreenUtilities.h"

namespace orvane {

NotesFeature::NotesFeature(Context context) : context_(std::move(context)) {}

NotesFeature::~NotesFeature() = default;

FloatingNotes& NotesFeature::floatingNotes() {
    if (!floatingNotes_) {
        floatingNotes_ = std::make_unique<FloatingNotes>();
        if (context_.reduceMotion) floatingNotes_->reduceMotion = context_.reduceMotion;
        // Without a callback to ask, notes are hidden from capture.
        floatingNotes_->hideFromCapture = !context_.hideFromCapture || context_.hideFromCapture();
    }
    return *floatingNotes_;
}

void NotesFeature::toggleFloatingNote(const ClipText& text) {
    FloatingNotes& notes = floatingNotes();
    // Closing takes a text off the screen, so it goes ahead without the owner's check.
    if (notes.panel(text.id)) {
        notes.close(text.id);
        return;
    }
    QPointer<NotesFeature> self(this);
    context_.withOwner([self, text] {
        if (!self) return;
        FloatingNotes& open = self->floatingNotes();
        const auto card = self->context_.cardRect ? self->context_.cardRect(text.id) : std::nullopt;
        open.show(text, card, ScreenUtilities::underMouse());
        if (FloatingNotePanel* note = open.panel(text.id))
            if (self->context_.showsCapture) self->context_.showsCapture(note);
    });
}

NoteEditorWindow* NotesFeature::noteEditor() const { return noteEditor_.data(); }

void NotesFeature::editClipText(const ClipText& text) {
    QPointer<NotesFeature> self(this);
    context_.withOwner([self, text] {
        if (self) self->openNoteEditor(text);
    });
}

void NotesFeature::openNoteEditor(const ClipText& text) {
    // One editor at a time: the one open goes without saving.
    if (NoteEditorWindow* open = noteEditor()) open->close();
    QPointer<NotesFeature> self(this);
    const Uuid id = text.id;
    // Said when the hub that saves is gone by the time Save is pressed.
    const QString notSaved = context_.notSaved ? context_.notSaved() : QString();
    // The save callback answers with the reason for a refusal, or none once the text is kept. It
    // holds the id rather than the text, which may be gone when Save is pressed.
    auto* editor = new NoteEditorWindow(
        text,
        [self, id, notSaved](const std::string& edited, std::optional<NoteEditorWindow::Bytes> rich) -> std::optional<QString> {
            if (!self || !self->context_.save) return notSaved;
            return self->context_.save(id, edited, std::move(rich));
        },
        [self] {
            if (self) self->noteEditor_ = nullptr;
        });
    editor->setAttribute(Qt::WA_DeleteOnClose);
    noteEditor_ = editor;
    if (context_.showsCapture) context_.showsCapture(editor);
    // A text that does not float gives a null panel here.
    editor->present(floatingNotes().panel(id));
}

void NotesFeature::sync(const std::vector<ClipText>& clips) {
    if (floatingNotes_) floatingNotes_->sync(clips);
}

void NotesFeature::followHideFromCapture() {
    if (floatingNotes_) floatingNotes_->hideFromCapture = !context_.hideFromCapture || context_.hideFromCapture();
}

} // namespace orvane
