#pragma once
#include "OrvaneCore/Privacy/VeilLevel.h"
#include "OrvaneCore/Support/Date.h"

#include <cstddef>
#include <functional>
#include <optional>

namespace orvane {

// The one value every view asks before it draws a capture: the user's veil switch, whether the
// screen is watched, whether the application is locked, and until when private captures are open.
// Pure; any thread. The running copy lives on the main thread.
struct PrivacyScreen {
    // How long private captures stay open after a successful owner check.
    static constexpr double openWindow = 30;

    bool veilOn = false;
    bool veilsWhenWatched = false;
    bool watched = false;
    bool locked = false;
    std::optional<Date> privateOpenUntil;

    // The lock seals every capture; a private one is sealed unless open until strictly after `now`;
    // then the veil switch, or watching while that veils, veils it.
    VeilLevel veilLevel(bool isPrivate, Date now) const;
    // The one level of the copied-text cards, which carry no private mark.
    VeilLevel clipVeilLevel() const;
    bool isVeiling() const { return veilOn || (veilsWhenWatched && watched); }
    bool privateIsOpen(Date now) const { return !locked && privateOpenUntil && now < *privateOpenUntil; }

    // After a successful owner check: unlocked, private captures open for `openWindow`.
    void open(Date now);
    void lock();

    friend bool operator==(const PrivacyScreen&, const PrivacyScreen&) = default;
};

} // namespace orvane

template <> struct std::hash<orvane::PrivacyScreen> {
    std::size_t operator()(const orvane::PrivacyScreen& screen) const noexcept;
};
