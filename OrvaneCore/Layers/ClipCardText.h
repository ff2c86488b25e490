#pragma once
#include "OrvaneCore/Clipboard/ClipText.h"
#include "OrvaneCore/Support/Calendar.h"
#include "OrvaneCore/Support/Date.h"

#include <optional>
#include <string>
#include <string_view>

// What a copied-text card writes on its sheet, decided before anything is drawn. Each function
// takes the copied text as it was copied; surrounding white space and line breaks are ignored.
namespace orvane::ClipCardText {

// A link card: the site over the address.
struct Link {
    std::string title;   // the host without a leading "www.", or the whole text when it has no host
    std::string address; // the text without an http or https scheme

    friend bool operator==(const Link&, const Link&) = default;
};
Link link(std::string_view text);

// A colour card: its code in capitals over its rgb() values, beside a swatch.
struct Colour {
    std::string code;                                     // the text in upper case
    std::optional<ClipTextClassifier::RGBA> components;   // none: no swatch
    std::string values;                                   // "rgb(r, g, b)", empty without components

    friend bool operator==(const Colour&, const Colour&) = default;
};
Colour colour(std::string_view text);

// A plain-text card: of the first 800 characters, a short first line over more lines is a title
// and the rest its body with runs of blank lines shrunk to one; a text without a title reads as
// one paragraph, its white space collapsed to single spaces.
struct Plain {
    std::optional<std::string> title;
    std::string body;

    friend bool operator==(const Plain&, const Plain&) = default;
};
Plain plain(std::string_view text);

// The card's footer: how long ago the text was copied ("just now" for less than a minute), after
// the name of the application it came from when the caller knows it.
std::string ageLabel(Date createdAt, Date now, const Calendar& calendar, const std::optional<std::string>& appName,
                     std::string_view justNow = "just now");

} // namespace orvane::ClipCardText
