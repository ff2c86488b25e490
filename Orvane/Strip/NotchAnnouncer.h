#pragma once
#include <QColor>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRectF>

#include <functional>

class QScreen;
class QTimer;

namespace orvane {

class NotchPanel;

// Holds the one notch announcement on screen and its hide timer: a new announcement puts the
// previous pill away at once, the pill goes 1.6 s after it showed, and at once when the pointer
// rests on it (after `onHover`). Main thread only.
class NotchAnnouncer final : public QObject {
    Q_OBJECT

public:
    static constexpr int shownMilliseconds = 1600;

    NotchAnnouncer();
    ~NotchAnnouncer() override;

    std::function<void()> onHover = [] {};
    // Asked for the pill to be kept out of screen captures. An X11 window cannot be hidden from
    // them, so it is kept only to be reported, never acted on.
    bool hideFromCapture = true;

    NotchPanel* panel() const;
    QTimer& hideTimer() const { return *hideTimer_; }

    void show(QScreen& screen, const QRectF& notch, const QImage& picture, const QString& title,
              const QString& detail, const QColor& glowColour, bool reduceMotion);
    void hide(bool reduceMotion);
    void dismissOnHover(bool reduceMotion);

private:
    QPointer<NotchPanel> panel_;
    QTimer* hideTimer_;
    bool reduceMotion_ = false;
};

} // namespace orvane
