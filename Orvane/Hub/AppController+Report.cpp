/*
 * Turns chosen lanterns into a report folder on disk. The text, notes, titles and contexts are
 * gathered and the markdown is composed before any worker starts; the worker only writes the
 * files. Its outcome is then queued back to the controller, which either reveals the report or
 * shows an alert.
 */
#include "Orvane/Hub/AppController.h"
#include "Orvane/VoiceNotes/VoiceNotesFeature.h"

#include "Orvane/Hub/HubText.h"
#include "OrvaneCore/Actions/ClusterReport.h"
#include "OrvaneCore/Database/SQLiteAnalysisIndex.h"
#include "OrvaneCore/Database/SQLiteContextIndex.h"
#include "OrvaneCore/Support/MediumDateText.h"
#include "OrvaneSystem/Support/ClusterReportWriter.h"
#include "OrvaneSystem/UniqueFileName.h"

#include <QPointer>

namespace orvane {

// Gives one entry per lantern, in the order passed in, repeats included. Voice notes are fetched
// once for all ids; the other details are looked up lantern by lantern, and whatever is absent
// stays empty rather than dropping the entry.
std::vector<ReportEntry> AppController::reportEntries(const std::vector<Lantern>& lanterns) const {
    std::vector<LanternID> ids;
    for (const auto& lantern : lanterns) ids.push_back(lantern.id);
    const auto notes = voiceNoteTranscripts(services_.notes.get(), ids);
    std::vector<ReportEntry> entries;
    for (const auto& lantern : lanterns) {
        ReportEntry entry{lantern, std::nullopt, "", std::nullopt, std::nullopt, std::nullopt};
        if (lantern.sourceApp)
            entry.appName = services_.appDisplayName ? services_.appDisplayName(*lantern.sourceApp) : *lantern.sourceApp;
        // One try covers both reads: if the analysis throws, the context is skipped too, while a
        // failing context leaves the text already set. Either way the lantern stays in the report.
        try {
            if (services_.analysis)
                if (const auto analysis = services_.analysis->analysis(lantern.id)) entry.text = analysis->text();
            if (services_.contexts) entry.context = services_.contexts->context(lantern.id);
        } catch (const std::exception&) {
        }
        if (const auto summary = summaries().find(lantern.id); summary != summaries().end())
            entry.title = summary->second.title;
        if (const auto note = notes.find(lantern.id); note != notes.end()) entry.note = note->second;
        entries.push_back(std::move(entry));
    }
    return entries;
}

void AppController::exportReport(const std::vector<Lantern>& lanterns) {
    // Without a folder chooser the export ends silently, as it does when no folder is chosen.
    if (!services_.chooseFolder) return;
    const auto chosen = services_.chooseFolder(
        hubText("Export Here", "Open panel button: write the report into this folder").toStdString(),
        hubText("Orvane writes a folder with report.md and the numbered images.", "Open panel message").toStdString(), true);
    if (!chosen) return;
    const Calendar calendar = Calendar::current();
    auto entries = reportEntries(lanterns);
    const std::string name =
        hubText("Orvane Report %1", "Folder name for an exported report: %1 is the date and time")
            .arg(QString::fromStdString(ClusterReport::folderName("", entries, services_.clock->now(), calendar)))
            .toStdString();
    const auto folder = UniqueFileName::url(name, *chosen);
    const ClusterReport::Texts headings{
        hubText("Captures", "Report heading").toStdString(),
        hubText("Voice note", "Report: voice note heading").toStdString(),
        hubText("Text in the image", "Report: OCR text heading").toStdString()};
    // Has to come before the worker is started, since the entries are moved into its job.
    const std::string markdown = ClusterReport::markdown(
        entries, [calendar](Date date) { return mediumDateTimeText(date, calendar); }, headings);
    QPointer<AppController> self(this);
    pools_->start(WorkPools::Kind::housekeeping, [self, entries = std::move(entries), markdown, folder] {
        bool written = true;
        try {
            ClusterReportWriter::write(entries, markdown, folder);
        } catch (const std::exception&) {
            written = false;
        }
        // The job runs on a worker, and the reveal and the alert belong on the controller's
        // thread, so the result is queued there.
        QMetaObject::invokeMethod(
            self.data(),
            [self, written, folder] {
                if (!self) return;
                if (written) return self->revealReport(folder);
                self->showAlert(hubText("The report could not be written.", "Report export error").toStdString());
            },
            Qt::QueuedConnection);
    });
}

// Hands over the report file inside the folder, not the folder itself; without a reveal service
// nothing happens.
void AppController::revealReport(const std::filesystem::path& folder) const {
    if (services_.revealFile) services_.revealFile(folder / "report.md");
}

} // namespace orvane
