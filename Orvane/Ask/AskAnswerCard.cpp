/*
 * Lays out one AskCard as light text and source pictures on a glass background. setCard stores the
 * value, and rebuild deletes the whole content widget and makes a new one for the card's phase, so
 * no child carries state from one card to the next. Both source makers, sourceImage for numbered
 * thumbnails and sourceRow for rows with text, get their picture from picture, which chooses what
 * to show by the veil level. A click on either passes the source's id to onSelect.
 */
#include "Orvane/Ask/AskAnswerCard.h"

#include "Orvane/CaptureTools/VeiledPicture.h"
#include "Orvane/Layers/GlassBackground.h"
#include "Orvane/Layers/SystemFonts.h"
#include "Orvane/Symbols/Symbols.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace orvane {

namespace {

constexpr int padding = 14;
constexpr int spacing = 10;
constexpr int framePadding = 3;

// Opacities are scaled by 0.96, so white(1) has an alpha of about 245 of 255 and white(0.5) is 48
// percent opaque.
QColor white(double opacity) { return QColor::fromRgbF(1, 1, 1, float(0.96 * opacity)); }

// The small indeterminate progress indicator of the working line.
class Spinner final : public QWidget {
public:
    explicit Spinner(QWidget* parent) : QWidget(parent), timer_(new QTimer(this)) {
        setFixedSize(16, 16);
        // Twelve steps of 80 ms make one turn in 960 ms.
        timer_->setInterval(80);
        connect(timer_, &QTimer::timeout, this, [this] {
            step_ = (step_ + 1) % 12;
            update();
        });
    }

protected:
    // The timer runs only while the spinner is shown, so a hidden card causes no repaints.
    void showEvent(QShowEvent*) override { timer_->start(); }
    void hideEvent(QHideEvent*) override { timer_->stop(); }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(width() / 2.0, height() / 2.0);
        for (int i = 0; i < 12; ++i) {
            // Steps since this spoke was the brightest. With step_ 2, spoke 2 has age 0 and full
            // strength, and spoke 11 has age (2 - 11 + 12) % 12 = 3 and strength 0.75. Adding 12
            // keeps the remainder from going negative. Age 11 would give 0.08 and is lifted to
            // 0.15, so the last spoke stays visible.
            const int age = (step_ - i + 12) % 12;
            QPen pen(white(std::max(0.15, 1.0 - age / 12.0)), 1.6, Qt::SolidLine, Qt::RoundCap);
            p.setPen(pen);
            p.save();
            p.rotate(i * 30.0);
            // The outer end at 7 plus half the 1.6 pen reaches 7.8, just inside the 8 points from
            // the centre to the edge.
            p.drawLine(QPointF(0, -3.5), QPointF(0, -7));
            p.restore();
        }
    }

private:
    QTimer* timer_;
    int step_ = 0;
};

// A source's picture in its pale rounded frame.
class PictureFrame final : public QWidget {
public:
    PictureFrame(QSize picture, QWidget* parent) : QWidget(parent) {
        setFixedSize(picture + QSize(2 * framePadding, 2 * framePadding));
        setAttribute(Qt::WA_TransparentForMouseEvents, false);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Inset by half the pen's width, so the outline is not clipped at the widget's edge.
        const QRectF box = QRectF(rect()).adjusted(0.25, 0.25, -0.25, -0.25);
        p.setPen(QPen(QColor::fromRgbF(1, 1, 1, 0.3f), 0.5));
        p.setBrush(QColor::fromRgbF(1, 1, 1, 0.2f));
        p.drawRoundedRect(box, 9, 9);
    }
};

// A whole rectangle that takes clicks for one source; what it holds draws itself.
class SourceButton final : public QAbstractButton {
public:
    using QAbstractButton::QAbstractButton;
    QSize sizeHint() const override { return layout() ? layout()->sizeHint() : QSize(); }

protected:
    void paintEvent(QPaintEvent*) override {
        // The button paints nothing but a ring for keyboard focus; its child widgets supply the
        // rest.
        if (!hasFocus()) return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(white(0.5), 1));
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 9, 9);
    }
};

// At most two lines of `text` in `width`, the second cut with "…" when more would follow.
QString twoLines(const QString& text, const QFont& font, int width) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    QStringList lines;
    int consumed = 0;
    for (int i = 0; i < 2; ++i) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
        // Offset just past the text laid out so far; whatever lies beyond it did not fit in the
        // two lines.
        consumed = line.textStart() + line.textLength();
    }
    layout.endLayout();
    // The rest is joined to the second line and the whole is cut to the width. If the lines break
    // as "one two", "three four" and "five", the second becomes "three four five" before it is
    // elided, so the cut falls where the space really ends.
    if (consumed < text.size() && !lines.isEmpty()) {
        const QFontMetrics metrics(font);
        lines.last() = metrics.elidedText(lines.last() + QStringLiteral(" ") + text.mid(consumed).trimmed(), Qt::ElideRight, width);
    }
    return lines.join(QLatin1Char('\n'));
}

QString failureText(OnDeviceAnswerer::Failure failure) {
    using Failure = OnDeviceAnswerer::Failure;
    // With no default label, a compiler can warn when a new Failure has no text here. The return
    // below gives an empty string for a value outside the cases.
    switch (failure) {
    case Failure::unreachable:
        return AskAnswerCard::tr("The language model did not answer: nothing answers at its address.");
    case Failure::failed: return AskAnswerCard::tr("The language model did not answer: its server reported an error.");
    case Failure::unreadable: return AskAnswerCard::tr("The language model did not answer: its reply could not be read.");
    case Failure::empty: return AskAnswerCard::tr("The language model did not answer: its reply was empty.");
    case Failure::privateText:
        return AskAnswerCard::tr("The language model was not asked: these images hold private text.");
    }
    return {};
}

} // namespace

AskAnswerCard::AskAnswerCard(int width, QWidget* parent) : QWidget(parent), width_(width), stack_(new QVBoxLayout(this)) {
    setFixedWidth(width);
    stack_->setContentsMargins(padding, padding, padding, padding);
    stack_->setSpacing(0);
    setAccessibleName(tr("Answer", "Answer card under the search: its name for assistive technology"));
    QPalette dark = palette();
    dark.setColor(QPalette::WindowText, white(1));
    dark.setColor(QPalette::Text, white(1));
    setPalette(dark);
    // Builds content for the default card, so the widget has a valid size before the first
    // setCard.
    rebuild();
}

void AskAnswerCard::setCard(const AskCard& card) {
    // An equal card keeps its widgets: a rebuild would drop the user's text selection and restart
    // the spinner.
    if (card == card_ && content_) return;
    card_ = card;
    rebuild();
}

QSize AskAnswerCard::sizeHint() const {
    // Wrapped labels grow taller as the card gets narrower, so the height is asked for at the
    // card's own width whenever a child depends on it.
    const int height = stack_->hasHeightForWidth() ? stack_->totalHeightForWidth(width_) : stack_->totalSizeHint().height();
    return {width_, height};
}

void AskAnswerCard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    GlassBackground::paint(p, QRectF(rect()), 16, window()->testAttribute(Qt::WA_TranslucentBackground));
}

// A label made without a parent is adopted by the widget whose layout takes it in.
QLabel* AskAnswerCard::text(const QString& value, double points, QFont::Weight weight, double opacity, QWidget* parent) {
    auto* label = new QLabel(parent);
    // Never markup: the texts come from other applications' screens and from the model.
    label->setTextFormat(Qt::PlainText);
    label->setText(value);
    label->setFont(SystemFonts::regular(points, weight));
    // Inside a source's button a label would take the button's text colour.
    label->setForegroundRole(QPalette::WindowText);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, white(opacity));
    label->setPalette(colours);
    return label;
}

QWidget* AskAnswerCard::picture(const AskCard::Source& source, QSize size, QWidget* parent) {
    auto* frame = new PictureFrame(size, parent);
    auto* shown = new VeiledPicture(frame);
    // The frame has no layout, so the picture is placed by hand; the fixed size of the frame keeps
    // this valid.
    shown->setGeometry(framePadding, framePadding, size.width(), size.height());
    // The frame's radius of 9 less its padding of 3, so both corners share one centre.
    shown->setCornerRadius(6);
    shown->setPlaceholder([](QPainter& p, const QRectF& box) {
        QPainterPath path;
        path.addRoundedRect(box, 6, 6);
        p.fillPath(path, QColor::fromRgbF(1, 1, 1, 0.08f));
    });
    // A capture that is not clear shows only its veil; a merely veiled one reveals under the pointer.
    if (source.veil == VeilLevel::clear)
        shown->setPictures(source.picture, std::nullopt);
    else
        shown->setPictures(source.veiled, source.veil == VeilLevel::veiled ? source.picture : std::nullopt);
    shown->setObjectName(QStringLiteral("picture"));
    return frame;
}

QWidget* AskAnswerCard::sourceImage(const AskCard::Source& source) {
    auto* button = new SourceButton;
    auto* row = new QHBoxLayout(button);
    row->setContentsMargins(0, 0, 0, 0);
    QWidget* frame = picture(source, sourcePicture, button);
    row->addWidget(frame);
    // A child of the frame outside any layout, so it lies over the picture and takes no room in
    // the row.
    auto* badge = text(QString::number(source.number), 9.5, QFont::Bold, 1, frame);
    // Digits of one width, so "1" and "8" make badges of one size.
    badge->setFont(SystemFonts::monospaced(9.5, QFont::Bold));
    badge->setContentsMargins(4, 1, 4, 1);
    // The font and margins must be set before this, and the height is read after it: the style
    // below uses half of it as the radius, so a badge 14 high gets 7 and round ends.
    badge->adjustSize();
    badge->setObjectName(QStringLiteral("badge"));
    // Lets the pointer through to the picture and button beneath, so the badge leaves no dead
    // spot.
    badge->setAttribute(Qt::WA_TransparentForMouseEvents);
    badge->setStyleSheet(QStringLiteral("background: rgba(0, 0, 0, 153); border-radius: %1px; color: rgba(255, 255, 255, 245);")
                             .arg(badge->height() / 2));
    badge->move(framePadding + 3, framePadding + 3);
    badge->raise();
    const QString caption = QString::fromStdString(source.caption);
    button->setToolTip(caption);
    button->setAccessibleName(tr("Image %1, %2", "Answer card: a numbered source image and its caption").arg(source.number).arg(caption));
    button->setCursor(Qt::PointingHandCursor);
    // The id is copied into the handler because the source belongs to card_, which the next
    // setCard overwrites.
    connect(button, &QAbstractButton::clicked, this, [this, id = source.id] { onSelect(id); });
    return button;
}

QWidget* AskAnswerCard::sourceRow(const AskCard::Source& source) {
    auto* button = new SourceButton;
    // The row takes the card's full width, so the empty space beside the text is clickable too,
    // but never grows taller than its content.
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(button);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    row->addWidget(picture(source, rowPicture, button), 0, Qt::AlignVCenter);
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    // What is left beside the picture: with a card 400 wide and a picture 60 wide, 400 - 28 - 66 -
    // 10 = 296. The last 10 is the row's spacing set above and has to change with it.
    const int textWidth = width_ - 2 * padding - (rowPicture.width() + 2 * framePadding) - 10;
    const QString line = source.line ? QString::fromStdString(*source.line) : QStringLiteral("…");
    // Made empty first, so that twoLines measures with the very font the label will draw. The
    // result already holds its line break, so the label needs no word wrap.
    auto* lineLabel = text(QString(), 13, QFont::Normal, 1, button);
    lineLabel->setText(twoLines(line, lineLabel->font(), textWidth));
    lineLabel->setObjectName(QStringLiteral("line"));
    auto* caption = text(QString::fromStdString(source.caption), 11, QFont::Normal, 0.6, button);
    caption->setObjectName(QStringLiteral("caption"));
    column->addWidget(lineLabel);
    column->addWidget(caption);
    row->addLayout(column);
    row->addStretch(1);
    button->setToolTip(QString::fromStdString(source.caption));
    button->setAccessibleName(QString::fromStdString(source.caption));
    button->setCursor(Qt::PointingHandCursor);
    connect(button, &QAbstractButton::clicked, this, [this, id = source.id] { onSelect(id); });
    return button;
}

void AskAnswerCard::rebuild() {
    // Deleting the widget also takes it out of stack_ and deletes all its children; on the first
    // call the pointer is null and this does nothing.
    delete content_;
    content_ = new QWidget(this);
    auto* items = new QVBoxLayout(content_);
    items->setContentsMargins(0, 0, 0, 0);
    items->setSpacing(spacing);
    stack_->addWidget(content_);

    // Shared by the answered and notFound phases. The stretch at the end keeps the thumbnails
    // together at the left.
    const auto imagesRow = [&] {
        auto* row = new QHBoxLayout;
        row->setSpacing(8);
        for (const auto& source : card_.sources) row->addWidget(sourceImage(source), 0, Qt::AlignVCenter);
        row->addStretch(1);
        items->addLayout(row);
    };
    switch (card_.phase) {
    case AskCard::Phase::working: {
        auto* row = new QHBoxLayout;
        row->setSpacing(8);
        row->addWidget(new Spinner(content_), 0, Qt::AlignVCenter);
        row->addWidget(text(tr("Looking through your captures…"), 13, QFont::Normal, 0.75), 0, Qt::AlignVCenter);
        row->addStretch(1);
        items->addLayout(row);
        break;
    }
    case AskCard::Phase::answered: {
        auto* row = new QHBoxLayout;
        row->setSpacing(8);
        auto* icon = new QLabel(content_);
        icon->setTextFormat(Qt::PlainText);
        const QColor tint = QColor::fromRgbF(1, 196 / 255.0f, 128 / 255.0f);
        icon->setPixmap(Symbols::tinted("sparkles", 15, tint, devicePixelRatioF()));
        icon->setObjectName(QStringLiteral("sparkles"));
        row->addWidget(icon, 0, Qt::AlignTop);
        auto* answer = text(QString::fromStdString(card_.answer), 15, QFont::Medium, 1);
        answer->setObjectName(QStringLiteral("answer"));
        answer->setWordWrap(true);
        answer->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        // The stretch factor gives the answer all the width the icon leaves, and the wrapping
        // follows from that.
        row->addWidget(answer, 1);
        items->addLayout(row);
        if (!card_.sources.empty()) imagesRow();
        break;
    }
    case AskCard::Phase::possible:
        // The reason stands above the images, so the user learns why there is a list instead of an
        // answer; without a failure the list starts with its title.
        if (card_.modelFailure) {
            auto* why = text(failureText(*card_.modelFailure), 12, QFont::Normal, 0.75);
            why->setObjectName(QStringLiteral("modelFailure"));
            why->setWordWrap(true);
            items->addWidget(why);
        }
        items->addWidget(text(tr("Images that may hold the answer"), 12, QFont::DemiBold, 0.7));
        for (const auto& source : card_.sources) items->addWidget(sourceRow(source));
        break;
    case AskCard::Phase::notFound:
        items->addWidget(text(tr("Nothing in your captures answers this."), 14, QFont::Medium, 1));
        if (!card_.sources.empty()) {
            items->addWidget(text(tr("Closest images"), 11.5, QFont::Normal, 0.6));
            imagesRow();
        }
        break;
    case AskCard::Phase::empty: {
        auto* hint = text(tr("Ask about something in your captures, like “wifi password yesterday?”"), 13, QFont::Normal, 0.75);
        hint->setWordWrap(true);
        items->addWidget(hint);
        break;
    }
    }
    // A child made while its parent is on screen starts hidden, and layouts leave hidden widgets
    // out of their size, so this comes before measuring.
    content_->show();
    // Drops the cached sizes of the old content. updateGeometry then tells a surrounding layout,
    // and the resize serves a card that stands in none; the width is fixed, so only the height
    // changes.
    stack_->invalidate();
    updateGeometry();
    resize(sizeHint());
}

} // namespace orvane
