#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace orvane::testing {

// Clipboard data arrives as bytes; the tests write it as text.
inline std::vector<std::uint8_t> bytes(const std::string& s) { return {s.begin(), s.end()}; }

} // namespace orvane::testing
