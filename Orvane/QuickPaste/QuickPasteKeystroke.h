#pragma once
#include <QString>

#include <functional>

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
// Sends the paste 0.08 s later when auto-paste is in force; the condition is read now.
void schedulePasteKeystroke();

// The desktop's side, replaceable for tests: the trust test and the keystroke itself.
std::function<bool()>& trustTest();
std::function<void()>& keystroke();

} // namespace QuickPasteKeystroke
} // namespace orvane
