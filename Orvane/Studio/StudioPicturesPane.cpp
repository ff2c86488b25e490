/*
 * Shows a button for a picture of the user's own and, where a generator is available, controls
 * that paint scenes from a prompt. Both ways end in applyPicture, which loads the stored file on a
 * worker thread, puts it in the document's assets and then turns the look to it. A scene reaches
 * it through useScene, which first writes it out as a PNG. Work leaves the main thread through
 * runInBackground and comes back through deliverOnMain, where guarded pointers are tested before
 * the pane or the document is touched. The flags canGenerate_, generating_ and failed_ decide what
 * shows, and refresh() must follow a change to them.
 */
#include "Orvane/Studio/StudioPicturesPane.h"
#include "OrvaneCore/Support/OwnerOnly.h"

#include "Orvane/Brand/BrandKitFeature.h"
#include "Orvane/Editor/EditorDocument.h"
#include "Orvane/Studio/StudioStyle.h"
#include "Orvane/Studio/SwatchButton.h"
#include "Orvane/Symbols/Symbols.h"
#include "Orvane/Tools/BackgroundWork.h"
#include "OrvaneCore/Brand/StudioLookChanges.h"
#include "OrvaneSystem/Imaging/ImageFiles.h"
#include "OrvaneSystem/Imaging/ImagePlaygroundSceneGenerator.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvane {

namespace {

// A picture is never needed larger than this, and a camera photo read whole would cost a second
// and hundreds of megabytes.
constexpr int picturePixelBound = 4096;

// Queued even when called from the main thread, so the function runs later from the event loop and
// not inside this call. Whatever it captures must still hold by then, hence the QPointer tests in
// the callers.
template <class Function> void deliverOnMain(Function function) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(function), Qt::QueuedConnection);
}

QLabel* paneNote(const QString& text) {
    auto* label = new QLabel(text);
    label->setFont(StudioStyle::font(10));
    label->setWordWrap(true);
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

} // namespace

// One run of the generator. It reads the stream to its end even when the pane goes meanwhile;
// the scenes reach the pane only while it is there.
struct StudioPicturesPane::Run {
    AsyncStream<SceneResult> stream;
    // Turns null when the pane is destroyed, which may happen while scenes are still being
    // painted.
    QPointer<StudioPicturesPane> pane;
    // Each notice from the stream queues a drain of its own, so some may still be waiting when the
    // run is over; this turns them away.
    bool ended = false;

    // Runs on the main thread, possibly many times in a run, and takes whatever is ready without
    // waiting. An item that holds no image counts as a failure, but the items behind it are still
    // read, so scenes already painted are not lost.
    static void drain(const std::shared_ptr<Run>& run) {
        if (run->ended) return;
        bool failed = false;
        while (std::optional<SceneResult> item = run->stream.tryNext()) {
            if (const QImage* scene = std::get_if<QImage>(&*item)) {
                if (run->pane) run->pane->sceneArrived(*scene);
            } else {
                failed = true;
            }
        }
        // With no failure and more to come, the next notice continues the work. A failure ends the
        // run even when the stream has not finished.
        if (!failed && !run->stream.isFinished()) return;
        // Set before the calls below, so a drain that came in during either of them would return
        // at once and runEnded is reached once a run.
        run->ended = true;
        // Drops the notice handler, and with it the run's hold on itself.
        run->stream.cancel();
        if (run->pane) run->pane->runEnded(failed);
    }
};

StudioPicturesPane::StudioPicturesPane(EditorDocument& document, BrandKitFeature& kit,
                                       std::shared_ptr<SceneGenerating> generator, QWidget* parent)
    : QWidget(parent), document_(document), kit_(kit),
      generator_(generator ? std::move(generator) : std::make_shared<ImagePlaygroundSceneGenerator>()) {
    setObjectName("StudioPicturesPane");
    setFont(StudioStyle::font(12));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    choose_ = new QPushButton(Symbols::glyph("photo"), tr("Choose Picture…", "Studio pictures pane"));
    connect(choose_, &QPushButton::clicked, this, &StudioPicturesPane::choosePicture);
    column->addWidget(choose_, 0, Qt::AlignLeft);

    // The scene controls share one parent, so refresh() can show or hide them together.
    scenes_ = new QWidget;
    auto* sceneColumn = new QVBoxLayout(scenes_);
    sceneColumn->setContentsMargins(0, 0, 0, 0);
    sceneColumn->setSpacing(12);
    auto* divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Plain);
    sceneColumn->addWidget(divider);
    sceneColumn->addWidget(new QLabel(tr("Describe a scene", "Studio pictures pane")));
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    prompt_ = new QLineEdit;
    prompt_->setPlaceholderText(tr("Grand Canyon at sunrise", "Studio pictures pane: scene example"));
    prompt_->setFont(StudioStyle::font(11));
    connect(prompt_, &QLineEdit::returnPressed, this, &StudioPicturesPane::generate);
    connect(prompt_, &QLineEdit::textChanged, this, &StudioPicturesPane::refresh);
    row->addWidget(prompt_, 1);
    create_ = new QPushButton(tr("Create", "Studio pictures pane"));
    create_->setFont(StudioStyle::font(11));
    connect(create_, &QPushButton::clicked, this, &StudioPicturesPane::generate);
    row->addWidget(create_);
    sceneColumn->addLayout(row);
    progress_ = new QProgressBar;
    // An empty range makes Qt draw a busy bar without a percentage; the number of scenes done is
    // not reported here.
    progress_->setRange(0, 0);
    progress_->setTextVisible(false);
    progress_->setFixedSize(48, 6);
    sceneColumn->addWidget(progress_);
    failure_ = paneNote(tr("Image Playground could not paint this scene. Try other words."));
    sceneColumn->addWidget(failure_);
    grid_ = new QGridLayout;
    // Each swatch keeps ringRoom clear on both sides for its selection ring. Taking that off twice
    // leaves a visible gap of 8 between neighbouring swatches.
    grid_->setSpacing(8 - 2 * SwatchButton::ringRoom);
    grid_->setColumnStretch(0, 1);
    grid_->setColumnStretch(1, 1);
    sceneColumn->addLayout(grid_);
    sceneColumn->addWidget(paneNote(tr("Painted on this computer by Image Playground. Nothing is uploaded.")));
    column->addWidget(scenes_);
    // canGenerate_ is still false, so the scene controls start hidden and appear when the answer
    // below arrives.
    refresh();

    // Asked each time the pane is made, off the main thread: a generator may take its time to say.
    QPointer<StudioPicturesPane> self(this);
    // The worker holds its own share of the generator, so the question can finish after the pane
    // is gone. The pane itself is touched back on the main thread.
    runInBackground([self, generator = generator_] {
        const bool available = generator->isAvailable();
        deliverOnMain([self, available] {
            if (!self) return;
            self->canGenerate_ = available;
            self->refresh();
        });
    });
}

StudioPicturesPane::~StudioPicturesPane() = default;

// Derives everything from the flags and the prompt, so it can be called at any time after the
// controls are built.
void StudioPicturesPane::refresh() {
    scenes_->setVisible(canGenerate_);
    create_->setEnabled(!prompt_->text().trimmed().isEmpty() && !generating_);
    progress_->setVisible(generating_);
    failure_->setVisible(failed_);
}

// The kit answers through a callback, by which time the pane may be closed; the picture is then
// not applied.
void StudioPicturesPane::choosePicture() {
    QPointer<StudioPicturesPane> self(this);
    kit_.importPicture(BrandKitFeature::PictureKind::background,
                                         [self](std::optional<std::string> path) {
                                             // Cancelled, or the kit has told the user what failed.
                                             if (self && path) self->applyPicture(*path);
                                         });
}

// Guards the document and not the pane: closing the pane while the file is read does not stop the
// background from changing.
void StudioPicturesPane::applyPicture(const std::string& path) {
    QPointer<EditorDocument> document(&document_);
    runInBackground([document, path] {
        std::optional<QImage> picture = loadImage(path, picturePixelBound, false);
        deliverOnMain([document, path, picture = std::move(picture)] {
            if (!document) return;
            // In place before the look changes, so the look's loader finds it and reads nothing.
            StudioAssets assets = document->assets();
            assets.picture = picture;
            document->setAssets(std::move(assets));
            document->loadedPicturePath = path;
            document->changeLook(std::nullopt, StudioLookChanges::usePicture(path));
        });
    });
}

void StudioPicturesPane::generate() {
    // Blanks and tabs around the words do not count; a line break is the user's.
    const QString trimmed = [text = prompt_->text()] {
        // The kept text runs from `from` up to but not including `to`. Two blanks, "red sky" and
        // one blank have size 10, giving from 2, to 9 and seven characters. A prompt of blanks
        // alone moves `from` to the end and gives an empty text.
        qsizetype from = 0, to = text.size();
        while (from < to && (text[from] == ' ' || text[from] == '\t')) ++from;
        while (to > from && (text[to - 1] == ' ' || text[to - 1] == '\t')) --to;
        return text.mid(from, to - from);
    }();
    // Tested here as well as in refresh(), because Return in the prompt comes straight here
    // without the Create button. One run at a time also keeps scenes of two prompts from mixing.
    if (trimmed.isEmpty() || generating_) return;
    generating_ = true;
    failed_ = false;
    results_.clear();
    // Deleting a swatch also takes it out of the grid. results_ and swatches_ are emptied
    // together, so an index means the same scene in both.
    for (SwatchButton* swatch : swatches_) delete swatch;
    swatches_.clear();
    refresh();
    auto run = std::make_shared<Run>(Run{generator_->scenes(trimmed.toStdString(), sceneLimit), this});
    // The notice may come on another thread, so it does no more than queue a drain. The captured
    // pointer keeps the run alive after this method returns.
    run->stream.setOnAvailable([run] { deliverOnMain([run] { Run::drain(run); }); });
}

void StudioPicturesPane::sceneArrived(QImage scene) {
    results_.push_back(scene);
    auto* swatch = new SwatchButton(
        false, std::nullopt, 62,
        [scene](QPainter& p, const QRectF& r) {
            // Scaled to cover the swatch, keeping its shape: a square scene in a 100 by 62 swatch
            // becomes 100 by 100 and, once centred, hangs over by 19 above and below.
            // SwatchButton's clip cuts that off.
            const QSizeF cover = QSizeF(scene.size()).scaled(r.size(), Qt::KeepAspectRatioByExpanding);
            QRectF target(QPointF(), cover);
            target.moveCenter(r.center());
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(target, scene);
        },
        [this, scene] { useScene(scene); });
    // The scene is already in results_, so the first one is numbered 1.
    swatch->setAccessibleName(tr("Scene %1", "Studio pictures pane").arg(results_.size()));
    // Taken before the swatch is added, so it counts from 0: scenes 0 and 1 fill the first row, 2
    // and 3 the second.
    const int at = int(swatches_.size());
    grid_->addWidget(swatch, at / 2, at % 2);
    swatches_.push_back(swatch);
}

void StudioPicturesPane::runEnded(bool withError) {
    // An error after at least one scene is not shown as a failure, since the user has something to
    // choose from.
    failed_ = withError && results_.empty();
    generating_ = false;
    refresh();
    emit generationEnded();
}

void StudioPicturesPane::useScene(const QImage& scene) {
    QPointer<StudioPicturesPane> self(this);
    // Read here, so the worker gets its own copy of the path and never uses the kit.
    const std::filesystem::path folder = kit_.brandFolder();
    runInBackground([self, scene, folder] {
        std::optional<std::string> path;
        try {
            OwnerOnly::makeFolders(folder);
            path = writeImageUnder(scene, "Scene.png", folder, ImageFileType::png()).string();
        } catch (const ImageWriteError&) {
            // Nothing written: the look stays as it was.
        }
        // Unlike in applyPicture, the pane must still be there: if it has closed, the written file
        // stays but the look does not change.
        deliverOnMain([self, path] {
            if (self && path) self->applyPicture(*path);
        });
    });
}

} // namespace orvane
