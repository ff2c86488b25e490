#include "OrvaneSystem/Security/KeychainCipher.h"

#include "OrvaneSystem/Log/AppLog.h"
#include "OrvaneSystem/Security/KeyFile.h"
#include "OrvaneSystem/Security/SecretServiceKeyStore.h"

#include <mutex>

namespace orvane {
namespace {

constexpr const char* account = "key";
constexpr const char* label = "Orvane copied-text key";

bool usableLength(std::size_t n) { return n == 16 || n == 24 || n == 32; }

Bytes checked(Bytes key, const char* where) {
    if (!usableLength(key.size()))
        throw KeychainCipherError(KeychainCipherError::Kind::invalidKey,
                                  std::string("the key in ") + where + " has " + std::to_string(key.size()) +
                                      " bytes, which no AES key has");
    return key;
}

} // namespace

KeychainCipher::KeychainCipher(Bytes key, KeyStore store) : cipher_(std::move(key)), store_(store) {}

SecretKeyStore& KeychainCipher::secretService() {
    static SecretServiceKeyStore store;
    return store;
}

// None only when no item exists: libsecret also answers none for an item whose keyring stayed
// locked because its unlock prompt was dismissed, and that key must not be replaced.
std::optional<Bytes> KeychainCipher::storedKey(const std::string& service, SecretKeyStore& keys) {
    if (auto key = keys.lookup(service, account)) return key;
    if (keys.exists(service, account))
        throw KeychainCipherError(KeychainCipherError::Kind::secretServiceFailed,
                                  "the copied-text key is in a locked keyring that was not unlocked");
    return std::nullopt;
}

KeychainCipher KeychainCipher::withService(const std::string& service, SecretKeyStore& keys) {
    if (auto key = storedKey(service, keys))
        return KeychainCipher(checked(std::move(*key), "the Secret Service"), KeyStore::secretService);
    Bytes key = AesGcmCipher::makeKey();
    keys.add(service, account, label, key);
    return KeychainCipher(std::move(key), KeyStore::secretService);
}

KeychainCipher KeychainCipher::withKeyFile(const std::filesystem::path& keyFile) {
    auto existing = keyfile::read(keyFile);
    if (existing && existing->size() == AesGcmCipher::keySize)
        return KeychainCipher(std::move(*existing), KeyStore::keyFile);
    // A file of another length cannot hold a key this application made, so nothing sealed
    // can depend on it; only a missing or such a file gets a new key.
    Bytes key = keyfile::write(keyFile, AesGcmCipher::makeKey(), existing.has_value());
    return KeychainCipher(checked(std::move(key), "the key file"), KeyStore::keyFile);
}

KeychainCipher KeychainCipher::preferred(const std::string& service, const std::filesystem::path& keyFile,
                                         bool sealedTextsStored, SecretKeyStore& keys) {
    std::optional<Bytes> stored;
    try {
        stored = storedKey(service, keys);
    } catch (const KeychainCipherError& e) {
        if (e.kind() != KeychainCipherError::Kind::secretServiceUnavailable) throw;
        return withKeyFileWhileNoServiceAnswers(e.what(), keyFile, sealedTextsStored);
    }
    if (stored) return KeychainCipher(checked(std::move(*stored), "the Secret Service"), KeyStore::secretService);

    // The first run with a Secret Service after runs without one: keep the key those runs made.
    auto fromFile = keyfile::read(keyFile);
    bool moving = fromFile && fromFile->size() == AesGcmCipher::keySize;
    Bytes key = moving ? std::move(*fromFile) : AesGcmCipher::makeKey();
    keys.add(service, account, label, key);
    if (moving) {
        std::error_code ignored; // the key is safe in the Secret Service either way
        std::filesystem::remove(keyFile, ignored);
    }
    return KeychainCipher(std::move(key), KeyStore::secretService);
}

KeychainCipher KeychainCipher::withKeyFileWhileNoServiceAnswers(const std::string& why,
                                                                const std::filesystem::path& keyFile,
                                                                bool sealedTextsStored) {
    // Texts sealed without a key file were sealed with the Secret Service's key: a new key here
    // would seal this run's texts under a second key and the next run could open only one kind.
    auto existing = keyfile::read(keyFile);
    if (sealedTextsStored && !(existing && existing->size() == AesGcmCipher::keySize))
        throw KeychainCipherError(KeychainCipherError::Kind::secretServiceUnavailable,
                                  "No Secret Service answers (" + why +
                                      "), and the stored copied texts are sealed with the key it keeps");
    static std::once_flag told;
    std::call_once(told, [&] {
        logNotice("No Secret Service answers (" + why +
                  "), so the copied-text key is kept in a key file only you can read: " + keyFile.string());
    });
    return withKeyFile(keyFile);
}

} // namespace orvane
