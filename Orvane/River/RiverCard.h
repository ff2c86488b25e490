#pragma once
#include "Orvane/River/RiverPicture.h"
#include "OrvaneCore/Model/Lantern.h"
#include "OrvaneCore/River/RiverGroup.h"

#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>

namespace orvane {

class RiverCardControl;
class RiverModel;

// One capture of the river's grid, drawn with QPainter: its picture in a pale frame above a faint
// reflection of itself, a warm glow behind that grows with hover and selection, a duration badge
// for recordings and a caption with the time of capture and its application. It loads its
// picture through the model's hook, again whenever the lantern turns private or public or the
// privacy epoch moves; a veiled picture gives way to its clear one after the pointer rested on
// the card for 0.15 s. Clicks, drags and menus are the control's over the picture.
class RiverCard final : public QWidget {
    Q_OBJECT

public:
    static constexpr int width = 156, pictureAreaHeight = 114, reflectionHeight = 24, height = 158;
    static constexpr int revealDelayMs = 150;

    RiverCard(RiverModel& model, QWidget* parent = nullptr);
    ~RiverCard() override;

    // The lantern, the period of its group and the application-name lookup of its caption.
    void setLantern(const Lantern& lantern, const RiverGroup::Period& period,
                    const std::function<std::string(const std::string&)>& appName);
    const Lantern& lantern() const { return lantern_; }
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    // How far the card has come in: 0 gone (faded, scaled to 0.85), 1 fully there.
    void setPresence(double presence);

    const std::optional<RiverPicture>& picture() const { return picture_; }
    bool isRevealed() const { return revealed_; }
    bool isHovering() const { return hovering_; }
    const QString& caption() const { return caption_; }
    RiverCardControl& control() const { return *control_; }
    // The picture shown now: the clear one while revealed, else the thumbnail's.
    std::optional<QImage> shownImage() const;

    // The size a picture is framed at: its own shape within 140 × 100 (small ones grown), at
    // least 40 × 30; 120 × 90 for a file or a picture of no size.
    static QSize pictureSize(const std::optional<QSize>& original, LanternKind kind);
    // The caption: the time (the day and short month in a month group), then the application.
    static QString captionText(const Lantern& lantern, const RiverGroup::Period& period, const std::string& appName);
    static QColor glowColour() { return QColor(255, 196, 128); }

    // Tests move the pointer in and out without a screen.
    void setHovering(bool hovering);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void reload();
    void placeControl();
    QRect frameRect() const;
    void drawPicture(QPainter& painter, const QRectF& target) const;
    // The card drawn whole into `body_`, once for each state it shows (picture, hover, selection,
    // caption, pixel ratio): a frame of a scroll through the river only copies it.
    void drawBody(qreal pixelRatio);
    // The state shown changed: the body is drawn anew at the next paint.
    void redraw();

    RiverModel& model_;
    Lantern lantern_;
    RiverGroup::Period period_ = RiverGroup::Period::today();
    QString caption_;
    bool selected_ = false;
    bool hovering_ = false;
    bool revealed_ = false;
    double presence_ = 1;
    std::optional<RiverPicture> picture_;
    std::string loadedKey_;
    // Each load's number: an answer for an older load is dropped.
    std::uint64_t load_ = 0;
    // A load was asked for and has not answered yet.
    bool loading_ = false;
    QTimer revealTimer_;
    RiverCardControl* control_;
    QPixmap body_;
    bool bodyDrawn_ = false;
};

} // namespace orvane
