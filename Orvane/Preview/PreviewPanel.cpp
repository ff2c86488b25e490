#include "Orvane/Preview/PreviewPanel.h"

#include "Orvane/Preview/QuickLookSource.h"

#include <QFile>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QMediaPlayer>
#include <QMimeDatabase>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStringDecoder>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoFrame>
#include <QVideoSink>

#include <algorithm>

namespace orvane {

namespace {

// The start of a text file is enough to recognise it; the whole of a large log is not needed.
constexpr qint64 textPreviewBytes = 256 * 1024;

} // namespace

PreviewPanel::PreviewPanel(QWidget* parent)
    : QWidget(parent, Qt::Window), name_(new QLabel(this)), text_(new QPlainTextEdit(this)) {
    setObjectName("PreviewPanel");
    resize(720, 480);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text_);
    layout->addWidget(name_);
    name_->setAlignment(Qt::AlignCenter);
    text_->setReadOnly(true);
    text_->setFocusPolicy(Qt::NoFocus);
    text_->hide();
    name_->hide();
}

PreviewPanel::~PreviewPanel() { stopPlaying(); }

void PreviewPanel::showFile(const std::filesystem::path& file) {
    stopPlaying();
    file_ = file;
    picture_ = QImage();
    text_->hide();
    name_->hide();
    setWindowTitle(QString::fromStdString(file.filename().string()));
    const QString type = QMimeDatabase().mimeTypeForFile(QString::fromStdString(file.string())).name();
    if (type.startsWith("video/")) {
        content_ = Content::recording;
        player_ = std::make_unique<QMediaPlayer>();
        sink_ = new QVideoSink(this);
        player_->setVideoSink(sink_);
        player_->setLoops(QMediaPlayer::Infinite);
        connect(sink_, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
            picture_ = frame.toImage();
            update();
        });
        player_->setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())));
        player_->play();
    } else if (showPicture()) {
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
    index_ = static_cast<std::size_t>(std::clamp(static_cast<long>(index_) + offset, 0L, count - 1));
    const std::size_t kept = index_;
    showFile(source_->urls()[kept]);
}

bool PreviewPanel::showPicture() {
    QImageReader reader(QString::fromStdString(file_.string()));
    reader.setAutoTransform(true);
    if (!reader.canRead()) return false;
    picture_ = reader.read();
    return !picture_.isNull();
}

bool PreviewPanel::showText() {
    QFile file(QString::fromStdString(file_.string()));
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = file.read(textPreviewBytes);
    if (bytes.contains('\0')) return false;
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString decoded = decoder(bytes);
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
    QSizeF size = picture_.size();
    size.scale(rect().size(), Qt::KeepAspectRatio);
    // Never larger than the picture itself: a small capture stays sharp.
    if (size.width() > picture_.width()) size = picture_.size();
    const QRectF target(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture_);
}

void PreviewPanel::closeEvent(QCloseEvent* event) {
    stopPlaying();
    QWidget::closeEvent(event);
    emit closed();
}

} // namespace orvane
