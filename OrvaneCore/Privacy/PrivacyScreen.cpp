#include "OrvaneCore/Privacy/PrivacyScreen.h"

#include "OrvaneCore/Support/HashCombine.h"

namespace orvane {

VeilLevel PrivacyScreen::veilLevel(bool isPrivate, Date now) const {
    if (locked) return VeilLevel::sealed;
    if (isPrivate && !(privateOpenUntil && now < *privateOpenUntil)) return VeilLevel::sealed;
    return isVeiling() ? VeilLevel::veiled : VeilLevel::clear;
}

VeilLevel PrivacyScreen::clipVeilLevel() const {
    if (locked) return VeilLevel::sealed;
    return isVeiling() ? VeilLevel::veiled : VeilLevel::clear;
}

void PrivacyScreen::open(Date now) {
    locked = false;
    privateOpenUntil = now.adding(openWindow);
}

void PrivacyScreen::lock() {
    locked = true;
    privateOpenUntil.reset();
}

} // namespace orvane

std::size_t std::hash<orvane::PrivacyScreen>::operator()(const orvane::PrivacyScreen& screen) const noexcept {
    std::size_t seed = 0;
    orvane::hashCombine(seed, screen.veilOn);
    orvane::hashCombine(seed, screen.veilsWhenWatched);
    orvane::hashCombine(seed, screen.watched);
    orvane::hashCombine(seed, screen.locked);
    orvane::hashCombine(seed, screen.privateOpenUntil.has_value());
    if (screen.privateOpenUntil) orvane::hashCombine(seed, *screen.privateOpenUntil);
    return seed;
}
