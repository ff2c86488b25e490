#pragma once
#include "OrvaneCore/Model/LanternID.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <optional>

namespace orvane {

class RiverModel;

// What lies over a river card's picture and makes it behave as an item of the desktop: a click
// (reported on release, with the release's modifiers), a double click, a drag past 4 points that
// hands the captures out as files under one picture of the pile, and the menu of a right click.
// It is an accessible button whose press clicks and whose menu action shows the menu. Everything
// goes through the model's hooks; once the model is gone nothing is reported.
class RiverCardControl final : public QWidget {
    Q_OBJECT

public:
    static constexpr double dragThreshold = 4;
    static constexpr double pileStep = 6;

    RiverCardControl(RiverModel& model, QWidget* parent = nullptr);

    // The card's lantern and the picture it shows now (the clear one while revealed); the
    // accessible name follows the lantern's file name.
    void configure(const LanternID& id, std::optional<QImage> image);
    const std::optional<LanternID>& id() const { return id_; }

    // The accessible actions: false when nothing could be asked.
    bool performPress();
    bool performShowMenu();

    // The picture filling `bounds` (its overflowing side cut equally), clipped to corners of 8;
    // transparent without a picture.
    static QImage dragImage(QSize bounds, const std::optional<QImage>& image, qreal scale = 1);
    // One drag picture per writer, each 6 points right of and below the one before, the first on top.
    static QImage pileImage(const QImage& single, std::size_t count);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void beginDrag();

    QPointer<RiverModel> model_;
    std::optional<LanternID> id_;
    std::optional<QImage> image_;
    // The press in progress: where it began, the modifiers then, and how many quick presses it ends.
    std::optional<QPointF> pressedAt_;
    Qt::KeyboardModifiers pressModifiers_;
    int clickCount_ = 0;
    qint64 lastDoubleClick_ = -1;
    bool dragging_ = false;
};

} // namespace orvane
