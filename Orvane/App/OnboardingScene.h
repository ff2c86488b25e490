#pragma once
#include <QColor>
#include <QWidget>

class QPainter;

namespace orvane {

// The pictures of the onboarding's two cards, 70 points high and as wide as their card: the
// Desktop where screenshots pile up with their floating thumbnail, and the strip under the top
// panel with three glowing lanterns.
class OnboardingScene final : public QWidget {
    Q_OBJECT

public:
    enum class Kind { desktop, strip };

    OnboardingScene(Kind kind, QColor warm, QWidget* parent = nullptr);

    // The whole picture in a `size` canvas, clipped to its rounded corners.
    static void paint(QPainter& painter, Kind kind, QSizeF size, QColor warm);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind kind_;
    QColor warm_;
};

} // namespace orvane
