#pragma once

namespace orvane {

// Where the pointer is, as the hub classifies it on each tick of its tracking timer.
enum class CursorZone {
    menuBar,     // the menu-bar band, within the middle third of the screen's width
    menuBarSide, // the menu-bar band, outside the middle third
    strip,       // the area that keeps the shown strip open (or the basket panel beside it)
    elsewhere,
};

} // namespace orvane
