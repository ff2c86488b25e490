#pragma once
#include "OrvaneCore/Security/TextCipher.h"

#include <optional>
#include <string>

namespace orvane {

// Where the copied-text cipher keeps its key: the calls it makes of the Secret Service, each
// answering as the Secret Service answers. Every call throws KeychainCipherError:
// secretServiceUnavailable when no Secret Service answers, secretServiceFailed when one answered
// and refused.
class SecretKeyStore {
public:
    virtual ~SecretKeyStore() = default;
    // The bytes stored under (service, account), asking the user to unlock a locked keyring. None
    // when there is no such item, and also when there is one whose unlock prompt was dismissed.
    virtual std::optional<Bytes> lookup(const std::string& service, const std::string& account) = 0;
    // Whether any item exists under (service, account), locked or not; never asks to unlock.
    virtual bool exists(const std::string& service, const std::string& account) = 0;
    // Adds a new item to the default collection, asking the service to make that collection (with
    // its own prompt for a password) where there is none yet; never replaces an item.
    virtual void add(const std::string& service, const std::string& account, const std::string& label,
                     const Bytes& secret) = 0;
};

} // namespace orvane
