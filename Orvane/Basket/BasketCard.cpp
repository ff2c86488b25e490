#include "Orvane/Basket/BasketCard.h"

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
#include <QPushButton>
#include <QToolButton>

namespace orvane {

namespace {

constexpr int blockPadding = 6;
constexpr int cardSpacing = 7;
constexpr int cardButtonSide = 23;

QString cardChipStyle(int radius) {
    const QColor chip = BasketCard::chipColor();
    return QStringLiteral("background: rgba(%1, %2, %3, %4); color: white; border: none; border-radius: %5px;")
        .arg(chip.red())
        .arg(chip.green())
        .arg(chip.blue())
        .arg(chip.alphaF())
        .arg(radius);
}

// The icon of a file's type, looked up once for each type: a basket of thousands asks for few.
QIcon fileTypeIcon(const std::filesystem::path& file) {
    static QHash<QString, QIcon> icons;
    const QFileInfo info(QString::fromStdString(file.string()));
    const QString type = QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension).name();
    auto found = icons.find(type);
    if (found == icons.end()) found = icons.insert(type, QFileIconProvider().icon(info));
    return *found;
}

} // namespace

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
      restore_(new QPushButton(tr("Restore"), this)),
      drift_(new QToolButton(this)) {
    setFixedHeight(height);
    picture_->setCornerRadius(8);
    picture_->setFixedSize(pictureSize);

    badge_->setFont(SystemFonts::monospaced(9.5, QFont::DemiBold));
    badge_->setStyleSheet(QStringLiteral("background: rgba(0, 0, 0, 140); color: white; border-radius: 5px; padding: 1px 5px;"));
    badge_->hide();

    caption_->setFont(SystemFonts::regular(11.5));
    caption_->setStyleSheet(QStringLiteral("color: rgba(255, 255, 255, 150);"));
    caption_->setAlignment(Qt::AlignCenter);

    restore_->setFont(SystemFonts::regular(11.5, QFont::DemiBold));
    restore_->setFlat(true);
    restore_->setCursor(Qt::PointingHandCursor);
    restore_->setStyleSheet(QStringLiteral("QPushButton { %1 padding: 4px 10px; }").arg(cardChipStyle(11)));
    restore_->setFixedHeight(cardButtonSide);

    drift_->setIcon(QIcon(Symbols::tinted("water.waves", 11, Qt::white, devicePixelRatioF())));
    drift_->setIconSize(QSize(11, 11));
    drift_->setFixedSize(cardButtonSide, cardButtonSide);
    drift_->setCursor(Qt::PointingHandCursor);
    drift_->setStyleSheet(QStringLiteral("QToolButton { %1 }").arg(cardChipStyle(cardButtonSide / 2)));
    drift_->setToolTip(tr("Let it drift down to the river now"));
    //: The drift button of a basket card and its context menu item.
    drift_->setAccessibleName(tr("Drift Down to the River"));

    connect(restore_, &QPushButton::clicked, this, [this] { model_.onRestore()(item_.lantern.id); });
    connect(drift_, &QToolButton::clicked, this, [this] { model_.onDrift()(item_.lantern.id); });
}

void BasketCard::setItem(const BasketModel::Item& item, const QString& caption, bool stripIsFull) {
    const bool picturesChanged = item.lantern.id != item_.lantern.id || item.thumbnail.has_value() != item_.thumbnail.has_value() ||
                                 (item.thumbnail && item.thumbnail->cacheKey() != item_.thumbnail->cacheKey()) ||
                                 item.reveal.has_value() != item_.reveal.has_value() ||
                                 (item.reveal && item.reveal->cacheKey() != item_.reveal->cacheKey());
    item_ = item;
    if (picturesChanged || !filled_) {
        filled_ = true;
        showPictures();
    }
    caption_->setText(caption);
    restore_->setToolTip(restoreHelp(stripIsFull));
    resizeEvent(nullptr);
}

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
    picture_->setPlaceholder([icon](QPainter& painter, const QRectF& box) {
        const QRect inner = box.adjusted(16, 16, -16, -16).toRect();
        icon.paint(&painter, inner, Qt::AlignCenter);
    });
    if (item_.duration) {
        badge_->setText(QString::fromStdString(formatDuration(*item_.duration)));
        badge_->adjustSize();
        badge_->show();
    } else {
        badge_->hide();
    }
}

QRect BasketCard::pictureBlock() const {
    const int width = pictureSize.width() + 2 * blockPadding, blockHeight = pictureSize.height() + 2 * blockPadding;
    return {(this->width() - width) / 2, 0, width, blockHeight};
}

void BasketCard::resizeEvent(QResizeEvent*) {
    const QRect block = pictureBlock();
    picture_->move(block.topLeft() + QPoint(blockPadding, blockPadding));
    badge_->move(picture_->x() + 6, picture_->geometry().bottom() + 1 - 6 - badge_->height());
    const int captionTop = block.bottom() + 1 + cardSpacing;
    const int captionHeight = caption_->sizeHint().height();
    caption_->setGeometry(0, captionTop, width(), captionHeight);
    restore_->adjustSize();
    const int rowWidth = restore_->width() + 5 + cardButtonSide;
    const int rowTop = captionTop + captionHeight + cardSpacing;
    restore_->setGeometry((width() - rowWidth) / 2, rowTop, restore_->width(), cardButtonSide);
    drift_->move(restore_->geometry().right() + 1 + 5, rowTop);
}

void BasketCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath block = layerkit::roundedRectPath(QRectF(pictureBlock()).adjusted(0.25, 0.25, -0.25, -0.25), 13);
    painter.fillPath(block, QColor::fromRgbF(70 / 255.f, 64 / 255.f, 96 / 255.f, 0.5f));
    painter.strokePath(block, QPen(QColor::fromRgbF(1, 1, 1, 0.35f), 0.5));
}

void BasketCard::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    menu.addAction(tr("Restore"), this, [this] { model_.onRestore()(item_.lantern.id); });
    menu.addAction(tr("Drift Down to the River"), this, [this] { model_.onDrift()(item_.lantern.id); });
    menu.exec(event->globalPos());
}

} // namespace orvane
