#pragma once
#include "OrvaneCore/Support/HashCombine.h"
#include "OrvaneCore/Support/RawEnum.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace orvane {

// A link, e-mail address or phone number found in recognised text, offered as a
// one-click action.
struct DetectedItem {
    enum class Kind { link, email, phone };

    Kind kind = Kind::link;
    std::string value;              // what to show
    std::optional<std::string> url; // what to open, as an absolute URL text

    friend bool operator==(const DetectedItem&, const DetectedItem&) = default;
};

template <> struct RawCases<DetectedItem::Kind> {
    static constexpr std::array<std::pair<DetectedItem::Kind, std::string_view>, 3> cases{{
        {DetectedItem::Kind::link, "link"},
        {DetectedItem::Kind::email, "email"},
        {DetectedItem::Kind::phone, "phone"},
    }};
};

} // namespace orvane

template <> struct std::hash<orvane::DetectedItem> {
    std::size_t operator()(const orvane::DetectedItem& item) const noexcept {
        std::size_t seed = 0;
        orvane::hashCombine(seed, item.kind);
        orvane::hashCombine(seed, item.value);
        orvane::hashCombine(seed, item.url.has_value());
        if (item.url) orvane::hashCombine(seed, *item.url);
        return seed;
    }
};
