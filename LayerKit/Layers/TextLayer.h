#pragma once
#include "LayerKit/Layers/Layer.h"

#include <QFont>
#include <QImage>
#include <QString>

#include <memory>

class QPaintDevice;
class QTextLayout;
class QThread;

namespace layerkit {

// One or more lines of plain text laid out with QTextLayout inside the bounds, from the top.
// Font sizes are in points of the layer space (one point per device-independent pixel).
// The text is laid out and drawn into a picture on the thread that owns the tree, when the
// renderer prepares a frame; painting only copies that picture. A layout holds fonts of the
// thread that made it, and glyphs of one font are not drawn from two threads at once.
class TextLayer : public Layer {
public:
    enum class Alignment { natural, left, right, center, justified };
    enum class Truncation { none, start, middle, end };

    TextLayer();
    ~TextLayer() override;
    static std::shared_ptr<TextLayer> make() { return std::make_shared<TextLayer>(); }

    const QString& text() const { return text_; }
    void setText(const QString& text);
    const QFont& font() const { return font_; }
    // The family, weight and style of the font; its size comes from `fontSize`.
    void setFont(const QFont& font);
    double fontSize() const { return fontSize_; }
    void setFontSize(double points);
    QColor foregroundColor() const { return foregroundColor_; }
    void setForegroundColor(const QColor& color);
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment);
    Truncation truncation() const { return truncation_; }
    void setTruncation(Truncation truncation);
    bool isWrapped() const { return wrapped_; }
    void setWrapped(bool wrapped);

    // The font as drawn: `font` at `fontSize` points.
    QFont sizedFont() const;
    // A font of `points` layer points (Qt counts point sizes at 96 per inch on screen).
    static QFont fontOfSize(QFont font, double points);
    // How wide a line of text is in layer points, measured as the layer lays it out.
    static double textWidth(const QString& text, const QFont& font, double points);
    // The 96-per-inch device text is laid out against, so that a point of text is a point of the
    // layer space everywhere; others who lay text out for layers (documents drawn into contents)
    // measure against it too.
    static QPaintDevice* layoutDevice();

    bool drawsContent() const override { return !text_.isEmpty(); }
    void prepareContent(const LayerState& state, double pixelsPerPoint) const override;
    void drawContent(QPainter& painter, const LayerState& state) const override;

private:
    void textChanged();
    // The laid-out lines for a width, made on the calling thread. Cached: dropped whenever the
    // text, font, size, alignment, truncation or wrapping changes, or when drawn at another width
    // or on another thread.
    const QTextLayout& layout(double width) const;

    QString text_;
    QFont font_;
    double fontSize_ = 36;
    QColor foregroundColor_{255, 255, 255};
    Alignment alignment_ = Alignment::natural;
    Truncation truncation_ = Truncation::none;
    bool wrapped_ = false;
    mutable std::unique_ptr<QTextLayout> layout_;
    mutable double layoutWidth_ = -1;
    mutable const QThread* layoutThread_ = nullptr;
    // The text drawn for a size and a number of pixels per point; stale once anything drawn changes.
    mutable QImage picture_;
    mutable QSizeF pictureSize_;
    mutable double pictureScale_ = 0;
    mutable bool pictureStale_ = true;
};

} // namespace layerkit
