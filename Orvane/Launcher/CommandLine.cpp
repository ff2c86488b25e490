/*
 * Reads what was typed after the program's name, answers the requests that need no display, and
 * explains why a display is missing. Arguments go through parse into a Parsed value, and answer
 * turns that into output and an exit status. The help and the manual page are both laid out from
 * one table, so a change to the table's text reaches both. The rest is formatting: line wrapping
 * for the terminal, escaping for roff.
 */
#include "Orvane/Launcher/CommandLine.h"

#include <cstdio>
#include <sstream>

namespace orvane::CommandLine {

namespace {

// One entry of a list: what is typed or named, and what it does.
struct Row {
    std::string term;
    std::string text;
};

// A part of the usage. The help prints it under its heading; the manual page makes it a section.
struct Part {
    // Empty for the opening part: the help then prints no heading and no indent, and the manual
    // page calls the section DESCRIPTION.
    std::string heading;
    std::vector<std::string> paragraphs;
    std::vector<Row> rows;
    // Lines shown as they are, for a person to copy.
    std::vector<std::string> example;
    // Paragraphs that come after the example, where `paragraphs` come before the rows.
    std::vector<std::string> closing;
};

constexpr const char* summary = "keeps what you capture within reach on a strip at the top of the screen";
// Used by the help alone. The manual page writes its own synopsis with font changes, so the two
// have to be changed together.
constexpr const char* synopsis = "[FILE | LINK]...";

// The table is built at the first call and shared from then on. Within a part, both outputs keep
// the order paragraphs, rows, example, closing.
const std::vector<Part>& parts() {
    static const std::vector<Part> all = {
        {"",
         {"Orvane keeps screenshots, recordings, copied images and files on a strip that drops from the top of "
          "the screen; copied text, links and colours wait on its text line. It needs an X display (under "
          "Wayland, XWayland).",
          "With nothing to open it starts, or has the copy that already runs show its settings. Each FILE (a "
          "picture, a recording, any file) is offered to the strip, and each LINK is a command. While a copy "
          "runs, a later orvane hands its files and links to it and ends at once."},
         {},
         {},
         {}},
        {"Links",
         {},
         {{"orvane://show, orvane://hide, orvane://toggle", "show, hide or toggle the strip"},
          {"orvane://search?q=WORDS", "search the captures for WORDS"},
          {"orvane://clipboard", "the copied text"},
          {"orvane://copy-latest", "copy the newest capture"},
          {"orvane://look, orvane://pin-latest, orvane://beautify-latest",
           "preview, pin or beautify the newest capture"},
          {"orvane://paste-queue?q=N", "paste the newest N captures one after another (2 without N)"},
          {"orvane://basket, orvane://river", "open the basket or the river"},
          {"orvane://scroll-capture, orvane://watch-region", "start a scrolling capture or watch a region"},
          {"orvane://settings, orvane://roadmap", "open the settings, or the roadmap in them"},
          {"orvane://join?...", "an invitation to a shared strip, joined after you confirm it"}},
         {},
         {}},
        {"Options",
         {},
         {{"-h, --help", "show this help and exit"},
          {"--version", "show the name and version and exit"},
          {"--", "end the options: what follows is a file, even when it starts with -"}},
         {},
         {}},
        {"Files",
         {},
         {{"$XDG_DATA_HOME/Orvane", "the captures and their database (~/.local/share/Orvane)"},
          {"$XDG_CONFIG_HOME/Orvane/Orvane.conf", "the settings (~/.config/Orvane/Orvane.conf)"},
          {"$XDG_STATE_HOME/Orvane/Orvane.log", "the log, and Orvane.old.log before it (~/.local/state/Orvane)"},
          {"$XDG_CACHE_HOME/Orvane", "pictures made again when missing (~/.cache/Orvane)"}},
         {},
         {}},
        {"Quiet mode",
         {"A desktop's do-not-disturb switch, or a script, asks Orvane to keep quiet over D-Bus:"},
         {},
         {"gdbus call --session --dest app.orvane.Orvane \\", "    --object-path /app/orvane/Orvane \\",
          "    --method app.orvane.Orvane.Intents.SetFocusFilter true true"},
         {"The first value keeps the strip up, the second pauses the clipboard history; both hold, across "
          "restarts too, until the next call: false false ends the quiet mode."}},
    };
    return all;
}

constexpr std::size_t width = 79;
// The column where a row's text begins, counted from 0, so a term and its gap have 24 columns.
constexpr std::size_t termColumn = 24;

// `text` in lines of at most `width` columns, each after `indent` spaces; the first line after
// `first` instead when given.
std::string wrapped(const std::string& text, std::size_t indent, const std::string& first = {}) {
    // Reading word by word folds runs of spaces into one, which is why example lines are not
    // passed through here.
    std::istringstream words(text);
    std::string out = first.empty() ? std::string(indent, ' ') : first;
    // Columns are counted in bytes, which fits the plain ASCII text of the table. `first` counts
    // towards the width too.
    std::size_t column = out.size();
    bool lineEmpty = true;
    for (std::string word; words >> word;) {
        // The 1 is the space before the word: at column 70 a word of 8 letters ends at 79 and
        // stays, one of 9 would reach 80 and moves down. A word too long for any line is put on an
        // empty one and left whole, since an empty line is not broken again.
        if (!lineEmpty && column + 1 + word.size() > width) {
            out += '\n' + std::string(indent, ' ');
            column = indent;
            lineEmpty = true;
        }
        if (!lineEmpty) {
            out += ' ';
            ++column;
        }
        out += word;
        column += word.size();
        lineEmpty = false;
    }
    return out + '\n';
}

// Plain text for roff: a backslash and a minus are written as themselves, and a line never starts
// as a request.
std::string roff(const std::string& text) {
    std::string out;
    for (char c : text) {
        // A bare backslash would start a roff escape, and a bare minus may be set as a hyphen,
        // which spoils an option copied from the page.
        if (c == '\\') out += "\\e";
        else if (c == '-') out += "\\-";
        else out += c;
    }
    // The mark put in front has no width, so the page looks the same. Just the first character is
    // checked, so the text must hold no line breaks.
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
    return out;
}

// Changes ASCII letters alone, whatever the locale.
std::string upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return text;
}

// A lone "-" is too short to count and becomes an operand; "--" does count, and parse handles it.
bool isOption(const std::string& argument) { return argument.size() > 1 && argument[0] == '-'; }

} // namespace

// Options and operands may be mixed: a.png, --, -b.png gives the operands a.png and -b.png, with
// the request still run.
Parsed parse(const std::vector<std::string>& arguments) {
    Parsed parsed;
    bool optionsEnded = false;
    for (const auto& argument : arguments) {
        // Asked first, so that after "--" everything is an operand, even "--help" or a second
        // "--".
        if (optionsEnded || !isOption(argument)) {
            parsed.operands.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "-h" || argument == "--help") {
            // The first answer asked for wins; an unknown option before it is still refused.
            if (parsed.request == Request::run) parsed.request = Request::help;
        } else if (argument == "--version") {
            if (parsed.request == Request::run) parsed.request = Request::version;
        } else if (parsed.request != Request::refused) {
            // A refusal replaces a help or version request found earlier, and nothing replaces a
            // refusal: help and version take over from run alone. The first unknown option is the
            // one named.
            parsed.request = Request::refused;
            parsed.refusal = "unknown option '" + argument + "'";
        }
    }
    return parsed;
}

Parsed parse(int argc, char** argv) {
    std::vector<std::string> arguments;
    // Starts at 1 to leave out the program's name.
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
    return parse(arguments);
}

// The same call stands in the table's quiet mode example, broken over three lines there; the two
// must be kept in step.
std::string quietModeCommand() {
    return "gdbus call --session --dest app.orvane.Orvane --object-path /app/orvane/Orvane "
           "--method app.orvane.Orvane.Intents.SetFocusFilter true true";
}

std::string versionLine(const std::string& version, const std::string& build) {
    return "Orvane " + version + " (" + build + ")";
}

std::string usageHint() { return "Try 'orvane --help' for more."; }

std::string helpText() {
    std::string out = "Usage: orvane " + std::string(synopsis) + "\n       orvane --help | --version\n";
    for (const auto& part : parts()) {
        out += '\n';
        if (!part.heading.empty()) out += part.heading + ":\n";
        const std::size_t indent = part.heading.empty() ? 0 : 2;
        // A blank line goes between paragraphs, not before the first.
        for (std::size_t i = 0; i < part.paragraphs.size(); ++i)
            out += (i ? "\n" : "") + wrapped(part.paragraphs[i], indent);
        for (const auto& row : part.rows) {
            std::string term = std::string(indent, ' ') + row.term;
            if (term.size() + 2 > termColumn) {
                out += wrapped(row.term, indent);
                // An empty term makes wrapped fall back to plain spaces, so the text starts in the
                // same column on the next line.
                term.clear();
            }
            if (!term.empty()) term.resize(termColumn, ' ');
            out += wrapped(row.text, termColumn, term);
        }
        // Not wrapped, so a long command can be copied as it stands.
        for (const auto& line : part.example) out += std::string(indent + 2, ' ') + line + '\n';
        for (const auto& paragraph : part.closing) out += wrapped(paragraph, indent);
    }
    return out;
}

int answer(const Parsed& parsed, const std::string& version, const std::string& build) {
    switch (parsed.request) {
    case Request::help:
        std::fputs(helpText().c_str(), stdout);
        return 0;
    case Request::version:
        std::printf("%s\n", versionLine(version, build).c_str());
        return 0;
    case Request::refused:
        // Goes to standard error, so a script reading the output does not take the refusal for an
        // answer.
        std::fprintf(stderr, "orvane: %s\n%s\n", parsed.refusal.c_str(), usageHint().c_str());
        return 2;
    // Prints nothing and gives 0 like an answered request, so callers have to check for run
    // themselves.
    case Request::run:
        break;
    }
    return 0;
}

std::string manualPage(const std::string& version) {
    // The date field is left empty, so the page depends on nothing but the version and the table.
    std::string out = ".TH ORVANE 1 \"\" \"Orvane " + roff(version) + "\" \"User Commands\"\n";
    out += ".SH NAME\norvane \\- " + roff(summary) + "\n";
    out += ".SH SYNOPSIS\n.B orvane\n[\\fIFILE\\fR | \\fILINK\\fR]...\n.br\n.B orvane\n\\-\\-help | \\-\\-version\n";
    for (const auto& part : parts()) {
        // The quotes keep a heading of two words, such as "QUIET MODE", a single argument.
        out += ".SH " + (part.heading.empty() ? std::string("DESCRIPTION") : "\"" + upper(part.heading) + "\"") + "\n";
        for (std::size_t i = 0; i < part.paragraphs.size(); ++i) out += (i ? ".PP\n" : "") + roff(part.paragraphs[i]) + "\n";
        // After .TP the next line is the tag and the one after it the indented text, so the order
        // of these lines matters.
        for (const auto& row : part.rows) out += ".TP\n.B " + roff(row.term) + "\n" + roff(row.text) + "\n";
        if (!part.example.empty()) {
            // .nf stops roff from joining the lines, and .RS indents them. Both must be undone
            // after the example, or the rest of the page would stay unfilled and indented.
            out += ".PP\n.RS\n.nf\n";
            for (const auto& line : part.example) out += roff(line) + "\n";
            out += ".fi\n.RE\n";
        }
        for (const auto& paragraph : part.closing) out += ".PP\n" + roff(paragraph) + "\n";
    }
    return out;
}

std::optional<std::string> displayProblem(const std::function<std::string(const char*)>& environment,
                                          const std::function<bool(const std::string&)>& reachesX) {
    // Qt's own choice of platform stands; only X is what the strip is drawn on without one named.
    const std::string platform = environment("QT_QPA_PLATFORM");
    // Qt accepts a list here, and the first entry decides: "wayland;xcb" gives "wayland", and no X
    // display is asked for. Without a semicolon the whole value is taken.
    const std::string first = platform.substr(0, platform.find(';'));
    if (!first.empty() && first != "xcb") return std::nullopt;
    const std::string display = environment("DISPLAY");
    if (display.empty()) {
        // A Wayland session without DISPLAY gets a hint about XWayland; otherwise the plain
        // message is given.
        if (!environment("WAYLAND_DISPLAY").empty())
            return "orvane: no X display to show the strip on (DISPLAY is not set): this Wayland session runs no "
                   "XWayland; turn XWayland on in the compositor, or log in to an X11 session";
        return "orvane: no X display to show the strip on (DISPLAY is not set)";
    }
    // Trying the display comes last, once there is a name to try.
    if (!reachesX(display)) return "orvane: no X display to show the strip on (cannot reach DISPLAY " + display + ")";
    return std::nullopt;
}

} // namespace orvane::CommandLine
