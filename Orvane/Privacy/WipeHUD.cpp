/*
 * Builds a small top-level capsule window, shows it under the menu bar and takes it away again,
 * with an optional button that runs a stored callback. Free helpers measure the texts and add the
 * child widgets, and they share one set of layout constants, so the measured width and the placed
 * children agree. `show` clears away the older capsules before it builds a new one and stores it
 * in `panel_`. A fading dismissal moves the window from `panel_` to `fading_`, where a later
 * `show` or the destructor can still reach it.
 */
#include "Orvane/Privacy/WipeHUD.h"

#include "Orvane/Layers/SystemFonts.h"
#include "Orvane/Strip/FadeWindow.h"
#include "Orvane/Symbols/Symbols.h"
#include "OrvaneSystem/Desktop/ScreenUtilities.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace orvane {

namespace {

constexpr int symbolSide = 16;
constexpr int capsuleWidth = WipeHUD::capsuleWidth;
constexpr int capsuleHeight = WipeHUD::capsuleHeight;
constexpr int capsuleRadius = capsuleHeight / 2;

// The capsule itself: dark, rounded, edged in a faint white line. Without a compositing manager
// the corners are cut by the window's shape, so it stays a capsule on any desktop.
class Capsule final : public QWidget {
public:
    // Bypassing the window manager leaves the capsule outside its placement and workspaces, and
    // the no-focus flag keeps the keyboard where it is. The widget has no parent, so it goes by
    // `close()`, through `WA_DeleteOnClose`, or by the destructor of `WipeHUD`.
    explicit Capsule(int width)
        : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                               Qt::WindowDoesNotAcceptFocus | Qt::BypassWindowManagerHint) {
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_TranslucentBackground);
        setAttribute(Qt::WA_DeleteOnClose);
        setFixedSize(width, capsuleHeight);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(0, 0, width, capsuleHeight), capsuleRadius, capsuleRadius);
        setMask(QRegion(shape.toFillPolygon().toPolygon()));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The 0.5 wide pen is centred on the path and reaches 0.25 to either side; the inset keeps
        // the whole stroke inside the widget.
        const QRectF bounds = QRectF(rect()).adjusted(0.25, 0.25, -0.25, -0.25);
        painter.setPen(QPen(QColor(255, 255, 255, 77), 0.5));
        painter.setBrush(QColor(28, 28, 30, 235));
        painter.drawRoundedRect(bounds, capsuleRadius, capsuleRadius);
    }
};

// `buttonPadding` is the sum for both sides of the title, while `buttonInset` is the distance from
// the button to the capsule's right edge.
constexpr int symbolLeft = 14, messageGap = 8, buttonGap = 12, buttonInset = 7, buttonPadding = 22;

QFont messageFont() { return SystemFonts::regular(12.5, QFont::DemiBold); }
QFont buttonFont() { return SystemFonts::regular(12, QFont::DemiBold); }
int buttonWidth(const QString& title) { return QFontMetrics(buttonFont()).horizontalAdvance(title) + buttonPadding; }

// The capsule's width for its texts: the symbol, the message and the button side by side.
int widthFor(const QString& message, const QString& buttonTitle) {
    // Measured with the font `addMessage` sets; another font there would clip the text or leave a
    // gap.
    const int text = QFontMetrics(messageFont()).horizontalAdvance(message);
    const int end = buttonTitle.isEmpty() ? symbolLeft : buttonGap + buttonWidth(buttonTitle) + buttonInset;
    // A message 150 wide with a title 30 wide gives a 52 wide button and 14 + 16 + 8 + 150 + 12 +
    // 52 + 7 = 259. A message of 100 gives 209 and is raised to 220.
    return std::max(capsuleWidth, symbolLeft + symbolSide + messageGap + text + end);
}

QLabel* addSymbol(QWidget& capsule) {
    auto* symbol = new QLabel(&capsule);
    // 12 above and below the 16 high symbol fill the capsule's height of 40.
    symbol->setGeometry(symbolLeft, 12, symbolSide, symbolSide);
    symbol->setPixmap(Symbols::tinted("trash", 12, Qt::white, capsule.devicePixelRatioF()));
    symbol->setAlignment(Qt::AlignCenter);
    return symbol;
}

void addMessage(QWidget& capsule, const QLabel& symbol, const QString& message) {
    auto* label = new QLabel(message, &capsule);
    label->setFont(messageFont());
    label->setStyleSheet("color: white; background: transparent;");
    label->adjustSize();
    // `QRect::right()` is the last column inside, hence the 1: the symbol covers 14 to 29, so the
    // text starts at 38, as `widthFor` counts it.
    label->move(symbol.geometry().right() + 1 + messageGap, (capsuleHeight - label->height()) / 2);
}

QPushButton* addButton(QWidget& capsule, const QString& title) {
    auto* button = new QPushButton(title, &capsule);
    button->setFont(buttonFont());
    button->setFlat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet("QPushButton { color: white; background: rgba(255, 255, 255, 46); border: none;"
                          " border-radius: 13px; padding: 0; }"
                          "QPushButton:pressed { background: rgba(255, 255, 255, 77); }");
    const int width = buttonWidth(title);
    // Placed from the right edge, so spare width in a capsule raised to the minimum falls between
    // message and button. The height of 26 leaves 7 above and below and is twice the style sheet's
    // radius, which makes the ends round.
    button->setGeometry(capsule.width() - width - buttonInset, 7, width, 26);
    return button;
}

} // namespace

WipeHUD::WipeHUD(QObject* parent) : QObject(parent) {}

WipeHUD::~WipeHUD() {
    // The capsules have no parent to delete them; the guarded pointers are null for those already
    // gone.
    if (panel_) delete panel_.data();
    if (fading_) delete fading_.data();
}

QRect WipeHUD::frame(const QRect& screen, int menuBarHeight, int width) {
    // On a screen 1920 wide at the origin with a menu bar of 30, a capsule of 220 starts at x =
    // 960 - 110 = 850 and y = 40.
    return {screen.left() + screen.width() / 2 - width / 2, screen.top() + menuBarHeight + 10, width, capsuleHeight};
}

void WipeHUD::show(const QString& message, const QString& buttonTitle, bool /*hideFromCapture*/, bool instantly,
                   std::function<void()> undo) {
    dismiss(true);
    // One capsule on screen at a time: one still fading out goes at once too.
    if (fading_) fading_->close();
    QScreen* screen = ScreenUtilities::underMouse();
    if (!screen) return;
    onUndo_ = std::move(undo);

    const int width = widthFor(message, buttonTitle);
    auto* capsule = new Capsule(width);
    capsule->setAccessibleName(message);
    capsule->setWindowTitle(message);
    const QLabel* symbol = addSymbol(*capsule);
    addMessage(*capsule, *symbol, message);
    if (!buttonTitle.isEmpty()) connect(addButton(*capsule, buttonTitle), &QPushButton::clicked, this, &WipeHUD::undoClicked);
    capsule->setGeometry(frame(screen->geometry(), ScreenUtilities::menuBarHeight(*screen), width));
    // Set before `show()`, so that a capsule about to fade in does not flash at full opacity
    // first.
    capsule->setWindowOpacity(instantly ? 1 : 0);
    capsule->show();
    capsule->raise();
    if (!instantly) fadeWindow(*capsule, 1, fadeInMilliseconds);
    panel_ = capsule;
}

void WipeHUD::dismiss(bool instantly) {
    if (!panel_) return;
    // `panel_` is emptied before the window closes or fades, so `panel()` stops returning a
    // capsule that is on its way out.
    QPointer<QWidget> leaving = panel_;
    panel_.clear();
    if (instantly) {
        leaving->close();
        return;
    }
    fading_ = leaving;
    // The callback holds a guarded pointer because `show` or the destructor may remove the capsule
    // before the fade ends.
    fadeWindow(*leaving, 0, fadeOutMilliseconds, [leaving] { if (leaving) leaving->close(); });
}

void WipeHUD::undoClicked() {
    if (onUndo_) onUndo_();
}

} // namespace orvane
