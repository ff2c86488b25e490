#pragma once
#include "Orvane/QuickPaste/QuickPasteItem.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QTimer;
class QVariantAnimation;

namespace orvane {

// The picker's cards on their arc: a numbered card per capture, chosen by its number key, by the
// arrows and Return, or by a press; Escape or a press beside the cards cancels. Resting the
// pointer on a veiled card for a moment lifts its veil. The cards spring out of the pointer when
// the picker opens and fly back into it when it closes.
class QuickPasteView final : public QWidget {
    Q_OBJECT

public:
    QuickPasteView(std::vector<QuickPasteItem> items, bool below, bool reduceMotion, QPointF cursor,
                   QWidget* parent = nullptr);
    ~QuickPasteView() override;

    std::function<void(const LanternID&)> onChoose = [](const LanternID&) {};
    std::function<void()> onCancel = [] {};

    const std::vector<QuickPasteItem>& items() const { return items_; }
    const std::vector<QPointF>& targets() const { return targets_; }
    std::optional<int> selected() const { return selected_; }
    std::optional<int> revealed() const { return revealed_; }
    // The card under a point of the view, the last drawn first.
    std::optional<int> cardIndex(QPointF point) const;
    QRectF cardRect(int index) const;

    void animateIn();
    void animateOut(std::function<void()> completion);
    void setHovered(std::optional<int> index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    struct Motion;
    void setRevealed(std::optional<int> index);
    void select(int index);
    void paintCard(QPainter& painter, int index) const;
    Motion motionOf(int index) const;

    std::vector<QuickPasteItem> items_;
    std::vector<QPointF> targets_;
    QPointF cursor_;
    bool reduceMotion_;
    std::optional<int> selected_, hovered_, revealed_;
    QTimer* revealTimer_ = nullptr;
    // Seconds into the opening or closing motion; none when the cards rest.
    QVariantAnimation* opening_ = nullptr;
    QVariantAnimation* closing_ = nullptr;
    QVariantAnimation* veilFade_ = nullptr;
    double veilOpacity_ = 1;  // of the card being revealed or covered again
    std::optional<int> fadingCard_;
};

} // namespace orvane
