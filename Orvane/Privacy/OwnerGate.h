#pragma once
#include <functional>
#include <utility>

namespace orvane {

// What a window asks before it hands a capture out (a copy, a save, a share, an export): the gate
// runs the action at once while whoever sits at this computer may have it, after the owner's check
// while the capture is sealed, and never when the check is refused. The hub makes one for the
// captures a window shows; a window given none hands out at once.
using OwnerGate = std::function<void(std::function<void()> action)>;

inline void throughOwnerGate(const OwnerGate& gate, std::function<void()> action) {
    if (gate) gate(std::move(action));
    else action();
}

} // namespace orvane
