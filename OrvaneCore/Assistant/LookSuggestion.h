#pragma once
#include "OrvaneCore/Assistant/GenerationSchema.h"
#include "OrvaneCore/Brand/LookEdit.h"

#include <string>
#include <vector>

namespace orvane {

// A look as the language model reads it from a description: one word of a fixed list per field
// ("unchanged" where the field is to stay), and up to three colours as #RRGGBB.
struct LookSuggestion {
    std::string background;
    std::vector<std::string> colors;
    std::string scene;
    std::string padding;
    std::string corners;
    std::string shadow;
    std::string softness;
    std::string window;
    std::string texture;
    std::string size;

    static const GenerationSchema& schema();
    static LookSuggestion from(const GeneratedContent& content);

    // The edit the words make of the current look (only its background is read); a word that
    // names nothing leaves its field unset, and a colour that does not read is dropped.
    LookEdit edit(const BrandPreset& current) const;

    friend bool operator==(const LookSuggestion&, const LookSuggestion&) = default;
};

} // namespace orvane
