#pragma once

class QScrollBar;

namespace orvane {

// A slim, faint vertical scroll bar for a dark page, in place of the desktop style's light one,
// which stands out on the glass.
void makeDarkScrollBar(QScrollBar& bar);

} // namespace orvane
