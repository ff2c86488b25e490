#pragma once
#include "OrvaneCore/Support/RawEnum.h"

#include <array>
#include <string_view>
#include <utility>

namespace orvane {

// Where the copied-text history is kept: sealed in the database, or in memory only and gone at quit. The raw value is the case's name.
enum class ClipboardStorage { encrypted, memory };

template <> struct RawCases<ClipboardStorage> {
    static constexpr std::array<std::pair<ClipboardStorage, std::string_view>, 2> cases{{
        {ClipboardStorage::encrypted, "encrypted"},
        {ClipboardStorage::memory, "memory"},
    }};
};

inline constexpr std::array<ClipboardStorage, 2> allClipboardStorageKinds{ClipboardStorage::encrypted, ClipboardStorage::memory};

} // namespace orvane
