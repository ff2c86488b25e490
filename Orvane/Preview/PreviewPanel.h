#pragma once
#include <QImage>
#include <QPointer>
#include <QWidget>

#include <filesystem>
#include <memory>

class QLabel;
class QMediaPlayer;
class QPlainTextEdit;
class QVideoSink;

namespace orvane {

class QuickLookSource;

// A look at a capture without opening another application: a picture fitted to the window, a
// recording playing (muted, looping), or the start of a text file; anything else shows its name.
// Escape or Space closes it. One panel serves the whole run; showing another file replaces the
// content.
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

    void step(int offset);

    QPointer<QuickLookSource> source_;
    std::size_t index_ = 0;
    std::filesystem::path file_;
    Content content_ = Content::none;
    QImage picture_;
    QLabel* name_;
    QPlainTextEdit* text_;
    std::unique_ptr<QMediaPlayer> player_;
    QVideoSink* sink_ = nullptr;
};

} // namespace orvane
