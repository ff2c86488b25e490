/*
 * Keeps a sideways row of look tiles in step with two sources: the looks stored in the brand kit
 * and the look the document wears. A change in the kit runs reload(), which reads the looks, makes
 * or reuses tiles and ends in refresh(); a change in the document needs only refresh(), which sets
 * the marks and the two buttons. Saving, updating and deleting each read the kit afresh, edit that
 * list, store it and reload. Positions carry meaning throughout: tile 0 is None, tile 1 is
 * Default, and the look at index i has tile i + 2.
 */
#include "Orvane/Studio/StudioLooksRow.h"

#include "Orvane/Brand/BrandKitFeature.h"
#include "Orvane/Editor/EditorDocument.h"
#include "Orvane/Settings/AppSettings.h"
#include "Orvane/Studio/LookThumbnail.h"
#include "Orvane/Studio/StudioButton.h"
#include "Orvane/Studio/StudioHeading.h"
#include "Orvane/Studio/StudioStyle.h"
#include "Orvane/Symbols/Symbols.h"
#include "OrvaneCore/Brand/BrandPresets.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

namespace orvane {

namespace {

constexpr int lookLimit = BrandKitFeature::limit;
constexpr int lookThumbWidth = 62, lookThumbHeight = 42, lookRingRoom = 3, lookTitleGap = 3;
constexpr double lookTitlePoints = 10;

// One look as a tile: its picture over the document, the accent ring 3 points around it while the
// document wears the look, and its title.
class LookTile final : public StudioButton {
public:
    LookTile(EditorDocument& document, const std::optional<BrandPreset>& look, const QString& title) {
        setText(title);
        setAccessibleName(title);
        thumbnail_ = new LookThumbnail(&document, look, this);
        thumbnail_->setGeometry(lookRingRoom, lookRingRoom, lookThumbWidth, lookThumbHeight);
        QPainterPath rounded;
        rounded.addRoundedRect(QRectF(0, 0, lookThumbWidth, lookThumbHeight), 6, 6);
        // The picture is a child widget painted over the tile, so its corners are rounded by
        // clipping the child itself.
        thumbnail_->setMask(QRegion(rounded.toFillPolygon().toPolygon()));
        // The tile takes the clicks on its picture.
        thumbnail_->setAttribute(Qt::WA_TransparentForMouseEvents);
        setFixedSize(sizeHint());
    }
    LookThumbnail* thumbnail() const { return thumbnail_; }
    QSize sizeHint() const override {
        // The width comes to 62 + 2 × 3 = 68. The height adds ring room, picture, gap and one line
        // of the title font.
        return {lookThumbWidth + 2 * lookRingRoom,
                lookRingRoom + lookThumbHeight + lookTitleGap + QFontMetrics(StudioStyle::font(lookTitlePoints)).height()};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (isSelected()) {
            painter.setPen(QPen(StudioStyle::accent(*this), 2));
            painter.setBrush(Qt::NoBrush);
            // The rectangle runs from 1 to 67 across and 1 to 47 down. Its 2-point pen straddles
            // that edge, so the ring covers 0 to 2, leaves one point free before the picture at 3,
            // and ends at 48, where the title begins.
            painter.drawRoundedRect(QRectF(1, 1, lookThumbWidth + 2 * lookRingRoom - 2, lookThumbHeight + 2 * lookRingRoom - 2), 7, 7);
        }
        painter.setFont(StudioStyle::font(lookTitlePoints));
        painter.setPen(StudioStyle::secondary(*this));
        const QRectF line(0, lookRingRoom + lookThumbHeight + lookTitleGap, width(), height() - lookRingRoom - lookThumbHeight - lookTitleGap);
        painter.drawText(line, Qt::AlignHCenter | Qt::AlignTop,
                         painter.fontMetrics().elidedText(text(), Qt::ElideRight, lookThumbWidth));
    }

private:
    LookThumbnail* thumbnail_ = nullptr;
};

// The row of tiles runs sideways while a mouse wheel turns up and down: either turn moves the row
// along. At the row's end the turn is left to the sidebar around it.
class LooksScroller final : public QScrollArea {
protected:
    void wheelEvent(QWheelEvent* event) override {
        QScrollBar* bar = horizontalScrollBar();
        const int before = bar->value();
        QCoreApplication::sendEvent(bar, event);
        // What counts is whether the bar moved, not whether it took the event. Turning back at
        // value 0 leaves the value at 0, so the event is ignored and Qt passes it to the parent.
        event->setAccepted(bar->value() != before);
    }
};

QToolButton* lookLinkButton(const QString& text) {
    auto* button = new QToolButton;
    button->setText(text);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(StudioStyle::font(11));
    QPalette p = button->palette();
    p.setColor(QPalette::ButtonText, p.color(QPalette::Link));
    button->setPalette(p);
    return button;
}

} // namespace

StudioLooksRow::StudioLooksRow(EditorDocument& document, BrandKitFeature& kit, QWidget* parent)
    : QWidget(parent), document_(document), kit_(kit),
      defaultLook_(BrandPreset::named(tr("Default", "Studio look").toStdString())) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);

    auto* header = new QHBoxLayout;
    header->addWidget(new StudioHeading(tr("Looks", "Studio heading")));
    header->addStretch(1);
    auto* update = lookLinkButton(tr("Update", "Studio looks"));
    connect(update, &QToolButton::clicked, this, &StudioLooksRow::updateChosen);
    header->addWidget(update);
    update_ = update;
    auto* save = lookLinkButton(tr("Save", "Studio looks"));
    save->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    save->setIcon(QIcon(Symbols::tinted("plus", 11, palette().color(QPalette::Link), devicePixelRatioF())));
    save->setIconSize({11, 11});
    connect(save, &QToolButton::clicked, this, &StudioLooksRow::save);
    header->addWidget(save);
    save_ = save;
    column->addLayout(header);

    auto* strip = new QWidget;
    tileRow_ = new QHBoxLayout(strip);
    tileRow_->setContentsMargins(3, 3, 3, 3);
    tileRow_->setSpacing(8);
    tileRow_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* scroller = new LooksScroller;
    scroller->setObjectName("StudioLooksScroller");
    scroller->setFrameShape(QFrame::NoFrame);
    // The hidden bar still holds the scroll position, and the wheel handler moves the row through
    // it.
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setWidgetResizable(true);
    scroller->setWidget(strip);
    // One row of tiles high: the tiles and the strip's margins.
    scroller->setFixedHeight(lookRingRoom + lookThumbHeight + lookTitleGap +
                             QFontMetrics(StudioStyle::font(lookTitlePoints)).height() + 6);
    scroller->viewport()->setAutoFillBackground(false);
    strip->setAutoFillBackground(false);
    column->addWidget(scroller);

    connect(&document_, &EditorDocument::stateChanged, this, &StudioLooksRow::refresh);
    // Looks kept or dropped in the brand kit's settings show here at once.
    connect(&kit_.settings(), &AppSettings::brandPresetsJSONChanged, this, &StudioLooksRow::reload);
    reload();
}

void StudioLooksRow::showEvent(QShowEvent* event) {
    reload();
    QWidget::showEvent(event);
}

// The order matters: rebuildTiles() works from saved_, and refresh() needs tiles_ and shownLooks_
// to match. Calling this again for an unchanged kit is cheap, since rebuildTiles() then returns
// early.
void StudioLooksRow::reload() {
    saved_ = kit_.presets();
    rebuildTiles();
    refresh();
}

void StudioLooksRow::rebuildTiles() {
    std::vector<BrandPreset> looks = saved_;
    // With an empty kit both lists are equal on the first run, yet None and Default still have to
    // be made; hence the second test.
    if (looks == shownLooks_ && !tiles_.empty()) return;
    // Tiles of looks that stayed keep their pictures; only new or changed looks draw again.
    std::vector<StudioButton*> kept(tiles_.begin(), tiles_.end());
    // This takes the tile out of the layout only; the widget lives on and can be added again in
    // its new place.
    for (StudioButton* tile : tiles_) tileRow_->removeWidget(tile);
    tiles_.clear();
    auto reuse = [&](std::size_t at) -> StudioButton* {
        StudioButton* tile = kept[at];
        kept[at] = nullptr;
        return tile;
    };
    // None and Default don't depend on the kit, so after the first run they are carried over as
    // they are.
    if (kept.size() >= 2) {
        tiles_.push_back(reuse(0));
        tiles_.push_back(reuse(1));
    } else {
        tiles_.push_back(makeTile(std::nullopt, tr("None", "Studio look")));
        tiles_.push_back(makeTile(defaultLook_, QString::fromStdString(defaultLook_.name)));
    }
    for (const BrandPreset& look : looks) {
        StudioButton* tile = nullptr;
        // Going from looks A, B, C to A, C, D, A takes kept[2], C takes kept[4], D gets a new tile
        // and B's is left over in kept[3]. Looks must match in full, not just by id, because a
        // tile's picture and click use the copy it was made with. The null test stops two equal
        // looks from sharing one tile.
        for (std::size_t at = 0; at < shownLooks_.size(); ++at)
            if (kept[at + 2] && shownLooks_[at] == look) {
                tile = reuse(at + 2);
                break;
            }
        if (!tile) {
            tile = makeTile(look, BrandKitFeature::title(look));
            tile->setContextMenuPolicy(Qt::CustomContextMenu);
            // popup() returns at once, so the menu deletes itself on closing. The handler keeps
            // the id rather than a position, which could shift as looks come and go.
            connect(tile, &QWidget::customContextMenuRequested, tile, [this, tile, id = look.id](const QPoint& at) {
                QMenu* menu = tileMenu(id);
                menu->setAttribute(Qt::WA_DeleteOnClose);
                menu->popup(tile->mapToGlobal(at));
            });
        }
        tiles_.push_back(tile);
    }
    // Slots still filled belong to looks that are gone or changed.
    for (StudioButton* tile : kept)
        if (tile) tile->deleteLater();
    for (StudioButton* tile : tiles_) tileRow_->addWidget(tile);
    shownLooks_ = std::move(looks);
}

StudioButton* StudioLooksRow::makeTile(const std::optional<BrandPreset>& look, const QString& title) {
    auto* tile = new LookTile(document_, look, title);
    // The look is captured by value: a click applies this copy, whatever the kit holds by then.
    connect(tile, &QAbstractButton::clicked, this, [this, look] { choose(look); });
    return tile;
}

QMenu* StudioLooksRow::tileMenu(const Uuid& id) {
    auto* menu = new QMenu(this);
    QAction* remove = menu->addAction(tr("Delete", "Studio looks"));
    connect(remove, &QAction::triggered, this, [this, id] { deleteLook(id); });
    return menu;
}

void StudioLooksRow::refresh() {
    const std::optional<BrandPreset>& look = document_.state().look;
    auto chosen = [&](std::size_t at) -> bool {
        // None is chosen exactly when the document has no look. Other tiles compare ids, so a look
        // edited after being chosen keeps its mark.
        if (at == 0) return !look;
        const BrandPreset& tileLook = at == 1 ? defaultLook_ : shownLooks_[at - 2];
        return look && look->id == tileLook.id;
    };
    for (std::size_t at = 0; at < tiles_.size(); ++at) tiles_[at]->setSelected(chosen(at));
    save_->setEnabled(look.has_value());
    bool differs = false;
    if (look) {
        // Update shows only for a kept look whose worn version differs, say after its margin was
        // changed. Without an entry of the same id in the kit there is nothing to write back to,
        // and the button stays hidden.
        const auto stored = std::ranges::find_if(saved_, [&](const BrandPreset& p) { return p.id == look->id; });
        differs = stored != saved_.end() && *stored != *look;
    }
    update_->setVisible(differs);
}

void StudioLooksRow::choose(const std::optional<BrandPreset>& look) {
    // A whole look ends any run of joined slider changes: applyLook starts a step of its own.
    document_.applyLook(look);
}

void StudioLooksRow::save() {
    const std::optional<BrandPreset> look = document_.state().look;
    if (!look) return;
    BrandKitFeature& kit = kit_;
    std::vector<BrandPreset> stored = kit.presets();
    // Counts the looks stored now rather than those in saved_. At the limit, the alert is all that
    // happens: neither the kit nor the document changes.
    if (stored.size() >= std::size_t(lookLimit)) {
        kit_.showAlert(
            tr("You can keep up to 6 looks. Delete one in the editor or in Settings › Tools first.").toStdString());
        return;
    }
    std::vector<std::string> names;
    for (const BrandPreset& p : stored) names.push_back(p.name);
    BrandPreset kept = *look;
    // A fresh id makes this a separate entry, so saving while wearing a kept look adds a second
    // one and leaves the first as it was.
    kept.id = Uuid::random();
    kept.name = BrandPresets::uniqueName(tr("My Look", "Name of a saved studio look").toStdString(), names);
    stored.push_back(kept);
    kit.save(stored);
    reload();
    // The document now wears the new id, so the mark goes to the new tile and a later Update
    // writes to this entry rather than the one it came from.
    document_.applyLook(kept);
}

void StudioLooksRow::updateChosen() {
    const std::optional<BrandPreset> look = document_.state().look;
    if (!look) return;
    BrandKitFeature& kit = kit_;
    std::vector<BrandPreset> stored = kit.presets();
    const auto entry = std::ranges::find_if(stored, [&](const BrandPreset& p) { return p.id == look->id; });
    // The look may have left the kit, or never been in it, as with Default; then nothing is
    // stored.
    if (entry == stored.end()) return;
    *entry = *look;
    // The whole entry was replaced in place, so the look keeps its position in the row. reload()
    // then compares the worn and stored looks again to decide whether Update stays visible.
    kit.save(stored);
    reload();
}

void StudioLooksRow::deleteLook(const Uuid& id) {
    BrandKitFeature& kit = kit_;
    std::vector<BrandPreset> stored = kit.presets();
    // An id that is no longer stored removes nothing. A document still wearing a deleted look
    // matches no tile by id, so none is marked and Update is hidden.
    std::erase_if(stored, [&](const BrandPreset& p) { return p.id == id; });
    kit.save(stored);
    kit.prune(stored);
    reload();
}

} // namespace orvane
