#pragma once
#include <QImage>
#include <QWidget>

#include <filesystem>
#include <memory>

class QLabel;
class QMediaPlayer;
class QPlainTextEdit;
class QVideoSink;

namespace orvane {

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

    std::filesystem::path file_;
    Content content_ = Content::none;
    QImage picture_;
    QLabel* name_;
    QPlainTextEdit* text_;
    std::unique_ptr<QMediaPlayer> player_;
    QVideoSink* sink_ = nullptr;
};

} // namespace orvane
