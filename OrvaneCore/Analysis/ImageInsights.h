#pragma once
#include "OrvaneCore/Analysis/LanternAnalysis.h"
#include "OrvaneCore/Analysis/SensitiveRegion.h"
#include "OrvaneCore/Analysis/TextTable.h"

#include <optional>
#include <string>
#include <vector>

namespace orvane {

// What the insight features offer of one analysed capture besides its plain text: the secrets
// in it, a table rebuilt from its lines and, for code, the rebuilt source. Computed on demand,
// never stored.
struct ImageInsights {
    std::vector<SensitiveRegion> secrets; // tokens and secrets, in the detector's order
    std::optional<TextTable> table;
    std::optional<std::string> code; // present, possibly empty, exactly when tagged as code

    explicit ImageInsights(const LanternAnalysis& analysis);
    ImageInsights(std::vector<SensitiveRegion> secrets, std::optional<TextTable> table, std::optional<std::string> code)
        : secrets(std::move(secrets)), table(std::move(table)), code(std::move(code)) {}

    friend bool operator==(const ImageInsights&, const ImageInsights&) = default;
};

} // namespace orvane

template <> struct std::hash<orvane::ImageInsights> {
    std::size_t operator()(const orvane::ImageInsights& i) const noexcept;
};
