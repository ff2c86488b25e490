#include "Orvane/Security/PrivateSettingsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvane {

void keepSettingsPrivate(const std::filesystem::path& settingsFile) {
    const std::filesystem::path folder = settingsFile.parent_path();
    std::error_code ignored;
    std::filesystem::create_directories(folder.parent_path(), ignored);
    if (::mkdir(folder.c_str(), 0700) != 0) ::chmod(folder.c_str(), 0700);
    // Born 0600 when it is not there yet; the settings' atomic saves keep the mode of the file they replace.
    const int fd = ::open(settingsFile.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd >= 0) {
        ::fchmod(fd, 0600);
        ::close(fd);
    }
}

} // namespace orvane
