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
    while (!path.empty() && path.back() == '/') path.pop_back();
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

bool isWebURL(const std::string& url) {
    const std::string s = scheme(url);
    return (s == "http" || s == "https") && !host(url).empty();
}

std::optional<std::string> contextPageURL(const CaptureContext& context) {
    if (isWebURL(context.url) || scheme(context.url) == "file") return context.url;
    return std::nullopt;
}

std::optional<std::string> contextDisplayTitle(const CaptureContext& context) {
    if (const auto page = contextPageURL(context)) {
        std::string name = host(*page);
        if (name.empty()) name = lastPathComponent(*page);
        if (asciiLowercased(name).starts_with("www.")) name = name.substr(4);
        if (!name.empty()) return name;
    }
    if (!context.documentPath.empty()) {
        const std::string name = std::filesystem::path(context.documentPath).filename().string();
        if (!name.empty()) return name;
    }
    if (context.windowTitle.empty()) return std::nullopt;
    if (characterCount(context.windowTitle) > 48) return prefixCharacters(context.windowTitle, 47) + "…";
    return context.windowTitle;
}

std::optional<std::string> contextSummary(const CaptureContext& context) {
    const std::string& place = context.url.empty() ? context.documentPath : context.url;
    if (context.windowTitle.empty()) return place.empty() ? std::nullopt : std::optional(place);
    return place.empty() ? context.windowTitle : context.windowTitle + " \u2014 " + place;
}

} // namespace orvane
