#pragma once
#include "OrvaneSystem/Security/SecretKeyStore.h"

#include <chrono>

namespace orvane {

// The user's Secret Service on the session bus, through libsecret. Items are generic ones matched
// on the attributes "service" and "account" alone. Each call waits, prompt included, at most the
// store's patience: a prompt nobody answers is dismissed then and the call fails as one that was
// refused (secretServiceFailed), never as a service that is missing, so no weaker key store is
// chosen in its place. Calls block: they belong on a worker, never on the main thread.
class SecretServiceKeyStore final : public SecretKeyStore {
public:
    // Long enough to choose a new keyring's password; a prompt left alone longer is taken as refused.
    static constexpr std::chrono::milliseconds defaultPatience = std::chrono::minutes(3);

    explicit SecretServiceKeyStore(std::chrono::milliseconds patience = defaultPatience) : patience_(patience) {}

    std::optional<Bytes> lookup(const std::string& service, const std::string& account) override;
    bool exists(const std::string& service, const std::string& account) override;
    void add(const std::string& service, const std::string& account, const std::string& label,
             const Bytes& secret) override;

    // Ends every call still waiting, in any store, as not answered, and every call made from now
    // on at once: the application is quitting, and no worker may keep it waiting for a prompt.
    static void stopWaiting();

private:
    std::chrono::milliseconds patience_;
};

} // namespace orvane
