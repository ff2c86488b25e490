#pragma once
#include "OrvaneCore/Model/LanternID.h"

#include <QImage>
#include <QWidget>

#include <functional>

namespace orvane {

// One lantern's picture kept over every application: a small frameless window that never takes
// the keyboard, moved by dragging it and closed by a double click. Main thread only.
class FloatingLanternPanel : public QWidget {
    Q_OBJECT

public:
    // The longest side of a new panel, in points.
    static constexpr int longestSide = 320;

    FloatingLanternPanel(const LanternID& id, const QImage& image, QSize originalSize);

    const LanternID& lanternID() const { return id_; }
    // Called once, when the panel closes.
    std::function<void()> onClose = [] {};

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    LanternID id_;
    QImage image_;
    QPoint grab_;
};

} // namespace orvane
