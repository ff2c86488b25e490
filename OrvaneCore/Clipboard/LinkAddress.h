#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

// An address split the way an RFC 3986 parser splits it, as far as scheme and host go.
struct LinkAddress {
    std::string scheme;              // lower-cased
    std::optional<std::string> host; // as written (percent-encoded), without user, port or IPv6 brackets;
                                     // none when the address has no authority or an empty host

    // None when the text holds characters an address cannot hold, or no scheme.
    static std::optional<LinkAddress> parse(std::string_view text);

    friend bool operator==(const LinkAddress&, const LinkAddress&) = default;
};

} // namespace orvane
