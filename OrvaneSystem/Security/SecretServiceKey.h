#pragma once
#include "OrvaneCore/Security/TextCipher.h"

#include <optional>
#include <string>

namespace orvane::secretservice {

// The bytes stored under (service, account), or none when there is no such item. Throws
// KeychainCipherError: secretServiceUnavailable when no Secret Service answers on the session
// bus, secretServiceFailed when one answered but the lookup failed (a locked or refused item).
std::optional<Bytes> lookup(const std::string& service, const std::string& account);

// Stores the bytes under (service, account) in the default collection. Throws as lookup does.
void store(const std::string& service, const std::string& account, const std::string& label, const Bytes& secret);

} // namespace orvane::secretservice
