#pragma once
#include <string>
#include <vector>

namespace orvane {

// The synthetic paste, pressed and released in whatever window holds the keyboard, through the X
// server's XTest extension, with the keys a person pastes with there: Ctrl+V in most windows, but
// Shift+Insert in a terminal, where Ctrl+V is the literal-next key. Shift+Insert pastes the primary
// selection in terminals, so the clipboard's content is put there too first. A terminal is known
// by its desktop entry (found from the window's WM_CLASS) in the TerminalEmulator category, or by
// a window class terminals are known by. X has no per-application permission for this; the
// extension being there is what "allowed" means, and callers send only when the user turned
// auto-paste on.
namespace PasteKeystroke {

enum class Keys { controlV, shiftInsert };

// The keys for a window of these WM_CLASS names (instance, class) whose desktop entry has these
// categories (its Categories value; empty when none was found).
Keys keysFor(const std::vector<std::string>& windowClass, const std::string& categories);

// Whether the display (empty: $DISPLAY) can take synthetic keys.
bool isAvailable(const std::string& display = {});
// Sends the keystroke; false when the display, the extension or a key is missing. Main thread: a
// terminal's paste puts the clipboard's content on the primary selection through Qt.
bool send(const std::string& display = {});
// Whether the person holds a modifier key (Shift, Ctrl, Alt, Super, AltGr) now: a synthetic Ctrl+V
// would arrive combined with it. The lock keys (Caps Lock, Num Lock) do not count. False without
// a display.
bool modifiersHeld(const std::string& display = {});

} // namespace PasteKeystroke
} // namespace orvane
