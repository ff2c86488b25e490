#pragma once
#include "OrvaneCore/Analysis/AddressDetecting.h"

namespace orvane {

// Finds postal addresses by rule: an English street line ("1 Infinite Loop", "221B Baker Street,
// Apt 2") with an optional "City, ST 12345" after it on the same or the next line, and a
// Vietnamese house number before a street word ("12 đường Lê Lợi, Phường 5, Quận 3"). Its words
// live in AddressPhrases.
class RuleAddressDetector final : public AddressDetecting {
public:
    std::vector<AddressMatch> matches(std::string_view text) const override;
};

} // namespace orvane
