/*
 * Joins frames of one screen region into a long picture while its content scrolls. start() lets
 * the user select the region, chosen() gives the keyboard back, and begin() opens the grab, the
 * panels, the keys and the timer. Each tick() then sends at most one frame to a pool with a single
 * thread, which grabs and joins it, and stitched() takes the result on the main thread. end()
 * closes everything once, guarded by finishing_, and either reports a cancel or has the same pool
 * make the final picture. Panels and session state stay on the main thread; the stitcher is shared
 * with the pool.
 */
#include "Orvane/CaptureTools/ScrollingCaptureSession.h"

#include "Orvane/Layers/SystemFonts.h"
#include "LayerKit/Geometry/RoundedRect.h"

#include "OrvaneSystem/Capture/RegionStream.h"
#include "OrvaneSystem/Capture/ScreenGrabber.h"
#include "OrvaneSystem/Capture/ScrollStitcher.h"
#include "OrvaneSystem/Desktop/CompositingManager.h"
#include "OrvaneSystem/Desktop/GlobalPointerWatch.h"
#include "OrvaneSystem/Desktop/ScreenUtilities.h"
#include "OrvaneSystem/Desktop/WheelClicks.h"
#include "OrvaneSystem/Desktop/X11Display.h"
#include "OrvaneSystem/Desktop/X11Windows.h"
#include "OrvaneSystem/HotKeys/HotKeyCenter.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QScreen>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>

#include <chrono>
#include <cmath>
#include <stdexcept>

namespace orvane {

namespace {

constexpr QSize hudSize(460, 44);
// previewRoom covers the preview's width of 132 and its gap of 16, which leaves 8 to the screen's
// edge.
constexpr int hudPadding = 14, hudGap = 40, previewWidth = 132, previewGap = 16, previewRoom = 156;
// The hot-key ids of Return and Escape while a capture runs; the hub's own ids are small numbers.
constexpr std::uint32_t returnKey = 0x5c01, escapeKey = 0x5c02;

// A borderless panel that never takes the keyboard nor brings the application forward: a
// dark rounded card, see-through where a compositing manager draws it.
class CapturePanel final : public QWidget {
public:
    CapturePanel(int radius, const QString& title)
        : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::NoDropShadowWindowHint |
                               Qt::WindowDoesNotAcceptFocus),
          radius_(radius) {
        setAttribute(Qt::WA_ShowWithoutActivating);
        // Decided once, before the native window exists. Painting and masking later read this
        // attribute, so the card's opacity and its outline follow the same choice.
        if (compositingManagerRuns()) setAttribute(Qt::WA_TranslucentBackground);
        setWindowTitle(title);
    }

protected:
    void showEvent(QShowEvent* event) override {
        // Asking for winId() creates the native window if there is none yet, so the window
        // manager's hints can be set before the panel is handled as shown.
        X11Windows::keepAboveOnEveryDesktop(static_cast<X11Windows::WindowID>(winId()));
        QWidget::showEvent(event);
    }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(28, 28, 30, testAttribute(Qt::WA_TranslucentBackground) ? 225 : 255));
        painter.drawRoundedRect(QRectF(rect()), radius_, radius_);
    }
    void resizeEvent(QResizeEvent* event) override {
        // Without a compositing manager the corners outside the card would show the opaque window.
        if (!testAttribute(Qt::WA_TranslucentBackground))
            setMask(QRegion(layerkit::roundedRectPath(QRectF(rect()), radius_).toFillPolygon().toPolygon()));
        QWidget::resizeEvent(event);
    }

private:
    int radius_;
};

} // namespace

// What one pool task reports about its frame. The progress, scale and preview mean something only
// if neither failed nor skipped is set; the preview stays null unless the frame moved the picture
// on.
struct ScrollingCaptureSession::Stitched {
    bool failed = false;  // the display stopped answering
    bool skipped = false; // no whole frame this time
    ScrollStitcher::Progress progress;
    double scale = 1; // frame pixels per point
    double clicks = 0; // the wheel's clicks since the last frame kept, before this one was grabbed
    QImage preview;
};

// Fills the functions through which the session reaches the desktop. The session tests most of
// them before a call and does without an empty one, but now() is called untested and has to be
// set.
ScrollingCaptureSession::Services ScrollingCaptureSession::desktopServices() {
    Services s;
    s.screenUnderMouse = [] { return ScreenUtilities::underMouse(); };
    s.presentSelection = [](QScreen* screen, SelectionWindow::Completion done) {
        return SelectionWindow::present(screen, std::move(done));
    };
    s.activeWindow = [] { return X11Windows::activeWindow(); };
    s.activate = [](std::uint32_t window) { X11Windows::activate(window); };
    // With these services the user turns the wheel: begin() stores the answer in scrolls_, and
    // autoScroll() is then not reached.
    s.mayScroll = [] { return false; };
    s.scroll = [](QPointF centre, QScreen& screen, bool horizontal, int clicks) {
        // Qt keeps a screen's origin in pixels and scales only the distances within it.
        const QRect frame = screen.geometry();
        const double scale = screen.devicePixelRatio();
        // On a screen whose origin is 1920 with a scale of 2, a centre at 2020 lies 100 points
        // inside and becomes 1920 + 200 = 2120.
        const int x = frame.x() + int(std::lround((centre.x() - frame.x()) * scale));
        const int y = frame.y() + int(std::lround((centre.y() - frame.y()) * scale));
        WheelClicks::send(x, y, horizontal ? WheelClicks::Direction::right : WheelClicks::Direction::down, clicks);
    };
    // A display or screen that cannot be found is reported by throwing; begin() catches it and
    // ends the capture.
    s.openGrab = [](const QRect& rect, QScreen& screen) -> Grab {
        const auto display = X11Display::open();
        if (!display) throw std::runtime_error("The X display cannot be reached");
        const auto id = ScreenUtilities::displayID(screen, *display);
        if (!id) throw RegionStreamError(RegionStreamErrorKind::displayNotFound);
        const QRect frame = screen.geometry();
        const RegionStream::Region region{
            {double(rect.x()), double(rect.y()), double(rect.width()), double(rect.height())},
            *id,
            {double(frame.x()), double(frame.y()), double(frame.width()), double(frame.height())},
            screen.devicePixelRatio()};
        // The returned function shares ownership of the grabber, so the grabber lives as long as
        // any copy of that function.
        std::shared_ptr<ScreenGrabber> grabber = RegionStream::grabber(region);
        return [grabber]() -> std::optional<QImage> {
            // No value stands for a display that stopped answering and ends the capture, whereas
            // tick() takes a null image as a frame to skip.
            if (grabber->display()->hasFailed()) return std::nullopt;
            return grabber->grab();
        };
    };
    s.grabKeys = [](std::function<void()> onReturn, std::function<void()> onEscape) {
        HotKeyCenter& keys = HotKeyCenter::shared();
        // Both keys or neither: if the second cannot be registered, the first is given up again,
        // so a false result leaves nothing for the caller to release.
        if (keys.registerHotKey(KeyCombo{36, 0}, returnKey, std::move(onReturn)) &&
            keys.registerHotKey(KeyCombo{53, 0}, escapeKey, std::move(onEscape)))
            return true;
        keys.unregisterHotKey(returnKey);
        keys.unregisterHotKey(escapeKey);
        return false;
    };
    s.releaseKeys = [] {
        HotKeyCenter::shared().unregisterHotKey(returnKey);
        HotKeyCenter::shared().unregisterHotKey(escapeKey);
    };
    // The handle hides the watch's type but still runs its destructor, so the session can hold it
    // and drop it without knowing what it is.
    s.watchScrolls = [](std::function<void(double)> onScroll) -> std::shared_ptr<void> {
        return std::make_shared<GlobalPointerWatch>(nullptr, [onScroll = std::move(onScroll)](const GlobalScroll& step) {
            if (step.phase == GlobalScroll::Phase::ended) return;
            // Onward is down or right: the content moves up or left, against the travel's sign.
            const double onward = -(std::abs(step.deltaY) >= std::abs(step.deltaX) ? step.deltaY : step.deltaX);
            // The distance is turned into wheel clicks, so an onward travel of twice pointsPerStep
            // reports 2 and the same travel backwards reports -2. A step without travel is not
            // reported at all.
            if (onward != 0) onScroll(onward / GlobalPointerWatch::pointsPerStep);
        }, nullptr, nullptr);
    };
    // A steady clock never jumps back, so the delays measured with it survive a change of the
    // system's time.
    s.now = [] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    };
    return s;
}

// The stitcher is shared because each pool task holds its own reference and may still be using it
// while the session goes away.
ScrollingCaptureSession::ScrollingCaptureSession(Services services, QObject* parent)
    : QObject(parent), services_(std::move(services)),
      stitcher_(std::make_shared<ScrollStitcher>(services_.maxLength)), pool_(std::make_unique<QThreadPool>()) {
    // One thread: frames are grabbed and joined in order, and the joined picture is made after
    // the last of them.
    pool_->setMaxThreadCount(1);
}

// Unlike end(), this drops the completion without calling it if the capture is still running. If
// end() came first, the keys and panels are already dealt with.
ScrollingCaptureSession::~ScrollingCaptureSession() {
    if (!finishing_) {
        finishing_ = true;
        finish_ = nullptr;
        timer_.reset();
        if (keysGrabbed_ && services_.releaseKeys) services_.releaseKeys();
        closePanels();
    }
    if (overlay_) overlay_->hide();
    // Waits for queued tasks as well as the running one. A final join that end() has started is
    // therefore completed, and its completion still runs later, since it holds its own copies of
    // all it needs.
    pool_->waitForDone();
}

void ScrollingCaptureSession::start(Finish finish) {
    finish_ = std::move(finish);
    QPointer<QScreen> screen = services_.screenUnderMouse ? services_.screenUnderMouse() : nullptr;
    if (!screen || !services_.presentSelection) return;
    // Asked before the selection window appears, because afterwards that window could be the
    // active one.
    const std::optional<std::uint32_t> former = services_.activeWindow ? services_.activeWindow() : std::nullopt;
    // The selection may be answered after the session is gone, so the callback holds a pointer
    // that turns null instead of a bare one.
    QPointer<ScrollingCaptureSession> self(this);
    overlay_ = services_.presentSelection(screen, [self, former, screen](std::optional<QRect> region) {
        if (self) self->chosen(region, former, screen);
    });
}

void ScrollingCaptureSession::chosen(std::optional<QRect> region, std::optional<std::uint32_t> formerWindow,
                                     QPointer<QScreen> screen) {
    if (overlay_) {
        overlay_->hide();
        // The window is still handling the event that finished it.
        overlay_.release()->deleteLater();
    }
    // The page being captured gets the keyboard back.
    if (formerWindow && services_.activate) services_.activate(*formerWindow);
    // Without a region the user cancelled; without a screen it vanished during the selection. Both
    // end as a cancel, after the keyboard has been given back.
    if (!region || !screen) return end(true);
    begin(*region, *screen);
}

// Sets up everything tick() reads and starts the timer last. An unreadable screen ends the session
// here, before any panel or key is taken.
void ScrollingCaptureSession::begin(const QRect& region, QScreen& screen) {
    if (finishing_) return;
    region_ = region;
    screen_ = &screen;
    try {
        grab_ = std::make_shared<Grab>(services_.openGrab(region, screen));
    } catch (const std::exception& error) {
        if (services_.logError) services_.logError(std::string("Scrolling capture cannot read the screen: ") + error.what());
        // No frame has been joined at this point, so fail() reports a cancel after its alert.
        return fail();
    }
    // Has to be known before showHUD(), which chooses its first text by it.
    scrolls_ = services_.mayScroll && services_.mayScroll();
    const QRect visible = screen.availableGeometry();
    showHUD(visible);
    showPreview(visible);
    QPointer<ScrollingCaptureSession> self(this);
    // The key grab calls in while it reads its events: the end runs after that.
    auto later = [self](bool cancelled) {
        return [self, cancelled] {
            QMetaObject::invokeMethod(self.data(), [self, cancelled] { if (self) self->end(cancelled); }, Qt::QueuedConnection);
        };
    };
    // If the keys cannot be grabbed the capture goes on all the same; keysGrabbed_ then keeps
    // end() and the destructor from releasing keys the session does not hold.
    keysGrabbed_ = services_.grabKeys && services_.grabKeys(later(false), later(true));
    if (services_.watchScrolls)
        scrollWatch_ = services_.watchScrolls([self](double clicks) {
            if (!self) return;
            // Only the first turn is noted, so the time measures how long the wheel has been
            // turning without effect; a frame that moved clears it in updateHUD().
            if (!self->scrolledSince_) self->scrolledSince_ = self->services_.now();
            // The clicks the session turns itself are counted as it sends them; clicks back up
            // the page measure nothing the capture keeps.
            if (!self->scrolls_ && clicks > 0) self->pace_.sent(clicks);
        });
    if (!keysGrabbed_ && services_.logError) services_.logError("Scrolling capture could not grab Return and Escape");
    timer_ = std::make_unique<QTimer>();
    timer_->setInterval(services_.frameInterval);
    connect(timer_.get(), &QTimer::timeout, this, &ScrollingCaptureSession::tick);
    timer_->start();
}

// Prefers the bottom centre and moves to the top only if the bottom touches the region and the top
// does not. If both touch it, the panel stays at the bottom and covers is set, which makes tick()
// hide it for each frame.
QRect ScrollingCaptureSession::hudFrame(const QRect& region, const QRect& visible, int width, bool* covers) {
    const QSize size(width, hudSize.height());
    // QRect counts its right edge as inside, so the centre of a width of 1920 from 0 is 959;
    // adding 1 gives 960, and a panel 460 wide starts at 730, with equal room on both sides.
    const int x = visible.center().x() + 1 - width / 2;
    QRect frame(QPoint(x, visible.y() + visible.height() - hudGap - size.height()), size);
    if (frame.intersects(region)) {
        const QRect top(QPoint(x, visible.y() + hudGap), size);
        if (!top.intersects(region)) frame = top;
    }
    if (covers) *covers = frame.intersects(region);
    return frame;
}

void ScrollingCaptureSession::showHUD(const QRect& visible) {
    auto panel = std::make_unique<CapturePanel>(12, tr("Scrolling capture"));
    hudLabel_ = new QLabel(panel.get());
    hudLabel_->setFont(SystemFonts::regular(13, QFont::Medium));
    hudLabel_->setAlignment(Qt::AlignCenter);
    hudLabel_->setStyleSheet(QStringLiteral("color: white;"));
    // As wide as the longest of the texts it may show, in the language it speaks, so none is cut
    // and the panel keeps one size while the capture runs.
    const QFontMetrics metrics(hudLabel_->font());
    int widest = 0;
    for (const QString& text : {startText(true), startText(false), progressText(999, maxLength), hintText(), stillText()})
        widest = std::max(widest, metrics.horizontalAdvance(text));
    // A longest text of 500 gives 528 with its padding; one of 400 would give 428 and is raised to
    // 460. The visible width has the last word, even if a text is cut by it.
    const int width = std::min(std::max(hudSize.width(), widest + 2 * hudPadding), visible.width());
    panel->setGeometry(hudFrame(region_, visible, width, &hudCoversRegion_));
    hudLabel_->setGeometry(panel->rect().adjusted(hudPadding, 12, -hudPadding, -12));
    hudLabel_->setText(startText(scrolls_));
    panel->show();
    hud_ = std::move(panel);
}

namespace {

// The two keys as the shortcuts of the language shown name them.
QString shortcutKeyName(Qt::Key key) { return QKeySequence(key).toString(QKeySequence::NativeText); }

} // namespace

QString ScrollingCaptureSession::startText(bool scrolls) {
    return (scrolls ? tr("Capturing while scrolling… %1 to finish, %2 to cancel")
                    : tr("Scroll the page now… %1 to finish, %2 to cancel"))
        .arg(shortcutKeyName(Qt::Key_Return), shortcutKeyName(Qt::Key_Escape));
}

QString ScrollingCaptureSession::progressText(int frames, int length) {
    // tr() fills in %n and picks the plural form by it. The other values go in with a single arg()
    // call, so a percent sign inside one is not taken for a placeholder.
    return tr("%n frames · %1 px · %2 to finish, %3 to cancel", nullptr, frames)
        .arg(QLocale().toString(length), shortcutKeyName(Qt::Key_Return), shortcutKeyName(Qt::Key_Escape));
}

QString ScrollingCaptureSession::hintText() { return tr("Scroll a little slower so each step overlaps the last"); }

QString ScrollingCaptureSession::stillText() { return tr("Nothing in the region moved as you scrolled"); }

// Puts the preview on the side with more room, the right one on a tie. In a visible width of 1920,
// a region at 300 that is 1000 wide leaves 300 and 620, so the preview starts at 1316. A region at
// 100 that is 1720 wide leaves 100 on either side, too little, and there is none.
std::optional<QRect> ScrollingCaptureSession::previewFrame(const QRect& region, const QRect& visible) {
    const int right = (visible.x() + visible.width()) - (region.x() + region.width());
    const int left = region.x() - visible.x();
    if (std::max(left, right) < previewRoom) return std::nullopt;
    // As high as the region, but at least 40 less than the screen's visible height: a region of
    // 1200 on 1040 gives 1000.
    const int height = std::min(visible.height() - 40, region.height());
    const int x = right >= left ? region.x() + region.width() + previewGap : region.x() - previewGap - previewWidth;
    return QRect(x, region.y(), previewWidth, height);
}

void ScrollingCaptureSession::showPreview(const QRect& visible) {
    const auto frame = previewFrame(region_, visible);
    // previewView_ then stays null, which stitched() tests, and the capture runs without a
    // preview.
    if (!frame) return;
    auto panel = std::make_unique<CapturePanel>(10, tr("Scrolling capture preview"));
    // The panel lets clicks and wheel turns through to what lies beneath it.
    panel->setAttribute(Qt::WA_TransparentForMouseEvents);
    panel->setGeometry(*frame);
    previewView_ = new QLabel(panel.get());
    previewView_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    previewView_->setGeometry(panel->rect().adjusted(8, 8, -8, -8));
    panel->show();
    previewPanel_ = std::move(panel);
}

void ScrollingCaptureSession::tick() {
    // One frame is under way at a time. If grabbing and joining take longer than the interval,
    // further ticks are dropped instead of piling up in the pool.
    if (capturing_ || finishing_ || !grab_) return;
    capturing_ = true;
    // A panel the region covers would show in the frame.
    if (hudCoversRegion_ && hud_) {
        hud_->hide();
        // Sends the hiding out to the display before the grab is queued; left in the buffer, it
        // could arrive after the frame was read. stitched() shows the panel again.
        QGuiApplication::sync();
    }
    const double pointsWide = std::max(1, region_.width());
    // Where lines repeat exactly, the clicks turned since the last frame kept tell how far the page went.
    const double clicks = pace_.pending();
    std::optional<int> expectedShift;
    // The scale is known only after a first joined frame, so that one goes without an expectation.
    // Later, a travel of 120 points at a scale of 2 is expected as 240 pixels.
    if (frameScale_)
        if (const auto travel = pace_.expectedTravel(clicks)) expectedShift = int(std::lround(*travel * *frameScale_));
    QPointer<ScrollingCaptureSession> self(this);
    // The task works on copies and touches no member of the session. It only passes self along,
    // which is read again on the main thread.
    pool_->start([self, grab = grab_, stitcher = stitcher_, pointsWide, clicks, expectedShift] {
        Stitched result;
        result.clicks = clicks;
        const std::optional<QImage> frame = (*grab)();
        if (!frame) {
            result.failed = true;
        } else if (frame->isNull()) {
            result.skipped = true;
        } else {
            // A frame 1600 pixels wide for a region of 800 points gives 2.
            result.scale = frame->width() / pointsWide;
            result.progress = stitcher->add(*frame, expectedShift);
            if (result.progress.step.isMoved()) result.preview = stitcher->preview(previewLength);
        }
        // Posted to the application object, because the session may be gone when the frame is
        // ready; self is then null and the result is dropped.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [self, result] { if (self) self->stitched(result); }, Qt::QueuedConnection);
    });
}

void ScrollingCaptureSession::stitched(const Stitched& result) {
    capturing_ = false;
    // A frame that was under way when end() ran is already in the stitcher and part of the final
    // picture; only its display is skipped here.
    if (finishing_) return;
    if (hudCoversRegion_ && hud_) hud_->show();
    if (result.failed) return fail();
    if (!result.skipped) {
        const ScrollStitcher::Progress& progress = result.progress;
        horizontal_ = progress.axis == ScrollStitcher::Axis::horizontal;
        frameScale_ = result.scale;
        // Length along the direction of scrolling, in points like the shift given to the pace.
        const double length = horizontal_ ? region_.width() : region_.height();
        switch (progress.step.kind()) {
        // The shift is measured in pixels, so 240 at a scale of 2 is passed as 120 points, with
        // the clicks that led to it. An unsure frame reports its clicks without a distance, and an
        // unchanged one tells the pace nothing.
        case ScrollStep::Kind::moved: pace_.moved(progress.step.shift() / result.scale, length, result.clicks); break;
        case ScrollStep::Kind::unsure: pace_.unmeasured(result.clicks); break;
        case ScrollStep::Kind::unchanged: break;
        }
        updateHUD(result);
        if (!result.preview.isNull() && previewView_) {
            // Kept at the size the stitcher made it; only the label gets the reduced copy.
            preview_ = result.preview;
            QImage shown = preview_;
            const QSize room = previewView_->size();
            // Scaled down to the view, never up.
            if (shown.width() > room.width() || shown.height() > room.height())
                shown = shown.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            previewView_->setPixmap(QPixmap::fromImage(shown));
        }
        // The stitcher takes no more, so the capture finishes as if Return had been pressed and
        // keeps its picture.
        if (progress.isFull) {
            end(false);
            emit frameDone();
            return;
        }
        // The next turn follows only after a frame was judged, so each turn is measured before
        // another is added; a skipped frame sends none.
        if (scrolls_) autoScroll();
    }
    emit frameDone();
}

// Chooses one of three texts, the hint to slow down ahead of the notice that nothing moves, and
// that ahead of the plain progress. A frame that moved clears both waiting times.
void ScrollingCaptureSession::updateHUD(const Stitched& result) {
    const ScrollStep& step = result.progress.step;
    if (step.isMoved()) {
        unsureSince_.reset();
        scrolledSince_.reset();
    } else if (step.kind() == ScrollStep::Kind::unsure && !unsureSince_) {
        unsureSince_ = services_.now();
    }
    const bool hint = unsureSince_ && services_.now() - *unsureSince_ > hintDelay;
    // The wheel turned but the region stayed as it was: the pointer is over another window, or what scrolls lies outside the region.
    const bool still = !hint && step.kind() == ScrollStep::Kind::unchanged && scrolledSince_ &&
                       services_.now() - *scrolledSince_ > stillDelay;
    if (!hudLabel_) return;
    if (hint) {
        hudLabel_->setText(hintText());
        return;
    }
    if (still) {
        hudLabel_->setText(stillText());
        return;
    }
    hudLabel_->setText(progressText(result.progress.frames, result.progress.length));
}

void ScrollingCaptureSession::autoScroll() {
    if (!screen_ || !services_.scroll) return;
    const int clicks = pace_.clicks(horizontal_ ? region_.width() : region_.height());
    // The session counts its own clicks here, and the wheel watch ignores them while scrolls_ is
    // set, so they are not counted twice.
    pace_.sent(clicks);
    services_.scroll(QRectF(region_).center(), *screen_, horizontal_, clicks);
}

// Called only while no frame task uses the stitcher: from begin() before the first tick, and from
// stitched() after its task has reported. With 12 frames joined the capture ends with a picture,
// with none as a cancel.
void ScrollingCaptureSession::fail() {
    if (services_.showAlert)
        services_.showAlert(tr("Orvane couldn’t read this part of the screen, so the scrolling capture ended.").toStdString());
    // What was joined before the screen stopped answering is kept.
    end(stitcher_->progress(ScrollStep::unchanged()).frames == 0);
}

void ScrollingCaptureSession::closePanels() {
    // Both labels are children of the panels and die with them, so their pointers are cleared
    // first; updateHUD() and hudText() test for that.
    hudLabel_ = nullptr;
    previewView_ = nullptr;
    if (hud_) hud_->hide();
    if (previewPanel_) previewPanel_->hide();
    hud_.reset();
    previewPanel_.reset();
}

// Every regular end passes here: the keys, a full picture, a failure and a cancelled selection.
// Calls after the first do nothing.
void ScrollingCaptureSession::end(bool cancelled) {
    if (finishing_) return;
    // Set before anything is taken down, so a late frame or a second key press finds the capture
    // already ending.
    finishing_ = true;
    timer_.reset();
    if (keysGrabbed_ && services_.releaseKeys) services_.releaseKeys();
    keysGrabbed_ = false;
    scrollWatch_.reset();
    closePanels();
    // Moved out of the member, so the completion can be handed on once only. A cancel calls it at
    // once and touches nothing of the session afterwards.
    Finish finish = std::move(finish_);
    finish_ = nullptr;
    if (!finish) return;
    if (cancelled) return finish(std::nullopt);
    // Joined after any frame still being stitched; the completion runs on the main thread.
    pool_->start([stitcher = stitcher_, finish = std::move(finish), log = services_.logNotice] {
        // The pool's one thread puts this behind the frame under way. The task holds the stitcher,
        // the completion and the log itself and so does not need the session.
        QImage image = stitcher->image();
        const ScrollStitcher::Progress joined = stitcher->progress(ScrollStep::unchanged());
        const std::string summary = "Scrolling capture ended with " + std::to_string(joined.frames) + " frames, " +
                                    std::to_string(image.width()) + " × " + std::to_string(image.height()) + " px";
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [finish, log, summary, image = std::move(image)] {
                if (log) log(summary);
                // A picture that could not be made is reported like a cancel, so the receiver has
                // a single empty case to handle.
                finish(image.isNull() ? std::nullopt : std::optional<QImage>(image));
            },
            Qt::QueuedConnection);
    });
}

// Null before begin() has shown the panel and again once closePanels() has run; the preview's
// image, by contrast, remains readable after the end.
QWidget* ScrollingCaptureSession::hud() const { return hud_.get(); }
QString ScrollingCaptureSession::hudText() const { return hudLabel_ ? hudLabel_->text() : QString(); }
QWidget* ScrollingCaptureSession::previewPanel() const { return previewPanel_.get(); }
QImage ScrollingCaptureSession::previewImage() const { return preview_; }

} // namespace orvane
