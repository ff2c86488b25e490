#pragma once
#include "OrvaneCore/Shared/SharedStripKey.h"

#include <optional>
#include <string>

namespace orvane {

// An accepted invitation: the key under which this user reaches the strip, and the share's title.
struct AcceptedSharedStrip {
    SharedStripKey key;
    std::optional<std::string> title;
    friend bool operator==(const AcceptedSharedStrip&, const AcceptedSharedStrip&) = default;
};

} // namespace orvane
