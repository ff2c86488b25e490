#pragma once
#include <QLayout>
#include <QList>
#include <QPointF>
#include <QSizeF>

#include <vector>

namespace orvane {

// Places its items left to right at their ideal sizes and wraps them into further rows; the same
// spacing lies between neighbours in a row and between rows. Nothing is cached: every pass
// measures the items again.
class FlowLayout : public QLayout {
    Q_OBJECT

public:
    struct Arrangement {
        std::vector<QPointF> origins;
        QSizeF size;
    };

    explicit FlowLayout(qreal spacing, QWidget* parent = nullptr);
    ~FlowLayout() override;

    // Where items of these sizes go within a row width of `limit`, and the size they need. A row's
    // first item never wraps, so an item wider than the limit stands alone and the needed width
    // then exceeds it; an item that exactly fills what is left stays on its row. An empty size (a
    // hidden widget's) takes no room and no spacing.
    static Arrangement arrange(const std::vector<QSizeF>& sizes, qreal limit, qreal spacing);

    qreal flowSpacing() const { return spacing_; }

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    // Without a width every item lies on one row.
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    std::vector<QSizeF> itemSizes() const;

    qreal spacing_;
    QList<QLayoutItem*> items_;
};

} // namespace orvane
