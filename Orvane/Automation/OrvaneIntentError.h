#pragma once
#include <stdexcept>
#include <string>

namespace orvane {

// What an intent reports when it cannot answer. `locked`: the application is locked, and the
// intents hand captures to outside callers, which must not get them past the lock.
class OrvaneIntentError : public std::runtime_error {
public:
    enum class Kind { notRunning, nothingOnStrip, locked };

    explicit OrvaneIntentError(Kind kind) : std::runtime_error(message(kind)), kind_(kind) {}
    Kind kind() const { return kind_; }

    static std::string message(Kind kind) {
        switch (kind) {
        case Kind::notRunning: return "Orvane is still starting.";
        case Kind::nothingOnStrip: return "There is no capture on the strip.";
        case Kind::locked: return "Orvane is locked.";
        }
        return {};
    }

private:
    Kind kind_;
};

} // namespace orvane
