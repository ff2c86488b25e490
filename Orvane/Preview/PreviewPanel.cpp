/*
 * Shows one file at a time, trying it as a recording, then a picture, then text, and falling back
 * to its name. Recordings and pictures both end up in picture_, which paintEvent draws through a
 * copy scaled to the window; text and names use child widgets. Video frames arrive through a sink,
 * while a picture is decoded on a worker and handed back to the main thread with the number of the
 * showing it belongs to. Paging with the arrow keys goes through the same showFile, which first
 * stops whatever was playing.
 */
#include "Orvane/Preview/PreviewPanel.h"

#include "Orvane/Preview/QuickLookSource.h"
#include "OrvaneSystem/Imaging/ImageDecoding.h"

#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QMediaPlayer>
#include <QMimeDatabase>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QStringDecoder>
#include <QThreadPool>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoFrame>
#include <QVideoSink>

#include <algorithm>

namespace orvane {

namespace {

// The start of a text file is enough to recognise it; the whole of a large log is not needed.
constexpr qint64 textPreviewBytes = 256 * 1024;

// The picture's size in the window: fitted with its shape kept, never larger than itself, so a
// small capture stays sharp.
QSizeF fittedSize(QSize picture, QSize window) {
    // In a 720 by 480 window a 1920 by 1080 picture becomes 720 by 405. One of 400 by 300 would
    // grow to 640 by 480, so it keeps its own size.
    QSizeF size = picture;
    size.scale(window, Qt::KeepAspectRatio);
    if (size.width() > picture.width()) size = picture;
    return size;
}

QImage fittedPicture(const QImage& picture, QSize window, qreal ratio) {
    // The result holds device pixels: 720 by 405 at a ratio of 2 is 1440 by 810. Setting the ratio
    // on the image makes the painter draw it at 720 by 405 again.
    const QSize pixels = (fittedSize(picture.size(), window) * ratio).toSize();
    QImage fitted = picture.size() == pixels ? picture : picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    fitted.setDevicePixelRatio(ratio);
    return fitted;
}

} // namespace

PreviewPanel::PreviewPanel(QWidget* parent)
    : QWidget(parent, Qt::Window), decoder_(std::make_unique<QThreadPool>()), name_(new QLabel(this)),
      text_(new QPlainTextEdit(this)) {
    decoder_->setMaxThreadCount(1);
    setObjectName("PreviewPanel");
    resize(720, 480);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text_);
    layout->addWidget(name_);
    name_->setAlignment(Qt::AlignCenter);
    text_->setReadOnly(true);
    // Without focus the text view leaves the arrows, Space and Escape to the panel's own key
    // handling.
    text_->setFocusPolicy(Qt::NoFocus);
    text_->hide();
    name_->hide();
}

PreviewPanel::~PreviewPanel() {
    stopPlaying();
    // Drops decodes still waiting, then waits for the running one, which uses the panel as the
    // receiver of its result and so needs it alive until that is posted.
    decoder_->clear();
    decoder_->waitForDone();
}

void PreviewPanel::showFile(const std::filesystem::path& file) {
    stopPlaying();
    file_ = file;
    // Counted before showPicture copies the number into its decode, so results from earlier
    // showings no longer match.
    ++shown_;
    picture_ = QImage();
    fitted_ = QImage();
    text_->hide();
    name_->hide();
    setWindowTitle(QString::fromStdString(file.filename().string()));
    const QString type = QMimeDatabase().mimeTypeForFile(QString::fromStdString(file.string())).name();
    if (type.startsWith("video/")) {
        content_ = Content::recording;
        player_ = std::make_unique<QMediaPlayer>();
        sink_ = new QVideoSink(this);
        player_->setVideoSink(sink_);
        // The player is given no audio output, which is what keeps it silent.
        player_->setLoops(QMediaPlayer::Infinite);
        connect(sink_, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
            picture_ = frame.toImage();
            // Frames of one recording share a size, so the size test in paintEvent would keep
            // drawing the old frame if the scaled copy were not dropped.
            fitted_ = QImage();
            update();
        });
        player_->setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())));
        player_->play();
    } else if (showPicture()) {
        // So far just the header has been accepted; if the decode then fails, its result changes
        // this to other.
        content_ = Content::picture;
    } else if (showText()) {
        content_ = Content::text;
    } else {
        content_ = Content::other;
        name_->setText(windowTitle());
        name_->show();
    }
    show();
    raise();
    activateWindow();
    setFocus();
    update();
}

void PreviewPanel::setSource(QuickLookSource* source) {
    source_ = source;
    index_ = 0;
}

QuickLookSource* PreviewPanel::source() const { return source_; }

void PreviewPanel::reloadData() {
    index_ = 0;
    if (source_ && !source_->urls().empty()) showFile(source_->urls().front());
}

void PreviewPanel::step(int offset) {
    if (!source_ || source_->urls().size() < 2) return;
    const auto count = static_cast<long>(source_->urls().size());
    // Signed, so that stepping left from 0 gives -1 and is clamped to 0. Paging stops at the ends
    // instead of wrapping: with three files, a step right from 2 stays at 2 and shows that file
    // again.
    index_ = static_cast<std::size_t>(std::clamp(static_cast<long>(index_) + offset, 0L, count - 1));
    const std::size_t kept = index_;
    showFile(source_->urls()[kept]);
}

bool PreviewPanel::showPicture() {
    // Only the header is read here: whether it is a picture at all.
    QImageReader reader(QString::fromStdString(file_.string()));
    if (!reader.canRead()) return false;
    QPointer<PreviewPanel> self(this);
    // Clears decodes that have not started; one already running goes on, and its result is dropped
    // by number.
    decoder_->clear();
    // Fitted to the window on the worker too: only a resize scales it on the main thread.
    decoder_->start([self, file = file_, side = pictureSide(), box = size(), ratio = devicePixelRatioF(), shown = shown_] {
        QImage decoded = decodeScaledImage(file, side).value_or(QImage());
        QImage fitted = decoded.isNull() ? QImage() : fittedPicture(decoded, box, ratio);
        QMetaObject::invokeMethod(
            self.data(),
            [self, shown, decoded = std::move(decoded), fitted = std::move(fitted)] {
                // A file shown since has the panel now.
                if (!self || self->shown_ != shown) return;
                self->picture_ = decoded;
                self->fitted_ = fitted;
                if (decoded.isNull()) {
                    self->content_ = Content::other;
                    self->name_->setText(self->windowTitle());
                    self->name_->show();
                }
                self->update();
            },
            Qt::QueuedConnection);
    });
    return true;
}

int PreviewPanel::pictureSide() const {
    const QScreen* on = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!on) return 4096;
    const QSize pixels = on->geometry().size() * on->devicePixelRatio();
    // A 1440 by 900 screen at a ratio of 2 gives 2880.
    return std::max(pixels.width(), pixels.height());
}

bool PreviewPanel::showText() {
    QFile file(QString::fromStdString(file_.string()));
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = file.read(textPreviewBytes);
    // Tested apart from the decoding, because a zero byte is valid UTF-8 but is taken here as a
    // sign of binary data.
    if (bytes.contains('\0')) return false;
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString decoded = decoder(bytes);
    // A character cut in half by the byte limit is no error: the decoder holds its first bytes
    // back, waiting for more. Invalid bytes within the text do reject the file.
    if (decoder.hasError()) return false;
    text_->setPlainText(decoded);
    text_->show();
    return true;
}

bool PreviewPanel::isPlaying() const {
    return player_ && player_->playbackState() == QMediaPlayer::PlayingState;
}

void PreviewPanel::stopPlaying() {
    if (player_) player_->stop();
    // The player goes before the sink it delivers frames to.
    player_.reset();
    delete sink_;
    sink_ = nullptr;
}

void PreviewPanel::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Space) {
        close();
        return;
    }
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
        step(event->key() == Qt::Key_Left ? -1 : 1);
        return;
    }
    QWidget::keyPressEvent(event);
}

void PreviewPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    if (picture_.isNull() || content_ == Content::text) return;
    const QSizeF size = fittedSize(picture_.size(), this->size());
    // Rescales after a resize or a change of pixel ratio, and for each new video frame, whose
    // scaled copy was cleared.
    if (fitted_.size() != (size * devicePixelRatioF()).toSize()) fitted_ = fittedPicture(picture_, this->size(), devicePixelRatioF());
    painter.drawImage(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), fitted_);
}

void PreviewPanel::closeEvent(QCloseEvent* event) {
    // Closing just hides the panel, so a recording would otherwise play on unseen.
    stopPlaying();
    QWidget::closeEvent(event);
    emit closed();
}

} // namespace orvane
