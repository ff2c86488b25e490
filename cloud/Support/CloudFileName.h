#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace orvane {

// Local files named by what a record says: another installation writes that name, so it never
// picks a folder, a hidden file or an existing file.
struct CloudFileName {
    // The last path component of the wanted name; "Capture.png" when that is empty, ".", "..", starts
    // with a dot or holds a control character. At most 255 bytes, the extension kept.
    static std::string safe(std::string_view wanted);
    // Creates an empty file in the folder under the safe name, or "base 2.ext", "base 3.ext", … when
    // it is taken, exclusively (never an existing file or link), and gives its path. Throws
    // std::filesystem::filesystem_error.
    static std::filesystem::path createFree(const std::filesystem::path& folder, std::string_view wanted);
};

} // namespace orvane
