#pragma once
#include "OrvaneCore/Analysis/VietQRPayment.h"

#include <optional>
#include <string_view>

// Reads VietQR transfers: EMV merchant-presented payloads whose merchant account template carries
// the NAPAS identifier, the receiving bank's BIN and the account or card number. Read only.
namespace orvane::VietQR {

// The transfer a code's payload describes, or none when it is not a VietQR transfer (malformed,
// a wrong checksum, no NAPAS template, no beneficiary).
std::optional<VietQRPayment> parse(std::string_view payload);

} // namespace orvane::VietQR
