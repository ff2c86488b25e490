#pragma once
#include <optional>
#include <string>
#include <string_view>

// Language codes as translation compares them, and the language to translate a text into.
namespace orvane::TranslationTarget {

// Lower case, the first part only ("pt-BR" is "pt"), except Chinese: "zh-hant" for the
// traditional script or its regions (TW, HK, MO), else "zh-hans". Empty for an empty identifier.
std::string languageCode(std::string_view identifier);

// The preferred target (or the interface language when none is set), unless the text is already
// in it: then English, or for an English text the interface language; none when all match.
std::optional<std::string> target(std::string_view preferred, std::string_view interfaceLanguage,
                                  const std::optional<std::string>& source);

bool sameLanguage(std::string_view a, std::string_view b);

} // namespace orvane::TranslationTarget
