#include "Orvane/Hub/MacKeyPress.h"

#include "OrvaneCore/Input/KeyCombo.h"
#include "OrvaneCore/Input/MacKeyCodes.h"

#include <QKeyEvent>

namespace orvane {

namespace {

// The keypad's signs have positions of their own; the main block's = and - keep theirs shifted.
std::optional<std::uint32_t> codeOf(int key, bool keypad) {
    if (keypad && key == Qt::Key_Plus) return 69;
    if (keypad && key == Qt::Key_Minus) return 78;
    switch (key) {
    case Qt::Key_Equal:
    case Qt::Key_Plus: return 24;
    case Qt::Key_Minus:
    case Qt::Key_Underscore: return 27;
    case Qt::Key_Left: return 123;
    case Qt::Key_Right: return 124;
    case Qt::Key_Down: return 125;
    case Qt::Key_Up: return 126;
    case Qt::Key_Space: return 49;
    case Qt::Key_Backspace: return 51;
    case Qt::Key_Delete: return 117;
    case Qt::Key_Return: return 36;
    case Qt::Key_Enter: return 76;
    case Qt::Key_Escape: return 53;
    case Qt::Key_Tab: return 48;
    default: break;
    }
    // Letters and digits by their unshifted Latin-1 keysym, which is their lower-case character.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return macKeyCodeForKeysym(static_cast<std::uint32_t>(key - Qt::Key_A + 'a'));
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return macKeyCodeForKeysym(static_cast<std::uint32_t>(key));
    return std::nullopt;
}

} // namespace

std::optional<MacKeyPress> MacKeyPress::of(const QKeyEvent& event) {
    const auto code = codeOf(event.key(), event.modifiers() & Qt::KeypadModifier);
    if (!code) return std::nullopt;
    const Qt::KeyboardModifiers held = event.modifiers();
    std::uint32_t modifiers = 0;
    if (held & Qt::ControlModifier) modifiers |= KeyCombo::command;
    if (held & Qt::AltModifier) modifiers |= KeyCombo::option;
    if (held & Qt::ShiftModifier) modifiers |= KeyCombo::shift;
    if (held & Qt::MetaModifier) modifiers |= KeyCombo::control;
    // The X server's lock bit in the event's state.
    constexpr quint32 lockMask = 0x2;
    return MacKeyPress{*code, modifiers, (event.nativeModifiers() & lockMask) != 0};
}

} // namespace orvane
