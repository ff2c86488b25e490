#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class QScreen;

namespace orvane {

class AppSettings;

// "Report a Problem…": a new e-mail in the user's own mail application, filled with a short
// questionnaire, this machine's facts, the settings and the last lines of the log. Nothing is
// sent by Orvane; the person reads, edits and sends it. Main thread only, but for the reading of
// the log and the mail handlers, which runs on a worker.
class ProblemReport {
public:
    // What composing reaches outside the process; the defaults are the desktop's.
    struct Ports {
        std::function<bool()> mailOpensInBrowser = ProblemReport::mailOpensInBrowser;
        std::function<std::vector<std::string>(std::size_t)> recentLines = ProblemReport::recentLogLines;
        std::function<void(const std::string& link)> open = ProblemReport::openLink;
    };

    // Builds the report with the lines that sum up the settings (none leaves them out) and opens
    // the mail a moment later; ignored while a report is being made.
    static void compose(std::vector<std::string> settingsSummary);
    static void compose(std::vector<std::string> settingsSummary, Ports ports);
    static bool isComposing();

    static std::vector<std::string> systemSummary();
    static std::string settingsLine(std::size_t lanterns, const AppSettings& settings);
    // Whether the default mail handler is the default web browser (a web mail), which takes far
    // shorter links; asks the desktop, so never on the main thread.
    static bool mailOpensInBrowser();
    static std::string body(const std::vector<std::string>& summary, const std::vector<std::string>& log);
    // The mailto link to the build's support address. Subject and body are percent-encoded but
    // for RFC 3986's unreserved characters, so no text of theirs can add a field ("&cc=").
    static std::string mailLink(const std::string& address, const std::string& subject, const std::string& body);
    static std::string appVersion();
    static std::string screenLine(double width, double height, double scale);
    static std::string screenLine(const QScreen& screen);
    // The support address the build was configured with; empty opens a mail without recipient.
    static std::string supportAddress();

private:
    static std::vector<std::string> recentLogLines(std::size_t count);
    static void openLink(const std::string& link);
};

} // namespace orvane
