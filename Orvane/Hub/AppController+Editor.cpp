// The editor's door: a lantern's image opened upright in a window of its own with the remembered
// look, the studio's work on the image started beside it, and what the window's Save and Copy do
// to the strip and the clipboard.
#include "Orvane/Hub/AppController.h"

#include "Orvane/App/WindowRegistry.h"
#include "Orvane/Editor/EditorColors.h"
#include "Orvane/Editor/EditorDocument.h"
#include "Orvane/Editor/EditorLookMemory.h"
#include "Orvane/Editor/EditorPicture.h"
#include "Orvane/Editor/EditorTextMeasuring.h"
#include "Orvane/Brand/BrandKitFeature.h"
#include "Orvane/Editor/EditorWindow.h"
#include "Orvane/Hub/HubText.h"
#include "Orvane/Hub/WorkPools.h"
#include "Orvane/Tools/BackgroundWork.h"
#include "Orvane/Settings/AppSettings.h"
#include "Orvane/Studio/DescribeLookField.h"
#include "Orvane/Studio/SensitivePill.h"
#include "Orvane/Studio/StudioSidebar.h"
#include "Orvane/Studio/VariationsTray.h"
#include "OrvaneCore/Analysis/SensitiveDataDetector.h"
#include "OrvaneCore/Database/SQLiteAnalysisIndex.h"
#include "OrvaneSystem/Clipboard/ClipboardWatcher.h"
#include "OrvaneSystem/Desktop/OpenWith.h"
#include "OrvaneSystem/Imaging/BandedPng.h"
#include "OrvaneSystem/Imaging/LookMeasures.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>
#include <QScreen>

namespace orvane {

namespace {

// The studio's pieces an editor window shows, made for its document. They work with the controller,
// so the window does not outlive it (see presentEditor).
EditorView::StudioParts studioParts(AppController& controller) {
    EditorView::StudioParts parts;
    parts.sidebar = [&controller](EditorDocument& document) -> QWidget* { return new StudioSidebar(document, controller.brandKit()); };
    parts.sidebarWidth = StudioSidebar::fixedWidth;
    parts.sensitivePill = [](EditorDocument& document) -> QWidget* { return new SensitivePill(document); };
    parts.variationsTray = [](EditorDocument& document, std::function<void()> close) -> QWidget* {
        return new VariationsTray(document, std::move(close));
    };
    // The words are read by the rules, and by the language model too where one is set up.
    parts.describeField = [&controller](EditorDocument& document) -> QWidget* {
        return new DescribeLookField(document, [&controller] { return controller.askModel(); });
    };
    return parts;
}

} // namespace

EditorLookMemory& AppController::editorLooks() {
    if (!editorLooks_) editorLooks_ = new EditorLookMemory(settings_, this);
    return *editorLooks_;
}

void AppController::openEditor(const Lantern& lantern, bool beautify) {
    QPointer<AppController> self(this);
    // The window is never larger than the largest screen.
    QSize screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens = screens.expandedTo(screen->size() * screen->devicePixelRatio());
    // Read upright, as its text and faces were found: a photo stored sideways opens as it is seen.
    runInBackground([self, lantern, beautify, screens] {
        EditorPicture picture = EditorPicture::read(lantern.fileURL, screens);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, lantern, beautify, picture = std::move(picture)] {
                if (!self) return;
                if (picture.working.isNull()) {
                    if (self->services_.logNotice)
                        self->services_.logNotice("The editor could not open " + lantern.fileURL.filename().string() +
                                                  ": " + picture.problem.toStdString());
                    self->showAlert(picture.problem.toStdString());
                    return;
                }
                self->presentEditor(lantern, beautify, picture);
            },
            Qt::QueuedConnection);
    });
}

void AppController::presentEditor(const Lantern& lantern, bool beautify, const EditorPicture& picture) {
    auto document = std::make_unique<EditorDocument>(picture.working, lantern.fileURL,
                                                     std::make_shared<FontTextMeasuring>(), services_.clock);
    if (!picture.full.isEmpty())
        document->setFullPicture(picture.full, [file = lantern.fileURL, size = picture.full] {
            return EditorPicture::readFull(file, size);
        });
    document->setPreview(picture.preview);
    document->setShowsStudio(beautify);
    // The remembered look is put in place as it was, not as a change: it neither becomes an undo
    // step nor is written back.
    EditorDocument::State state = document->state();
    state.look = editorLooks().initialLook(beautify);
    document->setState(state);
    QPointer<AppController> self(this);
    document->setOnLookChange([self](const std::optional<BrandPreset>& look) {
        if (self) self->editorLooks().schedule(look);
    });
    prepareStudio(*document, lantern);

    auto window = std::make_shared<QPointer<EditorWindow>>();
    EditorView::Output output;
    output.onSave = [self, window, id = lantern.id](const std::filesystem::path& file) {
        if (self) self->editorSaved(id, file);
        if (*window) (*window)->close();
    };
    output.onCopy = [self, id = lantern.id](const QImage& edited) {
        if (self) self->copyEditedImage(id, edited);
    };
    output.shareDirectory = services_.directories.caches / "Shared";
    output.desktop = services_.desktopFolder ? services_.desktopFolder() : std::filesystem::path();
    output.share.openWith = [](const std::filesystem::path& file) { OpenWith::show(file); };
    if (services_.sendMail)
        output.share.mail = [mail = services_.sendMail](const std::filesystem::path& file) {
            return mail({"--attach", file.string()});
        };
    if (services_.revealFile) output.share.reveal = services_.revealFile;
    output.alert = [self](const QString& message) {
        if (self) self->showAlert(message.toStdString());
    };
    output.owner = ownerGate({lantern});
    *window = new EditorWindow(std::move(document), std::move(output), EditorColors::palette(), studioParts(*this));
    // Its studio works with this controller, so it does not outlive it.
    connect(this, &QObject::destroyed, *window, [opened = *window] { delete opened; });
    // While it is open, the pictures of its look stay in the brand kit's folder.
    brandKit().addOpenLook(*window, [opened = *window]() -> std::optional<BrandPreset> {
        return opened ? opened->document().state().look : std::nullopt;
    });
    windows_->presentTool(*window);
}

void AppController::prepareStudio(EditorDocument& document, const Lantern& lantern) {
    QPointer<EditorDocument> target(&document);
    const QImage image = document.original();
    runInBackground([target, image] {
        ContentMargins margins = LookMeasures::marginsOfImage(image);
        std::vector<BrandColor> palette = LookMeasures::paletteOfImage(image);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [target, margins, palette = std::move(palette)] {
                if (!target) return;
                target->setMargins(margins);
                target->setPalette(palette);
            },
            Qt::QueuedConnection);
    });

    const auto kinds = settings_.enabledSensitiveKinds();
    const auto analyze = services_.analyzeImage;
    const auto faces = kinds.contains(SensitiveKind::face) ? services_.faceRects : nullptr;
    const int width = image.width(), height = image.height();
    // The stored analysis is read here too: at a year of captures the database may be busy with
    // the catch-up's writes, and the window waited for them on the main thread as it opened.
    pools_->start(WorkPools::Kind::editorStudio, [target, index = services_.analysis, kinds, analyze, faces, lantern,
                                                  width, height] {
        std::optional<LanternAnalysis> analysis;
        try {
            if (index) analysis = index->analysis(lantern.id);
        } catch (const std::exception&) {
        }
        if (!analysis && analyze) {
            try {
                analysis = analyze(lantern.fileURL, lantern.id);
            } catch (const std::exception&) {
            }
        }
        std::vector<SensitiveRegion> regions;
        if (analysis) regions = SensitiveDataDetector::detect(analysis->lines, kinds);
        if (faces)
            for (const Rect& face : faces(lantern.fileURL)) regions.push_back(SensitiveRegion{SensitiveKind::face, face, std::nullopt});
        auto finding = sensitiveFinding(regions, width, height);
        if (!finding) return;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [target, finding = std::move(*finding)] {
                if (target) target->setSensitive(finding);
            },
            Qt::QueuedConnection);
    });
}

void AppController::editorSaved(const LanternID& edited, const std::filesystem::path& file) {
    try {
        services_.store->replace(edited, file, std::nullopt);
    } catch (const std::exception& error) {
        // The file is written and stays; the strip still shows the capture, and the person is told so.
        logError("The edited copy " + file.filename().string() + " could not take its capture's place: " + error.what());
        showAlert(hubText("The edited image was saved as “%1”, but it could not take the capture’s place on the strip.",
                          "Alert when a saved edit cannot replace its capture")
                      .arg(QString::fromStdString(file.filename().string()))
                      .toStdString());
    }
}

void AppController::copyEditedImage(const LanternID& edited, const QImage& image) {
    QPointer<AppController> self(this);
    // A large image takes a while to encode: it is made away from the main thread.
    runInBackground([self, edited, image] {
        const QByteArray png = BandedPng::pngOf(image).value_or(QByteArray());
        if (png.isEmpty()) return;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, edited, png] {
                auto* data = new QMimeData;
                data->setData(QStringLiteral("image/png"), png);
                // Our own copy: the clipboard watcher passes it by.
                data->setData(ClipboardWatcher::ownPasteboardType, QByteArray());
                if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setMimeData(data);
                else delete data;
                if (self && self->lantern(edited)) self->showCopiedHUD(edited);
            },
            Qt::QueuedConnection);
    });
}

} // namespace orvane
