#pragma once
#include "OrvaneCore/Model/LanternSize.h"

#include <QString>

namespace orvane {

// "Small", "Medium" or "Large", in the interface language; the status menu and the settings use it.
QString lanternSizeTitle(LanternSize size);

} // namespace orvane
