/*
 * Exports a bug report model as copied Markdown, a folder of PNG images with a Markdown file, an
 * HTML page or a PDF. The save methods ask a hook for the destination, copy what they need out of
 * the model and hand `run` a self-contained piece of work. `run` passes the owner gate, then
 * `writeNow` does the work in the background and posts the outcome back to the application's
 * thread, where the model is touched again. The writing functions therefore take no model and
 * report failure by throwing. Image sources and report steps are paired by index.
 */
#include "Orvane/BugReport/BugReportExporter.h"

#include "Orvane/BugReport/BugReportModel.h"
#include "Orvane/Tools/BackgroundWork.h"
#include "OrvaneCore/BugReport/BugReportHTML.h"
#include "OrvaneCore/BugReport/BugReportMarkdown.h"
#include "OrvaneCore/Support/UnicodeText.h"
#include "OrvaneSystem/BugReport/BugReportPDF.h"
#include "OrvaneSystem/Imaging/ChangeMarker.h"
#include "OrvaneSystem/UniqueFileName.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPointer>
#include <QSaveFile>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace orvane {

namespace {

constexpr int htmlImagePixels = 2000;
constexpr double htmlImageQuality = 0.86;
constexpr int pdfImagePixels = 1800;
// Limits the title part of a suggested name; the extension is added after the cut and is not
// counted.
constexpr std::size_t fileTitleCharacters = 80;
constexpr const char* reportMarkdownName = "bug-report.md";

// Takes the error as an argument because callers that clean up first must save `errno` before the
// cleanup can change it.
[[noreturn]] void failWriting(int error, const std::filesystem::path& path) {
    throw std::system_error(error, std::generic_category(), path.string());
}

// Creates the file new: never through a link, never over anything already there.
void writeNewReportFile(const std::filesystem::path& file, const char* bytes, std::size_t size) {
    // `O_EXCL` makes creation fail with EEXIST if the name is taken, even by a dangling link, so
    // existing data is not truncated.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) failWriting(errno, file);
    // A write may take fewer bytes than asked: of 10 bytes, a first write of 4 leaves `done` at 4
    // and the next asks for 6. Empty content skips the loop and leaves an empty file.
    for (std::size_t done = 0; done < size;) {
        const ssize_t wrote = ::write(fd, bytes + done, size - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) {
            // A write that returns 0 sets no `errno`, so EIO stands in for it. The value is saved
            // before `close`, which could overwrite it.
            const int error = wrote < 0 ? errno : EIO;
            ::close(fd);
            failWriting(error, file);
        }
        done += std::size_t(wrote);
    }
    // Some file systems report a failed write only on closing, so the file counts as written only
    // once this succeeds.
    if (::close(fd) != 0) failWriting(errno, file);
}

// The Markdown is written aside and moved into place, so a failure leaves no half file.
void writeNewReportFileAtomically(const std::filesystem::path& file, const std::string& content) {
    // For `bug-report.md` this is `.bug-report.md.part` in the same folder, since a rename cannot
    // cross file systems.
    const std::filesystem::path aside = file.parent_path() / ("." + file.filename().string() + ".part");
    writeNewReportFile(aside, content.data(), content.size());
    // A plain rename would replace an existing file; RENAME_NOREPLACE fails with EEXIST instead,
    // and the file written aside is then removed.
    if (::renameat2(AT_FDCWD, aside.c_str(), AT_FDCWD, file.c_str(), RENAME_NOREPLACE) != 0) {
        const int error = errno;
        ::unlink(aside.c_str());
        failWriting(error, file);
    }
}

// Unlike the folder's files, this one may replace an existing file. `QSaveFile` writes to a
// temporary file and swaps it in on `commit`, so a failed open or write leaves the earlier file as
// it was.
void writeReportText(const std::filesystem::path& file, const std::string& content) {
    QSaveFile out(QString::fromStdString(file.string()));
    if (!out.open(QIODevice::WriteOnly) || out.write(content.data(), qint64(content.size())) != qint64(content.size()) ||
        !out.commit())
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace

std::vector<BugReportExporter::ImageSource> BugReportExporter::imageSources(const BugReportModel& model) {
    std::vector<ImageSource> sources;
    // One entry per step, in the model's order, because the writers match entry i to step i of the
    // report. A step that does not mark its changes gets an empty list but keeps its place.
    for (const BugReportStep* step : model.steps())
        sources.push_back({step->lantern().fileURL, step->marksChanges() ? step->changes() : std::vector<Rect>{}});
    return sources;
}

std::string BugReportExporter::folderName(const BugReportModel& model, Date now) {
    // The first step dates the report, so saving it again later gives the same base name; `now`
    // counts only for a report without steps.
    const Date date = model.steps().empty() ? now : model.steps().front()->lantern().createdAt;
    // Seconds become whole milliseconds by rounding: 12.3456 s gives 12346. The result is in local
    // time.
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(qint64(std::llround(date.secondsSince1970 * 1000)));
    //: The name of a saved bug report's folder; %1 is its date, as 2026-12-15 09h05
    return QCoreApplication::translate("BugReportExporter", "Bug Report %1").arg(local.toString(QStringLiteral("yyyy-MM-dd HH'h'mm"))).toStdString();
}

std::string BugReportExporter::suggestedFileName(const BugReportModel& model, const std::string& extension, Date now) {
    std::string title = model.title();
    // Path separators and line breaks become spaces one for one. Working byte by byte is fine for
    // UTF-8, where these ASCII values do not occur inside a longer character.
    for (char& c : title)
        if (c == '/' || c == ':' || c == '\\' || c == '\n' || c == '\r' || c == '\t') c = ' ';
    title = trimmingWhiteSpaceAndNewlines(title);
    // The test follows the trimming, so a title such as "://" becomes three spaces, then nothing,
    // and falls back to the folder name.
    const std::string base = title.empty() ? folderName(model, now) : prefixCharacters(title, fileTitleCharacters);
    return base + "." + extension;
}

std::filesystem::path BugReportExporter::writeFolder(const std::filesystem::path& parent, const std::string& name,
                                                     const std::vector<ImageSource>& sources, const BugReport& report,
                                                     const std::string& markdown) {
    std::error_code made;
    // The error is not read here: if the parent could not be made, `mkdir` below fails and throws
    // with its own reason.
    std::filesystem::create_directories(parent, made);
    // The name is taken by making the folder: another report saved into the same parent meanwhile
    // gets the next free name instead of sharing this one.
    std::filesystem::path folder;
    for (;;) {
        folder = UniqueFileName::url(name, parent);
        // `mkdir` both tests and takes the name in one step. EEXIST means someone else took it
        // since it was picked, so the loop picks again; any other error ends the save.
        if (::mkdir(folder.c_str(), 0755) == 0) break;
        if (errno != EEXIST) failWriting(errno, folder);
    }
    for (std::size_t i = 0; i < sources.size() && i < report.steps.size(); ++i) {
        const auto image = ChangeMarker::image(sources[i].file, sources[i].changes, 0, true);
        const auto png = image ? ChangeMarker::pngData(*image) : std::nullopt;
        // A missing or unreadable image stops the folder export, whereas the HTML and PDF exports
        // pass on an empty entry and continue.
        if (!png) failWriting(EILSEQ, sources[i].file);
        writeNewReportFile(folder / report.steps[i].imageName, png->constData(), std::size_t(png->size()));
    }
    // Written last, so a folder that holds the Markdown also holds the images written before it.
    writeNewReportFileAtomically(folder / reportMarkdownName, markdown);
    return folder;
}

void BugReportExporter::writeHTML(const std::vector<ImageSource>& sources, const BugReport& report,
                                  const BugReportLabels& labels, const std::string& language,
                                  const std::filesystem::path& file) {
    std::vector<std::optional<BugReportHTML::Image>> images;
    for (const ImageSource& source : sources) {
        const auto image = ChangeMarker::image(source.file, source.changes, htmlImagePixels, false);
        const auto jpeg = image ? ChangeMarker::jpegData(*image, htmlImageQuality) : std::nullopt;
        // A failed image still adds an entry; skipping it would shift later images onto the wrong
        // steps.
        if (jpeg)
            images.push_back(BugReportHTML::Image{{jpeg->begin(), jpeg->end()}, "image/jpeg"});
        else
            images.push_back(std::nullopt);
    }
    writeReportText(file, BugReportHTML::render(report, images, labels, language));
}

void BugReportExporter::writePDF(const std::vector<ImageSource>& sources, const BugReport& report,
                                 const BugReportLabels& labels, const std::filesystem::path& file) {
    std::vector<std::optional<QImage>> images;
    for (const ImageSource& source : sources) images.push_back(ChangeMarker::image(source.file, source.changes, pdfImagePixels, false));
    BugReportPDF::write(report, images, labels, file);
}

void BugReportExporter::copyMarkdown(BugReportModel& model, const Hooks& hooks) {
    QPointer<BugReportModel> target(&model);
    // The gate may run its callback later, when the model could be gone, hence the guarded pointer
    // and the copied hooks. The report is rendered inside the callback, so it shows the model as
    // it is then.
    throughOwnerGate(hooks.owner, [target, hooks] {
        if (target) copyNow(*target, hooks);
    });
}

void BugReportExporter::copyNow(BugReportModel& model, const Hooks& hooks) {
    if (hooks.copyText) hooks.copyText(BugReportMarkdown::render(model.makeReport(), model.labels()));
    const std::string status = QCoreApplication::translate("BugReportExporter", "Markdown copied").toStdString();
    model.setStatus(status);
    model.clearStatus(status);
}

void BugReportExporter::saveFolder(BugReportModel& model, const Hooks& hooks) {
    const auto parent = hooks.chooseFolder ? hooks.chooseFolder() : std::nullopt;
    // No folder chosen, or no hook to choose one, ends the save without an alert.
    if (!parent) return;
    const std::string name = folderName(model, hooks.now ? hooks.now() : Date{});
    const BugReport report = model.makeReport();
    const std::string markdown = BugReportMarkdown::render(report, model.labels());
    run(model, hooks, [parent = *parent, name, sources = imageSources(model), report, markdown] {
        // The path of the Markdown file, not of the folder, is what reaches the `reveal` hook.
        return writeFolder(parent, name, sources, report, markdown) / reportMarkdownName;
    });
}

void BugReportExporter::saveHTML(BugReportModel& model, const Hooks& hooks) {
    const Date now = hooks.now ? hooks.now() : Date{};
    const auto file = hooks.chooseFile ? hooks.chooseFile(FileKind::html, suggestedFileName(model, "html", now)) : std::nullopt;
    if (!file) return;
    // The captures are filled here, before `run` is called, so the background work never reads the
    // model. Steps edited while the gate waits do not change the saved file.
    run(model, hooks, [file = *file, sources = imageSources(model), report = model.makeReport(), labels = model.labels(),
                       language = hooks.language] {
        writeHTML(sources, report, labels, language, file);
        return file;
    });
}

void BugReportExporter::savePDF(BugReportModel& model, const Hooks& hooks) {
    const Date now = hooks.now ? hooks.now() : Date{};
    const auto file = hooks.chooseFile ? hooks.chooseFile(FileKind::pdf, suggestedFileName(model, "pdf", now)) : std::nullopt;
    if (!file) return;
    run(model, hooks, [file = *file, sources = imageSources(model), report = model.makeReport(), labels = model.labels()] {
        writePDF(sources, report, labels, file);
        return file;
    });
}

void BugReportExporter::run(BugReportModel& model, const Hooks& hooks, std::function<std::filesystem::path()> work) {
    // After the save dialog: a lock may have come while it was open.
    QPointer<BugReportModel> target(&model);
    throughOwnerGate(hooks.owner, [target, hooks, work = std::move(work)] {
        if (target) writeNow(*target, hooks, work);
    });
}

void BugReportExporter::writeNow(BugReportModel& model, const Hooks& hooks, std::function<std::filesystem::path()> work) {
    model.setExporting(true);
    QPointer<BugReportModel> target(&model);
    // The pointer is only carried through the background work; it is tested and used in the
    // callback below, on the application's thread.
    runInBackground([target, hooks, work = std::move(work)] {
        std::optional<std::filesystem::path> written;
        // `std::system_error` and `std::runtime_error` from the writers both end here, leaving
        // `written` empty as the sign of failure.
        try {
            written = work();
        } catch (const std::exception&) {
            // Every failure reads the same to the user; what was written before it stays.
        }
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [target, hooks, written] {
                // Comes before the outcome is looked at, so success and failure both end the
                // exporting state. The alert and `reveal` hooks run even if the model is gone by
                // now.
                if (target) target->setExporting(false);
                if (!written) {
                    if (hooks.showAlert) hooks.showAlert(QCoreApplication::translate("BugReportExporter", "The bug report could not be saved.").toStdString());
                    return;
                }
                if (target) {
                    const std::string status = QCoreApplication::translate("BugReportExporter", "Saved").toStdString();
                    target->setStatus(status);
                    target->clearStatus(status);
                }
                if (hooks.reveal) hooks.reveal(*written);
            },
            Qt::QueuedConnection);
    });
}

} // namespace orvane
