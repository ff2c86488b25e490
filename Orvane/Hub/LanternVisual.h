#pragma once
#include "OrvaneCore/Layers/LanternVisual.h"

#include <QImage>

namespace orvane {

// A lantern card's visual with the application's pictures.
using LanternVisual = BasicLanternVisual<QImage>;

} // namespace orvane
