/*
 * Makes a thumbnail in a separate process, so a decoder that crashes takes only that process with
 * it. make starts the program with --picture, the size and the file, its standard output leading
 * into a pipe; serve writes the answer to the descriptor it is given, in the order header, colour
 * profile, pixel rows. receive reads in that same order against one deadline and checks the header
 * before allocating by it. A picture counts only if it arrived whole and the process exited with
 * 0.
 */
#include "OrvaneSystem/Thumbnails/PictureProcess.h"

#include "OrvaneSystem/Thumbnails/Thumbnailer.h"

#include <QColorSpace>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>

extern char** environ;

namespace orvane::PictureProcess {

namespace {

// What a picture's answer starts with: its sizes, then its colour profile's length.
struct Header {
    // The struct crosses the pipe as raw memory, 4 + 5 × 4 = 24 bytes, so both ends need the same
    // layout and byte order.
    char magic[4] = {'O', 'R', 'P', '1'};
    std::int32_t width = 0, height = 0, originalWidth = 0, originalHeight = 0, profileBytes = 0;
};

// 1,048,576 bytes: the longest profile that serve announces and receive accepts.
constexpr std::int32_t profileLimit = 1 << 20;

bool writeAll(int out, const char* data, std::size_t size) {
    while (size > 0) {
        // A pipe may take only part of the data, so pointer and size move on by what was put.
        const ssize_t put = ::write(out, data, size);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        data += put;
        size -= std::size_t(put);
    }
    return true;
}

// Reads exactly `size` bytes before the deadline.
bool readAll(int in, char* data, std::size_t size, std::chrono::steady_clock::time_point deadline) {
    while (size > 0) {
        // Worked out anew for each piece, so a sender that trickles bytes cannot stretch the total
        // time. Less than a millisecond left counts as none.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd entry{in, POLLIN, 0};
        const int ready = ::poll(&entry, 1, int(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return false;
        const ssize_t got = ::read(in, data, size);
        if (got < 0 && errno == EINTR) continue;
        // 0 is the end of the stream: the other side closed before sending all that was expected.
        if (got <= 0) return false;
        data += got;
        size -= std::size_t(got);
    }
    return true;
}

std::optional<Thumbnail> receive(int in, int maxPixelSize, std::chrono::steady_clock::time_point deadline) {
    Header header;
    if (!readAll(in, reinterpret_cast<char*>(&header), sizeof header, deadline) ||
        std::memcmp(header.magic, Header().magic, 4) != 0)
        return std::nullopt;
    // A thumbnail is never larger than was asked, whatever the other side says.
    const auto fits = [&](std::int32_t side) { return side > 0 && side <= maxPixelSize; };
    // Checked before the image and profile are allocated: asked for 256, the pixels take at most
    // 256 × 256 × 4 = 262,144 bytes.
    if (!fits(header.width) || !fits(header.height) || header.profileBytes < 0 || header.profileBytes > profileLimit)
        return std::nullopt;
    QByteArray profile(header.profileBytes, Qt::Uninitialized);
    if (!readAll(in, profile.data(), std::size_t(profile.size()), deadline)) return std::nullopt;
    QImage image(header.width, header.height, QImage::Format_RGBA8888_Premultiplied);
    if (image.isNull()) return std::nullopt;
    for (int y = 0; y < image.height(); ++y)
        if (!readAll(in, reinterpret_cast<char*>(image.scanLine(y)), std::size_t(image.width()) * 4, deadline))
            return std::nullopt;
    if (!profile.isEmpty()) image.setColorSpace(QColorSpace::fromIccProfile(profile));
    return Thumbnail{image, QSize(header.originalWidth, header.originalHeight), std::nullopt};
}

} // namespace

std::optional<Thumbnail> make(const std::filesystem::path& program, const std::filesystem::path& file, int maxPixelSize,
                              std::chrono::milliseconds time) {
    if (maxPixelSize <= 0) return std::nullopt;
    int channel[2];
    // Both ends close on exec; the child keeps the write end only as the duplicate on its standard
    // output, which dup2 leaves open.
    if (::pipe2(channel, O_CLOEXEC) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, channel[1], STDOUT_FILENO);
    const std::string size = std::to_string(maxPixelSize);
    const std::string programText = program.string(), fileText = file.string();
    char* argv[] = {const_cast<char*>(programText.c_str()), const_cast<char*>("--picture"), const_cast<char*>(size.c_str()),
                    const_cast<char*>(fileText.c_str()), nullptr};
    pid_t pid = -1;
    const int spawned = ::posix_spawn(&pid, programText.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(channel[1]);
    // The parent's write end is closed by now; if it stayed open, the child's exit would not show
    // as end of file and receive would sit out the deadline.
    if (spawned != 0) {
        ::close(channel[0]);
        return std::nullopt;
    }
    auto made = receive(channel[0], maxPixelSize, std::chrono::steady_clock::now() + time);
    ::close(channel[0]);
    // Done or not, the process goes: a slow or broken decoder is not waited for.
    if (!made) ::kill(pid, SIGKILL);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // For a child ended by a signal WIFEXITED is false; a nonzero exit discards even a complete
    // picture.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return made;
}

int serve(const std::filesystem::path& file, int maxPixelSize, int out) {
    const auto made = Thumbnailer::imageThumbnail(file, maxPixelSize);
    // The results are 2 for no thumbnail, 1 for a failed write and 0 for a complete answer; make
    // accepts only an exit with 0.
    if (!made) return 2;
    // Fixes the layout to four bytes per pixel, the format receive builds its image in.
    const QImage image = made->image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    const QByteArray profile = image.colorSpace().isValid() ? image.colorSpace().iccProfile() : QByteArray();
    Header header;
    header.width = image.width();
    header.height = image.height();
    header.originalWidth = made->originalSize.width();
    header.originalHeight = made->originalSize.height();
    header.profileBytes = std::int32_t(std::min<qsizetype>(profile.size(), profileLimit));
    if (!writeAll(out, reinterpret_cast<const char*>(&header), sizeof header) ||
        !writeAll(out, profile.constData(), std::size_t(header.profileBytes)))
        return 1;
    for (int y = 0; y < image.height(); ++y)
        if (!writeAll(out, reinterpret_cast<const char*>(image.constScanLine(y)), std::size_t(image.width()) * 4)) return 1;
    return 0;
}

} // namespace orvane::PictureProcess
