#pragma once
// The file a fuzz target hands its input to, for readers that take a path: one per process, in
// memory where the system has a memory file system, rewritten for every input.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace orvane::fuzzing {

inline std::filesystem::path inputFile(const std::string& name, const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path folder = [] {
        const std::filesystem::path shm = std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                                                   : std::filesystem::temp_directory_path();
        std::string pattern = (shm / "orvane-fuzz-XXXXXX").string();
        const std::filesystem::path made = ::mkdtemp(pattern.data());
        // Gone with the process, however it ends: the last input stays only for as long as it runs.
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        });
        return made;
    }();
    const std::filesystem::path file = folder / name;
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), std::streamsize(size));
    return file;
}

} // namespace orvane::fuzzing
