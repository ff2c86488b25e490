#pragma once
#include <optional>
#include <string>

namespace orvane {

// Seconds since the user's last input of any kind, in any application, from the X server's
// screen-saver extension; none where no X server (or no such extension) answers.
namespace IdleTime {
std::optional<double> seconds(const std::string& display = {});
}

} // namespace orvane
