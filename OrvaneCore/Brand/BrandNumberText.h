#pragma once
#include <string>

// The value labels of a look's sliders, written the way the person's language writes them.
namespace orvane::BrandNumberText {

// A fraction as a whole percentage ("7 %" in French, "60%" in English): 0.07 → 7 %. `locale` is an
// ICU locale name ("en_US", "fr", "de-CH"); an unknown one writes as the root locale does.
std::string percent(double fraction, const std::string& locale);

// An angle in whole degrees with the narrow unit ("135°").
std::string degrees(double degrees, const std::string& locale);

} // namespace orvane::BrandNumberText
