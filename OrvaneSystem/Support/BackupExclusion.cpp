/*
 * Sets or removes the backup attribute on each location that exists, passing over single failures.
 */
#include "OrvaneSystem/Support/BackupExclusion.h"

#include <sys/xattr.h>

namespace orvane::BackupExclusion {

void apply(const std::vector<std::filesystem::path>& locations, bool excluded) {
    static constexpr char no[] = "false";
    for (const auto& location : locations) {
        std::error_code error;
        if (!std::filesystem::exists(location, error)) continue;
        // The size leaves out the terminating null, so the stored value is the five bytes of
        // "false".
        if (excluded)
            ::setxattr(location.c_str(), attribute, no, sizeof no - 1, 0);
        else
            ::removexattr(location.c_str(), attribute);
    }
}

} // namespace orvane::BackupExclusion
