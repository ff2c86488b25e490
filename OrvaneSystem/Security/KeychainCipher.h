#pragma once
#include "OrvaneCore/Security/AesGcmCipher.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace orvane {

class SecretKeyStore;

class KeychainCipherError : public std::runtime_error {
public:
    enum class Kind {
        secretServiceUnavailable, // no Secret Service answers on the session bus
        secretServiceFailed,      // one answered, but the key could not be read or stored
        keyFileFailed,            // the key file could not be read or written
        invalidKey,               // a stored key of a length AES cannot use
    };
    KeychainCipherError(Kind kind, const std::string& what) : std::runtime_error(what), kind_(kind) {}
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

// The copied-text cipher: AES-GCM under a key made on first use and kept in the Secret Service
// (service name, account "key") or, where none answers, in a key file of the owner's alone.
// A key is made only when none exists: a key that cannot be read (a locked keyring whose prompt
// was dismissed included) is an error, never a reason to replace it, since replacing it would make
// every text sealed before unreadable; and a key is only ever added, never stored over another.
class KeychainCipher final : public TextCipher {
public:
    enum class KeyStore { secretService, keyFile };

    // The user's Secret Service, the key store the cipher uses unless told otherwise.
    static SecretKeyStore& secretService();

    // The key of the Secret Service item (service, "key"), made and stored there when missing.
    static KeychainCipher withService(const std::string& service, SecretKeyStore& keys = secretService());
    // The key in the file: 32 raw bytes, mode 0600, in a folder of mode 0700.
    static KeychainCipher withKeyFile(const std::filesystem::path& keyFile);
    // The Secret Service whenever one answers (a key left in the key file by earlier runs moves
    // there, so nothing sealed under it is lost); the key file only when none answers, which is
    // logged once per process as the weaker store. With `sealedTextsStored` and no key file, the
    // stored texts were sealed with the Secret Service's key: then no key file is made and
    // secretServiceUnavailable is thrown.
    static KeychainCipher preferred(const std::string& service, const std::filesystem::path& keyFile,
                                    bool sealedTextsStored, SecretKeyStore& keys = secretService());

    KeyStore keyStore() const { return store_; }

    Bytes seal(std::span<const std::uint8_t> plaintext) const override { return cipher_.seal(plaintext); }
    Bytes open(std::span<const std::uint8_t> blob) const override { return cipher_.open(blob); }

private:
    KeychainCipher(Bytes key, KeyStore store);
    static std::optional<Bytes> storedKey(const std::string& service, SecretKeyStore& keys);
    static KeychainCipher withKeyFileWhileNoServiceAnswers(const std::string& why, const std::filesystem::path& keyFile,
                                                           bool sealedTextsStored);
    AesGcmCipher cipher_;
    KeyStore store_;
};

} // namespace orvane
