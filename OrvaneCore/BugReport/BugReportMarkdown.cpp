/*
 * Writes a report as Markdown, ending each block with a blank line so that the next one starts
 * afresh. Captions and notes are put on one line because a line break would cut their heading or
 * quote short, while the expected and actual texts keep their inner breaks. The meta parts come
 * from the shared text rules, with functions here that write them as Markdown.
 */
#include "OrvaneCore/BugReport/BugReportMarkdown.h"

#include "OrvaneCore/BugReport/BugReportText.h"
#include "OrvaneCore/Support/UnicodeText.h"

namespace orvane::BugReportMarkdown {

namespace {

// Adds the separator only once there is text before it, so it never leads.
std::string joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) {
        if (!text.empty()) text += BugReportText::metaSeparator;
        text += part;
    }
    return text;
}

void appendSection(std::string& out, const std::string& label, const std::string& text) {
    const std::string trimmed = trimmingWhiteSpaceAndNewlines(text);
    if (!trimmed.empty()) out += "## " + label + "\n\n" + trimmed + "\n\n";
}

} // namespace

// Escapes only what matters between square brackets: "a]b" becomes "a\]b".
std::string linkText(const std::string& title) {
    std::string text;
    for (char c : title) {
        // The backslash first, or a title ending in one would escape the link's closing bracket.
        if (c == '\\' || c == '[' || c == ']') text += '\\';
        text += c;
    }
    return text;
}

std::string render(const BugReport& report, const BugReportLabels& labels) {
    std::string out = "# " + report.heading(labels) + "\n\n";
    if (!report.steps.empty()) {
        out += "## " + labels.steps + "\n\n";
        const auto plain = [](const std::string& text) { return text; };
        const auto link = [](const std::string& title, const std::string& address) {
            // The angle brackets let an address hold blanks or parentheses without ending the link
            // early.
            return "[" + linkText(title) + "](<" + address + ">)";
        };
        for (std::size_t i = 0; i < report.steps.size(); ++i) {
            const BugReport::Step& step = report.steps[i];
            out += "### " + std::to_string(i + 1) + ".";
            if (const std::string caption = trimmingWhiteSpaceAndNewlines(step.caption); !caption.empty())
                out += " " + BugReportText::singleLine(caption);
            // The image name serves as both the alternative text and the relative path, so the
            // file in the folder must carry exactly this name.
            out += "\n\n![" + step.imageName + "](" + step.imageName + ")\n\n";
            if (const auto parts = BugReportText::metaParts(step, plain, link); !parts.empty())
                out += "_" + joined(parts) + "_\n\n";
            if (const auto note = step.distinctNote())
                out += "> **" + labels.note + ":** " + BugReportText::singleLine(*note) + "\n\n";
        }
    }
    appendSection(out, labels.expected, report.expected);
    appendSection(out, labels.actual, report.actual);
    if (!report.environment.empty()) {
        out += "## " + labels.environment + "\n\n";
        for (std::size_t i = 0; i < report.environment.size(); ++i) {
            const EnvironmentLine& line = report.environment[i];
            // The break goes before each line but the first, and the one after the loop ends the
            // list.
            if (i > 0) out += "\n";
            out += "- **" + line.label + ":** " + line.value;
        }
        out += "\n";
    }
    return out;
}

} // namespace orvane::BugReportMarkdown
