/*
 * Shows one basket item as a card: a picture on a rounded block, a duration badge, a caption and
 * two buttons. The grid hands it an item through setItem, and setPictures can bring the pictures
 * later; both end in resizeEvent, which does all the placing by hand. Buttons and context menu
 * pass the current item's id to the model's callbacks. The block's image and the file type icons
 * are shared by all cards.
 */
#include "Orvane/Basket/BasketCard.h"

#include "Orvane/Basket/BasketChipButton.h"
#include "Orvane/CaptureTools/VeiledPicture.h"
#include "Orvane/Layers/SystemFonts.h"
#include "Orvane/Symbols/Symbols.h"
#include "LayerKit/Geometry/RoundedRect.h"
#include "OrvaneCore/Layers/DurationText.h"

#include <QContextMenuEvent>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMimeDatabase>
#include <QPainter>

#include <algorithm>
#include <map>

namespace orvane {

namespace {

constexpr int blockPadding = 6;
constexpr int cardSpacing = 7;

// The icon of a file's type, looked up once for each type: a basket of thousands asks for few.
QIcon fileTypeIcon(const std::filesystem::path& file) {
    static QHash<QString, QIcon> icons;
    const QFileInfo info(QString::fromStdString(file.string()));
    // Judged by the extension alone, so no file is opened; the first file of a type supplies the
    // icon for all later ones.
    const QString type = QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension).name();
    auto found = icons.find(type);
    if (found == icons.end()) found = icons.insert(type, QFileIconProvider().icon(info));
    return *found;
}

} // namespace

// The selectors go by the object names given in the constructor, so a label renamed there loses
// its look.
QString BasketCard::styleSheet() {
    return QStringLiteral("QLabel#basketBadge { background: rgba(0, 0, 0, 140); color: white; border-radius: 5px; padding: 1px 5px; }"
                          "QLabel#basketCaption { color: rgba(255, 255, 255, 150); }");
}

QColor BasketCard::chipColor() { return QColor::fromRgbF(30 / 255.f, 30 / 255.f, 34 / 255.f, 0.84f); }

QString BasketCard::restoreHelp(bool stripIsFull) {
    return stripIsFull ? tr("The oldest image on the strip goes to the basket to make room.") : tr("Hang it back on the strip");
}

BasketCard::BasketCard(BasketModel& model, QWidget* parent)
    : QWidget(parent),
      model_(model),
      picture_(new VeiledPicture(this)),
      badge_(new QLabel(this)),
      caption_(new QLabel(this)),
      restore_(new BasketChipButton(this)),
      drift_(new BasketChipButton(this)) {
    setFixedHeight(height);
    picture_->setCornerRadius(8);
    picture_->setFixedSize(pictureSize);

    // Their looks come from the one style sheet of the grid (styleSheet()), read once for all cards.
    badge_->setObjectName("basketBadge");
    badge_->setFont(SystemFonts::monospaced(9.5, QFont::DemiBold));
    badge_->hide();

    caption_->setObjectName("basketCaption");
    caption_->setFont(SystemFonts::regular(11.5));
    caption_->setAlignment(Qt::AlignCenter);

    restore_->setText(tr("Restore"));
    restore_->setFont(SystemFonts::regular(11.5, QFont::DemiBold));

    drift_->setSymbol(Symbols::tinted("water.waves", 11, Qt::white, devicePixelRatioF()));
    drift_->setToolTip(tr("Let it drift down to the river now"));
    //: The drift button of a basket card and its context menu item.
    drift_->setAccessibleName(tr("Drift Down to the River"));

    // The id and the callback are read at the click, not now, so a card that was given another
    // item acts on the one it shows.
    connect(restore_, &QAbstractButton::clicked, this, [this] { model_.onRestore()(item_.lantern.id); });
    connect(drift_, &QAbstractButton::clicked, this, [this] { model_.onDrift()(item_.lantern.id); });
}

void BasketCard::setItem(const BasketModel::Item& item, const QString& caption, bool stripIsFull) {
    // Cache keys stand for the pictures' contents, so equal keys spare a refresh when the same
    // item is set again.
    const bool picturesChanged = item.lantern.id != item_.lantern.id || item.thumbnail.has_value() != item_.thumbnail.has_value() ||
                                 (item.thumbnail && item.thumbnail->cacheKey() != item_.thumbnail->cacheKey()) ||
                                 item.reveal.has_value() != item_.reveal.has_value() ||
                                 (item.reveal && item.reveal->cacheKey() != item_.reveal->cacheKey());
    item_ = item;
    // filled_ lets the first item through even when it compares equal to the empty one the card
    // was made with.
    if (picturesChanged || !filled_) {
        filled_ = true;
        showPictures();
    }
    // Kept whole because the label may hold only a shortened text, and each new width has to be
    // shortened from the full one.
    fullCaption_ = caption;
    caption_->setAccessibleName(caption);
    restore_->setToolTip(restoreHelp(stripIsFull));
    // A new caption changes the layout without any resize. The handler never looks at its event,
    // so null will do.
    resizeEvent(nullptr);
}

// Replaces the pictures and the duration only; the lantern, and with it the id the buttons act on,
// stays as setItem left it.
void BasketCard::setPictures(const BasketModel::Item& item) {
    item_.thumbnail = item.thumbnail;
    item_.reveal = item.reveal;
    item_.duration = item.duration;
    showPictures();
    resizeEvent(nullptr);
}

void BasketCard::showPictures() {
    picture_->setPictures(item_.thumbnail, item_.reveal);
    // Without a picture, the file's own icon stands in, fitted and padded.
    const QIcon icon = fileTypeIcon(item_.lantern.fileURL);
    // The icon is captured by value, since the painter function is called after this method has
    // returned.
    picture_->setPlaceholder([icon](QPainter& painter, const QRectF& box) {
        const QRect inner = box.adjusted(16, 16, -16, -16).toRect();
        icon.paint(&painter, inner, Qt::AlignCenter);
    });
    if (item_.duration) {
        badge_->setText(QString::fromStdString(formatDuration(*item_.duration)));
        // Sized here because resizeEvent places the badge by its height and does not size it.
        badge_->adjustSize();
        badge_->show();
    } else {
        badge_->hide();
    }
}

// The picture with 6 of padding on each side, centred at the top of the card. Layout and painting
// both take it from here, so the picture stays within its painted frame.
QRect BasketCard::pictureBlock() const {
    const int width = pictureSize.width() + 2 * blockPadding, blockHeight = pictureSize.height() + 2 * blockPadding;
    return {(this->width() - width) / 2, 0, width, blockHeight};
}

void BasketCard::resizeEvent(QResizeEvent*) {
    const QRect block = pictureBlock();
    picture_->move(block.topLeft() + QPoint(blockPadding, blockPadding));
    // bottom() is the last row inside, hence the 1. A picture at y 6 and 100 tall has bottom()
    // 105; a badge 16 tall then goes to 84 and ends at 100, 6 above the picture's lower edge.
    badge_->move(picture_->x() + 6, picture_->geometry().bottom() + 1 - 6 - badge_->height());
    const int captionTop = block.bottom() + 1 + cardSpacing;
    const QString shown = caption_->fontMetrics().elidedText(fullCaption_, Qt::ElideRight, width());
    caption_->setText(shown);
    // Only a shortened caption needs the full text as its tooltip.
    caption_->setToolTip(shown == fullCaption_ ? QString() : fullCaption_);
    const int captionHeight = caption_->sizeHint().height();
    caption_->setGeometry(0, captionTop, width(), captionHeight);
    const int restoreWidth = restore_->sizeHint().width();
    // Both buttons and the gap of 5 are centred as one row.
    const int rowWidth = restoreWidth + 5 + BasketChipButton::side;
    // A script whose lines stand taller (Chinese, Japanese, Korean) takes the room from the gap
    // above the buttons, which stay on the card.
    const int rowTop = std::min(captionTop + captionHeight + cardSpacing, height - BasketChipButton::side);
    restore_->setGeometry((width() - rowWidth) / 2, rowTop, restoreWidth, BasketChipButton::side);
    // right() is the last column inside: with Restore at x 20 and 60 wide it is 79, so this button
    // starts at 85, after a gap of 5.
    drift_->setGeometry(restore_->geometry().right() + 1 + 5, rowTop, BasketChipButton::side, BasketChipButton::side);
}

void BasketCard::paintEvent(QPaintEvent*) {
    // Every card's block is the same: drawn once for each pixel ratio, copied at every scroll.
    const qreal ratio = devicePixelRatioF();
    static std::map<qreal, QImage> drawn;
    // The first use of a ratio inserts a null image, which the test below takes as not yet drawn.
    QImage& block = drawn[ratio];
    const QRect place = pictureBlock();
    if (block.isNull()) {
        // Measured in device pixels: at ratio 2 a block of 100 by 80 takes 200 by 160. With the
        // ratio set on the image, the drawing below keeps to logical sizes.
        block = QImage(place.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        block.setDevicePixelRatio(ratio);
        block.fill(Qt::transparent);
        QPainter onto(&block);
        onto.setRenderHint(QPainter::Antialiasing);
        // The inset of 0.25 is half the pen's width, so the outline's outer edge meets the image's
        // edge and is not cut off.
        const QPainterPath path = layerkit::roundedRectPath(QRectF(QPointF(0, 0), place.size()).adjusted(0.25, 0.25, -0.25, -0.25), 13);
        onto.fillPath(path, QColor::fromRgbF(70 / 255.f, 64 / 255.f, 96 / 255.f, 0.5f));
        onto.strokePath(path, QPen(QColor::fromRgbF(1, 1, 1, 0.35f), 0.5));
    }
    QPainter painter(this);
    painter.drawImage(place.topLeft(), block);
}

// Offers the buttons' two actions through the same callbacks; exec() returns once the menu has
// closed, so the menu can live on the stack.
void BasketCard::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    menu.addAction(tr("Restore"), this, [this] { model_.onRestore()(item_.lantern.id); });
    menu.addAction(tr("Drift Down to the River"), this, [this] { model_.onDrift()(item_.lantern.id); });
    menu.exec(event->globalPos());
}

} // namespace orvane
