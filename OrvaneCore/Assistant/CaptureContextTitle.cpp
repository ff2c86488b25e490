/*
 * Picks the one-line name of a capture and holds the address helpers it rests on. A page address
 * comes before the document, and the document before the window title. A page address ends the
 * search even when it yields no name. Addresses are cut by plain text search for their delimiters,
 * not by a full parser.
 */
#include "OrvaneCore/Assistant/CaptureContextTitle.h"

#include "OrvaneCore/Support/UnicodeText.h"

#include <filesystem>

namespace orvane {

namespace {

std::string scheme(const std::string& url) {
    const auto colon = url.find(':');
    if (colon == std::string::npos || colon == 0) return "";
    return asciiLowercased(url.substr(0, colon));
}

// The host of "scheme://user@host:port/path", empty when there is none.
std::string host(const std::string& url) {
    const auto start = url.find("://");
    if (start == std::string::npos) return "";
    std::string authority = url.substr(start + 3, url.find_first_of("/?#", start + 3) - (start + 3));
    if (const auto at = authority.rfind('@'); at != std::string::npos) authority = authority.substr(at + 1);
    return authority.substr(0, authority.find(':'));
}

std::string lastPathComponent(const std::string& url) {
    std::string path = url.substr(0, url.find_first_of("?#"));
    // Only the path counts: past the authority when there is one, else past the scheme.
    if (const auto start = path.find("://"); start != std::string::npos) {
        const auto slash = path.find('/', start + 3);
        path = slash == std::string::npos ? "" : path.substr(slash);
    } else if (const auto colon = path.find(':'); colon != std::string::npos) {
        path = path.substr(colon + 1);
    }
    while (!path.empty() && path.back() == '/') path.pop_back();
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

std::string withoutUserInfo(const std::string& url) {
    const auto start = url.find("://");
    if (start == std::string::npos) return url;
    const auto end = url.find_first_of("/?#", start + 3);
    const auto at = url.rfind('@', end == std::string::npos ? std::string::npos : end - 1);
    if (at == std::string::npos || at < start + 3) return url;
    return url.substr(0, start + 3) + url.substr(at + 1);
}

bool isWebURL(const std::string& url) {
    const std::string s = scheme(url);
    return (s == "http" || s == "https") && !host(url).empty();
}

std::optional<std::string> contextPageURL(const CaptureContext& context) {
    if (isWebURL(context.url) || scheme(context.url) == "file") return context.url;
    return std::nullopt;
}

std::optional<std::string> contextDisplayTitle(const CaptureContext& context) {
    // A page names itself by its site, or by its file; the window title is then never used.
    if (const auto page = contextPageURL(context)) {
        if (std::string name = host(*page); !name.empty()) return name.starts_with("www.") ? name.substr(4) : name;
        std::string file = lastPathComponent(*page);
        if (file.empty()) return std::nullopt;
        return file;
    }
    if (!context.documentPath.empty()) {
        const std::string name = std::filesystem::path(context.documentPath).filename().string();
        // A path that ends in a slash has an empty file name and falls through to the window
        // title.
        if (!name.empty()) return name;
    }
    if (context.windowTitle.empty()) return std::nullopt;
    // A title of 48 characters stays whole; one of 49 becomes 47 and the ellipsis, 48 again.
    if (characterCount(context.windowTitle) > 48) return prefixCharacters(context.windowTitle, 47) + "…";
    return context.windowTitle;
}

} // namespace orvane
