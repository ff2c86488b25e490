#pragma once
#include <QLabel>

namespace orvane {

// A one-line label that gives way: given less room than its text needs, it ends the text with an
// ellipsis instead of pushing the controls beside it out of the window. The whole text stays its
// tooltip and accessible name.
class ElidedLabel final : public QLabel {
    Q_OBJECT

public:
    explicit ElidedLabel(const QString& text, QWidget* parent = nullptr);

    const QString& fullText() const { return fullText_; }
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void elide();

    QString fullText_;
};

} // namespace orvane
