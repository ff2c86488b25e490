/*
 * Checks the command line's pure functions as text in, text out: how arguments are sorted into a
 * request and operands, what the help and the manual page say, and which message explains a
 * display that can't be used. The help is the reference for the other texts: its example must
 * equal the command from quietModeCommand(), and phrases from it must turn up in the page. The
 * environment and the display probe are passed in as functions, so the result doesn't depend on
 * the machine that runs the tests.
 */
#include "Orvane/Launcher/CommandLine.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

using namespace orvane::CommandLine;

TEST(CommandLine, OptionsAreAnsweredAndEverythingElseIsAFileOrALink) {
    struct Case {
        std::vector<std::string> arguments;
        Request request;
        std::vector<std::string> operands;
        std::string refusal;
    };
    // The first known option decides, so "--version --help" asks for the version, but an unknown
    // one overrides it wherever it stands. Operands met before the refusal are kept, as a.png is.
    // Options match whole, which is why "--help=yes" is unknown, and only the first "--" is
    // consumed: the second comes back as an operand.
    const std::vector<Case> cases = {
        {{}, Request::run, {}, ""},
        {{"a.png", "orvane://show"}, Request::run, {"a.png", "orvane://show"}, ""},
        {{"--help"}, Request::help, {}, ""},
        {{"-h", "a.png"}, Request::help, {"a.png"}, ""},
        {{"--version"}, Request::version, {}, ""},
        {{"--version", "--help"}, Request::version, {}, ""},
        // A mistyped option is never a file to open, even beside a known one.
        {{"--frobnicate"}, Request::refused, {}, "unknown option '--frobnicate'"},
        {{"a.png", "-x", "--help"}, Request::refused, {"a.png"}, "unknown option '-x'"},
        {{"--help=yes"}, Request::refused, {}, "unknown option '--help=yes'"},
        // After "--" all are files, whatever they look like; "-" alone is a name, not an option.
        {{"--", "--help", "-x.png", "--"}, Request::run, {"--help", "-x.png", "--"}, ""},
        {{"-"}, Request::run, {"-"}, ""},
    };
    for (const auto& c : cases) {
        std::ostringstream name;
        for (const auto& argument : c.arguments) name << '[' << argument << ']';
        const auto parsed = parse(c.arguments);
        EXPECT_EQ(parsed.request, c.request) << name.str();
        EXPECT_EQ(parsed.operands, c.operands) << name.str();
        EXPECT_EQ(parsed.refusal, c.refusal) << name.str();
    }
}

TEST(CommandLine, TheHelpFitsATerminalAndTheManualPageSaysTheSame) {
    const std::string help = helpText();
    std::istringstream lines(help);
    // Leaves the last of 80 columns free. size() counts bytes, so a character outside ASCII would
    // use up more than one of the 79.
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 79u) << line;
    for (const char* said : {"Usage: orvane [FILE | LINK]...", "-h, --help", "--version", "orvane://search?q=WORDS",
                             "$XDG_DATA_HOME/Orvane", "Orvane.log",
                             "gdbus call --session --dest app.orvane.Orvane \\\n", "    --object-path /app/orvane/Orvane \\\n",
                             "--method app.orvane.Orvane.Intents.SetFocusFilter true true"})
        EXPECT_NE(help.find(said), std::string::npos) << said;

    // The help's example is the command the settings copy, broken over lines.
    const auto example = help.find("gdbus call");
    // Cuts from "gdbus call" to the end of "true true"; the 9 is the length of that last phrase.
    std::string command = help.substr(example, help.find("true true", example) + 9 - example);
    // Each pass swaps a space, backslash, newline and the indent after them for one space. With an
    // indent of four, 3 + 4 = 7 characters become 1. The loop ends because every pass removes one
    // break.
    for (std::size_t at; (at = command.find(" \\\n")) != std::string::npos;)
        command.replace(at, command.find_first_not_of(' ', at + 3) - at, " ");
    EXPECT_EQ(command, quietModeCommand());

    // The page in roff, read back as plain words: every line of the help's lists is in it.
    std::string page = manualPage("1.2");
    std::string plain;
    // Undoes just the two escapes looked for here, so "\-\-help" reads "--help". The extra ++i
    // skips the escape's second character, which would otherwise be copied again.
    for (std::size_t i = 0; i < page.size(); ++i) {
        if (page.compare(i, 2, "\\-") == 0) plain += '-', ++i;
        else if (page.compare(i, 2, "\\e") == 0) plain += '\\', ++i;
        else plain += page[i];
    }
    EXPECT_EQ(page.rfind(".TH ORVANE 1 \"\" \"Orvane 1.2\"", 0), 0u) << page.substr(0, 80);
    for (const char* said : {".B -h, --help\nshow this help and exit", ".B --version", ".B orvane://search?q=WORDS",
                             ".SH \"QUIET MODE\"", "    --object-path /app/orvane/Orvane \\\n", "SetFocusFilter true true"})
        EXPECT_NE(plain.find(said), std::string::npos) << said;
    // A line that starts with a dot is one of the page's own requests, never the text's.
    const std::set<std::string> requests = {"TH", "SH", "B", "TP", "PP", "RS", "RE", "nf", "fi", "br"};
    // Reads the raw page, since escapes matter at the start of a line; roff takes an apostrophe
    // there as a control character too. The name runs to the first space: ".SH" followed by a
    // title gives "SH". Without a space, as in ".nf", the length is huge and substr stops at the
    // line's end.
    std::istringstream pageLines(page);
    for (std::string line; std::getline(pageLines, line);)
        if (!line.empty() && (line[0] == '.' || line[0] == '\''))
            EXPECT_TRUE(requests.count(line.substr(1, line.find(' ') - 1))) << line;
}

TEST(CommandLine, WithoutADisplayToReachItSaysSoInOneLine) {
    struct Case {
        std::map<std::string, std::string> environment;
        bool reachable;
        std::optional<std::string> problem;
    };
    const std::string unset = "orvane: no X display to show the strip on (DISPLAY is not set)";
    // reachable matters only where DISPLAY is set. A platform list that names xcb still needs a
    // display, and a Wayland session without DISPLAY gets the longer advice.
    const std::vector<Case> cases = {
        {{{"DISPLAY", ":0"}}, true, std::nullopt},
        {{}, false, unset},
        {{{"QT_QPA_PLATFORM", "xcb"}}, false, unset},
        {{{"QT_QPA_PLATFORM", "xcb;wayland"}}, false, unset},
        // A platform named otherwise needs no X display; Qt answers for it.
        {{{"QT_QPA_PLATFORM", "offscreen"}}, false, std::nullopt},
        {{{"DISPLAY", ":57"}}, false, "orvane: no X display to show the strip on (cannot reach DISPLAY :57)"},
        {{{"WAYLAND_DISPLAY", "wayland-0"}},
         false,
         "orvane: no X display to show the strip on (DISPLAY is not set): this Wayland session runs no XWayland; "
         "turn XWayland on in the compositor, or log in to an X11 session"},
    };
    for (const auto& c : cases) {
        const auto problem = displayProblem(
            [&](const char* name) {
                // A variable that is not in the map reads as an empty string, so that is how
                // displayProblem must recognise an unset one.
                const auto found = c.environment.find(name);
                return found == c.environment.end() ? std::string() : found->second;
            },
            [&](const std::string&) { return c.reachable; });
        EXPECT_EQ(problem, c.problem) << (c.problem ? *c.problem : "none");
        if (problem) EXPECT_EQ(problem->find('\n'), std::string::npos);
    }
}
