#pragma once
#include <string>
#include <string_view>

namespace orvane {

// The Ed25519 key pair this installation signs what it writes into shared zones with. The public
// half goes into the zone when the installation joins (and into the invitation of a zone it
// shares); the secret half never leaves the keyring.
struct InstallationKey {
    static constexpr std::size_t publicSize = 32;
    static constexpr std::size_t signatureSize = 64;

    std::string publicKey;
    std::string secretKey;

    static InstallationKey make();
    // None of the halves is checked against the other: a keyring that holds them holds both.
    std::string sign(std::string_view message) const;
    static bool verifies(std::string_view publicKey, std::string_view message, std::string_view signature);
};

} // namespace orvane
