#pragma once
#include "OrvaneCore/Strip/CursorZone.h"

namespace orvane {

// One event the reveal state machine hears. Only `cursor` carries a zone; `contextMenu`,
// `fullScreen`, `sharing` and `stripEmpty` carry their flag.
struct RevealInput {
    enum class Kind { cursor, lanternLit, toggle, show, menuBarClicked, contextMenu, fullScreen, sharing, stripEmpty };

    Kind kind = Kind::cursor;
    CursorZone zone = CursorZone::elsewhere;
    bool flag = false;

    static RevealInput cursor(CursorZone zone) { return {Kind::cursor, zone, false}; }
    static RevealInput lanternLit() { return {Kind::lanternLit}; }
    static RevealInput toggle() { return {Kind::toggle}; }
    // The user asks for the strip: it stays out as if summoned, even while a peek already has it out.
    static RevealInput show() { return {Kind::show}; }
    static RevealInput menuBarClicked() { return {Kind::menuBarClicked}; }
    // Something that needs the strip kept in place (a menu, a drag out, an authentication) opens or closes.
    static RevealInput contextMenu(bool isOpen) { return {Kind::contextMenu, CursorZone::elsewhere, isOpen}; }
    static RevealInput fullScreen(bool isFullScreen) { return {Kind::fullScreen, CursorZone::elsewhere, isFullScreen}; }
    static RevealInput sharing(bool isActive) { return {Kind::sharing, CursorZone::elsewhere, isActive}; }
    static RevealInput stripEmpty(bool isEmpty) { return {Kind::stripEmpty, CursorZone::elsewhere, isEmpty}; }

    friend bool operator==(const RevealInput&, const RevealInput&) = default;
};

} // namespace orvane
