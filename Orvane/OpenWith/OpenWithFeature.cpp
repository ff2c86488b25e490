#include "Orvane/OpenWith/OpenWithFeature.h"

#include "Orvane/Tools/BackgroundWork.h"
#include "OrvaneCore/Clipboard/ClipTextStore.h"
#include "OrvaneSystem/Clipboard/OpenedTextFile.h"

#include <QCoreApplication>
#include <QPointer>

namespace orvane {

namespace {

// Texts from the file manager are marked as the history marks copies made in a file manager.
const std::string fileManagerSource = "com.apple.finder";

} // namespace

OpenWithFeature::OpenWithFeature(Context context) : context_(std::move(context)) {}

OpenWithFeature::~OpenWithFeature() = default;

void OpenWithFeature::hang(const std::vector<std::filesystem::path>& files) {
    std::vector<std::filesystem::path> texts, others;
    for (const auto& file : files) (isOpenedTextFile(file) ? texts : others).push_back(file);
    if (!texts.empty()) hangTexts(texts);
    // A full set of pins leaves a file hung unpinned, and that needs no word.
    if (!others.empty() && context_.hangPinned) context_.hangPinned(others);
}

void OpenWithFeature::hangTexts(const std::vector<std::filesystem::path>& files) {
    QPointer<OpenWithFeature> self(this);
    runInBackground([self, files] {
        std::vector<OpenedText> read;
        for (const auto& file : files)
            if (auto text = readOpenedTextFile(file)) read.push_back(std::move(*text));
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [self, read = std::move(read)] { if (self) self->addTexts(read); },
            Qt::QueuedConnection);
    });
}

void OpenWithFeature::addTexts(const std::vector<OpenedText>& texts) {
    // One alert however many failed; when any file was read, the others fail quietly.
    if (texts.empty()) {
        if (context_.logNotice) context_.logNotice("No text file opened with Orvane could be read");
        if (context_.showAlert) context_.showAlert(tr("Orvane could not read that text file.").toStdString());
        return;
    }
    for (const auto& text : texts) {
        try {
            context_.clips->add(text.text, text.rich, fileManagerSource, true);
        } catch (const std::exception& error) {
            if (context_.logNotice) context_.logNotice(std::string("A text file did not join the copied texts: ") + error.what());
        }
    }
    if (context_.showTextLine) context_.showTextLine();
}

} // namespace orvane
