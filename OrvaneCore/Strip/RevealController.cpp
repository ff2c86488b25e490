/*
 * Runs the state machine that decides whether the strip is shown. Each input is stored in a field
 * or changes the phase directly, and for pointer moves and the end of a menu or a share, evaluate
 * then moves the phase on. An empty strip that goes out of view is remembered, which keeps hover
 * from revealing it again. Time comes in only with the inputs, so the caller has to keep sending
 * pointer inputs for a dwell or a peek to end.
 */
#include "OrvaneCore/Strip/RevealController.h"

namespace orvane {

using PhaseKind = RevealController::Phase::Kind;

void RevealController::setSettings(RevealSettings settings) {
    settings_ = settings;
    if (!settings_.revealOnHover && phase_.kind == PhaseKind::dwelling) phase_ = Phase::hidden();
}

void RevealController::handle(const RevealInput& input, double now) {
    const bool wasVisible = isVisible();
    switch (input.kind) {
    case RevealInput::Kind::cursor:
        cursor_ = input.zone;
        evaluate(now);
        break;
    case RevealInput::Kind::contextMenu:
        menuIsOpen_ = input.flag;
        // A peek that fell due while the menu was open can end right here, without waiting for the
        // next pointer input.
        if (!menuIsOpen_) evaluate(now);
        break;
    case RevealInput::Kind::fullScreen:
        if (!applyFullScreen(input.flag)) return;
        break;
    case RevealInput::Kind::sharing:
        applySharing(input.flag, now);
        break;
    case RevealInput::Kind::stripEmpty:
        isEmpty_ = input.flag;
        if (!isEmpty_) emptyWasPutAway_ = false;
        break;
    case RevealInput::Kind::lanternLit:
        applyLanternLit(now);
        break;
    case RevealInput::Kind::toggle:
        if (wasVisible) putAway();
        else phase_ = Phase::summoned(false);
        // putAway has already noted an empty strip, so the final step is not needed.
        return;
    case RevealInput::Kind::show:
        // A strip already summoned keeps its visited mark; clearing it would stop the strip from
        // closing when the pointer leaves.
        if (phase_.kind != PhaseKind::summoned) phase_ = Phase::summoned(false);
        return;
    case RevealInput::Kind::menuBarClicked:
        phase_ = Phase::blocked();
        break;
    }
    if (wasVisible && !isVisible() && isEmpty_) emptyWasPutAway_ = true;
}

void RevealController::putAway() {
    // With the pointer still in the band, a hidden phase could start a new dwell at once and drop
    // the strip again.
    phase_ = cursor_ == CursorZone::menuBar ? Phase::blocked() : Phase::hidden();
    if (isEmpty_) emptyWasPutAway_ = true;
}

// Answers whether the input goes on to the final step.
bool RevealController::applyFullScreen(bool isFullScreen) {
    isFullScreen_ = isFullScreen;
    if (!isFullScreen_ || settings_.revealOverFullScreen) return false;
    // A summoned strip stays, since it was asked for.
    if (phase_.kind == PhaseKind::dwelling || phase_.kind == PhaseKind::peeking || phase_.kind == PhaseKind::hovering)
        phase_ = Phase::hidden();
    return true;
}

void RevealController::applySharing(bool isActive, double now) {
    isSharing_ = isActive;
    if (!isSharing_) {
        evaluate(now);
        return;
    }
    // Even a hidden strip is shown while sharing lasts, and evaluate hides it afterwards if the
    // pointer is elsewhere. Summoned and blocked keep their phase.
    if (phase_.kind == PhaseKind::dwelling || phase_.kind == PhaseKind::peeking || phase_.kind == PhaseKind::hidden)
        phase_ = Phase::hovering();
}

void RevealController::applyLanternLit(double now) {
    if (!settings_.peekOnNewCapture || fullScreenForbids()) return;
    // A second capture during a peek starts the peek's time afresh.
    if (phase_.kind == PhaseKind::dwelling || phase_.kind == PhaseKind::peeking || phase_.kind == PhaseKind::hidden)
        phase_ = Phase::peeking(now + peekDuration);
}

bool RevealController::hoverMayReveal() const {
    return cursor_ == CursorZone::menuBar && settings_.revealOnHover && !fullScreenForbids() &&
           !(isEmpty_ && emptyWasPutAway_);
}

void RevealController::evaluate(double now) {
    switch (phase_.kind) {
    case PhaseKind::hidden:
        if (hoverMayReveal()) phase_ = Phase::dwelling(now);
        break;
    // A dwell begun at 10 is still waiting at 10.2 and drops the strip at 10.25.
    case PhaseKind::dwelling:
        if (!hoverMayReveal()) phase_ = Phase::hidden();
        else if (now - phase_.time >= dwell) phase_ = Phase::hovering();
        break;
    case PhaseKind::peeking:
        // A pointer in the band or on the strip turns the peek into hovering, so its end time no
        // longer counts.
        if (cursor_ != CursorZone::elsewhere) phase_ = Phase::hovering();
        else if (now >= phase_.time && nothingHolds()) phase_ = Phase::hidden();
        break;
    case PhaseKind::hovering:
        if (cursor_ == CursorZone::elsewhere && nothingHolds()) phase_ = Phase::hidden();
        break;
    case PhaseKind::summoned:
        // Until the pointer has been on the strip, its being elsewhere closes nothing; otherwise a
        // strip summoned from afar would vanish on the next input.
        if (cursor_ == CursorZone::strip) phase_ = Phase::summoned(true);
        else if (phase_.visited && cursor_ == CursorZone::elsewhere && nothingHolds()) phase_ = Phase::hidden();
        break;
    case PhaseKind::blocked:
        // Sliding to the side of the menu bar keeps the block, as the pointer is still in the
        // band.
        if (cursor_ == CursorZone::strip || cursor_ == CursorZone::elsewhere) phase_ = Phase::hidden();
        break;
    }
}

} // namespace orvane
