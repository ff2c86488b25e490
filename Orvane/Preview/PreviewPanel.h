#pragma once
#include <QImage>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <filesystem>
#include <memory>

class QLabel;
class QMediaPlayer;
class QPlainTextEdit;
class QThreadPool;
class QVideoSink;

namespace orvane {

class QuickLookSource;

// A look at a capture without opening another application: a picture fitted to the window, a
// recording playing (muted, looping), or the start of a text file; anything else shows its name.
// Escape or Space closes it. One panel serves the whole run; showing another file replaces the
// content. A picture is decoded on a worker at no more than the screen's size, so a 5K capture
// neither holds the main thread while it is read nor while it is drawn.
class PreviewPanel final : public QWidget {
    Q_OBJECT

public:
    enum class Content { none, picture, recording, text, other };

    explicit PreviewPanel(QWidget* parent = nullptr);
    ~PreviewPanel() override;

    void showFile(const std::filesystem::path& file);
    // The files the panel pages through with the left and right arrows while it has a source; a
    // source that is gone leaves nothing to show.
    void setSource(QuickLookSource* source);
    QuickLookSource* source() const;
    // Shows the source's first file again, after its list changed; nothing without one.
    void reloadData();
    // Which of the source's files shows.
    std::size_t currentIndex() const { return index_; }
    Content content() const { return content_; }
    const std::filesystem::path& file() const { return file_; }
    bool isPlaying() const;
    // The picture as decoded for the panel; null while it is being decoded.
    const QImage& picture() const { return picture_; }

signals:
    void closed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void stopPlaying();
    bool showPicture();
    bool showText();
    // The longest side a picture is decoded at: the screen's, in its pixels.
    int pictureSide() const;

    void step(int offset);

    QPointer<QuickLookSource> source_;
    std::size_t index_ = 0;
    std::filesystem::path file_;
    Content content_ = Content::none;
    QImage picture_;
    // The picture scaled to the window as last drawn: a repaint of the same size only copies it.
    QImage fitted_;
    // Each file shown counts on: a decode finished for an earlier one is dropped.
    std::uint64_t shown_ = 0;
    std::unique_ptr<QThreadPool> decoder_;
    QLabel* name_;
    QPlainTextEdit* text_;
    std::unique_ptr<QMediaPlayer> player_;
    QVideoSink* sink_ = nullptr;
};

} // namespace orvane
