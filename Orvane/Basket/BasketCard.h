#pragma once
#include "Orvane/Basket/BasketModel.h"

#include <QWidget>

class QLabel;

namespace orvane {

class BasketChipButton;
class VeiledPicture;

// One put-out image of the basket: its picture (veiled when it must be) in a rounded frame with a
// recording's duration, how long ago it went out or how long it has left, Restore and the drift
// button, and the same two in its context menu. It reports through the model's callbacks.
class BasketCard final : public QWidget {
    Q_OBJECT

public:
    static constexpr int height = 140;
    static constexpr QSize pictureSize{100, 75};

    BasketCard(BasketModel& model, QWidget* parent = nullptr);

    void setItem(const BasketModel::Item& item, const QString& caption, bool stripIsFull);
    // The item's pictures changed, the rest of it not.
    void setPictures(const BasketModel::Item& item);
    const LanternID& id() const { return item_.lantern.id; }

    VeiledPicture& picture() const { return *picture_; }
    QLabel& badge() const { return *badge_; }
    QLabel& caption() const { return *caption_; }
    BasketChipButton& restoreButton() const { return *restore_; }
    BasketChipButton& driftButton() const { return *drift_; }

    // The tooltip of Restore.
    static QString restoreHelp(bool stripIsFull);
    // sRGB (30, 30, 34) at 0.84: the card buttons' fill.
    static QColor chipColor();
    // The looks of every card's badge, caption and buttons, set once on whatever holds the cards.
    static QString styleSheet();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QRect pictureBlock() const;
    void showPictures();

    BasketModel& model_;
    BasketModel::Item item_;
    bool filled_ = false;
    VeiledPicture* picture_;
    QLabel* badge_;
    QLabel* caption_;
    // The caption in full: where the card is too narrow for it, the label shows it elided and
    // holds it whole as its tooltip.
    QString fullCaption_;
    BasketChipButton* restore_;
    BasketChipButton* drift_;
};

} // namespace orvane
