// Files opened with Orvane from the file manager: text files join the copied-text history pinned,
// images and recordings hang on the strip and are pinned while the pin limit allows.
#include "Orvane/Hub/AppController.h"

#include "Orvane/Hub/HubText.h"
#include "Orvane/Tools/BackgroundWork.h"
#include "OrvaneCore/Clipboard/ClipTextStore.h"
#include "OrvaneCore/LanternStore.h"
#include "OrvaneSystem/Clipboard/FinderTextFile.h"

#include <QCursor>
#include <QPointer>

#include <algorithm>

namespace orvane {

namespace {

// Texts from the file manager are marked as the history marks copies from Finder.
const std::string fileManagerSource = "com.apple.finder";

} // namespace

void AppController::hangFinderFiles(const std::vector<std::filesystem::path>& files) {
    std::vector<std::filesystem::path> texts, others;
    for (const auto& file : files) (isFinderTextFile(file) ? texts : others).push_back(file);
    if (!texts.empty()) hangFinderTexts(texts);
    if (!others.empty()) hangFinderCaptures(others);
}

void AppController::hangFinderTexts(const std::vector<std::filesystem::path>& files) {
    QPointer<AppController> self(this);
    runInBackground([self, files] {
        std::vector<FinderText> read;
        for (const auto& file : files)
            if (auto text = readFinderTextFile(file)) read.push_back(std::move(*text));
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [self, read = std::move(read)] { if (self) self->addFinderTexts(read); },
            Qt::QueuedConnection);
    });
}

void AppController::addFinderTexts(const std::vector<FinderText>& texts) {
    // One alert however many failed; when any file was read, the others fail quietly.
    if (texts.empty()) {
        if (services_.logNotice) services_.logNotice("No text file opened with Orvane could be read");
        return showAlert(hubText("Orvane could not read that text file.").toStdString());
    }
    for (const auto& text : texts) {
        try {
            services_.clips->add(text.text, text.rich, fileManagerSource, true);
        } catch (const std::exception& error) {
            if (services_.logNotice) services_.logNotice(std::string("A text file did not join the copied texts: ") + error.what());
        }
    }
    setStripMode(StripMode::clipboard);
    if (reveal_.isVisible()) return;
    reveal_.handle(RevealInput::toggle(), uptime());
    updateStripPresence(true);
}

void AppController::hangFinderCaptures(const std::vector<std::filesystem::path>& files) {
    // A full set of pins leaves a file hung unpinned, and that needs no word.
    hangPinned(files, false);
}

} // namespace orvane
