#pragma once

namespace orvane {

// The hover pills under a lantern card, left to right; `extra` is there only when the lantern has
// an extra action.
enum class LanternPill { pin, putOut, extra };

} // namespace orvane
