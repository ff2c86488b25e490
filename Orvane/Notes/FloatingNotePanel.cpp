/*
 * Shows one clip as a rendered, read-only document in a frameless window that stays on top and can
 * be dragged, zoomed and scrolled. New content and a new zoom both end in renderText, which builds
 * a fresh document and swaps it into the text view. Keys reach handleKey by two ways, the filter
 * on the text view and the panel's own key handler. The close button, the keys and a close request
 * from outside all lead to closeNote, which only calls onClose. Whether a compositing manager runs
 * is asked once, at construction, and decides between translucency and a cut-out shape.
 */
#include "Orvane/Notes/FloatingNotePanel.h"

#include "LayerKit/Geometry/RoundedRect.h"
#include "Orvane/Notes/NoteRenderer.h"
#include "Orvane/Symbols/Symbols.h"
#include "OrvaneSystem/Desktop/CompositingManager.h"
#include "OrvaneSystem/Desktop/X11Windows.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QToolButton>

#include <algorithm>

namespace orvane {

namespace {

// Shared by paintEvent and the mask in resizeEvent, so the painted corners and the cut ones agree.
constexpr double cornerRadius = 14;
// The strip of 30 above the text holds the close button. The text view does not cover it, so
// presses there reach the panel and can drag it.
constexpr int textTop = 30, textBottom = 8;
constexpr double insetX = 14, insetY = 6;

bool isDark(const QPalette& palette) { return palette.color(QPalette::Window).lightnessF() < 0.5; }

} // namespace

FloatingNotePanel::FloatingNotePanel(const ClipText& item, const QRect& frame)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), itemID_(item.id), item_(item),
      translucent_(compositingManagerRuns()), text_(new QTextBrowser(this)), close_(new QToolButton(this)) {
    setObjectName("FloatingNote");
    setWindowTitle(tr("Floating Note"));
    // An open or closed note does not count when Qt decides whether the last window has gone and
    // the application should quit.
    setAttribute(Qt::WA_QuitOnClose, false);
    if (translucent_) setAttribute(Qt::WA_TranslucentBackground);
    // Set before the geometry, so a smaller frame is widened to the minimum.
    setMinimumSize(minimumNoteSize);
    setGeometry(frame);

    // In the note's secondary ink, so it reads on a dark note as on a light one.
    close_->setIcon(QIcon(Symbols::tinted("xmark.circle.fill", 16, palette().color(QPalette::PlaceholderText),
                                          devicePixelRatioF())));
    close_->setAccessibleName(tr("Close"));
    close_->setToolTip(tr("Close"));
    close_->setAutoRaise(true);
    // A click on the button leaves the keyboard with the text view.
    close_->setFocusPolicy(Qt::NoFocus);
    close_->setIconSize(QSize(16, 16));
    close_->move(10, 8);
    connect(close_, &QToolButton::clicked, this, &FloatingNotePanel::closeNote);

    text_->setReadOnly(true);
    text_->setFrameShape(QFrame::NoFrame);
    // Otherwise the browser would try to load a clicked link as its own document. anchorClicked is
    // still emitted, and the handler below opens just what opensLink allows.
    text_->setOpenLinks(false);
    text_->setOpenExternalLinks(false);
    // View and viewport both stay unpainted, so the panel's rounded background shows through the
    // text.
    text_->viewport()->setAutoFillBackground(false);
    text_->setAutoFillBackground(false);
    text_->setStyleSheet("QTextBrowser { background: transparent; }");
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text_->setLineWrapMode(QTextEdit::WidgetWidth);
    text_->setTextInteractionFlags(Qt::TextBrowserInteraction);
    text_->installEventFilter(this);
    connect(text_, &QTextBrowser::anchorClicked, this, [](const QUrl& url) {
        if (opensLink(url)) QDesktopServices::openUrl(url);
    });
    render(item);
}

bool FloatingNotePanel::opensLink(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    if (scheme == "mailto") return !url.path().isEmpty();
    return (scheme == "http" || scheme == "https") && !url.host().isEmpty();
}

// Swaps the content while zoom and scroll position stay as they are.
void FloatingNotePanel::render(const ClipText& item) {
    item_ = item;
    renderText();
}

void FloatingNotePanel::renderText() {
    // Read anew on each run, so the colours are those of the palette at that moment.
    const QPalette colours = palette();
    NoteRenderer::Style style;
    // The note's zoom sets the size every other size follows, so the text wraps anew as it grows.
    style.size = 14 * zoom_;
    style.ink = colours.color(QPalette::WindowText);
    style.secondary = colours.color(QPalette::PlaceholderText);
    style.link = colours.color(QPalette::Link);
    style.codeBackground = style.ink;
    // The ink at 6 percent, which darkens a light note slightly and lightens a dark one.
    style.codeBackground.setAlphaF(0.06f);
    style.isDark = isDark(colours);
    style.lineHeight = 1.4;
    // The raw pointer has no owner until setParent below hands it to the text view.
    QTextDocument* rendered = NoteRenderer::render(item_, style, std::nullopt).release();
    // The inset is part of the document rather than of the widget, so the scroll bar stays at the
    // panel's edge and the text scrolls through the margin.
    QTextFrameFormat inset = rendered->rootFrame()->frameFormat();
    inset.setLeftMargin(insetX);
    inset.setRightMargin(insetX);
    inset.setTopMargin(insetY);
    inset.setBottomMargin(insetY);
    rendered->rootFrame()->setFrameFormat(inset);
    rendered->setParent(text_);
    // The view's own first document goes with the view's setDocument; the notes' are ours to end.
    QTextDocument* before = text_->document();
    // A document whose parent is text_ came from an earlier run of this function. Any other is
    // left alone, as deleting it here as well would free it twice.
    if (before && before->parent() != text_) before = nullptr;
    // Read before the swap, which starts the new document at the top. The scroll bar limits the
    // value to its range, so a shorter text ends up at its end.
    const int scrolled = text_->verticalScrollBar()->value();
    text_->setDocument(rendered);
    text_->verticalScrollBar()->setValue(scrolled);
    // Only after the view has let go of it; deleting null does nothing.
    delete before;
}

void FloatingNotePanel::setZoom(double zoom) {
    zoom = std::clamp(zoom, minimumZoom, maximumZoom);
    // The value is already clamped here, so further steps at a limit cost no rendering.
    if (zoom == zoom_) return;
    zoom_ = zoom;
    renderText();
}

void FloatingNotePanel::closeNote() {
    // The panel neither hides nor deletes itself; that is left to onClose. The check matters
    // because calling an empty std::function throws.
    if (onClose) onClose();
}

void FloatingNotePanel::keyPressEvent(QKeyEvent* event) {
    if (!handleKey(*event)) QWidget::keyPressEvent(event);
}

bool FloatingNotePanel::eventFilter(QObject* watched, QEvent* event) {
    // The text view has the keyboard: the note's own keys are taken before it reads them.
    if (watched == text_ && event->type() == QEvent::KeyPress) return handleKey(static_cast<QKeyEvent&>(*event));
    return QWidget::eventFilter(watched, event);
}

// Returns true when the key was used, which keeps it from the text view; a plain W or 0 returns
// false and goes on as usual.
bool FloatingNotePanel::handleKey(const QKeyEvent& event) {
    // Without the keypad flag, plus, minus and 0 on the keypad work like those in the main block.
    const Qt::KeyboardModifiers held = event.modifiers() & ~Qt::KeypadModifier;
    const bool ctrlAlone = held == Qt::ControlModifier;
    // Shift is allowed because many layouts have plus on a shifted key.
    const bool zoomIn = ctrlAlone || held == (Qt::ControlModifier | Qt::ShiftModifier);
    switch (event.key()) {
    case Qt::Key_Escape: closeNote(); return true;
    case Qt::Key_W:
        if (ctrlAlone) closeNote();
        return ctrlAlone;
    case Qt::Key_Equal:
    case Qt::Key_Plus:
        // Steps multiply, and zooming out divides by the same factor, so one step in and one out
        // cancel, apart from rounding and the limits.
        if (zoomIn) setZoom(zoom_ * zoomStep);
        return zoomIn;
    case Qt::Key_Minus:
        if (ctrlAlone) setZoom(zoom_ / zoomStep);
        return ctrlAlone;
    case Qt::Key_0:
        if (ctrlAlone) setZoom(1);
        return ctrlAlone;
    default: return false;
    }
}

void FloatingNotePanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = palette().color(QPalette::Window);
    if (translucent_) fill.setAlphaF(0.94f);
    painter.setPen(QPen(palette().color(QPalette::Mid), 0.5));
    painter.setBrush(fill);
    // Moved in by half the pen's width of 0.5, so the whole outline falls inside the window.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.25, 0.25, -0.25, -0.25), cornerRadius, cornerRadius);
}

void FloatingNotePanel::resizeEvent(QResizeEvent* event) {
    // A panel 200 high gives the text 162; below 38 the height stays at 0 instead of turning
    // negative.
    text_->setGeometry(0, textTop, width(), std::max(0, height() - textTop - textBottom));
    // Without a compositing manager the corners outside the rounded panel would show.
    if (!translucent_) setMask(QRegion(layerkit::roundedRectPath(rect(), cornerRadius).toFillPolygon().toPolygon()));
    QWidget::resizeEvent(event);
}

void FloatingNotePanel::showEvent(QShowEvent* event) {
    // Before the window is mapped: the window manager reads the states as it takes the window.
    X11Windows::keepAboveOnEveryDesktop(static_cast<X11Windows::WindowID>(winId()));
    QWidget::showEvent(event);
}

// Ignoring the event keeps Qt from hiding the window. A call to close() arrives here too, so it
// does not hide the panel by itself.
void FloatingNotePanel::closeEvent(QCloseEvent* event) {
    // Closed by the window manager: the manager closes it its own way.
    event->ignore();
    closeNote();
}

// Kept in the panel's own coordinates, as the offset from its top-left corner.
void FloatingNotePanel::mousePressEvent(QMouseEvent* event) { grab_ = event->position().toPoint(); }

void FloatingNotePanel::mouseMoveEvent(QMouseEvent* event) {
    // Grabbed at (40, 10) with the pointer now at (500, 300) on the desktop, the panel moves to
    // (460, 290), so the same spot stays under the pointer.
    if (event->buttons() & Qt::LeftButton) move(event->globalPosition().toPoint() - grab_);
}

} // namespace orvane
