/*
 * Builds the pill from two top-level windows: a capsule that lets input through, and a round
 * button window above it that takes the clicks. The constructor places both, builds the layers and
 * fills them with a first update; later updates rewrite the same layers. Nothing is visible until
 * present fades both windows in. A click goes from the button to onStop, which the owner sets
 * after construction. Dismissing hides the button at once and fades out the capsule, whose closing
 * deletes both windows.
 */
#include "Orvane/PasteQueue/PasteQueuePanel.h"

#include "Orvane/Layers/SystemFonts.h"
#include "Orvane/Strip/FadeWindow.h"
#include "Orvane/Symbols/Symbols.h"
#include "OrvaneSystem/Desktop/ScreenUtilities.h"
#include "OrvaneSystem/HotKeys/KeyComboQt.h"
#include "LayerKit/Layers/Layer.h"
#include "LayerKit/Layers/TextLayer.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

#include <cmath>

namespace orvane {

namespace {

constexpr int rightInset = 14;
constexpr int belowMenuBar = 8;
constexpr double inset = 9;
constexpr int fadeIn = 180;
constexpr int fadeOut = 150;
constexpr Qt::WindowFlags panelFlags = Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                                       Qt::WindowDoesNotAcceptFocus | Qt::BypassWindowManagerHint;

// The × over the pill, a window of its own that draws the button and takes its clicks: a release
// inside it stops the queue, a press dragged off it does not.
class PasteQueueCloseWindow final : public QWidget {
public:
    explicit PasteQueueCloseWindow(std::function<void()> onClick) : QWidget(nullptr, panelFlags), onClick_(std::move(onClick)) {
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_TranslucentBackground);
        setAttribute(Qt::WA_Hover);
        setFixedSize(PasteQueuePanel::buttonSide, PasteQueuePanel::buttonSide);
        //: The × button of the paste queue pill.
        const QString label = QCoreApplication::translate("PasteQueuePanel", "Stop Paste Queue");
        setAccessibleName(label);
        setWindowTitle(label);
        QPainterPath round;
        round.addEllipse(QRectF(rect()));
        // The mask cuts the square window down to the circle, so its corners neither show nor take
        // clicks.
        setMask(QRegion(round.toFillPolygon().toPolygon()));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // Drawn on the pill's own dark under the button, since the button's window covers it.
        painter.setBrush(QColor(28, 28, 30));
        painter.drawEllipse(QRectF(rect()));
        painter.setBrush(QColor(255, 255, 255, 36));
        painter.drawEllipse(QRectF(rect()));
        // The hover state is read at paint time, which is why entering and leaving each ask for a
        // repaint.
        painter.setOpacity(underMouse() ? 1 : 0.7);
        const QPixmap glyph = Symbols::tinted("xmark", 9, Qt::white, devicePixelRatioF());
        const QSizeF size = glyph.deviceIndependentSize();
        painter.drawPixmap(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), glyph);
    }
    void enterEvent(QEnterEvent*) override { update(); }
    void leaveEvent(QEvent*) override { update(); }
    void mouseReleaseEvent(QMouseEvent* event) override {
        // Qt sends the release to the widget that got the press, wherever the pointer is by then,
        // so the position has to be tested here.
        if (rect().contains(event->position().toPoint())) onClick_();
    }

private:
    std::function<void()> onClick_;
};

// 13 points at the layer's scale, drawn centred rather than stretched.
QImage textSymbol(double scale) {
    // At scale 2 this is 26 pixels; at 1.5 it is 19.5, rounded to 20.
    const int side = int(std::lround(13 * scale));
    return Symbols::image("text.alignleft", QSize(side, side), Qt::white);
}

} // namespace

PasteQueuePanel::PasteQueuePanel(QScreen& screen, int position, int count, const std::optional<QImage>& picture,
                                 const std::string& detail)
    : LayerView(nullptr), screenName_(screen.name()) {
    setWindowFlags(panelFlags | Qt::WindowTransparentForInput);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Closing the window deletes the panel, so dismiss needs no owner to clean up after the fade.
    setAttribute(Qt::WA_DeleteOnClose);
    const QRect placed = frame(screen.geometry(), ScreenUtilities::menuBarHeight(screen));
    setGeometry(placed);
    QPainterPath capsule;
    capsule.addRoundedRect(QRectF(0, 0, width, height), height / 2.0, height / 2.0);
    setMask(QRegion(capsule.toFillPolygon().toPolygon()));
    buildLayers();
    QPointer<PasteQueuePanel> self(this);
    // The button reads onStop at the click, not now, so a callback assigned after construction is
    // the one that runs. The guarded pointer turns a click into nothing once the panel is gone.
    closeWindow_ = new PasteQueueCloseWindow([self] {
        if (self) self->onStop();
    });
    // QRect::right() is one less than the true edge, hence the + 1. The button starts 32 points
    // before that edge and is 20 wide, which leaves 12 to its right; vertically it sits (46 - 20)
    // / 2 = 13 points down.
    closeWindow_->move(placed.right() + 1 - 32, placed.top() + (height - buttonSide) / 2);
    update(position, count, picture, detail);
}

PasteQueuePanel::~PasteQueuePanel() {
    // The button window has no parent, so Qt would not delete it along with the panel.
    if (closeWindow_) delete closeWindow_.data();
}

QRect PasteQueuePanel::frame(const QRect& screen, int menuBarHeight) {
    // On a screen at 0,0 that is 1920 wide with a 24-point menu bar, the left edge is 1920 - 264 -
    // 14 = 1642 and the top is 0 + 24 + 8 = 32.
    return {screen.right() + 1 - width - rightInset, screen.top() + menuBarHeight + belowMenuBar, width, height};
}

bool PasteQueuePanel::matches(const QScreen& screen) const { return screen.name() == screenName_; }

// Has to run before the first update, which writes to the picture, heading and detail layers made
// here. Layers added later lie over earlier ones, so the capsule comes first.
void PasteQueuePanel::buildLayers() {
    const double scale = backingScale();
    const double body = height;
    auto capsule = layerkit::Layer::make();
    capsule->setFrame(QRectF(0, 0, width, height));
    capsule->setBackgroundColor(QColor(28, 28, 30, 235));
    capsule->setCornerRadius(height / 2.0);
    capsule->setBorderWidth(0.5);
    capsule->setBorderColor(QColor(255, 255, 255, 77));
    rootLayer()->addSublayer(capsule);

    picture_ = layerkit::Layer::make();
    picture_->setFrame(QRectF(inset, (body - 30) / 2, 42, 30));
    picture_->setCornerRadius(6);
    picture_->setMasksToBounds(true);
    picture_->setBorderWidth(0.5);
    picture_->setBorderColor(QColor(255, 255, 255, 77));
    picture_->setBackgroundColor(QColor(255, 255, 255, 31));
    picture_->setContentsScale(scale);
    rootLayer()->addSublayer(picture_);

    // The layer tree's y grows downward: the heading sits above the middle, the detail below it.
    const double textLeft = inset + 53, textWidth = width - textLeft - 40;
    heading_ = layerkit::TextLayer::make();
    // The text starts at 9 + 53 = 62, 11 points past the picture's right edge at 51. It is 264 -
    // 62 - 40 = 162 wide and so ends at 224, 8 points before the button at 232.
    heading_->setFrame(QRectF(textLeft, body / 2 - 16, textWidth, 16));
    heading_->setFont(SystemFonts::regular(12, QFont::DemiBold));
    heading_->setFontSize(12);
    heading_->setForegroundColor(Qt::white);
    heading_->setContentsScale(scale);
    rootLayer()->addSublayer(heading_);

    detail_ = layerkit::TextLayer::make();
    detail_->setFrame(QRectF(textLeft, body / 2 + 1, textWidth, 14));
    detail_->setFont(SystemFonts::regular(10.5));
    detail_->setFontSize(10.5);
    detail_->setForegroundColor(QColor(255, 255, 255, 153));
    detail_->setTruncation(layerkit::TextLayer::Truncation::end);
    detail_->setContentsScale(scale);
    rootLayer()->addSublayer(detail_);
}

void PasteQueuePanel::update(int position, int count, const std::optional<QImage>& picture, const std::string& detail) {
    //: The paste queue pill: the item on the clipboard of how many.
    heading_->setText(QCoreApplication::translate("PasteQueuePanel", "Paste queue %1/%2").arg(position).arg(count));
    //: The paste queue pill: what the next Ctrl+V pastes.
    detail_->setText(QCoreApplication::translate("PasteQueuePanel", "%1 pastes %2").arg(nativeText(QKeySequence::Paste), QString::fromStdString(detail)));
    // A null image counts as no picture. The gravity is set in both branches because the layer is
    // reused: a symbol following a picture would otherwise be scaled to fill the frame.
    if (picture && !picture->isNull()) {
        picture_->setContentsGravity(layerkit::ContentsGravity::resizeAspectFill);
        picture_->setContents(*picture);
    } else {
        picture_->setContentsGravity(layerkit::ContentsGravity::center);
        picture_->setContents(textSymbol(backingScale()));
    }
    setAccessibleName(heading_->text());
    setWindowTitle(heading_->text());
}

QString PasteQueuePanel::heading() const { return heading_->text(); }
QString PasteQueuePanel::detail() const { return detail_->text(); }
QWidget* PasteQueuePanel::closeButton() const { return closeWindow_; }

void PasteQueuePanel::present() {
    // Made transparent before it is shown, so the pill does not flash at full opacity ahead of the
    // fade.
    setWindowOpacity(0);
    show();
    raise();
    fadeWindow(*this, 1, fadeIn);
    if (!closeWindow_) return;
    closeWindow_->setWindowOpacity(0);
    closeWindow_->show();
    // Raised after the capsule, since both windows stay on top and the button has to end up above
    // it.
    closeWindow_->raise();
    fadeWindow(*closeWindow_, 1, fadeIn);
}

void PasteQueuePanel::dismiss() {
    // The button goes at once rather than fading, so a pill on its way out takes no more clicks.
    if (closeWindow_) closeWindow_->hide();
    fadeWindow(*this, 0, fadeOut, [this] { close(); });
}

} // namespace orvane
