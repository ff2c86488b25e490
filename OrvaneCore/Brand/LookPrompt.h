#pragma once
#include "OrvaneCore/Brand/LookEdit.h"

#include <string_view>

// Reads a look described in words, in English or Vietnamese (with or without its diacritics),
// into an edit of the fields the words name. Fixed phrase tables, no model: the same words and
// base look always give the same edit. Pure; any thread.
namespace orvane::LookPrompt {

enum class Mood { dark, light, warm, cool, pastel, vivid, minimal };

// `base` is the look the edit will be applied to: a bare "shadow" or a kind word alone read it.
LookEdit edit(std::string_view prompt, const BrandPreset& base);

} // namespace orvane::LookPrompt
