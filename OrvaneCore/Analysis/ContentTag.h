#pragma once
#include "OrvaneCore/Support/RawEnum.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace orvane {

// What an image shows. Declaration order is the order of `allContentTags`.
enum class ContentTag { code, chat, chart, document, photo };

template <> struct RawCases<ContentTag> {
    static constexpr std::array<std::pair<ContentTag, std::string_view>, 5> cases{{
        {ContentTag::code, "code"},
        {ContentTag::chat, "chat"},
        {ContentTag::chart, "chart"},
        {ContentTag::document, "document"},
        {ContentTag::photo, "photo"},
    }};
};

inline constexpr std::array<ContentTag, 5> allContentTags{ContentTag::code, ContentTag::chat, ContentTag::chart,
                                                          ContentTag::document, ContentTag::photo};

// JSON form: the raw text as a JSON string.
std::string toJson(ContentTag tag);
std::optional<ContentTag> contentTagFromJson(std::string_view json);

} // namespace orvane
