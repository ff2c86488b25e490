/*
 * Fits a plain-text field's height to its wrapped lines: a changed text or a new size runs fit(),
 * which fixes the height from the clamped line count.
 */
#include "Orvane/BugReport/GrowingTextEdit.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace orvane {

GrowingTextEdit::GrowingTextEdit(int minimumLines, int maximumLines, QWidget* parent)
    : QPlainTextEdit(parent), minimumLines_(minimumLines), maximumLines_(maximumLines) {
    setTabChangesFocus(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(this, &QPlainTextEdit::textChanged, this, &GrowingTextEdit::fit);
    fit();
}

int GrowingTextEdit::visibleLines() const {
    int lines = 0;
    // A block without laid-out lines still counts as one. With limits of 2 and 6, blocks of 3, 1
    // and 4 lines make 8, held to 6.
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        lines += std::max(block.layout() ? block.layout()->lineCount() : 1, 1);
    return std::clamp(lines, minimumLines_, maximumLines_);
}

void GrowingTextEdit::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    // A narrower field wraps into more lines.
    fit();
}

void GrowingTextEdit::fit() {
    const QMargins margins = contentsMargins();
    const double line = fontMetrics().lineSpacing();
    const int height = int(std::ceil(visibleLines() * line + 2 * document()->documentMargin())) + margins.top() +
                       margins.bottom() + 2 * frameWidth();
    // A new height causes a resize event, which calls fit() again; this test ends the repetition.
    if (height != this->height()) setFixedHeight(height);
}

} // namespace orvane
