#pragma once
#include <QImage>
#include <QRectF>
#include <QTextOption>

#include <memory>
#include <vector>

class QString;
class QTextCharFormat;
class QTextDocument;

namespace orvane {

// A stretch of styled text and the rectangle it is drawn in (points, y down from the top of the
// picture). Text that does not fit its rectangle ends with "…" on its last line that fits.
struct TextRun {
    std::shared_ptr<QTextDocument> text;
    QRectF rect;
};

// Pictures of text drawn once, for layers to show as their contents. Main thread only.
namespace TextPicture {

// A document of one text in one format, wrapped as asked; no margin.
std::shared_ptr<QTextDocument> document(const QString& text, const QTextCharFormat& format, QTextOption::WrapMode wrap);
// The runs drawn in order into a transparent picture of `size` points at `scale` pixels per point;
// runs without height are skipped. A null image when the picture would have no pixels. The runs'
// documents are laid out for their rectangles' widths.
QImage draw(const std::vector<TextRun>& runs, QSizeF size, double scale);

} // namespace TextPicture
} // namespace orvane
