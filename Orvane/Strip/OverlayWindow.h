#pragma once
#include <QRect>
#include <QString>
#include <QWidget>

class QScreen;

namespace orvane {

class LayerView;

// A clear window over a whole screen, above the strip panel, on every desktop, that the pointer
// passes straight through: new captures fly to the strip in it. The fly-in keeps one per screen,
// known by the screen's name, and makes it again when that screen's frame changed. Without a
// compositing manager its clear parts cannot be clear (they show black), so whoever draws in it
// asks `isTranslucent` first. Main thread only.
class OverlayWindow final : public QWidget {
    Q_OBJECT

public:
    explicit OverlayWindow(const QScreen& screen);
    ~OverlayWindow() override;

    const QString& screenName() const { return screenName_; }
    // Whether it still fits that screen: the same name and frame.
    bool fits(const QScreen& screen) const;
    bool isTranslucent() const { return translucent_; }
    // Its layer-backed content, covering the screen.
    LayerView& content() const { return *content_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString screenName_;
    QRect frame_;
    bool translucent_;
    LayerView* content_;
};

} // namespace orvane
