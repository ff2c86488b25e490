#pragma once
#include <optional>
#include <string>
#include <string_view>

// A small directory of Vietnamese banks: short names by BIN, and the bank a text names.
namespace orvane::VietnameseBanks {

// The short name of a BIN ("970436" gives "Vietcombank"), or none.
std::optional<std::string> name(std::string_view bin);

// The short name of the bank a text mentions, by its name (a whole word, or for names of six
// characters or more anywhere in the text run together) or else by a known short alias.
std::optional<std::string> bankMentioned(std::string_view text);

} // namespace orvane::VietnameseBanks
