#include "Orvane/Editor/EditorWindow.h"

#include "Orvane/Editor/EditorDocument.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace orvane {

EditorWindow::EditorWindow(std::unique_ptr<EditorDocument> document, EditorView::Output output,
                           std::vector<std::pair<QColor, QString>> palette, EditorView::StudioParts studio)
    : document_(std::move(document)) {
    setWindowTitle(QString::fromStdString(document_->sourceURL().filename().string()));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    view_ = new EditorView(*document_, std::move(output), std::move(palette), std::move(studio), this);
    layout->addWidget(view_);
    resize(1220, 780);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // On a screen smaller than the window, as a full-HD one scaled twice, its title bar and
        // the start of its toolbar stay on the screen, where they can be reached.
        const QRect room = screen->availableGeometry();
        QRect frame(QPoint(), size());
        frame.moveCenter(room.center());
        move(std::max(frame.left(), room.left()), std::max(frame.top(), room.top()));
    }
}

EditorWindow::~EditorWindow() {
    // The view and its canvas read the document to the end: they go first.
    delete view_;
}

} // namespace orvane
