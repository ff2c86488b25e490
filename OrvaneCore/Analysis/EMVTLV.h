#pragma once
#include "OrvaneCore/Support/HashCombine.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The tag-length-value fields of EMV QR payloads and their checksum. Lengths count the
// user-perceived characters of the text, not its bytes.
namespace orvane::EMVTLV {

struct Field {
    std::string tag;   // two characters, such as "00" or "62"
    std::string value; // exactly as many characters as the length said

    friend bool operator==(const Field&, const Field&) = default;
};

// The fields in payload order; none for the empty text or one that is not a well-formed sequence.
std::optional<std::vector<Field>> parse(std::string_view text);

// CRC-16/CCITT-FALSE of the text's UTF-8 bytes as four upper-case hexadecimal digits.
std::string crc(std::string_view text);

} // namespace orvane::EMVTLV

template <> struct std::hash<orvane::EMVTLV::Field> {
    std::size_t operator()(const orvane::EMVTLV::Field& f) const noexcept {
        std::size_t seed = 0;
        orvane::hashCombine(seed, f.tag);
        orvane::hashCombine(seed, f.value);
        return seed;
    }
};
