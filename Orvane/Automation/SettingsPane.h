#pragma once

namespace orvane {

// The panes of the settings window, in their order.
enum class SettingsPane { general, strip, capture, clipboard, privacy, folders, shortcuts, tools, rules, roadmap, about };

} // namespace orvane
