#pragma once
#include "Orvane/Privacy/OwnerGate.h"
#include "Orvane/Tools/CombineLayout.h"

#include <QColor>
#include <QImage>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

class QPushButton;
class QSlider;

namespace orvane {

class CombinePreview;
class SegmentedPicker;

// The combine window's content: the chosen captures joined vertically, side by side or in a grid
// with a spacing and background, previewed from thumbnails; the full-size result is handed on to
// hang on the strip, and the captures themselves can be exported as a PDF or an animated GIF.
// Reading, combining and writing run off the main thread. Its state lives as long as the window.
class CombineView final : public QWidget {
    Q_OBJECT

public:
    struct Actions {
        // Saves and hangs the combined picture.
        std::function<void(const QImage&)> hang;
        // An export could not be written to this file.
        std::function<void(const std::filesystem::path&)> writeFailed;
        // The file an export goes to, asked of the user with this name filter and default name;
        // none when the user cancels. Unset: the standard save dialog.
        std::function<std::optional<std::filesystem::path>(const QString& filter, const QString& name)> askSaveURL;
        // Asked before the picture is hung or an export is written.
        OwnerGate owner;
    };

    CombineView(std::vector<std::filesystem::path> files, Actions actions, QWidget* parent = nullptr);

    const std::vector<std::filesystem::path>& files() const { return files_; }
    CombineLayout combineLayout() const { return layout_; }
    void setCombineLayout(CombineLayout layout);
    double spacing() const { return spacing_; }
    void setSpacing(double spacing);
    const QColor& background() const { return background_; }
    void setBackground(const QColor& colour);

    const std::optional<QImage>& preview() const;
    // What the preview is made from; a change of it renders the preview again.
    QString previewKey() const;
    // How many times the preview was started.
    int previewRenders() const { return previewRenders_; }

    // The buttons' actions.
    void hangOnStrip();
    void exportPDF();
    void exportGIF();

signals:
    void previewChanged();
    // The full-size picture was combined and handed on, or nothing could be read.
    void hangFinished(bool hung);
    // An export ended: the pages or frames written (0 when nothing was readable), -1 on failure.
    void exportFinished(int written);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* makeOptions();
    QWidget* makeButtons();
    void renderPreview();
    void showBackground();
    std::optional<std::filesystem::path> askSaveURL(const QString& filter, const QString& name);
    // Writes off the main thread and reports back on it, once the owner gate let it through.
    void runExport(const std::filesystem::path& destination, std::function<int()> write);
    void writeNow(const std::filesystem::path& destination, std::function<int()> write);
    void hangNow();

    std::vector<std::filesystem::path> files_;
    Actions actions_;
    CombineLayout layout_ = CombineLayout::vertical;
    double spacing_ = 16;
    QColor background_ = Qt::white;
    QString renderedKey_;
    int previewRenders_ = 0;
    CombinePreview* preview_ = nullptr;
    QSlider* spacingSlider_ = nullptr;
    QPushButton* backgroundButton_ = nullptr;
    QPushButton* hangButton_ = nullptr;
    SegmentedPicker* picker_ = nullptr;
};

} // namespace orvane
