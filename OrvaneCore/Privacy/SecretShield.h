#pragma once
#include "OrvaneCore/Analysis/SensitiveRegion.h"
#include "OrvaneCore/Analysis/TextLine.h"
#include "OrvaneCore/Clipboard/DropDestination.h"
#include "OrvaneCore/Clipboard/ExportPlan.h"
#include "OrvaneCore/Model/LanternKind.h"
#include "OrvaneCore/Support/CharacterRange.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The core's knowledge of secrets: which stretches of recognised text are passwords, keys,
// tokens, webhook addresses or private-key blocks, and how an image is rewritten before it
// leaves for a chat or assistant app. Pure functions over tables built once.
namespace orvane::SecretShield {

// The facts of one image that the export decision needs.
struct Image {
    LanternKind kind = LanternKind::image;
    int64_t byteCount = 0;
    std::optional<std::pair<double, double>> pixelSize; // width, height; none when unknown
    std::string fileExtension;                          // without the dot, as the name has it

    friend bool operator==(const Image&, const Image&) = default;
};

// Secret values in one text as character ranges, sorted by start, never overlapping.
std::vector<CharacterRange> secretRanges(std::string_view text);

// Indexes of the lines that belong to private-key blocks in their textual armour.
std::set<std::size_t> privateKeyLines(const std::vector<TextLine>& lines);

// Whether a captured value is a stand-in (masks, variables, empty words) rather than a secret.
bool isPlaceholder(std::string_view value, bool digitsArePlaceholders);

// At least one upper-case letter, one lower-case letter and one number.
bool looksRandom(std::string_view value);

// The kinds `token` and `secret`.
const std::set<SensitiveKind>& secretKinds();

// The token and secret findings of recognised lines.
std::vector<SensitiveRegion> secretRegions(const std::vector<TextLine>& lines);

// Whether copies for this destination are shielded (chat and assistant apps).
bool isShielded(DropDestination destination);

// How an image is to be rewritten for the destination; none hands over the file untouched.
std::optional<ExportPlan> exportPlan(DropDestination destination, const Image& image, bool converts,
                                     const std::vector<Rect>& secrets, bool keepFile);

} // namespace orvane::SecretShield

template <> struct std::hash<orvane::SecretShield::Image> {
    std::size_t operator()(const orvane::SecretShield::Image& i) const noexcept;
};
