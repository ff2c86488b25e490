#pragma once
#include "OrvaneCore/Support/RawEnum.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace orvane {

// The kind of app that receives a dragged or pasted capture, which decides what copy it gets.
enum class DropDestination { chat, assistant, design, original };

template <> struct RawCases<DropDestination> {
    static constexpr std::array<std::pair<DropDestination, std::string_view>, 4> cases{{
        {DropDestination::chat, "chat"},
        {DropDestination::assistant, "assistant"},
        {DropDestination::design, "design"},
        {DropDestination::original, "original"},
    }};
};

// Sorts an app by its identifier (exact, case-sensitive), a macOS bundle identifier or a Linux
// desktop-entry id of the known applications' table; no app or an unknown one is `original`.
DropDestination dropDestination(const std::optional<std::string>& appIdentifier);

} // namespace orvane
