#include "Orvane/Editor/EditorShareButton.h"

#include "Orvane/Editor/EditorDocument.h"
#include "Orvane/Editor/EditorOutput.h"
#include "Orvane/Tools/BackgroundWork.h"
#include "OrvaneSystem/Imaging/ImageWriteError.h"

#include <QCoreApplication>
#include <QMenu>
#include <QPointer>

namespace orvane {

EditorShareButton::EditorShareButton(EditorDocument& document, std::filesystem::path directory, Actions actions,
                                     QWidget* parent)
    : QPushButton(tr("Share", "Editor button"), parent),
      document_(document),
      directory_(std::move(directory)),
      actions_(std::move(actions)) {
    connect(this, &QPushButton::clicked, this, &EditorShareButton::share);
}

void EditorShareButton::share() {
    QPointer<EditorShareButton> self(this);
    throughOwnerGate(actions_.owner, [self] {
        if (self) self->write();
    });
}

void EditorShareButton::write() {
    if (busy_) return;
    busy_ = true;
    emit busyChanged(true);
    QPointer<EditorShareButton> self(this);
    // Drawing and encoding a large image takes a while, and the type database is read on first
    // use: all of it is done away from the window.
    runInBackground([self, render = document_.renderJob(), source = document_.sourceURL(),
                     hasLook = document_.state().look.has_value(), directory = directory_] {
        std::optional<std::filesystem::path> file;
        QString problem;
        // A final image that cannot be drawn offers nothing and says nothing.
        if (const std::optional<QImage> image = render()) {
            try {
                file = EditorOutput::writeShared(*image, source, EditorOutput::outputType(hasLook, source), directory);
            } catch (const ImageWriteError& error) {
                // The error's own words are English; the alert names the file in the user's.
                problem =
                    tr("The file “%1” could not be saved.", "Alert when the edited image cannot be written")
                        .arg(QString::fromStdString(error.file().filename().string()));
            }
        }
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, file, problem] {
                if (!self) return;
                self->busy_ = false;
                emit self->busyChanged(false);
                if (!problem.isEmpty()) {
                    if (self->actions_.alert) self->actions_.alert(problem);
                    return;
                }
                if (file) self->offer(*file);
            },
            Qt::QueuedConnection);
    });
}

void EditorShareButton::offer(const std::filesystem::path& file) {
    sharedFile_ = file;
    if (menu_) menu_->deleteLater();
    menu_ = new QMenu(this);
    const Actions& a = actions_;
    if (a.openWith) addEntry(tr("Open With…", "Editor share menu"), [open = a.openWith, file] { open(file); });
    if (a.mail) {
        addEntry(tr("E-mail…", "Editor share menu"), [this, file] {
            if (!actions_.mail(file) && actions_.alert) actions_.alert(tr("No mail application could be started.", "Editor share menu"));
        });
    }
    if (a.reveal) addEntry(tr("Show in Folder", "Editor share menu"), [reveal = a.reveal, file] { reveal(file); });
    if (a.copy) addEntry(tr("Copy", "Editor share menu"), [copy = a.copy] { copy(); });
    // Above the button, as a footer's menu opens.
    const QSize size = menu_->sizeHint();
    menu_->popup(mapToGlobal(QPoint(0, -size.height())));
    emit offered();
}

void EditorShareButton::addEntry(const QString& title, std::function<void()> action) {
    // The menu may outlast the moment it was offered in: a lock may have come since.
    QPointer<EditorShareButton> self(this);
    menu_->addAction(title, this, [self, action = std::move(action)] {
        if (self) throughOwnerGate(self->actions_.owner, action);
    });
}

} // namespace orvane
