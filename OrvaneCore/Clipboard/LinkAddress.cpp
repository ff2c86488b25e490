/*
 * Splits an address into scheme and host: the whole text is checked for allowed characters first,
 * then the part before the first colon becomes the scheme and hostOf reads the rest.
 */
#include "OrvaneCore/Clipboard/LinkAddress.h"

#include "OrvaneCore/Support/AsciiDigit.h"

#include <cctype>

namespace orvane {

namespace {

// Characters an address may hold as written: RFC 3986's unreserved and reserved sets, "%" before two hex
// digits, and anything beyond ASCII (which parsers percent-encode). Anything else makes no address.
bool isAddressText(std::string_view t) {
    static constexpr std::string_view allowed = "-._~:/?#[]@!$&'()*+,;=";
    for (std::size_t i = 0; i < t.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(t[i]);
        if (c >= 0x80 || std::isalnum(c) || allowed.find(static_cast<char>(c)) != std::string_view::npos) continue;
        // Both digits must exist, so "%41" passes while a trailing "%4" is refused.
        if (c == '%' && i + 2 < t.size() && isHexDigit(t[i + 1]) && isHexDigit(t[i + 2])) {
            i += 2;
            continue;
        }
        return false;
    }
    return true;
}

bool isScheme(std::string_view scheme) {
    if (scheme.empty() || !std::isalpha(static_cast<unsigned char>(scheme.front()))) return false;
    for (char c : scheme)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
    return true;
}

// Narrows the view step by step: "//u:p@h:80/x" becomes "u:p@h:80", then "h:80", then "h".
std::optional<std::string> hostOf(std::string_view rest) {
    if (!rest.starts_with("//")) return std::nullopt;
    std::string_view authority = rest.substr(2);
    // Cut before looking for "@", so one in the path or query is not taken for the end of the user
    // part.
    authority = authority.substr(0, authority.find_first_of("/?#"));
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    std::string_view host = authority;
    // Brackets are handled before the port, because the colons inside an IPv6 host do not start
    // one.
    if (host.starts_with('[')) {
        const auto close = host.find(']');
        host = close == std::string_view::npos ? host.substr(1) : host.substr(1, close - 1);
    } else {
        host = host.substr(0, host.find(':'));
    }
    if (host.empty()) return std::nullopt;
    return std::string(host);
}

} // namespace

std::optional<LinkAddress> LinkAddress::parse(std::string_view text) {
    if (!isAddressText(text)) return std::nullopt;
    const auto colon = text.find(':');
    // An empty text passes the character check and is refused here, having no colon.
    if (colon == std::string_view::npos || !isScheme(text.substr(0, colon))) return std::nullopt;
    LinkAddress address;
    // Only the scheme is lower-cased; the host keeps its case.
    for (char c : text.substr(0, colon)) address.scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    address.host = hostOf(text.substr(colon + 1));
    return address;
}

} // namespace orvane
