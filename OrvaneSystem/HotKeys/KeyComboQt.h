#pragma once
#include "OrvaneCore/Input/KeyCombo.h"

#include <QKeySequence>

#include <optional>

namespace orvane {

// The keys a person presses for a stored combination, as menus show them: control is Ctrl,
// option Alt, shift Shift and command Super (Qt's Meta), as the hot keys are grabbed. Empty
// for a key Qt has no name for.
QKeySequence keySequence(const KeyCombo& combo);

// A stored combination as the desktop writes it ("Ctrl+Alt+H"); the stored form's own symbols
// for a key Qt has no name for.
QString nativeText(const KeyCombo& combo);

// A key of the application's own, as the desktop writes it ("Ctrl+V" for paste).
QString nativeText(QKeySequence::StandardKey key);

// The combination of a key press seen by Qt (its keysym, `QKeyEvent::nativeVirtualKey()`, and
// modifiers), for the shortcut recorder; none when the key has no Mac key code or the press is
// not acceptable as a shortcut.
std::optional<KeyCombo> keyComboFromKeyPress(quint32 keysym, Qt::KeyboardModifiers modifiers);

} // namespace orvane
