#pragma once
#include <QStringList>
#include <QWidget>

#include <vector>

class QAbstractButton;

namespace orvane {

// A row of joined buttons of which exactly one is chosen, as the tools pick their mode or layout.
class SegmentedPicker final : public QWidget {
    Q_OBJECT

public:
    SegmentedPicker(const QStringList& titles, int width, QWidget* parent = nullptr);
    // Shows this segment as chosen, without telling.
    void setCurrent(int index);

signals:
    // The user chose this segment.
    void picked(int index);

private:
    std::vector<QAbstractButton*> segments_;
};

} // namespace orvane
