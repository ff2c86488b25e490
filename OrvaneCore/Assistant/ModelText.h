#pragma once
#include <string>
#include <string_view>

// How the language-model services cut what they send and clean what comes back.
namespace orvane::ModelText {

// The first `count` user-perceived characters of a text, then trimmed of white space and line
// ends: the cut comes first, so leading blanks count toward it.
std::string cutAndTrimmed(std::string_view text, int count);

// White space, line ends and the double quotes ", “ and ” trimmed from both ends, in any mix;
// the ones inside stay.
std::string trimmingQuotes(std::string_view text);

// The same, and full stops too.
std::string trimmingQuotesAndFullStops(std::string_view text);

} // namespace orvane::ModelText
