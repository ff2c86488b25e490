#pragma once
#include "OrvaneSystem/Security/OwnerAuthenticator.h"

#include <filesystem>

namespace orvane {

// The owner check on Linux: PAM against the account of the process's real user, with the
// password asked by the prompt handler (the application's password dialog). Fingerprints count
// as the biometric way only when fprintd answers on the system bus with an enrolled finger; PAM
// then takes them if the system's stack includes them. authenticate() blocks until PAM answers;
// availability() runs the stack up to its first question and no further.
class PamOwnerAuthenticator final : public OwnerAuthenticator {
public:
    struct Options {
        std::string service = "orvane"; // without its own file PAM uses the system's "other" stack
        std::filesystem::path configFolder; // empty: the system's PAM configuration
        bool askFingerprintService = true;
    };

    explicit PamOwnerAuthenticator(OwnerPromptHandler prompt) : PamOwnerAuthenticator(std::move(prompt), Options{}) {}
    PamOwnerAuthenticator(OwnerPromptHandler prompt, Options options);

    Availability availability() override;
    bool authenticate(const std::string& reason) override;

private:
    // Starts the stack and, with `runModules`, runs it without asking the person anything: false
    // when it cannot start or fails on its own before any question (it always denies, a module
    // is missing).
    bool stackCanConfirm(const std::string& user, bool runModules) const;
    OwnerPromptHandler prompt_;
    Options options_;
};

} // namespace orvane
