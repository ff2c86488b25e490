#pragma once
#include "OrvaneCore/Assistant/CaptureContext.h"
#include "OrvaneCore/Model/Lantern.h"
#include "OrvaneCore/Support/Calendar.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

// What a report says of one capture, gathered before the files are written.
struct ReportEntry {
    Lantern lantern;
    std::optional<std::string> appName;
    std::string text; // the recognised lines joined with newlines; "" when none
    std::optional<std::string> title;
    std::optional<CaptureContext> context;
    std::optional<std::string> note;
};

// A cluster exported as a folder: report.md and a numbered copy of each capture. Titles, names
// and texts come from images and other applications, so each is kept inside its Markdown part:
// link text escaped, only web addresses linked, recognised text in a fence it cannot close.
struct ClusterReport {
    // The headings in the reader's language.
    struct Texts {
        std::string captures = "Captures";
        std::string voiceNote = "Voice note";
        std::string textInImage = "Text in the image";
    };
    using DateText = std::function<std::string(Date)>;

    // "Orvane Report 2024-05-01 14h05" of the first capture's date (now for none), in that calendar.
    static std::string folderName(const std::string& prefix, const std::vector<ReportEntry>& entries, Date now,
                                  const Calendar& calendar);
    // "01.png": the position and the capture's extension in lower case.
    static std::string copyName(std::size_t position, const Lantern& lantern);
    static std::string markdown(const std::vector<ReportEntry>& entries, const DateText& mediumDate, const Texts& texts);

    // Markdown's punctuation in a line of plain text escaped, line breaks turned into blanks.
    static std::string escapedInline(const std::string& text);
    // A code fence longer than any run of backticks in the text (at least three).
    static std::string fence(const std::string& text);
};

} // namespace orvane
