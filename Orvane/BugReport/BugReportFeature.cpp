/*
 * Turns captures into an open bug report window: the menu item fixes the steps, the owner gate
 * lets them through, and each capture's facts are gathered into a step for a new model and view.
 * The steps are chosen when the menu is built, so a later change of selection does not alter what
 * the item opens. Ownership runs from the window to the model to the steps, and the feature keeps
 * no pointer to them. The window is presented before the model starts its preparation.
 */
#include "Orvane/BugReport/BugReportFeature.h"

#include "Orvane/App/AppLanguage.h"
#include "Orvane/BugReport/BugReportModel.h"
#include "Orvane/BugReport/BugReportView.h"
#include "OrvaneCore/BugReport/BugStepTimes.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QScreen>

#include <algorithm>

namespace orvane {

namespace {

// A dismissed dialog and an empty choice both come back as none. The default suffix completes a
// name typed without one: "crash" becomes "crash.html" for HTML.
std::optional<std::filesystem::path> chooseReportFile(BugReportExporter::FileKind kind, const std::string& suggested) {
    const bool html = kind == BugReportExporter::FileKind::html;
    QFileDialog dialog(nullptr, QString(), QString::fromStdString(suggested));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(html ? QCoreApplication::translate("BugReportFeature", "HTML (*.html)") : QCoreApplication::translate("BugReportFeature", "PDF (*.pdf)"));
    dialog.setDefaultSuffix(html ? QStringLiteral("html") : QStringLiteral("pdf"));
    dialog.selectFile(QString::fromStdString(suggested));
    dialog.activateWindow();
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return std::filesystem::path(dialog.selectedFiles().front().toStdString());
}

// Copies the functions out of the context, so the hooks hold no reference to it. The gate covers
// exactly the captures of this report, and the language is read once, when the window is made.
BugReportExporter::Hooks reportExportHooks(const BugReportFeature::Context& hub, const std::vector<Lantern>& steps) {
    BugReportExporter::Hooks hooks;
    hooks.owner = hub.ownerGate(steps);
    hooks.chooseFolder = [choose = hub.chooseFolder]() -> std::optional<std::filesystem::path> {
        return choose(QCoreApplication::translate("BugReportFeature", "Save Here").toStdString(),
                      QCoreApplication::translate("BugReportFeature", "Orvane writes a folder with bug-report.md and the numbered images.").toStdString());
    };
    hooks.chooseFile = chooseReportFile;
    hooks.copyText = hub.copyText;
    hooks.showAlert = hub.showAlert;
    hooks.reveal = hub.reveal;
    hooks.now = hub.now;
    hooks.language = AppLanguages::bundleLocalization().toStdString();
    return hooks;
}

} // namespace

void BugReportFeature::addMenuItems(QMenu& menu, const Lantern& clicked, const std::vector<Lantern>& chosen) {
    std::vector<Lantern> steps = gatherSteps(clicked, chosen);
    // No images, no item: a copied text clicked outside a burst adds nothing to the menu.
    if (steps.empty()) return;
    QAction* item = menu.addAction(QCoreApplication::translate("BugReportFeature", "Create Bug Report…"));
    // The owner's answer may come after the feature has gone.
    QObject::connect(item, &QAction::triggered, &menu, [alive = std::weak_ptr<BugReportFeature*>(self_), steps] {
        const auto feature = alive.lock();
        if (!feature) return;
        // Sealed captures leave their veil only for the owner.
        (*feature)->context_.withOwnerFor(steps, [alive, steps] {
            if (const auto still = alive.lock()) (*still)->openReport(steps);
        });
    });
}

std::vector<Lantern> BugReportFeature::gatherSteps(const Lantern& clicked, const std::vector<Lantern>& selection) const {
    std::vector<Lantern> candidates;
    // A selection of one counts as none: with one lantern selected and a burst of four under the
    // click, the four are taken.
    if (selection.size() >= 2) {
        candidates = selection;
    } else {
        if (auto burst = context_.burstOf(clicked))
            candidates = std::move(*burst);
        else
            candidates = {clicked};
    }
    // Filtering comes after the choice, so two selected texts give an empty result and do not fall
    // back to the burst.
    std::erase_if(candidates, [](const Lantern& lantern) { return lantern.kind != LanternKind::image; });
    // Stable, so captures with equal times keep the order they came in.
    std::ranges::stable_sort(candidates, {}, [](const Lantern& lantern) { return lantern.createdAt.secondsSince1970; });
    return candidates;
}

QWidget* BugReportFeature::openReport(const std::vector<Lantern>& lanterns) {
    if (lanterns.empty()) return nullptr;
    std::vector<LanternID> ids;
    std::vector<Date> captured;
    for (const Lantern& lantern : lanterns) {
        ids.push_back(lantern.id);
        captured.push_back(lantern.createdAt);
    }
    const auto contexts = context_.captureContexts(lanterns);
    const auto notes = context_.voiceNotes(ids);
    // Read by index below, so the times must stay parallel to the lanterns; that is why both lists
    // are filled in the same loop.
    const auto times = bugStepTimes(captured, Calendar::current());

    std::vector<BugReportStep*> steps;
    for (std::size_t i = 0; i < lanterns.size(); ++i) {
        const Lantern& lantern = lanterns[i];
        // Unrecognised text becomes an empty string, while the other facts stay none until a
        // lookup finds something.
        BugReportStep::Facts facts{lantern, context_.recognisedText(lantern.id).value_or(""), std::nullopt, std::nullopt,
                                   std::nullopt, std::nullopt, times[i]};
        facts.title = context_.summaryTitle(lantern.id);
        if (const auto note = notes.find(lantern.id); note != notes.end()) facts.note = note->second;
        if (const auto context = contexts.find(lantern.id); context != contexts.end()) facts.context = context->second;
        if (lantern.sourceApp) facts.appName = context_.applicationName(*lantern.sourceApp);
        steps.push_back(new BugReportStep(std::move(facts), context_.thumbnail(lantern.id)));
    }

    auto* model = new BugReportModel(std::move(steps), BugReportModel::systemPreparation(context_.languageModel()));
    auto* window = new BugReportView(*model, reportExportHooks(context_, lanterns));
    // The window owns its report; closing it ends both.
    model->setParent(window);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - window->rect().center());
    context_.present(window);
    model->start();
    return window;
}

} // namespace orvane
