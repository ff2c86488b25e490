#pragma once
#include <QSizeF>
#include <QString>

namespace orvane {

// How wide and high a text mark's line is in the editor's semibold font of a size (image pixels).
// A port, so the document's geometry can be tested without fonts; the editor uses the font's own
// metrics.
class EditorTextMeasuring {
public:
    virtual ~EditorTextMeasuring() = default;
    virtual QSizeF textSize(const QString& text, double fontPixels) const = 0;
};

// The application's interface font, semibold, measured with its metrics.
class FontTextMeasuring final : public EditorTextMeasuring {
public:
    QSizeF textSize(const QString& text, double fontPixels) const override;
};

} // namespace orvane
