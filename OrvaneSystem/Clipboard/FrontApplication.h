#pragma once
#include <functional>
#include <optional>
#include <string>

namespace orvane {

// Which application is in front, and word when another one comes to the front. Applications are
// named by their desktop-entry id.
class FrontApplication {
public:
    virtual ~FrontApplication() = default;
    virtual std::optional<std::string> frontmost() = 0;
    // The handler runs on the GUI thread with the newly active application; an empty handler stops.
    virtual void observeActivations(std::function<void(std::optional<std::string>)> handler) = 0;
};

} // namespace orvane
