/*
 * Keeps a row of look cards in step with a seed and the document's look. Showing the tray,
 * shuffling and iterating all end in setCards, which replaces the card widgets and starts
 * drawNext; each finished drawing calls drawNext again until no card is left to draw. Pictures are
 * stored by card id, so they outlast the widgets that show them. Cards report hover to the tray
 * and find their own index by id when clicked. The look shown on the canvas is held by the
 * document, so hiding the tray, closing it or using a card must clear it there.
 */
#include "Orvane/Studio/VariationsTray.h"

#include "Orvane/Brand/BrandTitles.h"
#include "Orvane/Editor/EditorDocument.h"
#include "Orvane/Studio/LookPreviews.h"
#include "Orvane/Studio/StudioStyle.h"
#include "Orvane/Symbols/Symbols.h"
#include "OrvaneCore/Brand/LookVariations.h"
#include "OrvaneCore/Brand/StudioLookChanges.h"

#include <QAbstractButton>
#include <QEnterEvent>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace orvane {

namespace {

constexpr int cardPictureWidth = 142, cardPictureHeight = 96;
// The hover ring lies 3 points outside the picture, inside the picture button's own margin.
constexpr int cardRingRoom = 3;

} // namespace

// The clickable picture of a card, with the pointer's coming and going.
class VariationPicture final : public QAbstractButton {
public:
    explicit VariationPicture(VariationCard& card) : QAbstractButton(&card), card_(card) {
        // The margin is added on both sides, 142 + 6 by 96 + 6, so the ring can appear without any
        // change of size.
        setFixedSize(cardPictureWidth + 2 * cardRingRoom, cardPictureHeight + 2 * cardRingRoom);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void enterEvent(QEnterEvent* event) override {
        QAbstractButton::enterEvent(event);
        // The Iterate button is a child of this widget, so moving the pointer onto it sends no
        // leave event here and the button stays visible.
        card_.setHovering(true);
    }
    void leaveEvent(QEvent* event) override {
        QAbstractButton::leaveEvent(event);
        card_.setHovering(false);
    }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box(cardRingRoom, cardRingRoom, cardPictureWidth, cardPictureHeight);
        QPainterPath shape;
        shape.addRoundedRect(box, 8, 8);
        painter.fillPath(shape, StudioStyle::primary(*this, 0.06));
        if (!card_.image().isNull()) {
            // The clip must end before the ring is drawn, since the ring lies outside the rounded
            // shape and would be cut away.
            painter.save();
            painter.setClipPath(shape);
            // Fits the whole picture inside the box without cropping: 320 by 200 becomes 142 by
            // 88.75, and centring leaves 3.625 of the plate's tint above and below.
            QRectF fitted(QPointF(), QSizeF(card_.image().size()).scaled(box.size(), Qt::KeepAspectRatio));
            fitted.moveCenter(box.center());
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(fitted, card_.image());
            painter.restore();
        }
        if (card_.isHovering()) {
            painter.setPen(QPen(StudioStyle::accent(*this), 2));
            painter.setBrush(Qt::NoBrush);
            // The box grows by 2 on each side and the pen is 2 wide, so the stroke covers 1 to 3
            // points outside the picture and just fits the margin.
            painter.drawRoundedRect(box.adjusted(-cardRingRoom + 1, -cardRingRoom + 1, cardRingRoom - 1, cardRingRoom - 1), 10, 10);
        }
    }

private:
    VariationCard& card_;
};

VariationCard::VariationCard(VariationsTray& tray, LookVariation card, QWidget* parent)
    : QWidget(parent), tray_(tray), card_(std::move(card)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The picture's own margin adds 3 to this spacing of 1, which leaves 4 points between the
    // picture and the title.
    column->setSpacing(4 - cardRingRoom);
    auto* picture = new VariationPicture(*this);
    picture_ = picture;
    connect(picture, &QAbstractButton::clicked, this, [this] {
        // Finds the index at the time of the click instead of storing one; if the tray no longer
        // lists this id, the click does nothing.
        const auto& cards = tray_.cards();
        for (std::size_t i = 0; i < cards.size(); ++i)
            if (cards[i].id() == card_.id()) return tray_.use(i);
    });
    column->addWidget(picture_, 0, Qt::AlignHCenter);
    auto* spinner = new QProgressBar(picture_);
    // An empty range turns the bar into a busy indicator with no percentage.
    spinner->setRange(0, 0);
    spinner->setTextVisible(false);
    spinner->setFixedSize(40, 6);
    spinner->move((picture_->width() - spinner->width()) / 2, (picture_->height() - spinner->height()) / 2);
    spinner_ = spinner;
    iterate_ = new QPushButton(Symbols::glyph("arrow.triangle.branch"), tr("Iterate", "Variations card"), picture_);
    iterate_->setFont(StudioStyle::font(10, QFont::Medium));
    iterate_->setFlat(true);
    iterate_->setAutoFillBackground(true);
    iterate_->setCursor(Qt::PointingHandCursor);
    iterate_->adjustSize();
    // Needs the size set by adjustSize above. The button ends 5 points above the picture's lower
    // edge, the ring margin not counted.
    iterate_->move((picture_->width() - iterate_->width()) / 2, picture_->height() - cardRingRoom - 5 - iterate_->height());
    iterate_->hide();
    connect(iterate_, &QPushButton::clicked, this, [this] {
        const auto& cards = tray_.cards();
        for (std::size_t i = 0; i < cards.size(); ++i)
            if (cards[i].id() == card_.id()) return tray_.iterate(i);
    });
    title_ = new QLabel(BrandTitles::title(card_.kind));
    title_->setFont(StudioStyle::font(11, QFont::Medium));
    QPalette tone = title_->palette();
    tone.setColor(QPalette::WindowText, StudioStyle::primary(*this, 0.85));
    title_->setPalette(tone);
    column->addWidget(title_, 0, Qt::AlignHCenter);
    // The picture paints no text of its own, so a screen reader gets the name from the title
    // label.
    picture_->setAccessibleName(title_->text());
    picture_->setAccessibleDescription(tr("Iterate", "Variations card: accessibility action"));
}

// A null image brings the spinner back, so one call serves both a card still waiting and one whose
// picture has arrived.
void VariationCard::setImage(const QImage& image) {
    image_ = image;
    spinner_->setVisible(image_.isNull());
    picture_->update();
}

void VariationCard::setHovering(bool hovering) {
    // Only a real change goes on to the tray, so a repeated event neither sets nor clears the
    // preview a second time.
    if (hovering_ == hovering) return;
    hovering_ = hovering;
    iterate_->setVisible(hovering);
    picture_->update();
    tray_.hover(card_, hovering);
}

VariationsTray::VariationsTray(EditorDocument& document, std::function<void()> onClose, Drawing draw, QWidget* parent)
    : QWidget(parent), document_(document), onClose_(std::move(onClose)), draw_(std::move(draw)) {
    if (!draw_)
        draw_ = [this](const BrandPreset& look, QObject* receiver, std::function<void(std::optional<QImage>)> done) {
            renderLookPreview(look, document_, previewSize, receiver, std::move(done));
        };
    setObjectName("VariationsTray");
    setFixedWidth(trayWidth);
    setAttribute(Qt::WA_TranslucentBackground);
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(12, 12, 12, 12);
    stack->setSpacing(8);

    auto* header = new QHBoxLayout;
    auto* symbol = new QLabel;
    symbol->setPixmap(Symbols::tinted("sparkles", 12, StudioStyle::primary(*this), devicePixelRatioF()));
    header->addWidget(symbol);
    auto* title = new QLabel(tr("Variations", "Variations tray"));
    title->setFont(StudioStyle::font(12, QFont::DemiBold));
    header->addWidget(title);
    header->addStretch(1);
    shuffle_ = new QPushButton(Symbols::glyph("shuffle"), tr("Shuffle", "Variations tray"));
    shuffle_->setFont(StudioStyle::font(11));
    connect(shuffle_, &QPushButton::clicked, this, &VariationsTray::shuffle);
    header->addWidget(shuffle_);
    close_ = new QPushButton;
    close_->setFlat(true);
    close_->setIcon(QIcon(Symbols::tinted("xmark", 10, StudioStyle::secondary(*this), devicePixelRatioF())));
    close_->setIconSize({10, 10});
    close_->setAccessibleName(tr("Close", "Variations tray"));
    // Escape closes the tray while it is shown; a hidden tray's shortcut does not fire.
    close_->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(close_, &QPushButton::clicked, this, &VariationsTray::closeTray);
    header->addWidget(close_);
    stack->addLayout(header);

    row_ = new QHBoxLayout;
    row_->setSpacing(10);
    stack->addLayout(row_);
    auto* hint = new QLabel(tr("Hover to preview · Click to use · Iterate to explore around one", "Variations tray"));
    hint->setFont(StudioStyle::font(11));
    hint->setForegroundRole(QPalette::PlaceholderText);
    stack->addWidget(hint);

    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setColor(QColor::fromRgbF(0, 0, 0, 0.18f));
    shadow->setBlurRadius(16);
    shadow->setOffset(0, 6);
    setGraphicsEffect(shadow);
}

VariationsTray::~VariationsTray() = default;

void VariationsTray::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Every showing draws its own seed.
    showVariations(StudioLookChanges::randomSeed());
}

// Covers a tray that is hidden while the pointer still rests on a card.
void VariationsTray::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    document_.setPreviewLook(std::nullopt);
}

void VariationsTray::showVariations(std::uint64_t seed) {
    seed_ = seed;
    // Read anew on each call, so Shuffle starts from the look the document has now, not from the
    // one it had when the tray was shown.
    const BrandPreset base = document_.state().look.value_or(BrandPreset::named(""));
    setCards(LookVariations::variations(base, seed_));
}

void VariationsTray::shuffle() { showVariations(StudioLookChanges::randomSeed()); }

// Each new card takes over the kind of the card it came from, so all of them carry the same title.
// An index past the end is ignored.
void VariationsTray::iterate(std::size_t index) {
    if (index >= cards_.size()) return;
    const LookVariation around = cards_[index];
    // Moving the seed on gives a repeated Iterate another seed to work from: 41 becomes 42, then
    // 43.
    ++seed_; // past 2^64 − 1 it wraps to 0
    std::vector<LookVariation> next;
    for (BrandPreset& preset : LookVariations::iterations(around.preset, seed_)) next.push_back({around.kind, std::move(preset)});
    setCards(std::move(next));
}

// Clears the preview before applying, and leaves the cards as they are. The card under the pointer
// still counts as hovered, so its preview returns only after the pointer has left and come back.
void VariationsTray::use(std::size_t index) {
    if (index >= cards_.size()) return;
    document_.setPreviewLook(std::nullopt);
    document_.applyLook(cards_[index].preset);
}

void VariationsTray::closeTray() {
    document_.setPreviewLook(std::nullopt);
    if (onClose_) onClose_();
}

void VariationsTray::hover(const LookVariation& card, bool inside) {
    if (inside) return document_.setPreviewLook(card.preset);
    // The pointer may have reached the next card already, whose look now shows.
    if (document_.previewLook() == card.preset) document_.setPreviewLook(std::nullopt);
}

void VariationsTray::setCards(std::vector<LookVariation> cards) {
    cards_ = std::move(cards);
    // Failures belong to one list of cards, so an id that comes back in a new list gets another
    // try.
    failed_.clear();
    // Later: the list may change from a click on one of these cards.
    for (VariationCard* view : views_) {
        // deleteLater keeps the widget alive until control is back in the event loop, so it has to
        // leave the screen and the layout now.
        view->hide();
        row_->removeWidget(view);
        view->deleteLater();
    }
    views_.clear();
    for (const LookVariation& card : cards_) {
        auto* view = new VariationCard(*this, card);
        // A card whose id was drawn before shows its picture at once, without a spinner and
        // without a new drawing.
        const auto kept = thumbnails_.find(card.id());
        view->setImage(kept != thumbnails_.end() ? kept->second : QImage());
        row_->addWidget(view);
        views_.push_back(view);
    }
    drawNext();
}

void VariationsTray::drawNext() {
    // One picture at a time: a list that changes meanwhile is taken up when the drawing ends.
    if (drawing_) return;
    // Takes the first card, in row order, that has neither a picture nor a recorded failure.
    const auto next = std::ranges::find_if(cards_, [&](const LookVariation& card) {
        return !thumbnails_.contains(card.id()) && std::ranges::find(failed_, card.id()) == failed_.end();
    });
    if (next == cards_.end()) return;
    // Set before the call because a drawing may answer at once; set afterwards, it would stay true
    // and block every later drawing.
    drawing_ = true;
    // Copied because the list, and the card this iterator points to, may be replaced before the
    // answer comes.
    const std::string id = next->id();
    draw_(next->preset, this, [this, id](std::optional<QImage> picture) {
        // Must be cleared before the drawNext at the end, which would otherwise return at once and
        // stop the chain.
        drawing_ = false;
        // Kept under its own id even when the cards changed meanwhile.
        if (picture && !picture->isNull()) {
            thumbnails_[id] = *picture;
            // Searches the present widgets by id, as the one that was waiting when the drawing
            // began may have been replaced.
            for (VariationCard* view : views_)
                if (view->card().id() == id) view->setImage(*picture);
            emit thumbnailArrived(QString::fromStdString(id));
        } else if (std::ranges::any_of(cards_, [&](const LookVariation& c) { return c.id() == id; })) {
            // Without this record drawNext would choose the same card again and again. An id that
            // has left the list needs none, since it can't be chosen.
            failed_.push_back(id);
        }
        // Goes on after a failure too: if the second of four cards fails, the third and fourth are
        // still drawn.
        drawNext();
    });
}

void VariationsTray::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // An inset of half the 0.5 pen keeps the whole outline inside the widget.
    const QRectF plate = QRectF(rect()).adjusted(0.25, 0.25, -0.25, -0.25);
    QColor material = palette().color(QPalette::Window);
    material.setAlphaF(0.96f);
    painter.setBrush(material);
    painter.setPen(QPen(StudioStyle::primary(*this, 0.1), 0.5));
    painter.drawRoundedRect(plate, 14, 14);
}

} // namespace orvane
