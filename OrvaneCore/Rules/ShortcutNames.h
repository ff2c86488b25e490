#pragma once
#include <string>
#include <vector>

namespace orvane {

// The user's shortcuts as the rule editor offers them: empty names dropped, each name once, in the
// order a file manager sorts names (capitals ignored, runs of digits by their value: "Shortcut 2"
// before "Shortcut 10").
std::vector<std::string> sortedShortcutNames(std::vector<std::string> names);

} // namespace orvane
