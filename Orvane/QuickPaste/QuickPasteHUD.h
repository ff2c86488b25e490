#pragma once
#include <QWidget>

namespace orvane {

// The short label at the pointer after a quick paste ("Pasted", "Copied · ⌘V to paste"): a dark
// pill 24 points high just right of and below the pointer, that fades in, stays 1.2 s and fades
// out. It never takes the pointer or the keyboard.
class QuickPasteHUD final : public QWidget {
    Q_OBJECT

public:
    // `point` in global screen coordinates.
    QuickPasteHUD(const QString& text, QPointF point);

    const QString& text() const { return text_; }
    void present();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
};

} // namespace orvane
