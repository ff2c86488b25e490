#pragma once
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>

class QSettings;

namespace orvane {

// Writes the settings file on a thread of its own. Left alone, QSettings writes its file on the
// main thread at the next turn of the event loop after a change, through a lock file and an atomic
// save, each synced to the disk: 50-110 ms apiece while the database writes a burst, behind a menu
// item that only flips a setting. The writer keeps the settings object as the values in memory and
// stops it from writing by itself; after a change the whole set of keys is read at the next turn
// (in memory, well under a millisecond), and its thread writes them as QSettings writes them, to a
// private file beside the settings file that then takes its place: the stored keys and values are
// QSettings' own. A change is written as soon as the write before it is done, and the last one at
// the latest when the writer ends, which the application's quit waits for.
//
// Code that writes the settings object tells the writer (changed); a change it was not told of is
// written with the next one, or at the end. The file is never written on the main thread while
// the writer lives, except by an explicit sync() of the settings object, which no code here makes.
class SettingsFileWriter final : public QObject {
public:
    // Takes over writing `settings`' file; becomes its child, but is ended before it by its owner.
    explicit SettingsFileWriter(QSettings& settings);
    ~SettingsFileWriter() override;
    SettingsFileWriter(const SettingsFileWriter&) = delete;
    SettingsFileWriter& operator=(const SettingsFileWriter&) = delete;

    // The settings changed: their file is written soon, off this thread.
    void changed();
    // Everything changed so far is in the file when this returns: before a relaunch, at the end.
    void flush();
    // How many times the file was written, and whether the last write failed.
    std::int64_t writes() const;
    bool failed() const;

    // The writer of these settings, if one took them over.
    static SettingsFileWriter* of(QSettings& settings);
    // Tells the writer of these settings, if any, of a change; without one QSettings writes the
    // file by itself as before.
    static void changed(QSettings& settings);
    // For code that wants a change in the file at once: the writer's thread writes it next, or,
    // without a writer, QSettings writes it now.
    static void sync(QSettings& settings);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void takeSnapshot();
    void run();
    bool write(const QVariantMap& values);

    QSettings& settings_;
    const QString file_;
    bool snapshotPosted_ = false;

    mutable std::mutex lock_;
    std::condition_variable wake_;
    std::condition_variable written_;
    std::optional<QVariantMap> pending_;
    std::int64_t handed_ = 0;   // snapshots handed to the thread
    std::int64_t finished_ = 0; // of them, written (or failed)
    std::int64_t writes_ = 0;
    bool failed_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace orvane
