#pragma once
#include "OrvaneCore/Capture/MarkupLaunching.h"

namespace orvane {

// Freedesktop desktops offer no shared markup service an application could hand an
// image to, so this launcher always reports that it could not open the file.
class SystemMarkupLauncher final : public MarkupLaunching {
public:
    bool open(const std::filesystem::path&) override { return false; }
};

} // namespace orvane
