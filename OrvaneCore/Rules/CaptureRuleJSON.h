#pragma once
#include "OrvaneCore/Rules/CaptureRule.h"

#include <string>
#include <string_view>

// The stored form of one rule: one compact JSON object, keys sorted, non-ASCII as it is and "/"
// escaped, each condition, action and wake an object whose one key names its case.
namespace orvane::CaptureRuleJSON {

// Throws RuleJSONError (notUTF8) when a text of the rule is not well-formed UTF-8.
std::string write(const CaptureRule& rule);

// Throws RuleJSONError when anything of the rule cannot be read; no part of it is kept then.
CaptureRule read(std::string_view text);

} // namespace orvane::CaptureRuleJSON
