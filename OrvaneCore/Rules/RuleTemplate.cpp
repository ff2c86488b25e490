/*
 * Builds ready-made rules and finds the strip that the design rule can point to. The rule starts
 * with empty conditions and actions, and the switch fills in one of each for the chosen template.
 * The strip search goes through the same folding as the rule words, so both ignore capitals and
 * accents.
 */
#include "OrvaneCore/Rules/RuleTemplate.h"

#include "OrvaneCore/Rules/RuleText.h"
#include "OrvaneCore/Support/UnicodeText.h"

#include <algorithm>

namespace orvane::RuleTemplates {

const std::vector<std::string>& figmaBundleIDs() {
    static const std::vector<std::string> ids{"com.figma.Desktop"};
    return ids;
}

CaptureRule rule(RuleTemplate which, std::string name, std::optional<std::string> folder, std::optional<StripID> strip) {
    // The id is random, so using one template twice gives two separate rules.
    CaptureRule made{Uuid::random(), std::move(name), true, {}, {}};
    switch (which) {
    case RuleTemplate::otpExpires:
        // One string holds the whole word list; RuleText::terms cuts it at the commas into five
        // terms, and finding one of them is enough.
        made.conditions = {RuleCondition::textContains("OTP, verification code, mã xác thực, mã xác minh, one-time")};
        made.actions = {RuleAction::expire(RuleExpiry::hour)};
        break;
    case RuleTemplate::invoicesToFolder:
        made.conditions = {RuleCondition::textContains("invoice, receipt, hoá đơn, biên lai")};
        made.actions = {RuleAction::copyToFolder(folder.value_or(""))};
        break;
    case RuleTemplate::figmaToDesign:
        made.conditions = {RuleCondition::app(figmaBundleIDs())};
        made.actions = {RuleAction::moveToStrip(strip.value_or(StripID::main()))};
        break;
    }
    return made;
}

std::optional<Strip> designStrip(const std::vector<Strip>& strips) {
    const auto found = std::find_if(strips.begin(), strips.end(), [](const Strip& strip) {
        // " Thiết Kế " becomes "thiet ke" here, which is why the list holds names without accents
        // or capitals.
        const std::string folded = trimmingBlanks(RuleText::normalize(strip.name));
        return std::find(designStripNames.begin(), designStripNames.end(), folded) != designStripNames.end();
    });
    if (found == strips.end()) return std::nullopt;
    return *found;
}

} // namespace orvane::RuleTemplates
