#pragma once
#include <filesystem>
#include <system_error>

namespace orvane::OrvanePrograms {

// Orvane is two programs side by side. `orvane`, the one people and the desktop start, only passes
// its arguments to a running copy, or starts `orvane-app`, the application proper, when none runs:
// a link opened while Orvane runs then costs a small program's start, not the application's.
inline constexpr const char* launcherName = "orvane";
inline constexpr const char* applicationName = "orvane-app";
// The application reads screenshots in this third program, started beside it while it reads.
inline constexpr const char* readerName = "orvane-reader";

// The running program, whose folder holds the others; empty, with the reason in `error`, when the
// system cannot say.
inline std::filesystem::path running(std::error_code& error) {
    return std::filesystem::read_symlink("/proc/self/exe", error);
}

// The application beside a launcher.
inline std::filesystem::path application(const std::filesystem::path& launcher) {
    return launcher.parent_path() / applicationName;
}

// The screenshot reader beside a program (the application, or the launcher as installed).
inline std::filesystem::path reader(const std::filesystem::path& program) {
    return program.parent_path() / readerName;
}

// The engines' module of the programs in a folder (Tesseract, ZXing, OpenCV's detectors, FFmpeg),
// which the application opens on first use rather than at its start: in lib/orvane/ beside that
// folder, as installed and as built.
inline std::filesystem::path enginesModule(const std::filesystem::path& program) {
    return program.parent_path().parent_path() / "lib" / "orvane" / "liborvane-engines.so";
}

// The program to name where the desktop starts Orvane (its link handler, its start at login, an
// install): the launcher beside the running application when there is one, else the application.
inline std::filesystem::path launcher(const std::filesystem::path& running) {
    if (running.filename() != applicationName) return running;
    std::error_code error;
    const auto beside = running.parent_path() / launcherName;
    return std::filesystem::is_regular_file(beside, error) ? beside : running;
}

} // namespace orvane::OrvanePrograms
