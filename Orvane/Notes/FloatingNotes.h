#pragma once
#include "OrvaneCore/Clipboard/ClipText.h"

#include <QPointer>
#include <QRect>
#include <QRectF>

#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

class QScreen;

namespace orvane {

class FloatingNotePanel;

// The copied texts floating as notes, at most eight: a ninth closes the oldest. Open notes follow
// the history: a changed text is rendered again, a text that left it closes its note. A note
// grows out of its card when it has one and motion is not reduced, and fades out as it closes.
// Main thread only.
class FloatingNotes {
public:
    static constexpr std::size_t mostOpen = 8;
    static constexpr int newNoteWidth = 460, newNoteHeight = 360;

    FloatingNotes();
    ~FloatingNotes();
    FloatingNotes(const FloatingNotes&) = delete;
    FloatingNotes& operator=(const FloatingNotes&) = delete;

    // An X server cannot keep a window out of screen recordings: the flag is kept and changes nothing.
    bool hideFromCapture = true;
    std::function<bool()> reduceMotion = [] { return false; };

    // Opens the text's note (or brings its open note forward) on the screen, else the primary one;
    // with no screen at all nothing opens.
    void show(const ClipText& item, std::optional<QRectF> cardRect, QScreen* screen);
    void close(const Uuid& id);
    void sync(const std::vector<ClipText>& list);

    FloatingNotePanel* panel(const Uuid& id) const;
    std::size_t count() const { return panels_.size(); }
    // Where a new note opens with `open` notes already open, in a screen's free area.
    static QRect newNoteFrame(const QRect& visible, std::size_t open);

private:
    std::unordered_map<Uuid, QPointer<FloatingNotePanel>> panels_;
};

} // namespace orvane
