#pragma once
#include <QStringList>
#include <QWidget>

#include <vector>

class QAbstractButton;

namespace orvane {

// A row of joined buttons of which exactly one is chosen, as the tools pick their mode or layout.
// Its width is fixed; the segments share it by the widths of their titles in the current font.
class SegmentedPicker final : public QWidget {
    Q_OBJECT

public:
    SegmentedPicker(const QStringList& titles, int width, QWidget* parent = nullptr);
    // Shows this segment as chosen, without telling.
    void setCurrent(int index);
    const std::vector<QAbstractButton*>& segments() const { return segments_; }
    // Room a segment keeps on each side of its title.
    static constexpr int titlePadding = 6;

signals:
    // The user chose this segment.
    void picked(int index);

protected:
    void changeEvent(QEvent* event) override;

private:
    // Each segment shares the width in proportion to its title, so a long title ("Arrière-plan")
    // takes the room a short one leaves.
    void shareWidth();

    std::vector<QAbstractButton*> segments_;
};

} // namespace orvane
