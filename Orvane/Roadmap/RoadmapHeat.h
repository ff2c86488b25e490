#pragma once
#include <QWidget>

#include <cstdint>

namespace orvane {

// A feature's interest as three small lights, lit up to its heat (3 is the top of the scale),
// with a tooltip and one accessible name that carries the number itself.
class RoadmapHeat final : public QWidget {
    Q_OBJECT
public:
    explicit RoadmapHeat(std::int64_t heat, QWidget* parent = nullptr);

    static int litLights(std::int64_t heat);
    static QString toolTipText(std::int64_t heat);
    static QString accessibleText(std::int64_t heat);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::int64_t heat_;
};

} // namespace orvane
