#pragma once
#include "OrvaneCore/Model/Lantern.h"

#include <QImage>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QAudioOutput;
class QLabel;
class QMediaPlayer;
class QPushButton;
class QVideoSink;

namespace orvane {

class TrimTimeline;

// The trim window of a recording: our own player over a timeline whose two handles mark the
// stretch to keep, with "Cancel" and "Trim". Trim closes the window and copies that stretch, without
// encoding it again, into a new file beside the recording named with "(trimmed)"; the recording
// itself is never changed. A copy that fails or is cancelled leaves no file behind. Main thread.
class TrimWindowController final : public QWidget {
    Q_OBJECT

public:
    // The new file, the recording's full length and the copy's length as read from it, in seconds.
    using Saved = std::function<void(const std::filesystem::path& file, double full, double trimmed)>;
    using Failed = std::function<void(const std::string& message)>;

    TrimWindowController(const Lantern& lantern, Saved onSaved, Failed onFailed);
    ~TrimWindowController() override;

    // "1:23 → 0:41": the lengths before and after; none when either is not a finite number.
    static std::optional<QString> lengthChange(double full, double trimmed);
    // "Clip (trimmed).mov" for Clip.mov.
    // With an extension, the copy takes it in place of the recording's.
    static std::string trimmedName(const std::filesystem::path& recording, std::optional<std::string> extension = std::nullopt);

    const Lantern& lantern() const { return lantern_; }
    TrimTimeline& timeline() const { return *timeline_; }
    // Whether the recording plays, so a stretch of it can be chosen.
    bool canTrim() const;
    // Writes the chosen stretch (the whole recording while the handles are at its ends) and closes
    // the window; nothing before the recording's length is known. The copy runs off the main thread.
    void trim();
    QImage picture() const { return picture_; }
    // Why the recording cannot be trimmed, as the window shows it over its picture; empty while it plays.
    QString problem() const { return problem_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void durationKnown(qint64 milliseconds);
    void showRange(double start, double end);
    void showUnreadable(const QString& reason);

    Lantern lantern_;
    Saved onSaved_;
    Failed onFailed_;
    std::unique_ptr<QMediaPlayer> player_;
    std::unique_ptr<QVideoSink> sink_;
    std::unique_ptr<QAudioOutput> audio_;
    TrimTimeline* timeline_ = nullptr;
    QLabel* rangeLabel_ = nullptr;
    QPushButton* playButton_ = nullptr;
    QPushButton* trimButton_ = nullptr;
    QWidget* pictureView_ = nullptr;
    QImage picture_;
    QString problem_;
    bool trimmed_ = false;
};

} // namespace orvane
