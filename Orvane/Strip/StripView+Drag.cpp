// Dragging lanterns out of the strip: one lantern, the selection or a whole closed cluster goes to
// the drop target as files (text/uri-list), under one picture of the cards piled 6 points apart.
#include "Orvane/Strip/StripView.h"

#include "Orvane/Layers/HangHeight.h"
#include "Orvane/Strip/StripViewDelegate.h"

#include <QCursor>
#include <QDrag>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace orvane {

namespace {

constexpr double pileStep = 6;

// Link and copy both end in the default branch. A drop back onto this strip answers with a link,
// so it counts as dropped, not as moved.
StripViewDelegate::DragOutcome outcome(Qt::DropAction action) {
    switch (action) {
    case Qt::IgnoreAction:
        return StripViewDelegate::DragOutcome::cancelled;
    case Qt::MoveAction:
    case Qt::TargetMoveAction:
        return StripViewDelegate::DragOutcome::moved;
    default:
        return StripViewDelegate::DragOutcome::dropped;
    }
}

} // namespace

// The selection wins over the cluster: a pressed lantern that is selected brings the other
// selected ones with it, in strip order, because selection_ itself is unordered. An unselected one
// brings its closed cluster, or goes alone.
std::vector<LanternID> StripView::dragList(const LanternID& pressed) const {
    if (selection_.contains(pressed)) {
        std::vector<LanternID> chosen;
        for (const LanternID& id : order_)
            if (selection_.contains(id)) chosen.push_back(id);
        return chosen;
    }
    if (auto cluster = closedCluster(pressed)) return *cluster;
    return {pressed};
}

QImage StripView::dragImage(const LanternLayer& card) const {
    const QSizeF size = card.cardSize();
    QImage image(size.toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const LanternVisual& visual = card.visual();
    const bool covered =
        visual.veil == VeilLevel::sealed || (visual.veil == VeilLevel::veiled && !card.isRevealed());
    const std::optional<QImage>& picture = covered && visual.veilImage ? visual.veilImage : visual.thumbnail;
    // Without a picture the card stays a clear image of full size, so the pile keeps its steps.
    if (!picture || picture->isNull()) return image;
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(QPointF(), size), metrics_.cornerRadius, metrics_.cornerRadius);
    painter.setClipPath(rounded);
    painter.drawImage(QRectF(QPointF(), size), *picture);
    return image;
}

// Each card shifts by 6 points right and down, so three cards of 180 by 120 need 192 by 132
// points, or 384 by 264 pixels at scale 2. The pixel ratio is set before the painter opens, which
// lets the drawing below count in points.
QImage StripView::pileImage(const std::vector<const LanternLayer*>& cards, double scale) const {
    QSizeF extent;
    for (std::size_t i = 0; i < cards.size(); ++i)
        extent = extent.expandedTo(cards[i]->cardSize() + QSizeF(pileStep * double(i), pileStep * double(i)));
    QImage pile((extent * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    pile.setDevicePixelRatio(scale);
    pile.fill(Qt::transparent);
    QPainter painter(&pile);
    // The first card of the list on top, the others behind it toward the lower right.
    for (std::size_t i = cards.size(); i-- > 0;)
        painter.drawImage(QPointF(pileStep * double(i), pileStep * double(i)), dragImage(*cards[i]));
    return pile;
}

// Lanterns without a layer are left out of both lists, which keeps list and cards parallel and
// makes cards.front() the picture on top.
void StripView::beginDrag(const LanternID& pressedID, Qt::KeyboardModifiers modifiers) {
    std::vector<LanternID> list;
    std::vector<const LanternLayer*> cards;
    for (const LanternID& id : dragList(pressedID)) {
        if (const LanternLayer* card = lanternLayer(id)) {
            list.push_back(id);
            cards.push_back(card);
        }
    }
    QMimeData* data = delegate_ && !list.empty() ? delegate_->dragData(list, modifiers & Qt::ShiftModifier) : nullptr;
    // Leaving before dragging_ is set matters: mouseMoveEvent stops following the pointer while
    // that list is filled.
    if (!data) return;
    // Filled before exec, since a drop on this same strip arrives while exec still runs and
    // performDrop reads the list to know what came.
    dragging_ = list;

    auto* session = new QDrag(this);
    session->setMimeData(data);
    const double scale = backingScale();
    session->setPixmap(QPixmap::fromImage(pileImage(cards, scale)));
    // The card's face starts hangHeight below its layer's top. With the face at (250, 30) and the
    // press at (310, 90) the hot spot is (60, 60) in the pile, whose first card sits at its
    // origin.
    const QRectF first = cards.front()->convertRect(QRectF(QPointF(0, hangHeight), cards.front()->cardSize()),
                                                    rootLayer().get());
    session->setHotSpot((pressLocation_ - first.topLeft()).toPoint());
    // Blocks until the drag ends. Link has to be among the offered actions, as it is the one
    // dropAction gives for lanterns of this strip.
    const Qt::DropAction action = session->exec(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, Qt::CopyAction);

    // Emptied before the delegate hears of the end, so hover works again and the list travels only
    // as an argument.
    const std::vector<LanternID> dragged = std::exchange(dragging_, {});
    // A drag of the selection ends it.
    selection_.clear();
    if (delegate_) delegate_->finishDrag(dragged, outcome(action), QCursor::pos());
}

} // namespace orvane
