#pragma once
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace orvane {

struct ClipText;
class FloatingNotes;
class NoteEditorWindow;
class Uuid;

// Copied texts as floating notes and in the "Edit Text" window, one editor at a time. A sealed
// history shows a text only to the owner, so both wait for the owner's check as the other
// gestures on the cards do. Main thread only.
class NotesFeature final : public QObject {
    Q_OBJECT

public:
    struct Context {
        // Runs the action at once, or after the owner's check while the copied texts are sealed.
        std::function<void(std::function<void()>)> withOwner;
        // Where the text's card is on the screen, which a new note grows out of; none without one.
        std::function<std::optional<QRectF>(const Uuid&)> cardRect;
        // A window that shows a copied text: the lock takes it off the screen and brings it back.
        std::function<void(QWidget*)> showsCapture;
        std::function<bool()> hideFromCapture;
        std::function<bool()> reduceMotion;
        // Replaces the copied text's text (and rich flavour); none when kept, else why not.
        std::function<std::optional<QString>(const Uuid&, const std::string&, std::optional<std::vector<std::uint8_t>>)>
            save;
        // What the editor says when the text cannot be saved at all.
        std::function<QString()> notSaved;
    };

    explicit NotesFeature(Context context);
    ~NotesFeature() override;

    // Made on first use.
    FloatingNotes& floatingNotes();
    // Closes the text's note when it floats, else floats it from its card.
    void toggleFloatingNote(const ClipText& text);
    // The "Edit Text" window of the copied text; the one open goes without saving.
    void editClipText(const ClipText& text);
    NoteEditorWindow* noteEditor() const;
    // Open notes follow the copied-text history.
    void sync(const std::vector<ClipText>& clips);
    // The screen-sharing setting changed.
    void followHideFromCapture();

private:
    void openNoteEditor(const ClipText& text);

    Context context_;
    std::unique_ptr<FloatingNotes> floatingNotes_;
    // The open editor, which deletes itself as it closes.
    QPointer<NoteEditorWindow> noteEditor_;
};

} // namespace orvane
