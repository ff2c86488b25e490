/*
 * Holds the report being composed and fills in its gaps through a chain of background stages. Each
 * stage copies what it needs on the main thread, works in the background, and has its result
 * applied back on the main thread, where the next stage is started: environment, changes,
 * thumbnails one by one, then captions one by one. The order matters because a caption draws on
 * the changes found earlier. The user can edit throughout, so drafted captions give way to edited
 * ones. A stage whose function is not supplied yields empty values or is skipped, and the chain
 * still reaches its end.
 */
#include "Orvane/BugReport/BugReportModel.h"

#include "Orvane/Settings/ApplicationNames.h"
#include "Orvane/Tools/BackgroundWork.h"
#include "OrvaneCore/Assistant/BugStepDrafter.h"
#include "OrvaneCore/Assistant/LanguageModel.h"
#include "OrvaneCore/Support/StoreIfChanged.h"
#include "OrvaneSystem/Desktop/DesktopEntries.h"
#include "OrvaneSystem/Desktop/MacInfo.h"
#include "OrvaneSystem/Imaging/ChangeMarker.h"
#include "OrvaneSystem/Imaging/ChangeSampler.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include <cmath>
#include <unordered_set>

namespace orvane {

namespace {

constexpr int changeSampleWidth = 160; // pixels a row when looking for what changed
constexpr int stepThumbnailPixels = 480;
constexpr double reportStatusSeconds = 3;

} // namespace

// What the first two stages read, copied on the main thread and constant from then on, so
// background work needs no access to the model or its steps.
struct BugReportModel::Snapshot {
    std::vector<BugEnvironment::Screen> screens;
    std::vector<std::string> appIDs; // in step order, repeats kept
    // Only from steps that have one, as with the app ids, so an index here is not a step index.
    std::vector<CaptureContext> contexts;
    BugReportLabels labels;
    // One for each step, in step order; the comparison of neighbours relies on it.
    std::vector<std::filesystem::path> files;
};

BugReportModel::Preparation BugReportModel::systemPreparation(std::shared_ptr<LanguageModel> model) {
    Preparation preparation;
    preparation.systemVersion = [] { return MacInfo::osVersion(); };
    preparation.hardwareModel = [] { return MacInfo::hardwareModel(); };
    preparation.app = [](const std::string& id) {
        // Entries are read anew for each app, within the background work.
        const DesktopEntries entries = DesktopEntries::fromEnvironment();
        return BugEnvironment::App{appDisplayName(id, entries), MacInfo::appVersion(id, entries)};
    };
    preparation.changes = [](const std::filesystem::path& earlier, const std::filesystem::path& later) {
        return ChangeSampler::changes(earlier, later, changeSampleWidth);
    };
    preparation.thumbnail = [](const std::filesystem::path& file) {
        return ChangeMarker::image(file, {}, stepThumbnailPixels, false);
    };
    preparation.languageModel = std::move(model);
    preparation.after = [](double seconds, std::function<void()> fn) {
        // Rounded to whole milliseconds: 3 seconds become 3000. With the application as context
        // object the function runs on the main thread.
        QTimer::singleShot(int(std::lround(seconds * 1000)), QCoreApplication::instance(), std::move(fn));
    };
    return preparation;
}

BugReportModel::BugReportModel(std::vector<BugReportStep*> steps, Preparation preparation, QObject* parent)
    : QObject(parent), steps_(std::move(steps)), labels_(localizedLabels()), preparation_(std::move(preparation)) {
    // The vector holds plain pointers; parenthood is what deletes the steps together with the
    // model.
    for (BugReportStep* step : steps_) step->setParent(this);
}

BugReportModel::~BugReportModel() = default;

BugReportLabels BugReportModel::localizedLabels() {
    BugReportLabels labels;
    labels.untitled = tr("Bug report").toStdString();
    labels.steps = tr("Steps").toStdString();
    labels.expected = tr("Expected").toStdString();
    labels.actual = tr("Actual").toStdString();
    labels.environment = tr("Environment").toStdString();
    labels.system = tr("System").toStdString();
    labels.mac = tr("Computer").toStdString();
    labels.screen = tr("Screen").toStdString();
    labels.app = tr("App").toStdString();
    labels.place = tr("Captured at").toStdString();
    labels.note = tr("Voice note").toStdString();
    return labels;
}

std::vector<BugEnvironment::Screen> BugReportModel::screens() {
    std::vector<BugEnvironment::Screen> screens;
    // Qt gives the geometry in device-independent pixels, so the ratio goes along: 1280 by 720 at
    // ratio 2 stands for 2560 by 1440 physical pixels.
    for (const QScreen* screen : QGuiApplication::screens())
        screens.push_back({screen->geometry().width(), screen->geometry().height(), screen->devicePixelRatio()});
    return screens;
}

void BugReportModel::setTitle(std::string title) {
    if (storeIfChanged(title_, std::move(title))) emit titleChanged();
}

void BugReportModel::setExpected(std::string expected) {
    if (storeIfChanged(expected_, std::move(expected))) emit expectedChanged();
}

void BugReportModel::setActual(std::string actual) {
    if (storeIfChanged(actual_, std::move(actual))) emit actualChanged();
}

void BugReportModel::setIncludeEnvironment(bool include) {
    if (storeIfChanged(includeEnvironment_, include)) emit includeEnvironmentChanged();
}

void BugReportModel::setEnvironment(std::vector<EnvironmentLine> lines) {
    if (storeIfChanged(environment_, std::move(lines))) emit environmentChanged();
}

void BugReportModel::setStatus(std::optional<std::string> status) {
    if (storeIfChanged(status_, std::move(status))) emit statusChanged();
}

void BugReportModel::setExporting(bool exporting) {
    if (storeIfChanged(isExporting_, exporting)) emit isExportingChanged();
}

BugReport BugReportModel::makeReport() const {
    // Switching the environment off only leaves its lines out of this copy; the model keeps them,
    // so switching it on again brings them back. Before the first stage is done there may be none
    // yet.
    BugReport report{title_, expected_, actual_, {}, includeEnvironment_ ? environment_ : std::vector<EnvironmentLine>{}};
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        const BugReportStep::Facts& facts = steps_[i]->facts();
        // The image name comes from the step's position, so the steps must keep their order
        // between making the report and writing its images.
        report.steps.push_back({steps_[i]->caption(), BugReport::imageName(i, "png"), facts.time, facts.appName,
                                facts.context, facts.note});
    }
    return report;
}

void BugReportModel::clearStatus(const std::string& message) {
    // Without a timer function the message stays until another status replaces it.
    if (!preparation_.after) return;
    QPointer<BugReportModel> self(this);
    preparation_.after(reportStatusSeconds, [self, message] {
        // Only our own message goes: a newer one keeps its full three seconds.
        if (self && self->status_ == message) self->setStatus(std::nullopt);
    });
}

// `work` runs off the main thread and must use only what it captured by value. `then` may use the
// model freely: it runs on the main thread, right after the check that the model still exists. The
// shared pointer lets the result be moved out at the end without being copied along with the
// lambda.
template <class Result> void BugReportModel::offMain(std::function<Result()> work, std::function<void(Result)> then) {
    QPointer<BugReportModel> self(this);
    runInBackground([self, work = std::move(work), then = std::move(then)]() mutable {
        auto result = std::make_shared<Result>(work());
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, result, then = std::move(then)] {
                // A closed window took its model along; nobody is left to show the result to.
                if (self) then(std::move(*result));
            },
            Qt::QueuedConnection);
    });
}

void BugReportModel::start() {
    // A second call would run a second chain over the same steps.
    if (started_) return;
    started_ = true;
    auto snapshot = std::make_shared<Snapshot>();
    snapshot->screens = screens();
    for (const BugReportStep* step : steps_) {
        if (step->lantern().sourceApp) snapshot->appIDs.push_back(*step->lantern().sourceApp);
        if (step->facts().context) snapshot->contexts.push_back(*step->facts().context);
        snapshot->files.push_back(step->lantern().fileURL);
    }
    snapshot->labels = labels_;
    runEnvironment(std::move(snapshot));
}

void BugReportModel::runEnvironment(std::shared_ptr<const Snapshot> snapshot) {
    // A copy, so that the background work does not reach into the model.
    const Preparation preparation = preparation_;
    offMain<std::vector<EnvironmentLine>>(
        [snapshot, preparation] {
            BugEnvironment environment;
            std::unordered_set<std::string> seen;
            // Each app is looked up once, in the order of first appearance: ids A, B, A give A, B.
            // Without a lookup the id serves as the name and the version stays empty.
            for (const std::string& id : snapshot->appIDs)
                if (seen.insert(id).second)
                    environment.apps.push_back(preparation.app ? preparation.app(id) : BugEnvironment::App{id, {}});
            environment.systemVersion = preparation.systemVersion ? preparation.systemVersion() : "";
            environment.model = preparation.hardwareModel ? preparation.hardwareModel() : "";
            environment.screens = snapshot->screens;
            environment.contexts = snapshot->contexts;
            return environment.lines(snapshot->labels);
        },
        [this, snapshot](std::vector<EnvironmentLine> lines) {
            setEnvironment(std::move(lines));
            runChanges(snapshot);
        });
}

void BugReportModel::runChanges(std::shared_ptr<const Snapshot> snapshot) {
    const auto changes = preparation_.changes;
    offMain<std::vector<std::vector<Rect>>>(
        [snapshot, changes] {
            // Starts with one empty list, as the first step has nothing before it. Three files
            // give an empty list, then the changes from first to second, then from second to
            // third.
            std::vector<std::vector<Rect>> lists{{}};
            for (std::size_t i = 1; i < snapshot->files.size(); ++i)
                lists.push_back(changes ? changes(snapshot->files[i - 1], snapshot->files[i]) : std::vector<Rect>{});
            return lists;
        },
        [this, snapshot](std::vector<std::vector<Rect>> lists) {
            // Both bounds count: with no steps there is still that one initial list.
            for (std::size_t i = 0; i < steps_.size() && i < lists.size(); ++i) steps_[i]->setChanges(std::move(lists[i]));
            runThumbnail(snapshot, 0);
        });
}

void BugReportModel::runThumbnail(std::shared_ptr<const Snapshot> snapshot, std::size_t index) {
    while (index < steps_.size() && steps_[index]->thumbnail()) ++index;
    // Reached when no step is left without a picture, or at once when none can be made. With three
    // steps of which only the middle one lacks a picture, one image is made before the captions
    // begin.
    if (index >= steps_.size() || !preparation_.thumbnail) {
        runCaption(0);
        return;
    }
    const auto thumbnail = preparation_.thumbnail;
    const std::filesystem::path file = steps_[index]->lantern().fileURL;
    offMain<std::optional<QImage>>([thumbnail, file] { return thumbnail(file); },
                                   [this, snapshot, index](std::optional<QImage> image) {
                                       steps_[index]->setThumbnail(std::move(image));
                                       // Moves on even when no image came, so an unreadable
                                       // capture is tried once and does not hold up the rest.
                                       runThumbnail(snapshot, index + 1);
                                   });
}

void BugReportModel::runCaption(std::size_t index) {
    const auto model = preparation_.languageModel;
    // Asked again before each step: if the model becomes unavailable midway, the remaining
    // captions stay as they are and the preparation still finishes.
    if (!model || !model->isAvailable()) return finish();
    while (index < steps_.size() && steps_[index]->edited()) ++index;
    if (index >= steps_.size()) return finish();
    BugReportStep& step = *steps_[index];
    step.setDrafting(true);
    const BugReportStep::Facts& facts = step.facts();
    // Copied on the main thread, since the step itself must not be read from the background.
    BugStepDrafter::Input input{facts.text, facts.title, facts.appName, step.changes(), facts.note};
    offMain<std::optional<std::string>>(
        [model, input = std::move(input)] { return BugStepDrafter::caption(*model, input); },
        [this, index](std::optional<std::string> sentence) {
            BugReportStep& step = *steps_[index];
            // What the user typed meanwhile wins over the drafted sentence.
            if (sentence && !step.edited()) step.setCaption(std::move(*sentence));
            // Cleared whether or not a sentence came or was used, so that a step does not stay
            // marked as drafting.
            step.setDrafting(false);
            runCaption(index + 1);
        });
}

void BugReportModel::finish() {
    // Set before the signal, so a slot that asks isPrepared() already gets true. It means that the
    // chain has ended, not that each stage found something.
    prepared_ = true;
    emit prepared();
}

} // namespace orvane
