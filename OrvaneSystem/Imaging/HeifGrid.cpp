/*
 * Finds the size that a tiled HEIF picture assembles by walking the file's boxes, without decoding
 * pixels. The top-level walk reads just box headers until it reaches the metadata box, whose body
 * is loaded whole and split into views. The primary item's number is then used to look up its type
 * and its place, and the grid header found there gives the size. The views point into the loaded
 * body, so that string has to outlive what is parsed from it. Missing or truncated data ends in no
 * size.
 */
#include "OrvaneSystem/Imaging/HeifGrid.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvane::HeifGrid {

namespace {

// A metadata box larger than this is not read: phones write a few kilobytes.
constexpr std::uint64_t metaLimit = 4u << 20;

// Big-endian fields read in turn from a span of bytes; any read past its end leaves it failed.
struct Reader {
    std::string_view bytes;
    bool failed = false;
    // Joins the bytes most significant first: 01 02 taken as 2 gives 258. A size of 0 gives 0
    // without failing, which absent optional fields rely on. A failure empties the span, so later
    // non-empty reads fail too and callers may check once at the end.
    std::uint64_t take(int size) {
        if (size < 0 || std::size_t(size) > bytes.size()) {
            failed = true;
            bytes = {};
            return 0;
        }
        std::uint64_t value = 0;
        for (int i = 0; i < size; ++i) value = value << 8 | std::uint8_t(bytes[std::size_t(i)]);
        bytes.remove_prefix(std::size_t(size));
        return value;
    }
    std::string_view span(std::uint64_t size) {
        if (size > bytes.size()) {
            failed = true;
            bytes = {};
            return {};
        }
        const std::string_view taken = bytes.substr(0, std::size_t(size));
        bytes.remove_prefix(std::size_t(size));
        return taken;
    }
};

struct Box {
    std::string type;
    std::string_view body;
};

// The next box of a span: its type and its body (after a full box's version and flags too, when
// the caller takes them).
std::optional<Box> nextBox(Reader& in) {
    if (in.bytes.empty()) return std::nullopt;
    std::uint64_t size = in.take(4);
    const std::string_view type = in.span(4);
    std::uint64_t header = 8;
    // The stated size counts the header itself, so 24 with an 8-byte header leaves a 16-byte body.
    // A size of 1 means the real one follows in 8 bytes; 0 means the box runs to the end of the
    // span.
    if (size == 1) size = in.take(8), header = 16;
    else if (size == 0) size = in.bytes.size() + header;
    if (in.failed || size < header) return std::nullopt;
    const std::string_view body = in.span(size - header);
    if (in.failed) return std::nullopt;
    return Box{std::string(type), body};
}

// Where an item's bytes lie: method 0 counts the offset from the start of the file, method 1 from
// the start of the idat body.
struct Location {
    int method = 0;
    std::uint64_t offset = 0;
    std::uint64_t length = 0;
};

struct Meta {
    std::uint32_t primary = 0;
    bool primaryIsGrid = false;
    std::optional<Location> location;
    std::string_view idat;
};

std::uint32_t primaryOf(std::string_view body) {
    Reader in{body};
    const auto version = in.take(1);
    in.take(3);
    return std::uint32_t(in.take(version == 0 ? 2 : 4));
}

bool isGrid(std::string_view iinf, std::uint32_t item) {
    Reader in{iinf};
    const auto version = in.take(1);
    in.take(3);
    // The entry count is passed over, since the loop runs until the span is used up.
    in.take(version == 0 ? 2 : 4);
    while (auto infe = nextBox(in)) {
        if (infe->type != "infe") continue;
        Reader entry{infe->body};
        const auto entryVersion = entry.take(1);
        entry.take(3);
        // Entries before version 2 carry no four-letter item type to compare.
        if (entryVersion < 2) continue;
        const auto id = entry.take(entryVersion == 2 ? 2 : 4);
        entry.take(2);
        const std::string_view type = entry.span(4);
        if (!entry.failed && id == item) return type == "grid";
    }
    return false;
}

std::optional<Location> locationOf(std::string_view iloc, std::uint32_t item) {
    Reader in{iloc};
    const auto version = in.take(1);
    in.take(3);
    const auto sizes = in.take(1), more = in.take(1);
    // Two widths share a byte: 0x44 means 4-byte offsets and 4-byte lengths, and a width of 0
    // leaves the field out.
    const int offsetSize = int(sizes >> 4), lengthSize = int(sizes & 15), baseSize = int(more >> 4);
    const int indexSize = version == 1 || version == 2 ? int(more & 15) : 0;
    const auto count = in.take(version < 2 ? 2 : 4);
    for (std::uint64_t i = 0; i < count && !in.failed; ++i) {
        const auto id = in.take(version < 2 ? 2 : 4);
        const int method = version == 1 || version == 2 ? int(in.take(2) & 15) : 0;
        in.take(2);
        const auto base = in.take(baseSize);
        const auto extents = in.take(2);
        std::optional<Location> first;
        // Entries vary in length, so the extents of other items have to be read as well to arrive
        // at the next entry; the first extent is the one kept.
        for (std::uint64_t e = 0; e < extents && !in.failed; ++e) {
            in.take(indexSize);
            const auto offset = in.take(offsetSize), length = in.take(lengthSize);
            if (!first) first = Location{method, base + offset, length};
        }
        if (!in.failed && id == item) return first;
    }
    return std::nullopt;
}

Meta readMeta(std::string_view body) {
    Meta meta;
    Reader in{body};
    in.take(4);
    std::string_view iinf, iloc;
    while (auto box = nextBox(in)) {
        if (box->type == "pitm") meta.primary = primaryOf(box->body);
        else if (box->type == "iinf") iinf = box->body;
        else if (box->type == "iloc") iloc = box->body;
        else if (box->type == "idat") meta.idat = box->body;
    }
    // Looked up after the loop, because the boxes may come in any order.
    meta.primaryIsGrid = isGrid(iinf, meta.primary);
    if (meta.primaryIsGrid) meta.location = locationOf(iloc, meta.primary);
    return meta;
}

std::optional<QSize> gridHeader(std::string_view bytes) {
    Reader in{bytes};
    in.take(1);
    const auto flags = in.take(1);
    in.take(2);
    // Bit 0 of the flags widens both sides from 2 to 4 bytes, making the header 8 or 12 bytes
    // long.
    const int field = (flags & 1) ? 4 : 2;
    const auto width = in.take(field), height = in.take(field);
    if (in.failed || width > 0x7fffffff || height > 0x7fffffff) return std::nullopt;
    return QSize(int(width), int(height));
}

struct File {
    int fd;
    explicit File(const std::filesystem::path& path) : fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~File() {
        if (fd >= 0) ::close(fd);
    }
    // All or nothing: a short read counts as a failure.
    std::optional<std::string> read(std::uint64_t at, std::uint64_t length) const {
        std::string bytes(std::size_t(length), '\0');
        if (fd < 0 || ::pread(fd, bytes.data(), bytes.size(), off_t(at)) != ssize_t(bytes.size())) return std::nullopt;
        return bytes;
    }
};

} // namespace

std::optional<QSize> primaryGridSize(const std::filesystem::path& path) {
    const File file(path);
    struct stat info {};
    if (file.fd < 0 || ::fstat(file.fd, &info) != 0) return std::nullopt;
    const std::uint64_t size = std::uint64_t(info.st_size);
    // The top-level boxes by their headers, to the metadata box.
    for (std::uint64_t at = 0; at + 8 <= size;) {
        const auto header = file.read(at, 16 <= size - at ? 16 : 8);
        if (!header) return std::nullopt;
        Reader in{*header};
        std::uint64_t length = in.take(4);
        const std::string type(in.span(4));
        std::uint64_t headerSize = 8;
        if (length == 1) length = in.take(8), headerSize = 16;
        else if (length == 0) length = size - at;
        // A length of at least the header makes each round move forward, and one within the rest
        // of the file keeps `size - at` from wrapping in the next.
        if (in.failed || length < headerSize || length > size - at) return std::nullopt;
        if (type == "meta") {
            if (length > metaLimit) return std::nullopt;
            const auto body = file.read(at + headerSize, length - headerSize);
            if (!body) return std::nullopt;
            const Meta meta = readMeta(*body);
            if (!meta.primaryIsGrid || !meta.location || meta.location->length < 8) return std::nullopt;
            const Location& where = *meta.location;
            if (where.method == 1) {
                if (where.offset >= meta.idat.size()) return std::nullopt;
                return gridHeader(meta.idat.substr(std::size_t(where.offset)));
            }
            if (where.method != 0 || where.offset >= size) return std::nullopt;
            // 12 bytes cover the longer header; near the end of the file fewer are read, and
            // gridHeader decides whether they suffice.
            const auto grid = file.read(where.offset, std::min<std::uint64_t>(12, size - where.offset));
            return grid ? gridHeader(*grid) : std::nullopt;
        }
        at += length;
    }
    return std::nullopt;
}

} // namespace orvane::HeifGrid
