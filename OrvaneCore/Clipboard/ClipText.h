#pragma once
#include "OrvaneCore/Clipboard/ClipTextKind.h"
#include "OrvaneCore/Support/Date.h"
#include "OrvaneCore/Support/RawEnum.h"
#include "OrvaneCore/Support/Uuid.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvane {

template <> struct RawCases<ClipTextKind> {
    static constexpr std::array<std::pair<ClipTextKind, std::string_view>, 3> cases{{
        {ClipTextKind::text, "text"},
        {ClipTextKind::link, "link"},
        {ClipTextKind::color, "color"},
    }};
};

// One copied text the history keeps: a card on the strip's text line and an item the paste queue can place.
struct ClipText {
    // The most of a copied text the history keeps: far more than a card shows, and it bounds what
    // one copy costs in memory, in every later comparison and in the database.
    static constexpr std::size_t maximumBytes = 1'048'576;
    // The text cut at a character's end to at most maximumBytes.
    static std::string_view kept(std::string_view text);

    Uuid id;                              // never changes
    std::string text;                     // as copied, surrounding blanks and line breaks included
    ClipTextKind kind = ClipTextKind::text;
    Date createdAt;
    std::optional<std::string> sourceApp; // desktop-entry id of the application it came from
    std::optional<std::vector<std::uint8_t>> rich; // RTF flavour of the copy
    bool isPinned = false;                // pinned texts never count toward the history's limit

    // An absent kind is classified from the text.
    static ClipText make(Uuid id, std::string text, std::optional<ClipTextKind> kind, Date createdAt,
                         std::optional<std::string> sourceApp, std::optional<std::vector<std::uint8_t>> rich,
                         bool isPinned);

    // Texts compare under Unicode canonical equivalence (a precomposed é equals e plus its accent),
    // case- and space-sensitive; every other field exactly.
    friend bool operator==(const ClipText& a, const ClipText& b);
};

// Whether two copied texts are the same text: canonical equivalence, nothing folded.
bool sameClipText(std::string_view a, std::string_view b);

// What makes copied texts the same text, cheap to compare once made: the length and SHA-256
// digest of the text in its canonical composed form (NFC).
struct ClipTextKey {
    std::size_t length = 0;
    std::array<std::uint8_t, 32> digest{};
    static ClipTextKey of(std::string_view text);
    friend bool operator==(const ClipTextKey&, const ClipTextKey&) = default;
};

namespace ClipTextClassifier {

// Colour (# and 3, 6 or 8 hex digits), link (http, https, ftp with a host, or mailto), else text.
ClipTextKind classify(std::string_view text);

struct RGBA {
    double red = 0, green = 0, blue = 0, alpha = 1;
    friend bool operator==(const RGBA&, const RGBA&) = default;
};
// The colour of a "#rgb", "#rrggbb" or "#rrggbbaa" text, components 0 to 1; none otherwise.
std::optional<RGBA> rgba(std::string_view hex);

} // namespace ClipTextClassifier

} // namespace orvane

template <> struct std::hash<orvane::ClipText> {
    std::size_t operator()(const orvane::ClipText& clip) const noexcept;
};
