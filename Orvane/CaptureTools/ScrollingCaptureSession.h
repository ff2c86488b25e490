#pragma once
#include "Orvane/CaptureTools/SelectionWindow.h"
#include "OrvaneCore/Capture/ScrollPace.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRect>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QLabel;
class QScreen;
class QThreadPool;
class QTimer;
class QWidget;

namespace orvane {

class ScrollStitcher;

// A scrolling capture: the user drags out a region, then while the page scrolls a frame of the
// region is grabbed every 0.3 s and joined by the stitcher into one long picture; a heads-up panel
// at the bottom of the screen says what to do and how far the capture has come, and a preview
// beside the region shows the picture so far. Return finishes and Escape cancels (both grabbed on
// the root window, since the keyboard stays with the page); a picture that reaches the stitcher's
// limit finishes by itself. When the application may act for the user, each step turns the
// wheel at the region's centre by itself.
//
// An X server cannot leave our own windows out of a grab, so the panels stay clear of the region
// and one that cannot is unmapped while a frame is grabbed. Grabbing and stitching run on a
// thread of the session's own, one frame at a time; everything else on the main thread.
class ScrollingCaptureSession final : public QObject {
    Q_OBJECT

public:
    static constexpr int maxLength = 30000;
    static constexpr int frameInterval = 300; // milliseconds
    static constexpr double hintDelay = 0.8;  // seconds of unsure steps before the hint
    static constexpr double stillDelay = 1.0; // seconds after a scroll with nothing moved before saying so
    static constexpr int previewLength = 900;

    using Finish = std::function<void(std::optional<QImage>)>;
    // One frame of the region: none when the display stopped answering, a null image for a frame
    // to skip. Called on the session's thread, never twice at once.
    using Grab = std::function<std::optional<QImage>()>;

    struct Services {
        std::function<QScreen*()> screenUnderMouse;
        std::function<std::unique_ptr<SelectionWindow>(QScreen*, SelectionWindow::Completion)> presentSelection;
        // Gives the keyboard back to the window that had it before the selection.
        std::function<std::optional<std::uint32_t>()> activeWindow;
        std::function<void(std::uint32_t)> activate;
        // Whether the user lets the application scroll for them, asked as a capture begins.
        std::function<bool()> mayScroll;
        // Turns the wheel at a point (global points) on the screen; `horizontal` scrolls rightwards.
        std::function<void(QPointF centre, QScreen& screen, bool horizontal, int clicks)> scroll;
        // The grab of a region (global points) of the screen; throws when the screen cannot be read.
        std::function<Grab(const QRect& region, QScreen& screen)> openGrab;
        // Grabs Return and Escape system-wide; false when they cannot be had.
        std::function<bool(std::function<void()> onReturn, std::function<void()> onEscape)> grabKeys;
        std::function<void()> releaseKeys;
        std::function<void(const std::string& message)> showAlert;
        std::function<void(const std::string& message)> logError;
        std::function<void(const std::string& message)> logNotice;
        // Tells of every step of the wheel or the touchpad anywhere on the desktop, in wheel clicks
        // (a touchpad turns parts of one), positive onward (down or right) and negative back, on the
        // main thread, for as long as the handle it returns is kept.
        std::function<std::shared_ptr<void>(std::function<void(double clicks)> onScroll)> watchScrolls;
        // Seconds on a steady clock.
        std::function<double()> now;
        // The joined picture's longest length along the axis, in pixels.
        int maxLength = ScrollingCaptureSession::maxLength;
        // Milliseconds between two frames.
        int frameInterval = ScrollingCaptureSession::frameInterval;
    };

    // The desktop's own services: the real selection window, wheel, grabs and key grabs.
    static Services desktopServices();

    explicit ScrollingCaptureSession(Services services, QObject* parent = nullptr);
    // A session that goes away while running ends as cancelled, without calling its completion.
    ~ScrollingCaptureSession() override;

    // Lets the user choose the region on the screen under the mouse; `finish` hears once, at the end.
    void start(Finish finish);
    // Runs the capture over the region (global points) on the screen.
    void begin(const QRect& region, QScreen& screen);
    // One frame: skipped while the last one is still being grabbed or stitched.
    void tick();
    // Ends once: a normal end hands over the joined picture (none without frames).
    void end(bool cancelled);

    // Where the preview goes beside the region within the visible frame; none without room.
    static std::optional<QRect> previewFrame(const QRect& region, const QRect& visible);
    // The heads-up panel's frame, `width` wide and centred: at the bottom of the visible frame,
    // else at its top when the bottom would cover the region; `covers` tells when both would.
    static QRect hudFrame(const QRect& region, const QRect& visible, int width, bool* covers = nullptr);

    bool isChoosing() const { return static_cast<bool>(overlay_); }
    bool isRunning() const { return static_cast<bool>(timer_) && !finishing_; }
    bool isCapturing() const { return capturing_; }
    bool isFinishing() const { return finishing_; }
    bool scrollsByItself() const { return scrolls_; }
    QWidget* hud() const;
    QString hudText() const;
    // The first words of the HUD, naming its keys as the shortcuts of the language shown do.
    static QString startText(bool scrolls);
    QWidget* previewPanel() const;
    QImage previewImage() const;
    const ScrollPace& pace() const { return pace_; }

signals:
    void frameDone();

private:
    struct Stitched;
    void chosen(std::optional<QRect> region, std::optional<std::uint32_t> formerWindow, QPointer<QScreen> screen);
    void showHUD(const QRect& visible);
    static QString progressText(int frames, int length);
    static QString hintText();
    static QString stillText();
    void showPreview(const QRect& visible);
    void stitched(const Stitched& result);
    void updateHUD(const Stitched& result);
    void autoScroll();
    void closePanels();
    void fail();

    Services services_;
    Finish finish_;
    std::unique_ptr<SelectionWindow> overlay_;
    std::unique_ptr<QWidget> hud_;
    QLabel* hudLabel_ = nullptr;
    std::unique_ptr<QWidget> previewPanel_;
    QLabel* previewView_ = nullptr;
    QImage preview_;
    QRect region_;
    QPointer<QScreen> screen_;
    std::unique_ptr<QTimer> timer_;
    std::shared_ptr<ScrollStitcher> stitcher_;
    std::shared_ptr<Grab> grab_;
    std::unique_ptr<QThreadPool> pool_;
    ScrollPace pace_;
    bool horizontal_ = false;
    bool scrolls_ = false;
    bool keysGrabbed_ = false;
    bool hudCoversRegion_ = false;
    bool capturing_ = false;
    bool finishing_ = false;
    std::optional<double> unsureSince_;
    // The first scroll seen since the page last moved.
    std::optional<double> scrolledSince_;
    // Frame pixels per point, once a frame has come.
    std::optional<double> frameScale_;
    std::shared_ptr<void> scrollWatch_;
};

} // namespace orvane
