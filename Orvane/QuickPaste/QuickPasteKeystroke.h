#pragma once
#include <QString>

#include <functional>
#include <optional>

namespace orvane {

// The end of a quick paste: whether the application pastes by itself, the label that says what
// happened, and the synthetic paste sent a moment after the copy. Main thread only.
namespace QuickPasteKeystroke {

// Copied from the auto-paste setting each time the picker opens.
bool autoPaste();
void setAutoPaste(bool on);
// Auto-paste is on and the desktop takes synthetic keys (asked anew each time).
bool inForce();
// "Pasted", or "Copied · ⌘V to paste" when the user pastes by hand.
QString defaultLabel();
// The label after a shielded copy that hid `count` secrets.
QString secretsLabel(int count);
// What the label says once the keystroke went out or did not, after a copy that hid that many
// secrets (none: a plain copy).
QString label(bool pasted, std::optional<int> hidden);
// Sends the paste when auto-paste is in force (the condition is read now): 0.08 s later at the
// earliest, and only once the person has let go of every modifier key, so that it never arrives
// combined with them; after `patience` milliseconds of keys held it is not sent. `done` hears
// whether it went out: at once (false) when auto-paste is not in force.
void schedulePasteKeystroke(std::function<void(bool sent)> done = {});

// The desktop's side, replaceable for tests: the trust test, the keystroke itself (whether it was
// sent), whether a modifier key is held, and how long a held key is waited for.
std::function<bool()>& trustTest();
std::function<bool()>& keystroke();
std::function<bool()>& modifiersHeld();
int& patience();

} // namespace QuickPasteKeystroke
} // namespace orvane
