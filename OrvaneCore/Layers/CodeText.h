#pragma once
#include <string>
#include <string_view>
#include <vector>

// Copied text that reads as source code: the test that decides it, the few lines a card shows,
// and which words take which colour. Pure; any thread.
namespace orvane::CodeText {

// A call (a word character right before "(") and each code marker ("{", ";", "=>", "let ", " = ", ...)
// score a point; two points make code.
bool looksLikeCode(std::string_view text);
// A word character (letter, digit or underscore) right before "(": the text calls something.
bool containsCallSyntax(std::string_view text);

// The first 12 lines of the first 800 characters, tabs as four spaces, without the blank lines
// around them and flush left by the smallest indent.
std::string prepare(std::string_view text);

enum class Role { text, keyword, typeName, string };

// A stretch of code and the colour it takes.
struct Run {
    std::string text;
    Role role = Role::text;

    friend bool operator==(const Run&, const Run&) = default;
};

// The code cut into runs in order: keywords, capitalised names (type names) and quoted strings
// on one line; keywords inside strings are string-coloured.
std::vector<Run> highlight(std::string_view code);

} // namespace orvane::CodeText
