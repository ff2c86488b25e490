#pragma once
#include <QPointer>
#include <QWidget>

#include <vector>

namespace orvane {

// The roadmap's and the dev log's rows one above the other, each laid out once: a row's height at
// the stack's width is asked of it when it joins and kept, so a list that grows as it scrolls
// costs the new rows alone, never a pass over every word-wrapped label made before (a box layout
// over thousands of rows asked them all again at each slice). Rows are not changed in place: a
// changed row is replaced. A new width, which the settings window's resizing brings, asks every
// row again.
class RoadmapRowStack final : public QWidget {
public:
    explicit RoadmapRowStack(QWidget* parent = nullptr);

    // Adds the row at the end, `gap` points below the one before it (none above the first).
    void append(QWidget* row, int gap);
    // Puts `row` where `old` was, with its gap, and hands `old` back to the caller.
    void replace(QWidget* old, QWidget* row);
    int count() const { return static_cast<int>(rows_.size()); }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Row {
        QPointer<QWidget> widget;
        int gap = 0;
    };
    // The heights at one width, and their sum with the gaps.
    struct Heights {
        int width = -1;
        std::vector<int> heights;
        int total = 0;
    };
    static int heightOf(QWidget& row, int width);
    // The heights at `width`, from the two widths asked last, asking only the rows not yet asked.
    const Heights& heightsAt(int width) const;
    void place(std::size_t from);

    std::vector<Row> rows_;
    mutable Heights recent_[2];
};

} // namespace orvane
