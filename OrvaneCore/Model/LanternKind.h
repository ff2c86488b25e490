#pragma once
#include "OrvaneCore/Support/RawEnum.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>

namespace orvane {

enum class LanternKind { image, video, file };

template <> struct RawCases<LanternKind> {
    static constexpr std::array<std::pair<LanternKind, std::string_view>, 3> cases{{
        {LanternKind::image, "image"}, {LanternKind::video, "video"}, {LanternKind::file, "file"}}};
};

// Never answers `file`: the caller decides what an unknown extension means.
std::optional<LanternKind> lanternKindFromPathExtension(std::string_view extension);
// The same, from a file's name.
std::optional<LanternKind> lanternKindOfFile(const std::filesystem::path& file);

} // namespace orvane
