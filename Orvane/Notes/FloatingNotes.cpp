/*
 * Keeps the open note windows in a map keyed by the text's id. show places and animates a new
 * window, sync compares the open windows with the current list, and both hand windows that must go
 * to close. The map holds QPointers, so an entry turns null when its window is deleted elsewhere.
 * close removes the entry before the fade starts; from then on the fading window is deleted by its
 * own animation callback.
 */
#include "Orvane/Notes/FloatingNotes.h"

#include "Orvane/Notes/FloatingNotePanel.h"

#include <QEasingCurve>
#include <QGuiApplication>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QScreen>

#include <algorithm>

namespace orvane {

namespace {

constexpr int growMilliseconds = 280, fadeMilliseconds = 150;
constexpr int cascadeStep = 24, cascadeLength = 6;

} // namespace

FloatingNotes::FloatingNotes() = default;

FloatingNotes::~FloatingNotes() {
    for (auto& [id, panel] : panels_) delete panel.data();
}

QRect FloatingNotes::newNoteFrame(const QRect& visible, std::size_t open) {
    const int width = std::min(visible.width() / 2, newNoteWidth);
    const int height = std::min(visible.height() / 2, newNoteHeight);
    // With a free area of 1920 by 1040 at the origin and two notes open, the frame is 460 by 360
    // at (778, 388), 48 pixels down and right of the centred place. A seventh note starts again at
    // the centre.
    const int offset = cascadeStep * int(open % cascadeLength);
    const int midX = visible.x() + visible.width() / 2, midY = visible.y() + visible.height() / 2;
    return QRect(midX - width / 2 + offset, midY - height / 2 + offset, width, height);
}

FloatingNotePanel* FloatingNotes::panel(const Uuid& id) const {
    const auto found = panels_.find(id);
    return found == panels_.end() ? nullptr : found->second.data();
}

void FloatingNotes::show(const ClipText& item, std::optional<QRectF> cardRect, QScreen* screen) {
    if (FloatingNotePanel* open = panel(item.id)) {
        open->raise();
        return;
    }
    if (panels_.size() >= mostOpen) {
        const auto oldest = std::min_element(panels_.begin(), panels_.end(), [](const auto& a, const auto& b) {
            // An entry whose window is already gone counts as the oldest, so it makes room before
            // a live note does.
            if (!a.second || !b.second) return !a.second;
            return a.second->openedAt() < b.second->openedAt();
        });
        close(oldest->first);
    }
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect target = newNoteFrame(screen->availableGeometry(), panels_.size());
    auto* note = new FloatingNotePanel(item, target);
    const Uuid id = item.id;
    note->onClose = [this, guard = QPointer<FloatingNotePanel>(note), id] {
        // The manager outlives its notes: it deletes every one it still holds as it goes.
        if (guard) close(id);
    };
    panels_[id] = note;
    const bool grows = cardRect && !cardRect->isEmpty() && !reduceMotion();
    note->setWindowOpacity(grows ? 0 : 1);
    // The animations below set no start value and so begin from the window's current state: the
    // card's rectangle and zero opacity must be set before they start.
    if (grows) note->setGeometry(cardRect->toAlignedRect());
    note->show();
    note->raise();
    note->activateWindow();
    if (!grows) return;
    auto* group = new QParallelAnimationGroup(note);
    auto* frame = new QPropertyAnimation(note, "geometry", group);
    frame->setDuration(growMilliseconds);
    frame->setEasingCurve(QEasingCurve::OutCubic);
    frame->setEndValue(target);
    auto* alpha = new QPropertyAnimation(note, "windowOpacity", group);
    alpha->setDuration(growMilliseconds);
    alpha->setEasingCurve(QEasingCurve::OutCubic);
    alpha->setEndValue(1.0);
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

void FloatingNotes::close(const Uuid& id) {
    const auto found = panels_.find(id);
    if (found == panels_.end()) return;
    QPointer<FloatingNotePanel> note = found->second;
    // id may refer to the key inside this entry, as when show closes the oldest note, so it must
    // not be read after the erase.
    panels_.erase(found);
    if (!note) return;
    // A further close request from the fading window must do nothing, because the id may by then
    // belong to a new note.
    note->onClose = [] {};
    // Gone from the notes at once: showing the same text during the fade makes a new note.
    auto* fade = new QPropertyAnimation(note, "windowOpacity", note);
    fade->setDuration(reduceMotion() ? 0 : fadeMilliseconds);
    fade->setEndValue(0.0);
    QObject::connect(fade, &QPropertyAnimation::finished, note, [note] {
        if (!note) return;
        note->hide();
        // Deletion waits for the event loop, as the animation that is emitting this signal is a
        // child of the note.
        note->deleteLater();
    });
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

void FloatingNotes::sync(const std::vector<ClipText>& list) {
    // Ids are gathered first because close erases from the map this loop is walking.
    std::vector<Uuid> gone;
    for (const auto& [id, note] : panels_) {
        if (!note) continue;
        const auto found = std::ranges::find(list, id, &ClipText::id);
        if (found == list.end()) gone.push_back(id);
        else if (!(*found == note->item())) note->render(*found);
    }
    for (const Uuid& id : gone) close(id);
}

} // namespace orvane
