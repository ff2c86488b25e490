#pragma once
#include "Orvane/Editor/EditorShareButton.h"
#include "Orvane/Privacy/OwnerGate.h"
#include "OrvaneCore/Brand/BrandPreset.h"
#include "OrvaneSystem/Imaging/ImageFileType.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QAbstractButton;
class QComboBox;
class QLabel;
class QPushButton;
class QLineEdit;
class QSlider;
class QToolButton;
class QVBoxLayout;

namespace orvane {

class EditorCanvasView;
class EditorDocument;

// The content of the editor's window: a toolbar of tools, colours and commands over the canvas, the
// crop bar while cropping, the canvas with the studio's overlays along its lower edge, and a footer
// with Save, Copy and Share. It owns no image: every control reads or changes the document, and
// every change of the image is one of the document's undoable edits. Main thread only.
class EditorView final : public QWidget {
    Q_OBJECT
public:
    // What leaves the window, as the host wants it done.
    struct Output {
        // The edited image was written to this new file.
        std::function<void(const std::filesystem::path&)> onSave;
        // The final image, to go on the clipboard.
        std::function<void(const QImage&)> onCopy;
        // The scratch folder of Share, and where a save goes when the source's folder is closed to us.
        std::filesystem::path shareDirectory;
        std::filesystem::path desktop;
        EditorShareButton::Actions share;
        // Shows a failure in the window's own words; none: a standard warning box.
        std::function<void(const QString&)> alert;
        // Asked before a save, a copy or a share leaves the window.
        OwnerGate owner;
    };
    // The studio's pieces, each made for the document when given; a missing one leaves its place
    // empty. The tray is made with the action that closes it.
    struct StudioParts {
        // A default argument below: a member initializer would not be read in time for it.
        StudioParts() : sidebarWidth(0) {}
        // Made on the event loop's next turn, in a column `sidebarWidth` wide kept for it.
        std::function<QWidget*(EditorDocument&)> sidebar;
        int sidebarWidth;
        std::function<QWidget*(EditorDocument&)> sensitivePill;
        std::function<QWidget*(EditorDocument&, std::function<void()> close)> variationsTray;
        std::function<QWidget*(EditorDocument&)> describeField;
    };

    EditorView(EditorDocument& document, Output output, std::vector<std::pair<QColor, QString>> palette,
               StudioParts studio = {}, QWidget* parent = nullptr);
    ~EditorView() override;

    EditorDocument& document() const { return document_; }
    EditorCanvasView* canvas() const { return canvas_; }

    // Save in a type (the primary action in the document's output type), Copy, and the colour and
    // variations actions of the toolbar.
    void save(const ImageFileType& type);
    void saveInOutputType();
    void copyEdited();
    void pickColor(const QColor& color);
    void toggleVariations();

public slots:
    // The document's undo and redo, which the application's Undo and Redo keys reach from any
    // widget of the window.
    void undo();
    void redo();

public:
    bool showsVariations() const { return showsVariations_; }
    // The crop bar's Apply: a size read from the two fields, centred on the image without a crop,
    // else at the crop's corner.
    void applyCropSize();
    // A crop size as typed: a finite decimal number with a point, nothing around it; none otherwise.
    static std::optional<double> readCropNumber(const QString& text);

    QWidget* cropBar() const { return cropBar_; }
    QLineEdit* cropWidthField() const { return cropWidth_; }
    QLineEdit* cropHeightField() const { return cropHeight_; }
    QComboBox* ratioPicker() const { return ratio_; }
    QSlider* lineWidthSlider() const { return slider_; }
    QAbstractButton* toolButton(int index) const;
    QAbstractButton* swatch(int index) const;
    EditorShareButton* shareButton() const { return share_; }
    // Whether a save is being written.
    bool isSaving() const { return saving_; }
    // What the window is making for Save, Copy or Share, as the footer tells it while the final
    // image is drawn and written away from the main thread; empty when it makes nothing.
    QString working() const;
    // The footer's line about the size of what Save, Copy and Share make, when that is not the
    // picture as the canvas shows it: a working copy of a large picture, a look's bounded output.
    QString outputNote() const;
    // The places where the studio's pieces are shown.
    QWidget* sidebarHost() const { return sidebarHost_; }
    QWidget* overlayHost() const { return overlays_; }

signals:
    // A save could not be written; the window stays with every edit.
    void saveFailed(const QString& message);

private:
    QWidget* makeToolbar();
    QWidget* makeCropBar();
    QWidget* makeCanvasArea(const StudioParts& studio);
    QWidget* makeFooter();
    void refresh();
    void alert(const QString& message);
    // Save in that type, or in the document's output type when none is chosen, once the owner
    // gate lets it through.
    void saveAs(const std::optional<ImageFileType>& chosen);
    void saveNow(const std::optional<ImageFileType>& chosen);
    void copyNow();
    // The footer shows the work and the commands wait while it runs; one job at a time.
    void beginWork(const QString& what);
    void endWork();

    EditorDocument& document_;
    Output output_;
    std::vector<std::pair<QColor, QString>> palette_;
    EditorCanvasView* canvas_ = nullptr;
    QWidget* cropBar_ = nullptr;
    QLineEdit* cropWidth_ = nullptr;
    QLineEdit* cropHeight_ = nullptr;
    QComboBox* ratio_ = nullptr;
    QSlider* slider_ = nullptr;
    std::vector<QAbstractButton*> tools_;
    std::vector<QAbstractButton*> swatches_;
    EditorShareButton* share_ = nullptr;
    QPushButton* copy_ = nullptr;
    QToolButton* save_ = nullptr;
    QLabel* outputNote_ = nullptr;
    QWidget* workingRow_ = nullptr;
    QLabel* working_ = nullptr;
    QWidget* sidebarHost_ = nullptr;
    bool sidebarPending_ = false;
    QWidget* sidebarDivider_ = nullptr;
    QWidget* overlays_ = nullptr;
    QWidget* tray_ = nullptr;
    bool showsVariations_ = false;
    bool saving_ = false;
    std::optional<std::optional<BrandPreset>> loadedLook_;
};

} // namespace orvane
