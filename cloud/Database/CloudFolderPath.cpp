/*
 * Turns a name into one path component and resolves a relative path below the cloud folder,
 * throwing when a link or the result would leave it.
 */
#include "cloud/Database/CloudFolderPath.h"

#include "cloud/Database/CloudError.h"

#include <algorithm>
#include <system_error>

namespace orvane {

namespace fs = std::filesystem;

std::string CloudFolderPath::component(std::string_view name) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string encoded;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // Unsigned, so that a byte above 0x7F gives a shift result of 8 to 15 and not a negative
        // index: the bytes C3 A9 become %C3%A9.
        const auto c = static_cast<unsigned char>(name[i]);
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                           c == '-' || (c == '.' && i > 0);
        if (plain) {
            encoded += char(c);
        } else {
            encoded += '%';
            encoded += hex[c >> 4];
            encoded += hex[c & 0xF];
        }
    }
    return encoded;
}

fs::path CloudFolderPath::inside(const fs::path& root, const fs::path& relative) {
    std::error_code error;
    const fs::path base = fs::weakly_canonical(root, error);
    if (error || base.empty()) throw CloudError(CloudError::internalError, "The cloud folder cannot be read");
    // Nothing Orvane writes inside the folder is a link, and a dangling one would only be followed
    // once something is made through it, after any check: every link below the root is refused.
    fs::path walked = base;
    for (const fs::path& part : relative) {
        walked /= part;
        if (fs::is_symlink(fs::symlink_status(walked, error)))
            throw CloudError(CloudError::internalError, "A cloud path leads through a link: " + relative.string());
    }
    const fs::path full = fs::weakly_canonical(root / relative, error);
    if (error) throw CloudError(CloudError::internalError, "The cloud folder cannot be read");
    // Compared component by component, not as text: with the base /a/cloud, the path /a/cloud2/x
    // stops at cloud2 and is refused. The base itself is refused as well, so an empty relative
    // path does not yield the whole cloud folder.
    const auto [end, unused] = std::mismatch(base.begin(), base.end(), full.begin(), full.end());
    if (end != base.end() || full == base)
        throw CloudError(CloudError::internalError, "A cloud path leads outside the cloud folder: " + relative.string());
    return full;
}

} // namespace orvane
