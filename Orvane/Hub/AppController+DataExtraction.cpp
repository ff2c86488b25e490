/*
 * Offers the table or code found in an image through the lantern menu and carries out the choice.
 * installDataExtraction registers the feature whose menuItems callback adds the entries; the table
 * entries lead to copyTable or saveTableAsCSV, which both fetch the table through documentTable,
 * while the code entry goes to copyString. Copying happens at once, but the CSV is written on a
 * worker pool and only a failure is brought back to the main thread.
 */
#include "Orvane/Hub/AppController.h"

#include "Orvane/DataExtraction/DataExtractionFeature.h"
#include "Orvane/Hub/HubText.h"
#include "Orvane/Hub/PremiumState.h"
#include "OrvaneCore/Analysis/TableWriter.h"

#include <QCoreApplication>
#include <QMenu>
#include <QPointer>
#include <QSaveFile>

namespace orvane {

void AppController::installDataExtraction() {
    QPointer<AppController> self(this);
    DataExtractionFeature::Context context;
    context.menuItems = [self](QMenu& menu, const Lantern& lantern) {
        if (self) self->dataExtractionMenuItems(menu, lantern);
    };
    premium_->install(PremiumState::Slot::data, std::make_unique<DataExtractionFeature>(std::move(context)));
}

// Null when the slot is empty or holds another type, so callers test the result.
DataExtractionFeature* AppController::dataExtraction() const {
    return dynamic_cast<DataExtractionFeature*>(premium_->feature(PremiumState::Slot::data));
}

void AppController::dataExtractionMenuItems(QMenu& menu, const Lantern& lantern) {
    if (lantern.kind != LanternKind::image) return;
    const auto found = insights(lantern);
    if (!found) return;
    QPointer<AppController> self(this);
    if (found->table) {
        // The menu is the context of these connections, so the handlers go when it does. They hold
        // their own copy of the lantern, since the reference may not last until the click.
        QObject::connect(menu.addAction(hubText("Copy as Table", "Lantern menu")), &QAction::triggered, &menu, [self, lantern] {
            if (self) self->copyTable(lantern);
        });
        QObject::connect(menu.addAction(hubText("Save as CSV…", "Lantern menu")), &QAction::triggered, &menu, [self, lantern] {
            if (self) self->saveTableAsCSV(lantern);
        });
    }
    // The code is fixed when the menu is built, whereas the table is looked up again at the click.
    if (found->code && !found->code->empty())
        QObject::connect(menu.addAction(hubText("Copy as Code", "Lantern menu")), &QAction::triggered, &menu,
                         [self, id = lantern.id, code = *found->code] {
                             if (self) self->copyString(code, id);
                         });
}

std::optional<TextTable> AppController::documentTable(const Lantern& lantern) const {
    // No document reader serves this desktop, so a table found by one is only ever one kept
    // earlier; the table rebuilt from the recognised lines is the answer otherwise.
    if (DataExtractionFeature* feature = dataExtraction())
        if (const auto kept = feature->documentTables.find(lantern.id); kept != feature->documentTables.end())
            return kept->second;
    const auto found = insights(lantern);
    return found ? found->table : std::nullopt;
}

void AppController::copyTable(const Lantern& lantern) const {
    const auto table = documentTable(lantern);
    if (!table) {
        if (services_.beep) services_.beep();
        return;
    }
    if (!services_.writePasteboard) return;
    const std::string tsv = TableWriter::tsv(*table);
    PasteboardContent content{{}, tsv};
    // The same table goes out in three forms: TSV as plain text and under its own type, and HTML
    // for programs that paste formatted cells.
    content.typed = {{"text/tab-separated-values", tsv}, {"text/html", TableWriter::html(*table)}};
    services_.writePasteboard(content);
    showCopiedHUD(lantern.id);
}

void AppController::saveTableAsCSV(const Lantern& lantern) {
    if (!services_.chooseSaveFile) return;
    const auto chosen = services_.chooseSaveFile(hubText("Save as CSV", "Save panel title"),
                                                 QString::fromStdString(suggestedFileName(lantern, "csv")),
                                                 hubText("CSV files (*.csv)", "Save panel filter"));
    if (!chosen) return;
    const auto table = documentTable(lantern);
    if (!table) {
        if (services_.beep) services_.beep();
        return;
    }
    QPointer<AppController> self(this);
    // The CSV bytes are made here, before the job starts, so the worker needs only them and the
    // path.
    pools_->start(WorkPools::Kind::insights, [self, file = *chosen, bytes = TableWriter::csvData(*table)] {
        QSaveFile out(QString::fromStdString(file.string()));
        std::string failure;
        // QSaveFile writes to a temporary file and replaces the target only in commit, so a failed
        // open, a short write or a failed commit leaves an existing file as it was.
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()) ||
            !out.commit())
            failure = out.errorString().toStdString();
        if (failure.empty()) return;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, failure] {
                if (!self) return;
                self->logError("CSV export failed: " + failure);
                self->showAlert(hubText("The table could not be saved.", "Alert").toStdString());
            },
            Qt::QueuedConnection);
    });
}

} // namespace orvane
