#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace orvane {

// Decides from a file's bytes whether a writer has finished it. It never opens the file itself:
// the caller hands it a reader, so it can be tested on bytes in memory and never touches a path.
struct FileCompleteness {
    // Gives the bytes in [offset, offset + length); fewer (possibly none) past the end or on failure.
    using Reader = std::function<std::vector<std::uint8_t>(std::int64_t offset, std::int64_t length)>;

    // Seconds a source waits before it looks again at a file that was not complete.
    static constexpr double recheckInterval = 0.5;
    // Seconds after first seeing a file that a source keeps waiting; then the file is forgotten.
    static constexpr double giveUpAge = 600;

    // `previousSize` is the size at the caller's previous look, none at the first look.
    static bool isComplete(std::string_view pathExtension, std::int64_t size,
                           std::optional<std::int64_t> previousSize, const Reader& read);
    // Whether files of the kind end in a mark of their own (PNG, JPEG, GIF, WebP), so one look
    // tells a whole file from a cut-short one.
    static bool hasEndMark(std::string_view pathExtension);
};

} // namespace orvane
