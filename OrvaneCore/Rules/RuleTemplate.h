#pragma once
#include "OrvaneCore/Model/Strip.h"
#include "OrvaneCore/Model/StripID.h"
#include "OrvaneCore/Rules/CaptureRule.h"
#include "OrvaneCore/Support/RawEnum.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvane {

// The three rules a user can start from instead of an empty one.
enum class RuleTemplate { otpExpires, invoicesToFolder, figmaToDesign };

template <> struct RawCases<RuleTemplate> {
    static constexpr std::array<std::pair<RuleTemplate, std::string_view>, 3> cases{{
        {RuleTemplate::otpExpires, "otpExpires"},
        {RuleTemplate::invoicesToFolder, "invoicesToFolder"},
        {RuleTemplate::figmaToDesign, "figmaToDesign"},
    }};
};

inline constexpr std::array<RuleTemplate, 3> allRuleTemplates{RuleTemplate::otpExpires, RuleTemplate::invoicesToFolder,
                                                              RuleTemplate::figmaToDesign};

namespace RuleTemplates {

// The design application's ids. Applications are named by their desktop-entry id elsewhere; this
// one stays as the data the template has always carried.
const std::vector<std::string>& figmaBundleIDs();

// The folded names under which an existing strip is the design strip.
inline constexpr std::array<std::string_view, 3> designStripNames{"design", "thiet ke", "designs"};

// A new rule (fresh id, enabled) with the template's conditions and actions. The folder serves only
// the invoices template (empty when none is given), the strip only the design one ("main" when none).
CaptureRule rule(RuleTemplate which, std::string name, std::optional<std::string> folder = std::nullopt,
                 std::optional<StripID> strip = std::nullopt);

// The first strip whose folded, trimmed name is one of the design names.
std::optional<Strip> designStrip(const std::vector<Strip>& strips);

} // namespace RuleTemplates

} // namespace orvane
