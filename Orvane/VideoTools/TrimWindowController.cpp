/*
 * Shows a recording in a window with a player, a trim timeline and buttons, and writes the chosen
 * stretch to a new file. The player's frames go through a video sink to the picture view, its
 * duration sets up the timeline and enables Trim, and its positions move the playhead, while the
 * timeline's seek requests go back to the player. A playback error is final: problem_ stays set,
 * the controls are disabled and canTrim refuses. Trimming copies the range and the callbacks into
 * a background job, closes the window, and reports the outcome on the application's thread.
 */
#include "Orvane/VideoTools/TrimWindowController.h"

#include "Orvane/Tools/BackgroundWork.h"
#include "Orvane/VideoTools/TrimTimeline.h"
#include "OrvaneCore/Layers/DurationText.h"
#include "OrvaneSystem/Media/StreamCopyTrim.h"
#include "OrvaneSystem/UniqueFileName.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMediaPlayer>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QVideoFrame>
#include <QVideoSink>

#include <cmath>

namespace orvane {

namespace {

// The recording's picture, scaled to fit and centred on black.
class PictureView final : public QWidget {
public:
    explicit PictureView(QWidget* parent) : QWidget(parent) { setMinimumSize(160, 90); }
    void setPicture(const QImage& picture) {
        picture_ = picture;
        update();
    }
    void setMessage(const QString& message) {
        message_ = message;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        // A message takes the place of the picture: frames that arrive later are stored but no
        // longer drawn.
        if (!message_.isEmpty()) {
            painter.setPen(Qt::white);
            painter.drawText(rect().adjusted(24, 24, -24, -24), Qt::AlignCenter | Qt::TextWordWrap, message_);
            return;
        }
        if (picture_.isNull()) return;
        // A 1920 x 1080 picture in a 760 x 400 view is fitted to 711 x 400 and starts 24 from the
        // left, which leaves black bars on both sides.
        const QSize fitted = picture_.size().scaled(size(), Qt::KeepAspectRatio);
        const QRect target(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, picture_);
    }

private:
    QImage picture_;
    QString message_;
};

QString lengthText(double seconds) { return QString::fromStdString(formatDuration(seconds)); }

} // namespace

TrimWindowController::TrimWindowController(const Lantern& lantern, Saved onSaved, Failed onFailed)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint),
      lantern_(lantern), onSaved_(std::move(onSaved)), onFailed_(std::move(onFailed)),
      player_(std::make_unique<QMediaPlayer>()), sink_(std::make_unique<QVideoSink>()),
      audio_(std::make_unique<QAudioOutput>()) {
    setWindowTitle(tr("Trim “%1”").arg(QString::fromStdString(lantern.fileURL.stem().string())));
    resize(760, 500);

    auto* layout = new QVBoxLayout(this);
    pictureView_ = new PictureView(this);
    layout->addWidget(pictureView_, 1);
    timeline_ = new TrimTimeline(this);
    layout->addWidget(timeline_);
    auto* row = new QHBoxLayout;
    playButton_ = new QPushButton(tr("Play"), this);
    rangeLabel_ = new QLabel(this);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    trimButton_ = new QPushButton(tr("Trim"), this);
    trimButton_->setDefault(true);
    // Trim stays off until durationKnown has a length, because the range is empty before that.
    trimButton_->setEnabled(false);
    row->addWidget(playButton_);
    row->addWidget(rangeLabel_);
    row->addStretch(1);
    row->addWidget(cancel);
    row->addWidget(trimButton_);
    layout->addLayout(row);

    player_->setVideoSink(sink_.get());
    player_->setAudioOutput(audio_.get());
    connect(sink_.get(), &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
        picture_ = frame.toImage();
        // PictureView is known only in this source file, so the cast relies on the constructor
        // having put one into pictureView_.
        static_cast<PictureView*>(pictureView_)->setPicture(picture_);
    });
    connect(player_.get(), &QMediaPlayer::durationChanged, this, &TrimWindowController::durationKnown);
    connect(player_.get(), &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error, const QString& reason) {
        showUnreadable(reason);
    });
    // Bad media may be reported by this signal, by errorOccurred or by both; showUnreadable keeps
    // the first report.
    connect(player_.get(), &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::InvalidMedia) showUnreadable(player_->errorString());
    });
    connect(player_.get(), &QMediaPlayer::positionChanged, this, [this](qint64 ms) {
        const double at = ms / 1000.0;
        // The timeline's setPosition emits nothing, so the player's own progress does not come
        // back as a seek request.
        timeline_->setPosition(at);
        // Playing stops at the end of the stretch, as the trim will.
        if (player_->playbackState() == QMediaPlayer::PlayingState && at >= timeline_->end()) player_->pause();
    });
    connect(player_.get(), &QMediaPlayer::playbackStateChanged, this, [this](QMediaPlayer::PlaybackState state) {
        playButton_->setText(state == QMediaPlayer::PlayingState ? tr("Pause") : tr("Play"));
    });
    connect(playButton_, &QPushButton::clicked, this, [this] {
        if (player_->playbackState() == QMediaPlayer::PlayingState) return player_->pause();
        const double at = player_->position() / 1000.0;
        // Playback starts over when the playhead is outside the stretch or at its end, where the
        // position handler pauses it. With 2.5 to 6 seconds kept and the player paused at 6.02, it
        // resumes from 2500 ms.
        if (at < timeline_->start() || at >= timeline_->end()) player_->setPosition(qint64(timeline_->start() * 1000));
        player_->play();
    });
    connect(timeline_, &TrimTimeline::seekRequested, this, [this](double seconds) {
        player_->setPosition(qint64(std::llround(seconds * 1000)));
        // The playhead moves at once instead of waiting for the player to report its new position.
        timeline_->setPosition(seconds);
    });
    connect(timeline_, &TrimTimeline::rangeChanged, this, &TrimWindowController::showRange);
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    connect(trimButton_, &QPushButton::clicked, this, &TrimWindowController::trim);

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    // The source is set after all the connections are made, so a length, frame or error reported
    // while loading is not missed.
    player_->setSource(QUrl::fromLocalFile(QString::fromStdString(lantern.fileURL.string())));
    // The first picture shows without playing.
    player_->pause();
}

// The body runs before the members are destroyed, so the player stops while its sink and audio
// output still exist.
TrimWindowController::~TrimWindowController() { player_->stop(); }

// Gives no text when either length is infinite or not a number, so callers have to handle an empty
// result.
std::optional<QString> TrimWindowController::lengthChange(double full, double trimmed) {
    if (!std::isfinite(full) || !std::isfinite(trimmed)) return std::nullopt;
    return lengthText(full) + QStringLiteral(" → ") + lengthText(trimmed);
}

// For “Clip.webm” an extension of “.mp4” gives “Clip (trimmed).mp4”, and no extension gives “Clip
// (trimmed).webm”. A passed extension has to bring its own dot, since none is added.
std::string TrimWindowController::trimmedName(const std::filesystem::path& recording, std::optional<std::string> extension) {
    //: The suffix of a trimmed recording's file name, as in “Clip (trimmed).mov”.
    const std::string suffix = tr("(trimmed)").toStdString();
    return recording.stem().string() + " " + suffix + extension.value_or(recording.extension().string());
}

bool TrimWindowController::canTrim() const { return timeline_->duration() > 0 && problem_.isEmpty(); }

// The player can report its duration more than once, and each positive report puts the handles
// back at both ends. Setting the duration also fills the range label, through rangeChanged. A
// length that arrives after a playback error is ignored, so it cannot enable Trim again.
void TrimWindowController::durationKnown(qint64 milliseconds) {
    if (milliseconds <= 0 || !problem_.isEmpty()) return;
    timeline_->setDuration(milliseconds / 1000.0);
    trimButton_->setEnabled(true);
}

// The first reason stays: a second report of the same failure changes neither the message nor the
// controls. A blank reason gets the text without a colon.
void TrimWindowController::showUnreadable(const QString& reason) {
    if (!problem_.isEmpty()) return;
    problem_ = reason.trimmed().isEmpty() ? tr("This recording cannot be played, so it cannot be trimmed.")
                                          : tr("This recording cannot be played, so it cannot be trimmed: %1").arg(reason.trimmed());
    timeline_->setEnabled(false);
    playButton_->setEnabled(false);
    trimButton_->setEnabled(false);
    static_cast<PictureView*>(pictureView_)->setMessage(problem_);
}

void TrimWindowController::showRange(double start, double end) {
    rangeLabel_->setText(tr("%1 – %2 (%3)").arg(lengthText(start), lengthText(end), lengthText(end - start)));
}

void TrimWindowController::keyPressEvent(QKeyEvent* event) {
    // The window is a plain QWidget, where a default button does not answer Return by itself as it
    // does in a QDialog, so the key is handled here. While Trim is disabled, Return goes on to the
    // base class.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && trimButton_->isEnabled()) return trim();
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TrimWindowController::trim() {
    if (!canTrim() || trimmed_) return;
    // The flag is never reset, so a window starts at most one trim, even if Return and a click
    // follow each other or the copy fails.
    trimmed_ = true;
    // The range is read before the window closes, and the job works on these copies alone.
    const double full = timeline_->duration(), start = timeline_->start(), end = timeline_->end();
    const std::filesystem::path source = lantern_.fileURL;
    // Closing a widget does not in itself stop a player it owns, so playback is ended first.
    player_->stop();
    close();
    // The copy keeps what it needs: the window is gone by the time it ends. Its container (a WebM
    // recording may become MPEG-4) is known once the recording's tracks are read, off this thread.
    runInBackground([source, start, end, full, saved = onSaved_, failed = onFailed_] {
        std::optional<std::string> error;
        double trimmed = end - start;
        std::filesystem::path destination;
        // A standard exception from naming, writing or measuring ends up as the text for the
        // failed callback instead of escaping the background job.
        try {
            // The extension is settled first because it goes into the name, and the container is
            // then taken from the finished path, so the two are chosen from the same extension.
            destination = UniqueFileName::url(trimmedName(source, StreamCopyTrim::copyExtension(source)), source.parent_path());
            StreamCopyTrim::write(source, destination, start, end, StreamCopyTrim::containerFor(destination));
            // The card tells the length of the file as players will play it.
            trimmed = StreamCopyTrim::duration(destination).value_or(end - start);
        } catch (const std::exception& e) {
            error = e.what();
        }
        // The application object receives the call because this window may no longer exist. One
        // outcome is reported, a failure or a saved file, and a callback that was left empty is
        // skipped.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [error, destination, full, trimmed, saved, failed] {
                if (error) {
                    if (failed) failed(*error);
                } else if (saved) {
                    saved(destination, full, trimmed);
                }
            },
            Qt::QueuedConnection);
    });
}

} // namespace orvane
