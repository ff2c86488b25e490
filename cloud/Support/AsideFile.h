#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace orvane {

// Files of the cloud folder and of this installation's keys, written aside under a hidden name and
// put in place whole: no reader ever meets half a file, and a failed write leaves the old one. Every
// failure throws CloudError internalError naming the file.
namespace AsideFile {

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor();
    Descriptor(Descriptor&& other) noexcept : fd_(other.release()) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

[[noreturn]] void failWriting(const std::filesystem::path& path, int error);
void writeAll(int fd, const char* data, std::size_t size, const std::filesystem::path& path);
// The bytes in a new hidden file of the folder (0600), synced; its path.
std::filesystem::path write(const std::filesystem::path& folder, const std::string& bytes);
// Puts the file in place under a name no one took; false when the name is taken.
bool place(const std::filesystem::path& temp, const std::filesystem::path& final);
// The file's bytes replaced whole, its folder made when missing.
void replace(const std::filesystem::path& path, const std::string& bytes);
std::optional<std::string> read(const std::filesystem::path& file);

// A source copied beside its final place, with the size and SHA-256 of what was written.
struct Copied {
    std::filesystem::path temp;
    std::uint64_t size = 0;
    std::string sha256;
};
// Reads the source whole through `transform` (which hands what to write to its second argument)
// into a hidden file of the folder; without one the bytes are copied as they are.
using Transform = std::function<void(int in, const std::function<void(const char*, std::size_t)>& write)>;
Copied copy(const std::filesystem::path& source, const std::filesystem::path& folder, const Transform& transform = {});
// The SHA-256 of a file as lower-case hex; none when it cannot be read.
std::optional<std::string> sha256(const std::filesystem::path& file);

} // namespace AsideFile
} // namespace orvane
