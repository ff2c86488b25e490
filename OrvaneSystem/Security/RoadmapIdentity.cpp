/*
 * Gives out one key as hex text, from memory once an ask has succeeded and otherwise from the
 * SecretKeyStore. Lookup, existence check and add run in that order, so a key is made where no
 * item was found. A std::exception from any step becomes a notice and an empty result.
 */
#include "OrvaneSystem/Security/RoadmapIdentity.h"

#include "OrvaneCore/Security/AesGcmCipher.h"
#include "OrvaneSystem/Security/KeychainCipher.h"
#include "OrvaneSystem/Security/SecretKeyStore.h"

namespace orvane {
namespace {

constexpr const char* identityService = "mellix.roadmap-identity";
constexpr const char* identityAccount = "key";
constexpr const char* identityLabel = "Orvane roadmap identity key";
constexpr std::size_t identityKeyBytes = 32;

std::string hexText(const Bytes& bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    for (std::uint8_t byte : bytes) {
        // High half first: byte 167 gives digits 10 and 7, "a7".
        out += digits[byte >> 4];
        out += digits[byte & 15];
    }
    return out;
}

} // namespace

RoadmapIdentity::RoadmapIdentity(SecretKeyStore& keys, std::function<void(const std::string&)> logNotice)
    : keys_(keys), logNotice_(std::move(logNotice)) {}

std::optional<std::string> RoadmapIdentity::currentKey() {
    // Held through the store calls, so a second caller waits and finds stored_ filled instead of
    // making another key.
    const std::lock_guard lock(asking_);
    if (stored_) return stored_;
    try {
        if (auto key = keys_.lookup(identityService, identityAccount)) {
            if (key->size() != identityKeyBytes) throw KeychainCipherError(KeychainCipherError::Kind::invalidKey, "a stored key of another length");
            return stored_ = hexText(*key);
        }
        // An item that exists but did not open is someone's key still: it is never replaced.
        if (keys_.exists(identityService, identityAccount))
            throw KeychainCipherError(KeychainCipherError::Kind::secretServiceFailed, "its keyring stayed locked");
        const Bytes key = AesGcmCipher::makeKey();
        // Added before it is cached or returned: if this throws, the new key is dropped and
        // stored_ stays empty.
        keys_.add(identityService, identityAccount, identityLabel, key);
        return stored_ = hexText(key);
    } catch (const std::exception& error) {
        if (logNotice_) logNotice_(std::string("No roadmap identity key: ") + error.what());
        return std::nullopt;
    }
}

} // namespace orvane
