#pragma once
#include "OrvaneCore/Brand/BrandPreset.h"
#include "OrvaneCore/Editor/BeautifyPreset.h"

#include <functional>
#include <string>
#include <variant>

namespace orvane {

// The look shift-drag and "Beautify & Copy" apply: a built-in look or a brand preset.
struct BeautifyChoice {
    std::variant<BeautifyPreset, BrandPreset> look;

    static BeautifyChoice builtIn(BeautifyPreset preset) { return {preset}; }
    static BeautifyChoice brand(BrandPreset preset) { return {std::move(preset)}; }

    friend bool operator==(const BeautifyChoice&, const BeautifyChoice&) = default;
};

} // namespace orvane

// The case first (0 built in, 1 brand), then the built-in look's raw text or the preset's own hash.
template <> struct std::hash<orvane::BeautifyChoice> {
    std::size_t operator()(const orvane::BeautifyChoice& choice) const noexcept {
        std::size_t seed = 0;
        orvane::hashCombine(seed, choice.look.index());
        if (const auto* builtIn = std::get_if<orvane::BeautifyPreset>(&choice.look))
            orvane::hashCombine(seed, std::string(orvane::toRaw(*builtIn)));
        else
            orvane::hashCombine(seed, std::get<orvane::BrandPreset>(choice.look));
        return seed;
    }
};
