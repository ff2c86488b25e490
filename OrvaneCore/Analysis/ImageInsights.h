#pragma once
#include "OrvaneCore/Analysis/LanternAnalysis.h"
#include "OrvaneCore/Analysis/SensitiveRegion.h"
#include "OrvaneCore/Analysis/SmartAction.h"
#include "OrvaneCore/Analysis/TextTable.h"
#include "OrvaneCore/Support/Calendar.h"
#include "OrvaneCore/Support/Date.h"

#include <optional>
#include <string>
#include <vector>

namespace orvane {

// What the insight features offer of one analysed capture besides its plain text: the secrets
// in it, a table rebuilt from its lines and, for code, the rebuilt source. Computed on demand,
// never stored.
struct ImageInsights {
    std::vector<SensitiveRegion> secrets; // tokens and secrets, in the detector's order
    std::vector<SmartAction> actions;     // in the smart-action detector's order
    std::optional<TextTable> table;
    std::optional<std::string> code; // present, possibly empty, exactly when tagged as code

    // Dates are resolved against `now` in `calendar`.
    ImageInsights(const LanternAnalysis& analysis, Date now, const Calendar& calendar);
    ImageInsights(std::vector<SensitiveRegion> secrets, std::vector<SmartAction> actions, std::optional<TextTable> table,
                  std::optional<std::string> code)
        : secrets(std::move(secrets)), actions(std::move(actions)), table(std::move(table)), code(std::move(code)) {}

    // The first one-click action (a code, a transfer or an account number), offered on the lantern.
    std::optional<SmartAction> primaryAction() const;

    friend bool operator==(const ImageInsights&, const ImageInsights&) = default;
};

} // namespace orvane

template <> struct std::hash<orvane::ImageInsights> {
    std::size_t operator()(const orvane::ImageInsights& i) const noexcept;
};
