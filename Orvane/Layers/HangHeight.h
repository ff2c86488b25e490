#pragma once

namespace orvane {

// The thread and hook above every card on the strip, in points.
inline constexpr double hangHeight = 11.5;

} // namespace orvane
