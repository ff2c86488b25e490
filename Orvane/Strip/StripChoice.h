#pragma once
#include "OrvaneCore/Model/StripID.h"

#include <string>

namespace orvane {

// One row of the strip picker.
struct StripChoice {
    StripID id;
    std::string name;
    // Lit lanterns on the strip.
    int count = 0;
    // It is the strip on screen.
    bool isCurrent = false;
    // It is shared with other people.
    bool isShared = false;

    friend bool operator==(const StripChoice&, const StripChoice&) = default;
};

} // namespace orvane
