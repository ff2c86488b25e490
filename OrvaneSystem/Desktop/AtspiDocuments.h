#pragma once
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>

namespace orvane {

// Reads which document an application's active window shows, from the AT-SPI
// accessibility bus: the window's first descendant that speaks the Document interface,
// its "DocURL" (or "URI") attribute. Applications that expose none give the empty text.
class AtspiDocuments {
public:
    explicit AtspiDocuments(std::string busAddress) : busAddress_(std::move(busAddress)) {}
    // The accessibility bus the session announces (org.a11y.Bus); none without one.
    static std::optional<AtspiDocuments> onSessionBus();

    // Blocks for at most about `timeout` per request; call it off the main thread.
    std::string document(pid_t process, std::chrono::milliseconds timeout = std::chrono::milliseconds(500)) const;

private:
    std::string busAddress_;
};

} // namespace orvane
