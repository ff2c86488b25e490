#pragma once
#include <QWidget>

namespace orvane {

// The trim window's timeline: the recording's length as a track with two handles that mark the
// stretch to keep and a playhead. Dragging a handle moves it (never past the other one) and shows
// the picture under it; a click elsewhere on the track moves the playhead there. Times in seconds.
class TrimTimeline final : public QWidget {
    Q_OBJECT

public:
    static constexpr int inset = 14;        // the track's margin on either side, in points
    static constexpr double shortest = 0.5; // the shortest stretch the handles keep, in seconds

    explicit TrimTimeline(QWidget* parent = nullptr);

    // A new length puts the handles at both ends.
    void setDuration(double seconds);
    void setRange(double start, double end);
    void setPosition(double seconds);
    double duration() const { return duration_; }
    double start() const { return start_; }
    double end() const { return end_; }

    // Where a time lies across a timeline this wide, and the time at a point across it.
    static double xAt(double seconds, double duration, int width);
    static double timeAt(double x, double duration, int width);

    QSize sizeHint() const override { return {600, 44}; }

signals:
    void rangeChanged(double start, double end);
    // The picture at this time should show.
    void seekRequested(double seconds);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum class Handle { none, start, end };
    void moveHandle(double x);

    double duration_ = 0, start_ = 0, end_ = 0, position_ = 0;
    Handle dragging_ = Handle::none;
};

} // namespace orvane
