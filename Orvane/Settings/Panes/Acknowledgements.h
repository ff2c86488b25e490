#pragma once
#include <string_view>
#include <vector>

namespace orvane {

// The libraries and artwork Orvane runs on, as the About pane credits them: a name and a notice
// (years, rights holders, and at its end the licence), both shown as they stand. `packages` are
// the Debian packages of scripts/deps.d each entry stands for.
struct Acknowledgement {
    std::string_view name;
    std::string_view notice;
    std::vector<std::string_view> packages;
};

// In the order the About pane lists them.
const std::vector<Acknowledgement>& acknowledgements();

} // namespace orvane
