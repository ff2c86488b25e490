#pragma once
#include "OrvaneCore/Security/TextCipher.h"

#include <filesystem>
#include <optional>

namespace orvane::keyfile {

// The bytes of the key file, or none when no file exists. Any other failure to read throws
// KeychainCipherError(keyFileFailed): a key that is there but cannot be read must not be replaced.
std::optional<Bytes> read(const std::filesystem::path& file);

// Writes the key to a fresh file of mode 0600 and moves it into place, so a reader never sees a
// partial key. The folder is made (mode 0700) when missing and narrowed to 0700 when it is ours.
// With `replace` false the file must not exist yet; when another process made it meanwhile,
// its key wins and is returned. Throws KeychainCipherError(keyFileFailed).
Bytes write(const std::filesystem::path& file, const Bytes& key, bool replace);

} // namespace orvane::keyfile
