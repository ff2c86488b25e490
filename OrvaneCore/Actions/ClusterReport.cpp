/*
 * Turns a list of captures into the text of a Markdown report and the names of its folder and
 * copies; it returns strings and writes no files. For each entry, markdown() puts a numbered
 * heading, a line of date, application and context, a link to the copy, then the note and
 * recognised text where there are any. Headings and link titles pass through escapedInline(), and
 * recognised text goes into a block marked off by fence().
 */
#include "OrvaneCore/Actions/ClusterReport.h"

#include "OrvaneCore/Assistant/CaptureContextTitle.h"
#include "OrvaneCore/Support/CalendarMath.h"
#include "OrvaneCore/Support/UnicodeText.h"

#include <algorithm>
#include <cstdio>

namespace orvane {

namespace {

// Inside "<...>" a destination may hold neither angle brackets nor line breaks nor blanks.
std::string angleDestination(const std::string& url) {
    std::string out;
    // Read as unsigned, since the bytes of a UTF-8 letter could be negative as plain char and be
    // caught by the test for blanks. A blank becomes "%20" and ">" becomes "%3E".
    for (const unsigned char c : url) {
        if (c == '<' || c == '>' || c <= 0x20 || c == 0x7f) {
            char code[4];
            std::snprintf(code, sizeof code, "%%%02X", c);
            out += code;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string contextPart(const CaptureContext& context) {
    const auto title = contextDisplayTitle(context);
    if (!title) return "";
    const auto url = contextPageURL(context);
    // A title whose address is missing or not a web address stays as plain text.
    if (url && isWebURL(*url))
        return "[" + ClusterReport::escapedInline(*title) + "](<" + angleDestination(*url) + ">)";
    return ClusterReport::escapedInline(*title);
}

std::string metaLine(const ReportEntry& entry, const ClusterReport::DateText& mediumDate) {
    // The underscores set the whole line in italics; those inside the names are escaped, so they
    // cannot end it early.
    std::string line = "_" + ClusterReport::escapedInline(mediumDate(entry.lantern.createdAt));
    if (entry.appName) line += " · " + ClusterReport::escapedInline(*entry.appName);
    if (entry.context)
        if (const std::string part = contextPart(*entry.context); !part.empty()) line += " · " + part;
    return line + "_\n\n";
}

// Every line of the note stays inside the quote.
std::string quoted(const std::string& text) {
    std::string out;
    for (const char c : text) out += c == '\n' ? std::string("\n> ") : std::string(1, c);
    return out;
}

} // namespace

std::string ClusterReport::folderName(const std::string& prefix, const std::vector<ReportEntry>& entries, Date now,
                                      const Calendar& calendar) {
    // The first entry in the order given, which need not be the earliest.
    const Date date = entries.empty() ? now : entries.front().lantern.createdAt;
    const auto p = CalendarMath::parts(date, calendar).value_or(CalendarMath::DateParts{1970, 1, 1});
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02dh%02d", p.year, p.month, p.day, p.hour, p.minute);
    return prefix + text;
}

std::string ClusterReport::copyName(std::size_t position, const Lantern& lantern) {
    char number[24];
    // Two digits at least: 1 gives "01", 100 gives "100".
    std::snprintf(number, sizeof number, "%02zu", position);
    std::string extension = lantern.fileURL.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return number + (extension.empty() ? "." : extension);
}

std::string ClusterReport::escapedInline(const std::string& text) {
    std::string out;
    for (const char c : text) {
        // A line break would end the heading or link this text stands in.
        if (c == '\n' || c == '\r') {
            out += ' ';
            continue;
        }
        if (std::string_view("\\`*_[]<>!#|").find(c) != std::string_view::npos) out += '\\';
        out += c;
    }
    return out;
}

std::string ClusterReport::fence(const std::string& text) {
    std::size_t longest = 0, run = 0;
    for (const char c : text) {
        // Any other character resets the run: "a``b```" has a longest run of 3 and gets a fence of
        // 4.
        run = c == '`' ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return std::string(std::max<std::size_t>(3, longest + 1), '`');
}

std::string ClusterReport::markdown(const std::vector<ReportEntry>& entries, const DateText& mediumDate,
                                    const Texts& texts) {
    std::string body = "# " + texts.captures + "\n\n";
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ReportEntry& entry = entries[i];
        // Positions count from 1, as in the headings. The links work only if the copies beside the
        // report are named by copyName() with the same positions.
        const std::string copy = copyName(i + 1, entry.lantern);
        const std::string heading = entry.title ? *entry.title : mediumDate(entry.lantern.createdAt);
        body += "## " + std::to_string(i + 1) + ". " + escapedInline(heading) + "\n\n";
        body += metaLine(entry, mediumDate);
        if (entry.lantern.kind == LanternKind::image)
            body += "![" + copy.substr(0, copy.find('.')) + "](" + copy + ")\n\n";
        else
            body += "[" + copy + "](" + copy + ")\n\n";
        if (entry.note) body += "> **" + texts.voiceNote + ":** " + quoted(*entry.note) + "\n\n";
        // Text of nothing but white space gets no section.
        if (const std::string text = trimmingWhiteSpaceAndNewlines(entry.text); !text.empty()) {
            // Measured on the trimmed text, the same string that is written between the marks.
            const std::string marks = fence(text);
            body += "<details><summary>" + texts.textInImage + "</summary>\n\n" + marks + "\n" + text + "\n" + marks +
                    "\n\n</details>\n\n";
        }
    }
    return body;
}

} // namespace orvane
