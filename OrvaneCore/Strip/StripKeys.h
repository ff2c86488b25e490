#pragma once
#include "OrvaneCore/Model/LanternID.h"

#include <cstdint>
#include <optional>
#include <unordered_set>
#include <vector>

// The strip's keys for its lanterns, by Mac key code and the modifier bits held (KeyCombo's
// command, shift, option and control; Caps Lock, the keypad and the function key never count).
namespace orvane::StripKeys {

enum class Command { toggleFloat, search, putBack, copy, edit, reveal, open, togglePin, quickLook, putOut, trash,
                     escape, left, right };

// None: the key, or the key with these modifiers, is not one of the strip's; the features may take it.
std::optional<Command> command(std::uint32_t keyCode, std::uint32_t modifiers);

// Where an arrow moves the selection along the strip's order (-1 left, +1 right): from a selected
// lantern on the strip, else Left from the last and Right from the first; held at the ends. A move
// right onto a card stacked behind a closed cluster's top goes on to that top (the cluster's last
// member). None when the strip is empty.
std::optional<LanternID> movedSelection(const std::vector<LanternID>& order,
                                        const std::unordered_set<LanternID>& selection, int step,
                                        const std::vector<std::vector<LanternID>>& closedClusters);

} // namespace orvane::StripKeys
