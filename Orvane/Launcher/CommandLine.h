#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orvane::CommandLine {

// What a person types at a terminal first, answered by the launcher and by the application alike,
// before either reaches a display or a running copy. Only the standard library is used: the
// launcher links Qt Core alone, and the manual page is written from the same text at build time.

enum class Request { run, help, version, refused };

struct Parsed {
    Request request = Request::run;
    // The files and links to open, the options and the "--" that ends them taken out.
    std::vector<std::string> operands;
    // What was refused, in one line, for a refused request.
    std::string refusal;
};

// Reads the arguments after the program's name. "--" ends the options: what follows is a file even
// when it starts with "-". Any other argument that starts with "-" and is not an option here is
// refused: it must never reach the running copy as a file to open.
Parsed parse(const std::vector<std::string>& arguments);

// The same from `main`'s own vector.
Parsed parse(int argc, char** argv);

// "Orvane 1.2 (34)", as the log's start line names the build.
std::string versionLine(const std::string& version, const std::string& build);

// The command that turns the quiet mode on (keeping the strip up and pausing the clipboard
// history), on one line, for a script or a keyboard shortcut of the desktop.
std::string quietModeCommand();

// The usage printed by --help.
std::string helpText();

// The hint after a refusal.
std::string usageHint();

// Answers a help, version or refused request on standard output or error, and gives the exit
// status: 0, or 2 for a refusal.
int answer(const Parsed& parsed, const std::string& version, const std::string& build);

// The manual page, in the man macros, from the same parts as `helpText`.
std::string manualPage(const std::string& version);

// Why there is no display to show the strip on, in one line, or nothing when there is one or the
// platform chosen needs none. `environment` reads a variable (empty when unset); `reachesX` tries
// the named X display.
std::optional<std::string> displayProblem(const std::function<std::string(const char*)>& environment,
                                          const std::function<bool(const std::string&)>& reachesX);

} // namespace orvane::CommandLine
