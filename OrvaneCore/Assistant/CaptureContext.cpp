/*
 * Brings the texts that describe a capture's place into one stored form, and derives from them an
 * address, a summary line, equality and a hash. The constructor trims its inputs and passes the
 * document through `filePath`, which gives none for a plain path so that the path is kept as it
 * came. `documentURL` goes the opposite way, from path to address.
 */
#include "OrvaneCore/Assistant/CaptureContext.h"

#include "OrvaneCore/Support/AsciiDigit.h"
#include "OrvaneCore/Support/HashCombine.h"
#include "OrvaneCore/Support/UnicodeText.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

namespace orvane {
namespace {

// The characters an address may hold as written (RFC 3986); anything else means the text is
// not an address and stays as the user's app reported it.
bool isURLCharacter(unsigned char c) {
    if (std::isalnum(c)) return true;
    static constexpr std::string_view allowed = "-._~:/?#[]@!$&'()*+,;=%";
    return allowed.find(static_cast<char>(c)) != std::string_view::npos;
}

// The file-system path of a "file://" address, percent-escapes decoded; none when the text
// does not read as such an address.
std::optional<std::string> filePath(const std::string& text) {
    constexpr std::string_view scheme = "file://";
    if (text.size() < scheme.size()) return std::nullopt;
    std::string head = text.substr(0, scheme.size());
    std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
    if (head != scheme) return std::nullopt;
    if (!std::all_of(text.begin(), text.end(), [](unsigned char c) { return isURLCharacter(c); })) return std::nullopt;

    std::string_view rest = std::string_view(text).substr(scheme.size());
    // Query and fragment are cut before decoding, so an escaped "%3F" or "%23" stays part of the
    // path.
    rest = rest.substr(0, rest.find_first_of("?#"));
    const auto slash = rest.find('/');
    std::string_view encoded = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash);

    std::string path;
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        if (encoded[i] != '%') {
            path.push_back(encoded[i]);
            continue;
        }
        // Both digits must be there: for a final "%4", i + 2 equals the size and the text is
        // refused. "%41" gives 4 * 16 + 1 = 65, the letter A.
        if (i + 2 >= encoded.size()) return std::nullopt;
        int hi = hexDigitValue(encoded[i + 1]), lo = hexDigitValue(encoded[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        path.push_back(static_cast<char>(hi * 16 + lo));
        i += 2;
    }
    // Checked after decoding, because escapes can spell bytes that are not UTF-8, or a NUL that
    // would end the path early in C interfaces.
    if (!isValidUTF8(path) || path.find('\0') != std::string::npos) return std::nullopt;
    // The root "/" keeps its slash; a longer path loses one trailing slash.
    if (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

} // namespace

CaptureContext::CaptureContext(LanternID lanternID, std::string_view windowTitle, std::string_view url,
                               std::string_view documentPath)
    : lanternID(lanternID), windowTitle(trimmingWhiteSpaceAndNewlines(windowTitle)), url(trimmingWhiteSpaceAndNewlines(url)) {
    std::string path = trimmingWhiteSpaceAndNewlines(documentPath);
    this->documentPath = filePath(path).value_or(std::move(path));
}

std::optional<std::string> CaptureContext::documentURL() const {
    if (documentPath.empty()) return std::nullopt;
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string encoded = "file://";
    for (unsigned char c : documentPath) {
        // Slashes stay, so the path keeps its parts. "%", "?" and "#" are escaped, or `filePath`
        // would decode or cut them when reading the address back. A space, 0x20, becomes "%20"
        // from its high and low four bits.
        if (std::isalnum(c) || std::string_view("-._~/!$&'()*+,;=:@").find(static_cast<char>(c)) != std::string_view::npos) {
            encoded.push_back(static_cast<char>(c));
        } else {
            encoded.push_back('%');
            encoded.push_back(hex[c >> 4]);
            encoded.push_back(hex[c & 15]);
        }
    }
    return encoded;
}

std::optional<std::string> CaptureContext::summaryLine() const {
    std::vector<std::string> parts;
    if (!windowTitle.empty()) parts.push_back(windowTitle);
    // The document's path is used only when there is no address, so there are at most two parts to
    // join.
    if (!url.empty()) parts.push_back(url);
    else if (!documentPath.empty()) parts.push_back(documentPath);
    if (parts.empty()) return std::nullopt;
    return parts.size() == 1 ? parts[0] : parts[0] + " \u2014 " + parts[1];
}

bool operator==(const CaptureContext& a, const CaptureContext& b) {
    return a.lanternID == b.lanternID && nfcNormalized(a.windowTitle) == nfcNormalized(b.windowTitle) &&
           nfcNormalized(a.url) == nfcNormalized(b.url) && nfcNormalized(a.documentPath) == nfcNormalized(b.documentPath);
}

} // namespace orvane

std::size_t std::hash<orvane::CaptureContext>::operator()(const orvane::CaptureContext& c) const noexcept {
    using orvane::hashCombine;
    // Equal contexts must have equal hashes, so this takes the same four fields as `==`,
    // normalised in the same way.
    std::size_t seed = 0;
    hashCombine(seed, c.lanternID);
    hashCombine(seed, orvane::nfcNormalized(c.windowTitle));
    hashCombine(seed, orvane::nfcNormalized(c.url));
    hashCombine(seed, orvane::nfcNormalized(c.documentPath));
    return seed;
}
