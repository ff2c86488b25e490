#pragma once
#include "OrvaneCore/Analysis/DetectedItem.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Finds the links, e-mail addresses and phone numbers of a text, in the order they occur, each
// with the value to show and the URL to open.
namespace orvane::TextItemDetector {

// Phone numbers written without a country code are read as numbers of `region` (a two-letter
// region code); an empty region takes the region of the process's locale.
std::vector<DetectedItem> detect(std::string_view text, std::string_view region = {});

// The string as a URL when it parses as one whose scheme is http or https, in any letter case.
std::optional<std::string> webURL(std::string_view text);

} // namespace orvane::TextItemDetector
