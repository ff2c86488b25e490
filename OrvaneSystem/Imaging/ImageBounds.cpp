#include "OrvaneSystem/Imaging/ImageBounds.h"

#include <QImageReader>

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvane::ImageBounds {

namespace {

constexpr std::array<unsigned char, 8> pngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// The format's own bound on one chunk's data.
constexpr std::uint64_t chunkLimit = 0x7fffffffu;
// Far more chunks than any encoder writes (a picture's data in 8 KiB chunks stays under this up to
// gigabytes); a walk of a file made of empty chunks ends here.
constexpr int chunkCountLimit = 1 << 18;

std::uint32_t bigEndian(const unsigned char* bytes) {
    return std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 | std::uint32_t(bytes[2]) << 8 | bytes[3];
}

bool isLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

struct File {
    int fd = -1;
    std::uint64_t size = 0;
    explicit File(const std::filesystem::path& path) : fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
        struct stat info {};
        if (fd >= 0 && ::fstat(fd, &info) == 0) size = std::uint64_t(info.st_size);
    }
    ~File() {
        if (fd >= 0) ::close(fd);
    }
    bool read(std::uint64_t at, void* into, std::size_t length) const {
        return fd >= 0 && ::pread(fd, into, length, off_t(at)) == ssize_t(length);
    }
    bool isPng() const {
        unsigned char head[8];
        return read(0, head, sizeof head) && std::memcmp(head, pngSignature.data(), sizeof head) == 0;
    }
};

struct Chunk {
    std::uint64_t at = 0;
    std::uint32_t length = 0;
    char type[5] = {};
    std::uint64_t end() const { return at + 12 + length; }
    bool is(const char* name) const { return std::memcmp(type, name, 4) == 0; }
};

// Each chunk in turn from the signature on, `visit` answering whether to go on; the problem that
// stops the walk, else none.
template <typename Visit> std::optional<std::string> walk(const File& file, Visit visit) {
    std::uint64_t at = pngSignature.size();
    for (int count = 0; count < chunkCountLimit; ++count) {
        unsigned char header[8];
        if (!file.read(at, header, sizeof header)) return "the PNG file ends before its end chunk";
        Chunk chunk;
        chunk.at = at;
        chunk.length = bigEndian(header);
        std::memcpy(chunk.type, header + 4, 4);
        if (!std::all_of(header + 4, header + 8, isLetter))
            return "a chunk of the PNG file at byte " + std::to_string(at) + " has no name";
        if (chunk.length > chunkLimit || chunk.end() > file.size)
            return "the PNG file's " + std::string(chunk.type) + " chunk claims " + std::to_string(chunk.length) +
                   " bytes, more than the file holds";
        if (chunk.is("IEND") || !visit(chunk)) return std::nullopt;
        at = chunk.end();
    }
    return "the PNG file has more than " + std::to_string(chunkCountLimit) + " chunks";
}

} // namespace

std::int64_t decodablePixels() {
    const int megabytes = QImageReader::allocationLimit();
    return megabytes > 0 ? std::int64_t(megabytes) * 1024 * 1024 / 4 : INT64_MAX;
}

std::optional<std::string> sizeProblem(QSize stored) {
    const std::int64_t pixels = std::int64_t(std::max(stored.width(), 0)) * std::max(stored.height(), 0);
    if (pixels <= decodablePixels()) return std::nullopt;
    return "the image is " + std::to_string(stored.width()) + " x " + std::to_string(stored.height()) +
           " pixels, more than the decoder takes (" + std::to_string(QImageReader::allocationLimit()) + " MB)";
}

std::optional<std::string> pngProblem(const std::filesystem::path& path) {
    const File file(path);
    if (!file.isPng()) return std::nullopt;
    return walk(file, [](const Chunk&) { return true; });
}

std::optional<std::string> jpegProblem(const std::filesystem::path& path) {
    const File file(path);
    unsigned char start[2];
    if (!file.read(0, start, 2) || start[0] != 0xff || start[1] != 0xd8) return std::nullopt;
    // The markers in turn as the decoder finds them: past any bytes that are not a marker, by the
    // lengths of the segments, to the frame header. Encoders put it in the first kilobytes; a file
    // that keeps it further than any segments could is not decoded.
    constexpr std::uint64_t frameLimit = 16u << 20;
    const std::uint64_t readable = std::min<std::uint64_t>(file.size, frameLimit);
    // Read as far as the walk goes, from 64 KiB on, doubling.
    std::vector<unsigned char> head;
    const auto byte = [&](std::uint64_t at) {
        if (at >= readable) return -1;
        if (at >= head.size()) {
            const std::size_t had = head.size();
            head.resize(std::size_t(std::min(readable, std::max<std::uint64_t>(at + 1, std::max<std::size_t>(had * 2, 64u << 10)))));
            if (!file.read(had, head.data() + had, head.size() - had)) return head.resize(had), -1;
        }
        return int(head[std::size_t(at)]);
    };
    for (std::uint64_t at = 2; at < readable;) {
        while (byte(at) >= 0 && byte(at) != 0xff) ++at;
        while (byte(at) == 0xff) ++at;
        const int type = byte(at);
        if (type < 0) break;
        ++at;
        if (type == 0 || type == 0x01 || (type >= 0xd0 && type <= 0xd8)) continue; // no segment follows
        if (type == 0xd9) return std::nullopt;                                      // the end, and no frame
        const bool frame = type >= 0xc0 && type <= 0xcf && type != 0xc4 && type != 0xc8 && type != 0xcc;
        if (frame) {
            if (byte(at + 6) < 0) break;
            const bool progressive = type == 0xc2 || type == 0xc6 || type == 0xca || type == 0xce;
            if (!progressive) return std::nullopt;
            const QSize size(byte(at + 5) << 8 | byte(at + 6), byte(at + 3) << 8 | byte(at + 4));
            if (auto tooLarge = sizeProblem(size)) return *tooLarge + ", stored progressively";
            return std::nullopt;
        }
        if (byte(at + 1) < 0) break;
        at += std::uint64_t(byte(at) << 8 | byte(at + 1));
    }
    if (file.size < frameLimit) return std::nullopt;
    return "the JPEG file says its size no sooner than " + std::to_string(frameLimit >> 20) + " MB in";
}

std::optional<std::string> pngHead(const std::filesystem::path& path, std::size_t limit) {
    const File file(path);
    if (!file.isPng()) return std::nullopt;
    std::string head(reinterpret_cast<const char*>(pngSignature.data()), pngSignature.size());
    bool fits = true;
    const auto problem = walk(file, [&](const Chunk& chunk) {
        if (chunk.is("IDAT")) return false;
        if (head.size() + chunk.end() - chunk.at > limit) return fits = false;
        const std::size_t from = head.size();
        head.resize(from + chunk.end() - chunk.at);
        return fits = file.read(chunk.at, head.data() + from, head.size() - from);
    });
    if (problem || !fits) return std::nullopt;
    // The end chunk: no data, and its check value over its name alone.
    static constexpr unsigned char end[12] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xae, 0x42, 0x60, 0x82};
    head.append(reinterpret_cast<const char*>(end), sizeof end);
    return head;
}

} // namespace orvane::ImageBounds
