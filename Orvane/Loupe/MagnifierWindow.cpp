/*
 * Paints a small read-out of enlarged pixels and one or two colour swatches, with text lines below
 * as child labels. showColours stores the new content, fills the labels, resizes the window
 * through layOut and asks for a repaint; paintEvent then draws from the stored image and colours.
 * Whether a first colour is stored decides both the second swatch and the room left for the hex
 * text. place works from the current size, so it belongs after showColours, whose contrast text
 * can change the height. The static helpers keep no state.
 */
#include "Orvane/Loupe/MagnifierWindow.h"
#include "Orvane/Layers/WindowShape.h"

#include "OrvaneCore/Editor/ContrastReport.h"
#include "OrvaneCore/Editor/OKLCH.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

#include <cmath>

namespace orvane {

namespace magnifier {

// The margins and the grid make up the window's fixed width: 10 + 121 + 10 = 141. A change to one
// of them has to be carried over to MagnifierWindow::width and to the fixed offsets 38, 65, 93 and
// 109 used below.
constexpr int margin = 10;
constexpr int grid = MagnifierWindow::cells * MagnifierWindow::cellSize;
constexpr int swatch = 22;

QColor qColor(const SRGBColor& colour) {
    const auto bytes = colour.byteComponents();
    return QColor(bytes[0], bytes[1], bytes[2]);
}

// The parent owns the label. It is left without a position, which layOut gives it.
QLabel* label(QWidget* parent, int pointSize, QFont::Weight weight) {
    auto* made = new QLabel(parent);
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    // Sizes in device-independent pixels, as the window itself is laid out.
    font.setPixelSize(pointSize);
    font.setWeight(weight);
    made->setFont(font);
    made->setTextInteractionFlags(Qt::NoTextInteraction);
    made->setStyleSheet("color: rgba(255, 255, 255, 0.92); background: transparent;");
    return made;
}

// A label too narrow for its text ends in an ellipsis rather than cut mid-letter.
void setElided(QLabel* label, const QString& text, int width) {
    label->setText(QFontMetrics(label->font()).elidedText(text, Qt::ElideRight, width));
}

QString mark(bool met) { return met ? QStringLiteral("✓") : QStringLiteral("✕"); }

// The picker's key as the desktop names it: the picker runs while Super is held.
QString pickerKey() {
    // Qt spells only whole shortcuts, so a letter is added and its two characters, the plus sign
    // and the A, are cut off again: "Meta+A" leaves "Meta".
    QString name = QKeySequence(Qt::META | Qt::Key_A).toString(QKeySequence::NativeText);
    name.chop(2);
    return name;
}

} // namespace magnifier

// Bypassing the window manager leaves the window undecorated and lets move() put it exactly where
// place wants it. The first layOut runs with an empty contrast text and gives 141 × 205.
MagnifierWindow::MagnifierWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus |
                          Qt::WindowTransparentForInput | Qt::X11BypassWindowManagerHint) {
    using namespace magnifier;
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    setWindowTitle(tr("Magnifier"));
    hex_ = label(this, 12, QFont::DemiBold);
    rgb_ = label(this, 11, QFont::Normal);
    oklch_ = label(this, 11, QFont::Normal);
    contrast_ = label(this, 11, QFont::Normal);
    // Wrapping has to match the Qt::TextWordWrap measurement in layOut, or a long translated line
    // would be cut off.
    contrast_->setWordWrap(true);
    contrast_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layOut();
}

QImage MagnifierWindow::pixelImage(const std::vector<std::optional<SRGBColor>>& colours) {
    // The loop below indexes all 121 entries, so any other count ends here.
    if (colours.size() != std::size_t(cells * cells)) return {};
    QImage image(cells, cells, QImage::Format_RGBA8888_Premultiplied);
    // A new QImage holds undefined data; the fill makes the absent pixels transparent, as the loop
    // skips them.
    image.fill(Qt::transparent);
    for (int i = 0; i < cells * cells; ++i) {
        if (!colours[std::size_t(i)]) continue;
        const auto bytes = colours[std::size_t(i)]->byteComponents();
        // Index 60, the middle of the 121, lands at x = 60 % 11 = 5 and y = 60 / 11 = 5, the cell
        // paintEvent outlines.
        image.setPixel(i % cells, i / cells, qRgba(bytes[0], bytes[1], bytes[2], 255));
    }
    return image;
}

QString MagnifierWindow::contrastText(const std::optional<SRGBColor>& firstPick,
                                      const std::optional<std::pair<SRGBColor, SRGBColor>>& pair) {
    using namespace magnifier;
    // A pair wins over a first pick, so the hint shows only while there is one pick and nothing to
    // compare it with.
    if (!pair) return firstPick ? tr("%1-click a second color to compare").arg(pickerKey()) : QString();
    const ContrastReport report(pair->first, pair->second);
    return tr("Contrast %1").arg(QString::fromStdString(report.ratioText())) + "\n" +
           tr("Text: AA %1  AAA %2").arg(mark(report.passesAA()), mark(report.passesAAA())) + "\n" +
           tr("Large text: AA %1  AAA %2").arg(mark(report.passesAALarge()), mark(report.passesAAALarge()));
}

// Each axis flips on its own. With a 141 wide window on a screen area from 0 to 1920, a pointer at
// x = 1000 gives 1018, while at 1800 the right edge would reach 1959, so the window goes to 1800 -
// 18 - 141 = 1641.
QPoint MagnifierWindow::placement(QPoint pointer, QSize size, const QRect& available) {
    int x = pointer.x() + 18;
    if (x + size.width() > available.x() + available.width()) x = pointer.x() - 18 - size.width();
    int y = pointer.y() + 18;
    if (y + size.height() > available.y() + available.height()) y = pointer.y() - 18 - size.height();
    return {x, y};
}

void MagnifierWindow::showColours(const QImage& pixels, const SRGBColor& centre, const std::optional<SRGBColor>& firstPick,
                                  const std::optional<std::pair<SRGBColor, SRGBColor>>& pair) {
    using namespace magnifier;
    pixels_ = pixels;
    centre_ = centre;
    // A finished pair keeps its first colour beside the pointer's until the next pick.
    first_ = pair ? std::optional(pair->first) : firstPick;
    // first_ has to be settled by now: the second swatch starts at 109, so the hex text, which
    // starts at 38, gets 65 and ends 6 before it, instead of 93 up to the grid's right edge.
    // layOut uses the same two widths.
    setElided(hex_, QString::fromStdString(centre.hexString()), first_ ? 65 : 93);
    setElided(rgb_, QString::fromStdString(centre.rgbString()), grid);
    setElided(oklch_, QString::fromStdString(centre.oklch().cssText()), grid);
    contrast_->setText(contrastText(firstPick, pair));
    // Comes after the contrast text is set, as the height is measured from it.
    layOut();
    // The new pixels and swatches need a repaint even when the size stayed the same.
    QWidget::update();
}

void MagnifierWindow::layOut() {
    using namespace magnifier;
    const QString text = contrast_->text();
    // The measured text height plus a gap of 6, or nothing without text. The tall 10000 rectangle
    // limits only the width, so the text wraps at 121 and grows downwards freely.
    const int extra = text.isEmpty() ? 0
                                     : int(std::ceil(QFontMetricsF(contrast_->font())
                                                         .boundingRect(QRectF(0, 0, grid, 10000), Qt::TextWordWrap, text)
                                                         .height())) + 6;
    const int height = baseHeight + extra;
    // Here width is the class constant, which hides QWidget::width().
    setFixedSize(width, height);
    // The radius is the one paintEvent rounds the background with; keep the two equal.
    cutToRoundedRectWithoutCompositor(*this, 12);
    const int swatchY = margin + grid + 8;
    hex_->setGeometry(38, swatchY + 3, first_ ? 65 : 93, 16);
    rgb_->setGeometry(margin, swatchY + swatch + 4, grid, 15);
    oklch_->setGeometry(margin, swatchY + swatch + 4 + 15, grid, 15);
    contrast_->setVisible(extra > 0);
    // Starts at 201, 6 below the OKLCH line that ends at 195. The height without the gap leaves 10
    // free at the bottom: 201 + extra - 6 is 10 short of 205 + extra.
    contrast_->setGeometry(margin, baseHeight - 4, grid, std::max(extra - 6, 0));
}

void MagnifierWindow::place(QPoint pointer) {
    QScreen* screen = QGuiApplication::screenAt(pointer);
    // screenAt gives null for a point outside every screen.
    if (!screen) screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    move(placement(pointer, size(), available));
}

void MagnifierWindow::paintEvent(QPaintEvent*) {
    using namespace magnifier;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath background;
    background.addRoundedRect(QRectF(rect()), 12, 12);
    painter.fillPath(background, QColor(30, 30, 34, 235));

    const QRectF pixelsRect(margin, margin, grid, grid);
    QPainterPath cellsClip;
    cellsClip.addRoundedRect(pixelsRect, 6, 6);
    // The saved state brings back the unclipped painter, so the frame and the centre outline are
    // not cut at the grid's rounded edge.
    painter.save();
    painter.setClipPath(cellsClip);
    // Each image pixel fills one cell whole: no smoothing between them.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (!pixels_.isNull()) painter.drawImage(pixelsRect, pixels_);
    painter.setPen(QPen(QColor(0, 0, 0, 46), 0.5));
    // Inner lines only, k from 1 to 10; the outer edge is the rounded frame drawn after the
    // restore.
    for (int k = 1; k < cells; ++k) {
        painter.drawLine(QPointF(margin + k * cellSize, margin), QPointF(margin + k * cellSize, margin + grid));
        painter.drawLine(QPointF(margin, margin + k * cellSize), QPointF(margin + grid, margin + k * cellSize));
    }
    painter.restore();
    painter.setPen(QPen(QColor(255, 255, 255, 77), 0.5));
    painter.drawPath(cellsClip);
    // The centre cell (55…66) outlined with a point to spare each side, over a thin dark shadow.
    const QRectF centre(margin + 54.75, margin + 54.75, 11.5, 11.5);
    painter.setPen(QPen(QColor(0, 0, 0, 153), 2.5));
    painter.drawRect(centre);
    // The white line is 1 thinner than the dark one beneath it, which leaves 0.5 of shadow on
    // either side.
    painter.setPen(QPen(Qt::white, 1.5));
    painter.drawRect(centre);

    const int swatchY = margin + grid + 8;
    auto drawSwatch = [&](int x, const SRGBColor& colour) {
        QPainterPath path;
        path.addRoundedRect(QRectF(x, swatchY, swatch, swatch), 5, 5);
        painter.fillPath(path, qColor(colour));
        painter.setPen(QPen(QColor(255, 255, 255, 102), 0.5));
        painter.drawPath(path);
    };
    drawSwatch(margin, centre_);
    // 109 + 22 = 131, so the second swatch ends flush with the grid's right edge.
    if (first_) drawSwatch(109, *first_);
}

} // namespace orvane
