#include "Orvane/BugReport/BugReportFeature.h"

#include "Orvane/App/AppLanguage.h"
#include "Orvane/App/WindowRegistry.h"
#include "Orvane/BugReport/BugReportModel.h"
#include "Orvane/BugReport/BugReportView.h"
#include "Orvane/Hub/AppController.h"
#include "Orvane/Hub/PremiumState.h"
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

BugReportExporter::Hooks reportExportHooks(AppController& hub, const std::vector<Lantern>& steps) {
    QPointer<AppController> weak(&hub);
    BugReportExporter::Hooks hooks;
    hooks.owner = hub.ownerGate(steps);
    hooks.chooseFolder = [weak]() -> std::optional<std::filesystem::path> {
        if (!weak) return std::nullopt;
        return weak->askForFolder(QCoreApplication::translate("BugReportFeature", "Save Here").toStdString(),
                                  QCoreApplication::translate("BugReportFeature", "Orvane writes a folder with bug-report.md and the numbered images.").toStdString());
    };
    hooks.chooseFile = chooseReportFile;
    hooks.copyText = [weak](const std::string& markdown) {
        if (weak) weak->copyString(markdown, std::nullopt);
    };
    hooks.showAlert = [weak](const std::string& message) {
        if (weak) weak->showAlert(message);
    };
    hooks.reveal = [weak](const std::filesystem::path& file) {
        if (weak) weak->revealFile(file);
    };
    hooks.now = [weak] { return weak ? weak->now() : Date{}; };
    hooks.language = AppLanguages::bundleLocalization().toStdString();
    return hooks;
}

} // namespace

void BugReportFeature::addMenuItems(QMenu& menu, const Lantern& clicked, const std::vector<Lantern>& chosen) {
    std::vector<Lantern> steps = gatherSteps(clicked, chosen);
    if (steps.empty()) return;
    QPointer<AppController> hub(&hub_);
    QAction* item = menu.addAction(QCoreApplication::translate("BugReportFeature", "Create Bug Report…"));
    QObject::connect(item, &QAction::triggered, &menu, [hub, steps] {
        if (!hub) return;
        // Sealed captures leave their veil only for the owner.
        hub->withOwnerFor(steps, [hub, steps] {
            if (!hub) return;
            if (auto* feature = dynamic_cast<BugReportFeature*>(hub->premium().feature(PremiumState::Slot::bugReport)))
                feature->openReport(steps);
        });
    });
}

std::vector<Lantern> BugReportFeature::gatherSteps(const Lantern& clicked, const std::vector<Lantern>& selection) const {
    std::vector<Lantern> candidates;
    if (selection.size() >= 2) {
        candidates = selection;
    } else {
        const auto clusters = hub_.stripClusters();
        const auto burst = std::ranges::find_if(clusters, [&](const auto& ids) { return std::ranges::count(ids, clicked.id) > 0; });
        if (burst == clusters.end()) {
            candidates = {clicked};
        } else {
            for (const LanternID& id : *burst)
                if (const auto found = std::ranges::find(hub_.lanterns(), id, &Lantern::id); found != hub_.lanterns().end())
                    candidates.push_back(*found);
        }
    }
    std::erase_if(candidates, [](const Lantern& lantern) { return lantern.kind != LanternKind::image; });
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
    const auto contexts = hub_.captureContexts(lanterns);
    const auto notes = hub_.voiceNotes(ids);
    const auto times = bugStepTimes(captured, Calendar::current());

    std::vector<BugReportStep*> steps;
    for (std::size_t i = 0; i < lanterns.size(); ++i) {
        const Lantern& lantern = lanterns[i];
        BugReportStep::Facts facts{lantern, hub_.analysisText(lantern.id).value_or(""), std::nullopt, std::nullopt,
                                   std::nullopt, std::nullopt, times[i]};
        if (const auto summary = hub_.summaries().find(lantern.id); summary != hub_.summaries().end())
            facts.title = summary->second.title;
        if (const auto note = notes.find(lantern.id); note != notes.end()) facts.note = note->second;
        if (const auto context = contexts.find(lantern.id); context != contexts.end()) facts.context = context->second;
        if (lantern.sourceApp) facts.appName = hub_.applicationName(*lantern.sourceApp);
        std::optional<QImage> thumbnail;
        if (const auto known = hub_.thumbnails().find(lantern.id); known != hub_.thumbnails().end()) thumbnail = known->second.image;
        steps.push_back(new BugReportStep(std::move(facts), std::move(thumbnail)));
    }

    auto* model = new BugReportModel(std::move(steps), BugReportModel::systemPreparation(hub_.askModel()));
    auto* window = new BugReportView(*model, reportExportHooks(hub_, lanterns));
    // The window owns its report; closing it ends both.
    model->setParent(window);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - window->rect().center());
    hub_.windows().presentTool(window);
    model->start();
    return window;
}

} // namespace orvane
