/*
 * Builds the onboarding window's content as one column: icon, question, explanation, two
 * comparison cards, a note, an optional login checkbox and the two buttons. A click reads the
 * checkbox and passes its state to the handler given at construction; the view itself neither
 * saves anything nor closes. The texts wrap, so the height depends on language and width, and
 * windowSize asks the finished layout for it.
 */
#include "Orvane/App/OnboardingView.h"

#include "Orvane/App/OnboardingScene.h"

#include <QCheckBox>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace orvane {

namespace {

QColor grey(double white, double alpha = 1) { return QColor::fromRgbF(float(white), float(white), float(white), float(alpha)); }

// The system font at a size in points (device-independent pixels), rounded to whole pixels.
QFont systemFont(double points, QFont::Weight weight = QFont::Normal) {
    // A temporary widget supplies the font that widgets get by default. Pixel sizes are whole
    // numbers and halves round up here, so 11.5 becomes 12 and 12.5 becomes 13.
    QFont font = QWidget().font();
    font.setPixelSize(int(std::lround(points)));
    font.setWeight(weight);
    return font;
}

QLabel* text(const QString& words, const QFont& font, QColor colour, Qt::Alignment alignment, QWidget* parent) {
    auto* label = new QLabel(words, parent);
    // Wrapping makes the label's height depend on its width, which is what lets windowSize ask how
    // tall the texts get at 420 points.
    label->setWordWrap(true);
    label->setAlignment(alignment);
    label->setFont(font);
    // Starts from the label's own palette and replaces just the text colour, leaving its other
    // colours as they were.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

// One of the two cards: its picture, title and line, on a rounded tinted ground with a fine border.
class ComparisonCard final : public QWidget {
public:
    ComparisonCard(OnboardingScene::Kind kind, const QString& title, const QString& detail, QColor fill, QColor border,
                   QColor warm, QWidget* parent)
        : QWidget(parent), fill_(fill), border_(border) {
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(10, 10, 10, 10);
        column->setSpacing(8);
        column->addWidget(new OnboardingScene(kind, warm, this));
        column->addWidget(text(title, systemFont(11.5, QFont::DemiBold), Qt::black, Qt::AlignLeft, this));
        column->addWidget(text(detail, systemFont(11), grey(0.43), Qt::AlignLeft, this));
        // Takes up the spare height, so picture and texts stay at the top when the neighbouring
        // card has the longer text.
        column->addStretch(1);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The half-point pen is centred on the outline and reaches a quarter point to either side.
        // Insetting by that quarter keeps the whole border inside the widget, where it is not cut
        // off.
        const QRectF inside = QRectF(rect()).adjusted(0.25, 0.25, -0.25, -0.25);
        painter.setPen(QPen(border_, 0.5));
        painter.setBrush(fill_);
        painter.drawRoundedRect(inside, 10, 10);
    }

private:
    QColor fill_, border_;
};

} // namespace

// Can be asked only once the constructor has set the layout. With the login box the designed
// height is 500: texts needing 506 points still get 500, within the 8 given up, while 530 would
// give a window of 530. Without the box the same limit lies at 478.
QSize OnboardingView::windowSize() const {
    const QSize designed(420, openAtLogin_ ? 500 : 470);
    // The layout gives up a few points of its spacing before any text, as the English texts with
    // the login offer take 6 points more than the designed height at full spacing; a language
    // that says more gets the height its texts need at that width.
    constexpr int spacingGivenUp = 8;
    const int needed = layout()->totalMinimumHeightForWidth(designed.width());
    return needed <= designed.height() + spacingGivenUp ? designed : QSize(designed.width(), needed);
}

OnboardingView::OnboardingView(bool offersLogin, Handler onLater, Handler onEnable, QWidget* parent)
    : QWidget(parent) {
    // Light whatever the desktop's colours: the cards and pictures are drawn for a light ground.
    QPalette light = palette();
    // Child widgets inherit these colours, so labels and buttons need no light palette of their
    // own. Each role is set explicitly because a dark desktop theme would otherwise show through
    // in the ones left out.
    light.setColor(QPalette::Window, QColor(246, 246, 248));
    light.setColor(QPalette::WindowText, Qt::black);
    light.setColor(QPalette::Text, Qt::black);
    light.setColor(QPalette::Base, Qt::white);
    light.setColor(QPalette::Button, QColor(252, 252, 252));
    light.setColor(QPalette::ButtonText, Qt::black);
    setPalette(light);
    // A plain widget inside a parent does not paint its own background; this makes it fill itself
    // with the Window colour set above.
    setAutoFillBackground(true);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(22, 24, 22, 18);
    column->setSpacing(14);

    auto* icon = new QLabel(this);
    icon->setPixmap(QIcon(QStringLiteral(":/app/orvane.svg")).pixmap(64, 64));
    icon->setFixedSize(64, 64);
    // The label takes ownership of the effect when it is set, so nothing here has to delete it.
    auto* iconShadow = new QGraphicsDropShadowEffect(icon);
    iconShadow->setColor(QColor::fromRgbF(20.0f / 255, 20.0f / 255, 60.0f / 255, 0.3f));
    iconShadow->setBlurRadius(8);
    iconShadow->setOffset(0, 3);
    icon->setGraphicsEffect(iconShadow);
    column->addWidget(icon, 0, Qt::AlignHCenter);
    column->addWidget(text(tr("Let Orvane keep your screenshots in a folder of its own?"), systemFont(15, QFont::Bold),
                           Qt::black, Qt::AlignHCenter, this));
    column->addWidget(text(tr("Captures appear on the strip the moment you take them, with no pile of files in your "
                              "screenshots folder. To keep one, just drag it to a folder."),
                           systemFont(12.5), grey(0.29), Qt::AlignHCenter, this));

    auto* comparison = new QHBoxLayout;
    comparison->setSpacing(10);
    const QColor warmColour = warm();
    // A copy, because the scenes need the warm colour at its own strength while the card behind
    // the strip gets it at 14 percent.
    QColor warmFill = warmColour;
    warmFill.setAlphaF(0.14f);
    // Both cards are added with stretch 1, so they share the width equally however long their
    // texts are.
    comparison->addWidget(new ComparisonCard(OnboardingScene::Kind::desktop, tr("Now"),
                                             tr("It lands as one more file in a folder"), QColor(0, 0, 0, 10),
                                             QColor(0, 0, 0, 20), warmColour, this),
                          1);
    comparison->addWidget(new ComparisonCard(OnboardingScene::Kind::strip, tr("With Orvane"),
                                             tr("Hangs right at the top of the screen"), warmFill,
                                             QColor::fromRgbF(200.0f / 255, 120.0f / 255, 40.0f / 255, 0.25f),
                                             warmColour, this),
                          1);
    column->addSpacing(2);
    column->addLayout(comparison);
    column->addWidget(text(tr("Orvane changes where your screenshot tool saves. Its old folder comes back when you turn "
                              "this off or quit the app."),
                           systemFont(11), grey(0.43), Qt::AlignHCenter, this));

    if (offersLogin) {
        // The box exists only when the offer is made, and windowSize and loginChoice both test for
        // it. It starts ticked, so leaving it alone means opening at login, with either button.
        openAtLogin_ = new QCheckBox(tr("Open at login"), this);
        openAtLogin_->setFont(systemFont(12));
        openAtLogin_->setChecked(true);
        column->addSpacing(2);
        column->addWidget(openAtLogin_, 0, Qt::AlignHCenter);
    }
    // What the window has over its content's natural height goes above the buttons.
    column->addStretch(1);

    // The buttons follow the stretch, which keeps them at the bottom edge when the window is
    // taller than its content.
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    later_ = new QPushButton(tr("Later"), this);
    enable_ = new QPushButton(tr("Turn On"), this);
    enable_->setDefault(true);
    QFont strong = enable_->font();
    strong.setWeight(QFont::DemiBold);
    enable_->setFont(strong);
    // The prominent button: the accent filled, its label white.
    enable_->setStyleSheet(QStringLiteral("QPushButton { background: rgb(10, 132, 255); color: white; border: none; "
                                          "border-radius: 6px; } QPushButton:pressed { background: rgb(0, 100, 220); }"));
    // Same minimum height, expanding width and stretch for both, so they come out equally wide
    // although their labels differ in length.
    for (QPushButton* button : {later_, enable_}) {
        button->setMinimumHeight(32);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        buttons->addWidget(button, 1);
    }
    column->addSpacing(4);
    column->addLayout(buttons);

    // The choice is read at the moment of the click, before the handler runs, so later changes to
    // the box count and the handler gets a plain value. An empty handler makes the click do
    // nothing.
    connect(later_, &QPushButton::clicked, this, [this, onLater = std::move(onLater)] {
        if (onLater) onLater(loginChoice());
    });
    connect(enable_, &QPushButton::clicked, this, [this, onEnable = std::move(onEnable)] {
        if (onEnable) onEnable(loginChoice());
    });
}

// False stands both for an unticked box and for no box at all; a handler that must tell them apart
// has to know whether login was offered.
bool OnboardingView::loginChoice() const { return openAtLogin_ && openAtLogin_->isChecked(); }

} // namespace orvane
