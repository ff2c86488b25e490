/*
 * Lists the ways a lantern can come in and pairs each with its raw text.
 */
#pragma once
#include "OrvaneCore/Support/RawEnum.h"

#include <array>
#include <string_view>
#include <utility>

namespace orvane {

enum class LanternSource { screenshotFolder, watchedFolder, clipboard, derived, shelf, sync };

template <> struct RawCases<LanternSource> {
    // The first two texts differ from their enumerators' names, so the text cannot be derived from
    // the name.
    static constexpr std::array<std::pair<LanternSource, std::string_view>, 6> cases{{
        {LanternSource::screenshotFolder, "screenshot"},
        {LanternSource::watchedFolder, "folder"},
        {LanternSource::clipboard, "clipboard"},
        {LanternSource::derived, "derived"},
        {LanternSource::shelf, "shelf"},
        {LanternSource::sync, "sync"}}};
};

} // namespace orvane
