/*
 * Makes signing key pairs with libsodium, signs messages and verifies detached signatures, all as
 * raw bytes in strings whose lengths are checked before libsodium reads fixed sizes through their
 * pointers.
 */
#include "cloud/Security/InstallationKey.h"

#include "cloud/Security/Sodium.h"

#include <sodium.h>

#include <stdexcept>

namespace orvane {

// The header states the sizes without including sodium.h; a difference from the library's stops
// the build here.
static_assert(InstallationKey::publicSize == crypto_sign_PUBLICKEYBYTES);
static_assert(InstallationKey::signatureSize == crypto_sign_BYTES);

InstallationKey InstallationKey::make() {
    Sodium::ready();
    InstallationKey key{std::string(crypto_sign_PUBLICKEYBYTES, '\0'), std::string(crypto_sign_SECRETKEYBYTES, '\0')};
    crypto_sign_keypair(reinterpret_cast<unsigned char*>(key.publicKey.data()),
                        reinterpret_cast<unsigned char*>(key.secretKey.data()));
    return key;
}

std::string InstallationKey::sign(std::string_view message) const {
    // libsodium takes a bare pointer and would read past the end of a shorter string.
    if (secretKey.size() != crypto_sign_SECRETKEYBYTES) throw std::runtime_error("The installation's signing key is damaged");
    std::string signature(crypto_sign_BYTES, '\0');
    // The length is not asked for, as a detached signature fills the buffer exactly.
    crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr,
                         reinterpret_cast<const unsigned char*>(message.data()), message.size(),
                         reinterpret_cast<const unsigned char*>(secretKey.data()));
    return signature;
}

bool InstallationKey::verifies(std::string_view publicKey, std::string_view message, std::string_view signature) {
    Sodium::ready();
    // The sizes are tested first, so a key or signature of the wrong length gives false without
    // reaching libsodium.
    return publicKey.size() == crypto_sign_PUBLICKEYBYTES && signature.size() == crypto_sign_BYTES &&
           crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(signature.data()),
                                       reinterpret_cast<const unsigned char*>(message.data()), message.size(),
                                       reinterpret_cast<const unsigned char*>(publicKey.data())) == 0;
}

} // namespace orvane
