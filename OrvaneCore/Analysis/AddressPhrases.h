#pragma once
#include <string_view>
#include <vector>

// Every word the rule address detector knows, in one place, lower case.
namespace orvane::AddressPhrases {

const std::vector<std::string_view>& streetSuffixes();  // "street", "st", "avenue", "road", ...
const std::vector<std::string_view>& unitWords();       // "apt", "suite", "unit", "floor", ...
const std::vector<std::string_view>& vietnameseStreetWords(); // "đường", "phố", "ngõ", "hẻm", ...

} // namespace orvane::AddressPhrases
