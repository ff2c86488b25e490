#pragma once
#include "Orvane/Privacy/OwnerGate.h"
#include "OrvaneCore/BugReport/BugReport.h"
#include "OrvaneCore/Support/Date.h"
#include "OrvaneCore/Support/Rect.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

class BugReportModel;

// The bug report window's four exports: Markdown to the clipboard, or a folder of numbered
// images with "bug-report.md", one HTML file or a PDF. Each freezes the report as the model holds
// it, asks where to write, and writes off the main thread while the window stays usable; the
// model shows "Saved" or the user gets an alert. Main thread, but for the write functions.
class BugReportExporter {
public:
    enum class FileKind { html, pdf };

    // What the exports ask of the desktop; tests give their own panels.
    struct Hooks {
        // The folder to make the report folder in; none when cancelled.
        std::function<std::optional<std::filesystem::path>()> chooseFolder;
        std::function<std::optional<std::filesystem::path>(FileKind kind, const std::string& suggestedName)> chooseFile;
        // Puts the text on the clipboard with the application's marker.
        std::function<void(const std::string&)> copyText;
        std::function<void(const std::string&)> showAlert;
        // Shows the file selected in the file manager.
        std::function<void(const std::filesystem::path&)> reveal;
        std::function<Date()> now;
        std::string language = "en"; // of the HTML page
        // Asked before the Markdown is copied or a chosen file is written.
        OwnerGate owner;
    };

    // One step's capture and the boxes to draw on it (none when its marking is off).
    struct ImageSource {
        std::filesystem::path file;
        std::vector<Rect> changes;
    };

    static void copyMarkdown(BugReportModel& model, const Hooks& hooks);
    static void saveFolder(BugReportModel& model, const Hooks& hooks);
    static void saveHTML(BugReportModel& model, const Hooks& hooks);
    static void savePDF(BugReportModel& model, const Hooks& hooks);

    // Makes a new folder `name` in `parent` (else "name 2", "name 3", … whichever is free when it
    // is made), writes each step's capture at full size with its boxes as PNG, then the Markdown.
    // Every file is new: nothing already there is written through. The folder made; throws on
    // failure, leaving what was written.
    static std::filesystem::path writeFolder(const std::filesystem::path& parent, const std::string& name,
                                             const std::vector<ImageSource>& sources, const BugReport& report,
                                             const std::string& markdown);
    // A capture that cannot be read only loses its picture. Throws when the file cannot be written.
    static void writeHTML(const std::vector<ImageSource>& sources, const BugReport& report, const BugReportLabels& labels,
                          const std::string& language, const std::filesystem::path& file);
    static void writePDF(const std::vector<ImageSource>& sources, const BugReport& report, const BugReportLabels& labels,
                         const std::filesystem::path& file);

    // "Bug Report 2026-12-15 09h05" after the first step's capture, else after `now`.
    static std::string folderName(const BugReportModel& model, Date now);
    // The title made a file name (its first 80 characters), else the folder name, with `extension`.
    static std::string suggestedFileName(const BugReportModel& model, const std::string& extension, Date now);
    static std::vector<ImageSource> imageSources(const BugReportModel& model);

private:
    // Runs `work` off the main thread once the owner gate let it through; then "Saved" and the
    // reveal of what it returns, or the alert.
    static void run(BugReportModel& model, const Hooks& hooks, std::function<std::filesystem::path()> work);
    static void writeNow(BugReportModel& model, const Hooks& hooks, std::function<std::filesystem::path()> work);
    static void copyNow(BugReportModel& model, const Hooks& hooks);
};

} // namespace orvane
