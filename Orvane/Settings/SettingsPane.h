#pragma once
#include "OrvaneCore/Support/RawEnum.h"

#include <array>
#include <string_view>
#include <utility>

namespace orvane {

// The pages of the settings window, in sidebar order. Callers name the page the window opens at;
// the raw value is the page's identity.
enum class SettingsPane { general, strip, capture, clipboard, privacy, folders, shortcuts, tools, rules, roadmap, about };

template <> struct RawCases<SettingsPane> {
    static constexpr std::array<std::pair<SettingsPane, std::string_view>, 11> cases{{
        {SettingsPane::general, "general"},
        {SettingsPane::strip, "strip"},
        {SettingsPane::capture, "capture"},
        {SettingsPane::clipboard, "clipboard"},
        {SettingsPane::privacy, "privacy"},
        {SettingsPane::folders, "folders"},
        {SettingsPane::shortcuts, "shortcuts"},
        {SettingsPane::tools, "tools"},
        {SettingsPane::rules, "rules"},
        {SettingsPane::roadmap, "roadmap"},
        {SettingsPane::about, "about"},
    }};
};

inline constexpr std::array<SettingsPane, 11> allSettingsPanes{
    SettingsPane::general, SettingsPane::strip,     SettingsPane::capture, SettingsPane::clipboard,
    SettingsPane::privacy, SettingsPane::folders,   SettingsPane::shortcuts, SettingsPane::tools,
    SettingsPane::rules,   SettingsPane::roadmap,   SettingsPane::about};

// The sidebar's lower group; every other pane is in the upper one.
constexpr bool isLowerGroup(SettingsPane pane) { return pane == SettingsPane::roadmap || pane == SettingsPane::about; }

} // namespace orvane
