/*
 * Opens the two image tools, each as a sized, titled and centred window handed to the window
 * registry. Comparing first reads both files on a worker, then returns to the controller's thread
 * to build its widget, because Qt allows widgets only on the GUI thread. Combining builds its
 * window at once from file paths and answers it through callbacks into the controller.
 */
#include "Orvane/Hub/AppController.h"

#include "Orvane/App/WindowRegistry.h"
#include "Orvane/Hub/HubText.h"
#include "Orvane/Hub/WorkPools.h"
#include "Orvane/Tools/CombineView.h"
#include "Orvane/Tools/CompareView.h"
#include "OrvaneSystem/Imaging/ImageFiles.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

namespace orvane {

namespace {

// Both images are read at most this large, which bounds the difference's pass.
constexpr int comparePixels = 2400;

// Call it after resize(), since the position depends on the size. A 900 by 640 frame in a free
// area of 1920 by 1040 at the origin lands at (510, 200). With no screen the window stays where it
// is.
void centre(QWidget& window) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = window.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
}

} // namespace

void AppController::openCompareWindow(const Lantern& first, const Lantern& second) {
    QPointer<AppController> self(this);
    pools_->start(WorkPools::Kind::largePictures, [self, before = first.fileURL, after = second.fileURL] {
        // Shared so the queued call can move the images out instead of copying them.
        auto read = std::make_shared<std::pair<std::optional<QImage>, std::optional<QImage>>>(
            loadImage(before, comparePixels, false), std::nullopt);
        if (read->first) read->second = loadImage(after, comparePixels, false);
        QMetaObject::invokeMethod(
            self.data(),
            [self, read] {
                // A file gone or unreadable opens nothing and says nothing.
                if (!self || !read->first || !read->second) return;
                auto* window = new CompareView(std::move(*read->first), std::move(*read->second));
                window->setWindowTitle(hubText("Compare", "Window title"));
                window->resize(900, 640);
                centre(*window);
                self->windows().presentTool(window);
            },
            Qt::QueuedConnection);
    });
}

void AppController::openCombineWindow(const std::vector<Lantern>& lanterns) {
    std::vector<std::filesystem::path> files;
    // Other kinds are dropped here, and the images keep the order they came in.
    for (const auto& lantern : lanterns)
        if (lantern.kind == LanternKind::image) files.push_back(lantern.fileURL);
    QPointer<AppController> self(this);
    CombineView::Actions actions;
    actions.hang = [self](const QImage& image) {
        if (self) self->saveMadeImage(image, hubText("Combined", "File name for combined images").toStdString());
    };
    actions.owner = ownerGate(lanterns);
    actions.writeFailed = [self](const std::filesystem::path& file) {
        if (!self) return;
        self->showAlert(hubText("The file “%1” could not be saved.", "Alert when a made image cannot be written")
                            .arg(QString::fromStdString(file.filename().string()))
                            .toStdString());
    };
    // Taken before the move below, which gives the list away.
    const int count = int(files.size());
    auto* window = new CombineView(std::move(files), std::move(actions));
    window->setWindowTitle(hubText("Combine %n Images", "Window title", count));
    window->resize(760, 600);
    centre(*window);
    windows().presentTool(window);
}

} // namespace orvane
