#pragma once
#include "Orvane/Tools/CompareMode.h"
#include "Orvane/Tools/ImageDifference.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QSlider;
class QStackedWidget;

namespace orvane {

class CompareCanvas;
class SegmentedPicker;

// The compare window's content: two captures laid against each other with a divider, as an onion
// skin or as their difference, which is computed once, off the main thread, the first time it is
// shown. Its state lives as long as the window; nothing is saved. Main thread.
class CompareView final : public QWidget {
    Q_OBJECT

public:
    using DifferenceWork = std::function<std::optional<ImageDifference>(const QImage&, const QImage&)>;

    CompareView(QImage before, QImage after, QWidget* parent = nullptr, DifferenceWork work = computeDifference);
    ~CompareView() override;

    CompareMode mode() const { return mode_; }
    void setMode(CompareMode mode);
    double split() const { return split_; }
    void setSplit(double split);
    double opacity() const { return opacity_; }
    void setOpacity(double opacity);
    const std::optional<ImageDifference>& difference() const { return difference_; }

    CompareCanvas& canvas() const { return *canvas_; }
    // The controls row's text in the difference mode; empty until the count is known.
    QString countText() const;

signals:
    // The difference came back (or could not be computed).
    void differenceFinished();

private:
    QWidget* makeModePicker();
    QWidget* makeControls();
    void computeDifferenceOnce();

    QImage before_, after_;
    DifferenceWork work_;
    CompareMode mode_ = CompareMode::slider;
    double split_ = 0.5, opacity_ = 0.5;
    std::optional<ImageDifference> difference_;
    bool computing_ = false;
    CompareCanvas* canvas_ = nullptr;
    QStackedWidget* controls_ = nullptr;
    QSlider* divider_ = nullptr;
    QSlider* afterOpacity_ = nullptr;
    QLabel* count_ = nullptr;
    SegmentedPicker* picker_ = nullptr;
};

} // namespace orvane
