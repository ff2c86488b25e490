#pragma once

namespace orvane {

// What the strip shows: captures, or the copied texts.
enum class StripMode { images, clipboard };

} // namespace orvane
