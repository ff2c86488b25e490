#pragma once
#include "Orvane/Editor/Annotation.h"
#include "Orvane/Editor/StudioGeometry.h"
#include "OrvaneCore/Brand/BrandPreset.h"

#include <QImage>
#include <QPointer>
#include <QTransform>
#include <QWidget>

#include <optional>
#include <utility>
#include <vector>

#include <QLineEdit>

namespace orvane {

class EditorDocument;

// The middle of the editor window: the image being edited, turned and flipped as the document says,
// with its marks, the mark being drawn, the selection and the crop; or, while the studio shows a
// look, the image inside that look. Mouse gestures become marks, a moved selection, a crop or a
// cut-out band, each through one undoable edit of the document; the canvas itself keeps only the
// gesture and the rendered backdrop of the look. Geometry is reckoned as the document counts it
// (y up from the bottom-left corner) and flipped onto the widget once. Main thread only.
class EditorCanvasView final : public QWidget {
    Q_OBJECT
public:
    explicit EditorCanvasView(EditorDocument& document, QWidget* parent = nullptr);
    ~EditorCanvasView() override;

    EditorDocument& document() const { return document_; }

    // The look on the canvas and where the image sits in it; none while cropping or without a look.
    struct LookGeometry {
        BrandPreset look;
        StudioGeometry geometry;
    };
    std::optional<LookGeometry> lookGeometry() const;
    // Image pixels (y up) to widget coordinates (y down), and look canvas units to widget coordinates.
    QTransform imageTransform() const;
    QTransform fitTransform(double canvasWidth, double canvasHeight) const;
    // The pixels of the backdrop bitmap for a canvas shown at `scale` points a unit on a screen of
    // `backingScale`: at most 2400 on the longer side and never more than the screen shows.
    static QSize backdropPixels(double canvasWidth, double canvasHeight, double scale, double backingScale);

    // The gesture in progress, for tests and the drawing.
    const std::optional<Annotation>& draft() const { return draft_; }
    const std::optional<QRectF>& cropDraft() const { return cropDraft_; }
    QLineEdit* textField() const { return textField_; }
    // Whether a backdrop is cached, and how many renders have been started.
    bool hasBackdrop() const { return backdrop_.has_value(); }
    int backdropRenders() const { return backdropRenders_; }

    // Ends the open text field, adding its text as a mark when it has one.
    void commitText();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // What the cached bitmap of the background, its texture and the window's shadow depends on.
    struct BackdropKey {
        BrandBackground background;
        BrandTexture texture;
        BrandLayout layout; // the window and its shadow, over the canvas
        QSize pixels;
        qint64 picture = 0; // the picture image's identity; 0 for none
        std::vector<BrandColor> palette; // only for a matching background
        friend bool operator==(const BackdropKey&, const BackdropKey&) = default;
    };

    QPointF toImage(const QPointF& widgetPoint) const;
    // View points per image pixel.
    double pointScale() const;
    void drawLookBackdrop(QPainter& painter, const LookGeometry& shown);
    void ensureBackdrop(const LookGeometry& shown, double fitScale);
    void drawCropOverlay(QPainter& painter, double scale);
    void openTextField(const QPointF& widgetPoint, const QPointF& imagePoint);
    Annotation cutOutBand(const QPointF& from, const QPointF& to) const;
    void watchDocument();
    // The opened image at the size it is shown, made once per scale off the main thread: drawing the
    // full image scaled down on every frame of a drag is what made large captures slow to mark up.
    const QImage& shownOriginal(double devicePixelsPerImagePixel);

    EditorDocument& document_;
    std::optional<Annotation> draft_;
    std::optional<QPointF> dragStart_;
    std::optional<QPointF> moveOffset_;
    std::optional<QRectF> cropDraft_;
    QPointer<QLineEdit> textField_;
    std::optional<std::pair<BackdropKey, QImage>> backdrop_;
    bool rendersBackdrop_ = false;
    QImage shownOriginal_;
    double shownScale_ = 0;
    // The scale being made on the pool, if any.
    std::optional<double> scaling_;
    int backdropRenders_ = 0;
};

} // namespace orvane
