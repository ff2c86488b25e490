/*
 * Keeps the whole text apart from the shown text, which is cut again from the whole at each
 * resize, so a widened label gets its letters back.
 */
#include "Orvane/Settings/Rows/ElidedLabel.h"

#include <QFontMetrics>
#include <QResizeEvent>

namespace orvane {

ElidedLabel::ElidedLabel(const QString& text, QWidget* parent) : QLabel(parent), fullText_(text) {
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setToolTip(text);
    setAccessibleName(text);
    setText(text);
}

// Measures the whole text: measuring the shown one would let a cut label ask for its cut width and
// stay narrow.
QSize ElidedLabel::sizeHint() const {
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(fullText_) + 2, metrics.height()};
}

QSize ElidedLabel::minimumSizeHint() const {
    // Room for a few letters and the ellipsis.
    const QFontMetrics metrics(font());
    return {std::min(sizeHint().width(), metrics.horizontalAdvance(QStringLiteral("Mmm…"))), metrics.height()};
}

void ElidedLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    elide();
}

void ElidedLabel::elide() {
    const QString shown = QFontMetrics(font()).elidedText(fullText_, Qt::ElideRight, width());
    // Setting a label's text asks for a new layout, so unchanged text is left alone.
    if (shown != text()) setText(shown);
}

} // namespace orvane
