#pragma once
#include "OrvaneCore/Clipboard/ClipText.h"

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

// What the user's hands on the copied-text cards decide, apart from the cards and the clipboard.
namespace orvane::ClipTextActions {

// The texts an action works on: a clicked text outside the selection alone; otherwise (a text of
// the selection clicked, or a key) the selected texts still in the history, newest first.
std::vector<ClipText> targets(const std::vector<ClipText>& clips, const std::unordered_set<Uuid>& selection,
                              const ClipText* clicked);

// The address a link text opens, trimmed of blanks and line breaks: only a web page (http or https)
// or an e-mail draft (mailto), since the text came from any application's clipboard and another
// scheme could start any program the desktop binds to it. None for every other text.
std::optional<std::string> openableURL(const ClipText& text);
std::vector<std::string> openableURLs(const std::vector<ClipText>& texts);

// What a key does on the copied-text side, from its Mac key code, the modifier bits held (KeyCombo's
// command, shift, option and control) and how many texts are selected. None: not handled.
enum class Key { toggleFloat, copy, remove };
std::optional<Key> key(std::uint32_t keyCode, std::uint32_t modifiers, std::size_t selected);

// "Pin" while any target is not pinned; "Unpin" only when all are.
bool pinsAll(const std::vector<ClipText>& targets);

} // namespace orvane::ClipTextActions
