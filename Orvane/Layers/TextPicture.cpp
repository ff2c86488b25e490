#include "Orvane/Layers/TextPicture.h"

#include "LayerKit/Layers/TextLayer.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <cmath>

namespace orvane::TextPicture {

namespace {

// A line laid out: where it ends in the document and where its bottom lies.
struct Line {
    int start;
    int end;
    double bottom;
};

void layOut(QTextDocument& document, double width) {
    document.setDocumentMargin(0);
    document.documentLayout()->setPaintDevice(layerkit::TextLayer::layoutDevice());
    document.setTextWidth(width);
}

std::vector<Line> lines(QTextDocument& document) {
    std::vector<Line> out;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        const double top = document.documentLayout()->blockBoundingRect(block).top();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const int start = block.position() + line.textStart();
            out.push_back({start, start + line.textLength(), top + line.y() + line.height()});
        }
    }
    return out;
}

constexpr double slack = 0.01;

bool fits(QTextDocument& document, double height, std::size_t lineCount) {
    const auto laidOut = lines(document);
    return laidOut.size() <= lineCount && (laidOut.empty() || laidOut.back().bottom <= height + slack);
}

// The text cut at `cut` with the spaces before the cut dropped and an ellipsis in their place.
std::unique_ptr<QTextDocument> cutWithEllipsis(const QTextDocument& source, int cut, int lineStart, double width) {
    std::unique_ptr<QTextDocument> copy(source.clone());
    QTextCursor cursor(copy.get());
    cursor.setPosition(cut);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    while (cursor.position() > lineStart && copy->characterAt(cursor.position() - 1).isSpace()) cursor.deletePreviousChar();
    cursor.insertText(QStringLiteral(u"\u2026"));
    layOut(*copy, width);
    return copy;
}

// Where the cursor may stand from `start` to `end` of one block's line, in order.
std::vector<int> cursorPositions(QTextDocument& document, int start, int end) {
    const QTextBlock block = document.findBlock(start);
    const QTextLayout* layout = block.layout();
    std::vector<int> positions;
    for (int p = start - block.position(); block.position() + p <= end;) {
        positions.push_back(block.position() + p);
        const int next = layout->nextCursorPosition(p);
        if (next == p) break;
        p = next;
    }
    return positions;
}

// The run as drawn: whole when it fits, else cut after its last line that fits, ending in "…".
std::shared_ptr<QTextDocument> fitted(const std::shared_ptr<QTextDocument>& text, QSizeF size) {
    layOut(*text, size.width());
    const auto laidOut = lines(*text);
    if (laidOut.empty() || laidOut.back().bottom <= size.height() + slack) return text;
    std::size_t visible = 0;
    while (visible < laidOut.size() && laidOut[visible].bottom <= size.height() + slack) ++visible;
    // Even the first line is too tall: it is the last visible one, and the clip cuts it.
    const std::size_t keep = std::max<std::size_t>(visible, 1);
    const Line& last = laidOut[keep - 1];
    const std::vector<int> cuts = cursorPositions(*text, last.start, last.end);
    // The longest cut whose ellipsis still ends on that line; an ellipsis alone always does.
    const double limit = std::max(size.height(), last.bottom);
    std::shared_ptr<QTextDocument> best = cutWithEllipsis(*text, cuts.front(), last.start, size.width());
    for (std::size_t low = 0, high = cuts.size(); high - low > 1;) {
        const std::size_t middle = (low + high) / 2;
        auto candidate = cutWithEllipsis(*text, cuts[middle], last.start, size.width());
        if (fits(*candidate, limit, keep)) {
            low = middle;
            best = std::move(candidate);
        } else {
            high = middle;
        }
    }
    return best;
}

} // namespace

std::shared_ptr<QTextDocument> document(const QString& text, const QTextCharFormat& format, QTextOption::WrapMode wrap) {
    auto document = std::make_shared<QTextDocument>();
    document->setDocumentMargin(0);
    QTextOption option = document->defaultTextOption();
    option.setWrapMode(wrap);
    document->setDefaultTextOption(option);
    document->setDefaultFont(format.font());
    QTextCursor(document.get()).insertText(text, format);
    return document;
}

QImage draw(const std::vector<TextRun>& runs, QSizeF size, double scale) {
    const int width = int(std::ceil(size.width() * scale));
    const int height = int(std::ceil(size.height() * scale));
    if (width <= 0 || height <= 0) return {};
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return {};
    image.fill(Qt::transparent);
    // Drawn against the same 96-per-inch measure the runs were laid out with.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.scale(scale, scale);
    for (const TextRun& run : runs) {
        if (!(run.rect.height() > 0) || !run.text) continue;
        const auto shown = fitted(run.text, run.rect.size());
        painter.save();
        painter.translate(run.rect.topLeft());
        const QRectF area(QPointF(), run.rect.size());
        painter.setClipRect(area);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = area;
        shown->documentLayout()->draw(&painter, context);
        painter.restore();
    }
    return image;
}

} // namespace orvane::TextPicture
