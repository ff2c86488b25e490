/*
 * Turns a name from outside into one plain file name, then claims that name in a folder by
 * creating an empty file. `createFree` passes the wanted name through `safe` once, then tries
 * numbered variants until an exclusive create succeeds. Both build names with `withSuffix`, so
 * numbering a long name shortens its base again and stays within the limit.
 */
#include "cloud/Support/CloudFileName.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace orvane {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t maxBytes = 255;
constexpr const char* fallback = "Capture.png";

// Cuts to at most `bytes`, never inside a UTF-8 sequence.
std::string cut(std::string text, std::size_t bytes) {
    if (text.size() <= bytes) return text;
    // `text[end]` is the first byte to be dropped; while it is a continuation byte the cut would
    // split a character, so the cut moves back to that character's lead byte, which goes too.
    std::size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
    return text;
}

// "base<suffix>.ext" within the byte limit: the base gives way, the extension stays.
std::string withSuffix(const std::string& name, const std::string& suffix) {
    const auto dot = name.rfind('.');
    // A dot in first place starts no extension, so such a name counts as all base.
    const std::string extension = dot != std::string::npos && dot > 0 ? name.substr(dot) : "";
    const std::string base = name.substr(0, name.size() - extension.size());
    // An extension that leaves the base no room is dropped. Otherwise, 300 bytes ending in ".png"
    // with suffix " 2" keep 255 - 4 - 2 = 249 bytes of base.
    if (extension.size() + suffix.size() >= maxBytes) return cut(base + suffix, maxBytes);
    return cut(base, maxBytes - extension.size() - suffix.size()) + suffix + extension;
}

} // namespace

std::string CloudFileName::safe(std::string_view wanted) {
    const auto slash = wanted.rfind('/');
    const std::string last(slash == std::string_view::npos ? wanted : wanted.substr(slash + 1));
    const bool control = std::any_of(last.begin(), last.end(), [](char c) {
        // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass for control
        // characters without the cast.
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f;
    });
    if (last.empty() || last.front() == '.' || control) return fallback;
    return withSuffix(last, "");
}

fs::path CloudFileName::createFree(const fs::path& folder, std::string_view wanted) {
    const std::string name = safe(wanted);
    for (unsigned long long counter = 1;; ++counter) {
        const fs::path candidate = folder / (counter == 1 ? name : withSuffix(name, " " + std::to_string(counter)));
        // O_EXCL makes the check and the creation one step, so two callers racing for a name
        // cannot both get it.
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd >= 0) {
            ::close(fd);
            return candidate;
        }
        // Only a taken name leads to the next number; another error, such as a missing folder,
        // would repeat for each number and loop without end.
        if (errno != EEXIST)
            throw fs::filesystem_error("Could not create a file", candidate, std::error_code(errno, std::generic_category()));
    }
}

} // namespace orvane
