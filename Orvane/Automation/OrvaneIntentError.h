#pragma once
#include <stdexcept>
#include <string>

namespace orvane {

// What an intent reports when it cannot answer. `locked`: the application is locked, and the
// intents hand captures to outside callers, which must not get them past the lock. `privateCapture`:
// the capture the intent means is private; no outside caller gets it, and none gets another
// capture in its place either, which it would take for the one it asked for.
class OrvaneIntentError : public std::runtime_error {
public:
    enum class Kind { notRunning, nothingOnStrip, locked, privateCapture };

    explicit OrvaneIntentError(Kind kind) : std::runtime_error(message(kind)), kind_(kind) {}
    Kind kind() const { return kind_; }

    static std::string message(Kind kind) {
        switch (kind) {
        case Kind::notRunning: return "Orvane is still starting.";
        case Kind::nothingOnStrip: return "There is no capture on the strip.";
        case Kind::locked: return "Orvane is locked.";
        case Kind::privateCapture: return "The latest capture is private.";
        }
        return {};
    }

private:
    Kind kind_;
};

} // namespace orvane
