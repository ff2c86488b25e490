#pragma once
#include "OrvaneCore/Analysis/SensitiveRegion.h"
#include "OrvaneCore/Analysis/TextLine.h"
#include "OrvaneCore/Support/CharacterRange.h"

#include <set>
#include <string_view>
#include <vector>

// Finds e-mail addresses, card numbers, phone numbers, service tokens and secrets in the
// recognised lines of an image, each with the part of the image that covers it.
namespace orvane::SensitiveDataDetector {

// Findings of the wanted kinds: first whole private-key lines, then line by line the tokens,
// the keyed secrets and the rest. Faces are found by the image analysis, never here.
std::vector<SensitiveRegion> detect(const std::vector<TextLine>& lines, const std::set<SensitiveKind>& wanted);

// The Luhn check of a card number candidate of 13 to 19 digits; blanks and hyphens are ignored.
bool passesLuhn(std::string_view candidate);

// The part of a line's box that covers a range of its characters, padded by 0.6 of a character
// on each side and kept inside the image: placed by the boxes of the words it lies in when the line
// has one for each run of its text between spaces, else with every character taken as wide.
Rect rangeBox(const TextLine& line, CharacterRange range);

} // namespace orvane::SensitiveDataDetector
