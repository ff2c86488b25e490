#pragma once
#include <string>

namespace orvane {

// The synthetic paste: Ctrl+V pressed and released in whatever window holds the keyboard, through
// the X server's XTest extension. X has no per-application permission for this; the extension
// being there is what "allowed" means, and callers send only when the user turned auto-paste on.
namespace PasteKeystroke {

// Whether the display (empty: $DISPLAY) can take synthetic keys.
bool isAvailable(const std::string& display = {});
// Sends the keystroke; false when the display, the extension or a key is missing.
bool send(const std::string& display = {});
// Whether the person holds a modifier key (Shift, Ctrl, Alt, Super, AltGr) now: a synthetic Ctrl+V
// would arrive combined with it. The lock keys (Caps Lock, Num Lock) do not count. False without
// a display.
bool modifiersHeld(const std::string& display = {});

} // namespace PasteKeystroke
} // namespace orvane
