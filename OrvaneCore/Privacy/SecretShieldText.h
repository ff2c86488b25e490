#pragma once
// The secret shield's ranges for a line the caller has already prepared for matching, so the
// detectors convert each recognised line once.
#include "OrvaneCore/Support/CharacterRange.h"

#include <string_view>
#include <vector>

namespace orvane {
class IcuText;
}

namespace orvane::SecretShield {

// `lowered` is the line's UTF-8 text with its ASCII letters lower-cased.
std::vector<CharacterRange> secretRanges(const IcuText& text, std::string_view lowered);

} // namespace orvane::SecretShield
