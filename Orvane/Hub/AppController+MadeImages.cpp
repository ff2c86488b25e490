#include "Orvane/Hub/AppController.h"

#include "Orvane/Hub/HubText.h"
#include "Orvane/Hub/WorkPools.h"
#include "OrvaneCore/Support/PatternDateText.h"
#include "OrvaneSystem/Imaging/ImageFiles.h"

#include <QImage>
#include <QPointer>

namespace orvane {

void AppController::saveMadeImage(const QImage& image, const std::string& title) {
    // The name is read on the clock now, in a fixed locale, so it does not change with the user's
    // language, region or calendar.
    const Calendar posix{Calendar::current().timeZoneID, "en_US_POSIX", std::nullopt};
    const std::string name =
        title + " " + patternDateText(services_.clock->now(), "yyyy-MM-dd 'at' HH.mm.ss", posix) + ".png";
    const std::filesystem::path folder = services_.directories.made();
    QPointer<AppController> self(this);
    // One pool runs one job at a time: saves made in a row take their names in that order.
    pools_->start(WorkPools::Kind::largePictures, [self, image, name, folder] {
        std::optional<std::filesystem::path> written;
        try {
            written = writeImageUnder(image, name, folder, ImageFileType::png());
        } catch (const ImageWriteError& error) {
            QMetaObject::invokeMethod(
                self.data(),
                [self, file = error.file()] {
                    if (!self) return;
                    self->showAlert(hubText("The file “%1” could not be saved.", "Alert when a made image cannot be written")
                                        .arg(QString::fromStdString(file.filename().string()))
                                        .toStdString());
                },
                Qt::QueuedConnection);
            return;
        }
        QMetaObject::invokeMethod(
            self.data(),
            [self, file = *written] {
                if (!self) return;
                CaptureEvent event;
                event.fileURL = file;
                event.source = LanternSource::derived;
                event.origin = CaptureOrigin::unknown();
                self->hangCapture(event);
            },
            Qt::QueuedConnection);
    });
}

} // namespace orvane
