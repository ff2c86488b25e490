#pragma once
#include "OrvaneSystem/Security/SecretKeyStore.h"

namespace orvane {

// The user's Secret Service on the session bus, through libsecret. Items are generic ones matched
// on the attributes "service" and "account" alone.
class SecretServiceKeyStore final : public SecretKeyStore {
public:
    std::optional<Bytes> lookup(const std::string& service, const std::string& account) override;
    bool exists(const std::string& service, const std::string& account) override;
    void add(const std::string& service, const std::string& account, const std::string& label,
             const Bytes& secret) override;
};

} // namespace orvane
