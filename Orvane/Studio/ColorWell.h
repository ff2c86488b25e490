#pragma once
#include "Orvane/Studio/StudioSidebar.h"

namespace orvane {

class SwatchButton;

// A colour well of the studio: a small swatch of the binding's colour that opens the colour
// dialog (no opacity: looks keep opaque colours) at that colour. Every colour the dialog passes
// through is written through the binding at once, so the canvas follows the drag; the binding's
// merge key joins those writes into one undo step. The well reads the binding each time it paints.
namespace ColorWell {

inline constexpr int width = 38, height = 22;

SwatchButton* make(ColorBinding binding, const QString& accessibleName);

} // namespace ColorWell
} // namespace orvane
