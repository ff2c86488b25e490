#pragma once
#include <filesystem>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace orvane::testing {

// A folder no one may write into while this lives: read-only, or for root (whom permissions do not
// stop) immutable. `closed()` is false when neither can be arranged here.
class ClosedFolder {
public:
    explicit ClosedFolder(std::filesystem::path folder) : folder_(std::move(folder)) { closed_ = set(true); }
    ~ClosedFolder() { set(false); }
    ClosedFolder(const ClosedFolder&) = delete;
    ClosedFolder& operator=(const ClosedFolder&) = delete;
    bool closed() const { return closed_; }

private:
    bool set(bool closed) {
        if (::geteuid() != 0) {
            std::filesystem::permissions(folder_, closed ? std::filesystem::perms(0555) : std::filesystem::perms(0755));
            return true;
        }
        const int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = closed ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return done;
    }

    std::filesystem::path folder_;
    bool closed_ = false;
};

} // namespace orvane::testing
