#pragma once
#include "OrvaneCore/Analysis/ContentTag.h"
#include "OrvaneCore/Analysis/DetectedCode.h"
#include "OrvaneCore/Analysis/TextLine.h"
#include "OrvaneCore/Model/LanternID.h"
#include "OrvaneCore/Support/Date.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// What the image analysis of one lantern found.
struct LanternAnalysis {
    LanternID lanternID;
    std::vector<TextLine> lines; // in recognition order
    std::vector<DetectedCode> codes;
    std::set<ContentTag> tags;
    Date analyzedAt;

    // Every line's text joined by line feeds: the one full text storage, search and the
    // detectors work on.
    std::string text() const;
    // Every line trimmed of blanks and tabs (not line breaks) and joined by single spaces;
    // lines that trim to nothing still take part.
    std::string spacedText() const;

    friend bool operator==(const LanternAnalysis&, const LanternAnalysis&) = default;
};

// JSON of the whole record; analyzedAt is written as seconds since 1970.
std::string toJson(const LanternAnalysis& analysis);
std::optional<LanternAnalysis> lanternAnalysisFromJson(std::string_view json);

} // namespace orvane

template <> struct std::hash<orvane::LanternAnalysis> {
    std::size_t operator()(const orvane::LanternAnalysis& a) const noexcept;
};
