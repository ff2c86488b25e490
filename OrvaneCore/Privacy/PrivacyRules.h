#pragma once
#include "OrvaneCore/Analysis/SensitiveRegion.h"

#include <set>
#include <string_view>
#include <vector>

// Which recognised content makes a capture private. Pure; any thread.
namespace orvane::PrivacyRules {

// Secrets, tokens and card numbers. E-mail addresses, phone numbers and faces do not.
const std::set<SensitiveKind>& privateKinds();

// Whether any finding is of a private kind; false for none.
bool hasPrivateContent(const std::vector<SensitiveRegion>& regions);

// Whether a text, read line by line as recognised lines are, holds content of a private kind.
bool hasPrivateText(std::string_view text);

} // namespace orvane::PrivacyRules
