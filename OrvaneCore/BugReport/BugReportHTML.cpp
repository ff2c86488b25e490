/*
 * Writes a report as one HTML page, appending to a single string from the head down to the
 * environment table. Report text and labels are escaped before they are joined with markup, and
 * parts that come back as markup are not escaped again. Steps are written by a helper that takes
 * an optional picture, while the expected and actual sections share another that leaves out empty
 * ones.
 */
#include "OrvaneCore/BugReport/BugReportHTML.h"

#include "OrvaneCore/BugReport/BugReportText.h"
#include "OrvaneCore/Support/Base64.h"
#include "OrvaneCore/Support/UnicodeText.h"

#include <string_view>

namespace orvane::BugReportHTML {

namespace {

// Follows the reader's light or dark appearance; images are kept inside the column.
constexpr std::string_view styleSheet =
    ":root{color-scheme:light dark}"
    "body{font:15px/1.5 -apple-system,BlinkMacSystemFont,\"Helvetica Neue\",sans-serif;max-width:920px;margin:40px "
    "auto;padding:0 20px;color:#1d1d1f;background:#fff}"
    "h1{font-size:26px;margin:0 0 24px}"
    "h2{font-size:18px;margin:32px 0 12px}"
    "ol.steps{padding-left:22px}"
    "ol.steps li{margin:0 0 28px}"
    ".caption{font-weight:600;margin:0 0 8px}"
    "img{max-width:100%;height:auto;border-radius:8px;box-shadow:0 0 0 .5px rgba(0,0,0,.2),0 4px 16px "
    "rgba(0,0,0,.12)}"
    ".meta{color:#6e6e73;font-size:13px;margin:8px 0 0}"
    "blockquote{margin:8px 0 0;padding:6px 12px;border-left:3px solid #e8553f;color:#3a3a3c}"
    "table.env{border-collapse:collapse}"
    ".env th{text-align:left;font-weight:600;padding:3px 16px 3px 0;vertical-align:top;white-space:nowrap}"
    ".env td{padding:3px 0}"
    "a{color:#c2410c}"
    "@media (prefers-color-scheme:dark){body{color:#f5f5f7;background:#1c1c1e}.meta{color:#a1a1a6}blockquote{color:"
    "#d1d1d6}a{color:#ffb38a}}";

// Takes text that is already escaped. The other way round, the break tags added here would
// themselves be escaped and show as text.
std::string withBreaks(const std::string& escaped) {
    std::string out;
    for (char c : escaped) {
        if (c == '\n')
            out += "<br>";
        else
            out += c;
    }
    return out;
}

// White space alone counts as empty, so the heading is never left standing without a paragraph.
void appendSection(std::string& out, const std::string& label, const std::string& text) {
    const std::string trimmed = trimmingWhiteSpaceAndNewlines(text);
    if (trimmed.empty()) return;
    out += "<h2>" + escape(label) + "</h2>\n<p>" + withBreaks(escape(trimmed)) + "</p>\n";
}

// Each part of the item is optional; a step with none of them still gives an empty item, which
// keeps the list's numbering in line with the steps.
void appendStep(std::string& out, const BugReport::Step& step, const std::optional<Image>& image,
                const BugReportLabels& labels) {
    out += "<li>\n";
    if (const std::string caption = trimmingWhiteSpaceAndNewlines(step.caption); !caption.empty())
        out += "<p class=\"caption\">" + withBreaks(escape(caption)) + "</p>\n";
    if (image)
        out += "<img src=\"data:" + image->mimeType + ";base64," + base64Encoded(image->data) + "\" alt=\"" +
               escape(step.imageName) + "\">\n";
    // The two functions passed in make every part finished HTML, so the parts are appended below
    // without another escape.
    if (const auto parts = BugReportText::metaParts(step, escape, link); !parts.empty()) {
        out += "<p class=\"meta\">";
        // The separator goes before every part but the first.
        for (std::size_t i = 0; i < parts.size(); ++i) out += (i ? std::string(BugReportText::metaSeparator) : "") + parts[i];
        out += "</p>\n";
    }
    if (const auto note = step.distinctNote())
        out += "<blockquote><strong>" + escape(labels.note) + ":</strong> " + escape(*note) + "</blockquote>\n";
    out += "</li>\n";
}

} // namespace

// One pass over the input, so the ampersands of the references written here are not escaped again:
// "a<b & c" becomes "a&lt;b &amp; c". Working byte by byte leaves UTF-8 whole, as the bytes of its
// longer characters never equal an ASCII one.
std::string escape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c;
        }
    }
    return out;
}

// Takes raw text for both arguments; passing escaped text would escape it twice.
std::string link(const std::string& title, const std::string& address) {
    return "<a href=\"" + escape(address) + "\">" + escape(title) + "</a>";
}

std::string render(const BugReport& report, const std::vector<std::optional<Image>>& images, const BugReportLabels& labels,
                   const std::string& language) {
    // Escaped once here and used for both the page title and the top heading.
    const std::string heading = escape(report.heading(labels));
    // The style sheet goes in unescaped, because a browser does not decode character references
    // inside a style element.
    std::string out = "<!doctype html>\n<html lang=\"" + escape(language) + "\">\n<head>\n<meta charset=\"utf-8\">\n" +
                      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>" + heading +
                      "</title>\n<style>" + std::string(styleSheet) + "</style>\n</head>\n<body>\n";
    out += "<h1>" + heading + "</h1>\n";
    if (!report.steps.empty()) {
        out += "<h2>" + escape(labels.steps) + "</h2>\n<ol class=\"steps\">\n";
        // The image list may be shorter than the steps; the bounds check gives the later ones no
        // picture.
        for (std::size_t i = 0; i < report.steps.size(); ++i)
            appendStep(out, report.steps[i], i < images.size() ? images[i] : std::nullopt, labels);
        out += "</ol>\n";
    }
    appendSection(out, labels.expected, report.expected);
    appendSection(out, labels.actual, report.actual);
    if (!report.environment.empty()) {
        out += "<h2>" + escape(labels.environment) + "</h2>\n<table class=\"env\">\n";
        for (const EnvironmentLine& line : report.environment)
            out += "<tr><th>" + escape(line.label) + "</th><td>" + escape(line.value) + "</td></tr>\n";
        out += "</table>\n";
    }
    out += "</body>\n</html>\n";
    return out;
}

} // namespace orvane::BugReportHTML
