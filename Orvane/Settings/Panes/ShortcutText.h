#pragma once
#include "OrvaneCore/Input/KeyCombo.h"

#include <QString>

#include <optional>

namespace orvane {

// A shortcut as the privacy notes name it: as the desktop writes it ("Ctrl+Alt+H"), or an em dash
// where none is set.
QString shortcutText(const std::optional<KeyCombo>& combo);

} // namespace orvane
