#pragma once
#include <QPlainTextEdit>

namespace orvane {

// A plain-text field that grows with its text from `minimumLines` to `maximumLines` lines and
// scrolls beyond. Plain text only: pasted rich text arrives as its characters.
class GrowingTextEdit final : public QPlainTextEdit {
    Q_OBJECT

public:
    GrowingTextEdit(int minimumLines, int maximumLines, QWidget* parent = nullptr);
    int visibleLines() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fit();

    int minimumLines_;
    int maximumLines_;
};

} // namespace orvane
