#pragma once

namespace orvane {

// What the roadmap pane can show: nothing without a roadmap service address (or with one that may
// not be given the key); a wait while the keyring is asked for the identity key, off the main
// thread; that the keyring gave none (refused, cancelled or never answered its prompt); or the model.
enum class RoadmapAccess { unavailable, askingKey, noKey, ready };

} // namespace orvane
