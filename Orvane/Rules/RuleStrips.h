#pragma once
#include "OrvaneCore/Model/Strip.h"

#include <functional>
#include <vector>

class QObject;

namespace orvane {

// The strips a rule may send captures to, as the rules list needs them.
struct RuleStrips {
    // The user's strips, and the same with the main strip first.
    std::function<std::vector<Strip>()> strips;
    std::function<std::vector<Strip>()> allStrips;
    // Stores a new strip and brings the strips' menus and keys up to date.
    std::function<void(const Strip&)> addStrip;
    // Runs `changed` after each change of the strips, for as long as `receiver` lives.
    std::function<void(QObject* receiver, std::function<void()> changed)> whenStripsChange;
    // After the list's switch of text recognition: reads the captures not read yet, when it is on.
    std::function<void()> readNewCaptures;
};

} // namespace orvane
