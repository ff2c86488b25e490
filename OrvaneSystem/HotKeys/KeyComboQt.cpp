/*
 * Translates between stored key combinations, which hold Mac key codes, and Qt's key sequences.
 * Going out, a key code becomes an X keysym, then a Qt key, which is joined with the modifiers and
 * written as text. Coming in, a key press's keysym becomes a key code and its modifiers become
 * bits. The two modifier mappings must mirror each other, or a recorded shortcut would be shown
 * with other keys than those pressed.
 */
#include "OrvaneSystem/HotKeys/KeyComboQt.h"

#include "OrvaneCore/Input/MacKeyCodes.h"

#include <utility>

namespace orvane {
namespace {

constexpr std::pair<std::uint32_t, int> namedKeys[] = {
    {0xff08, Qt::Key_Backspace}, {0xff09, Qt::Key_Tab},     {0xff0d, Qt::Key_Return}, {0xff1b, Qt::Key_Escape},
    {0xffff, Qt::Key_Delete},    {0xff50, Qt::Key_Home},    {0xff57, Qt::Key_End},    {0xff55, Qt::Key_PageUp},
    {0xff56, Qt::Key_PageDown},  {0xff51, Qt::Key_Left},    {0xff52, Qt::Key_Up},     {0xff53, Qt::Key_Right},
    {0xff54, Qt::Key_Down},      {0xff63, Qt::Key_Insert},  {0xff7f, Qt::Key_NumLock}, {0x20, Qt::Key_Space},
};

std::optional<int> qtKey(std::uint32_t keysym) {
    for (const auto& [sym, key] : namedKeys)
        if (sym == keysym) return key;
    // Twenty consecutive keysyms map to F1 up to F20: 0xffc1 is 3 past the first and gives F4.
    if (keysym >= 0xffbe && keysym <= 0xffd1) return Qt::Key_F1 + static_cast<int>(keysym - 0xffbe);
    // Printable ASCII without the space, which the table has already answered.
    if (keysym >= 0x21 && keysym <= 0x7e) {
        int c = static_cast<int>(keysym);
        return (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c; // Qt names letters by their capitals
    }
    return std::nullopt;
}

Qt::KeyboardModifiers qtModifiers(const KeyCombo& combo) {
    Qt::KeyboardModifiers modifiers;
    if (combo.modifiers & KeyCombo::control) modifiers |= Qt::ControlModifier;
    if (combo.modifiers & KeyCombo::option) modifiers |= Qt::AltModifier;
    if (combo.modifiers & KeyCombo::shift) modifiers |= Qt::ShiftModifier;
    if (combo.modifiers & KeyCombo::command) modifiers |= Qt::MetaModifier;
    return modifiers;
}

} // namespace

QKeySequence keySequence(const KeyCombo& combo) {
    auto keysym = keysymForMacKeyCode(combo.keyCode);
    // A key code without a keysym and a keysym without a Qt key end alike, in the empty sequence
    // that nativeText tests for.
    auto key = keysym ? qtKey(*keysym) : std::nullopt;
    if (!key) return {};
    return QKeySequence(QKeyCombination(qtModifiers(combo), static_cast<Qt::Key>(*key)));
}

QString nativeText(const KeyCombo& combo) {
    const QKeySequence sequence = keySequence(combo);
    if (!sequence.isEmpty()) return sequence.toString(QKeySequence::NativeText);
    // A key Qt cannot name keeps its stored name, after the modifiers as the desktop writes them.
    QString modifiers = QKeySequence(QKeyCombination(qtModifiers(combo), Qt::Key_A)).toString(QKeySequence::NativeText);
    // Drops the A that stood in for the key, so "Ctrl+Alt+A" leaves "Ctrl+Alt+".
    modifiers.chop(1);
    return modifiers + QString::fromStdString(KeyCombo::keyName(combo.keyCode));
}

QString nativeText(QKeySequence::StandardKey key) {
    const QList<QKeySequence> bindings = QKeySequence::keyBindings(key);
    // Qt may list several bindings for one action; the first is shown.
    return bindings.isEmpty() ? QString() : bindings.front().toString(QKeySequence::NativeText);
}

std::optional<KeyCombo> keyComboFromKeyPress(quint32 keysym, Qt::KeyboardModifiers modifiers) {
    auto keyCode = macKeyCodeForKeysym(keysym);
    if (!keyCode) return std::nullopt;
    std::uint32_t bits = 0;
    if (modifiers & Qt::ControlModifier) bits |= KeyCombo::control;
    if (modifiers & Qt::AltModifier) bits |= KeyCombo::option;
    if (modifiers & Qt::ShiftModifier) bits |= KeyCombo::shift;
    if (modifiers & Qt::MetaModifier) bits |= KeyCombo::command;
    return KeyCombo::fromKeyPress(*keyCode, bits);
}

} // namespace orvane
