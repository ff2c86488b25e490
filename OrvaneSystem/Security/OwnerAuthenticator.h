#pragma once
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvane {

class OwnerAuthenticationError : public std::runtime_error {
public:
    enum class Kind {
        userCancel,           // the person dismissed the prompt
        authenticationFailed, // the answer did not confirm the owner
        tooManyAttempts,      // the system refuses further tries for now
        unavailable,          // nothing here can confirm the owner (no password, no service)
        systemError,          // the authentication system itself failed
    };
    OwnerAuthenticationError(Kind kind, const std::string& what) : std::runtime_error(what), kind_(kind) {}
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

// Confirms that the person at the computer is its owner, and tells which way the computer
// offers. Every call starts afresh, so an earlier success is never reused.
class OwnerAuthenticator {
public:
    enum class Availability { touchID, passwordOnly, unavailable };

    virtual ~OwnerAuthenticator() = default;
    virtual Availability availability() = 0;
    // True when the owner was confirmed; false when the system reports no success without an
    // error. Throws OwnerAuthenticationError otherwise (cancelled, failed, too many attempts ...).
    // `reason` completes "Orvane is trying to …", for example "unlock Orvane".
    virtual bool authenticate(const std::string& reason) = 0;
};

// One question of the authentication system to the person: a password (echo off), another
// answer (echo on), with the texts it showed before it.
struct OwnerPrompt {
    std::string reason;
    std::string message;
    bool echo = false;
    std::vector<std::string> notes;
};
// Answers a prompt, or gives none when the person cancels. Runs on the thread that authenticates.
using OwnerPromptHandler = std::function<std::optional<std::string>(const OwnerPrompt&)>;

} // namespace orvane
