#include "Orvane/Settings/SettingsFileWriter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTimer>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>


namespace orvane {

namespace {

// Where a writer of these settings is found by code that holds only the settings.
constexpr const char* writerProperty = "orvaneSettingsFileWriter";

void syncFolder(const QString& file) {
    const QByteArray folder = QFile::encodeName(QFileInfo(file).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

SettingsFileWriter::SettingsFileWriter(QSettings& settings)
    : QObject(&settings), settings_(settings), file_(settings.fileName()) {
    settings_.setProperty(writerProperty, QVariant::fromValue(static_cast<QObject*>(this)));
    settings_.installEventFilter(this);
    thread_ = std::thread([this] { run(); });
}

SettingsFileWriter::~SettingsFileWriter() {
    flush();
    settings_.removeEventFilter(this);
    settings_.setProperty(writerProperty, QVariant());
    {
        std::lock_guard guard(lock_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

SettingsFileWriter* SettingsFileWriter::of(QSettings& settings) {
    return dynamic_cast<SettingsFileWriter*>(settings.property(writerProperty).value<QObject*>());
}

void SettingsFileWriter::changed(QSettings& settings) {
    if (auto* writer = of(settings)) writer->changed();
}

void SettingsFileWriter::sync(QSettings& settings) {
    if (auto* writer = of(settings)) writer->changed();
    else settings.sync();
}

bool SettingsFileWriter::eventFilter(QObject* watched, QEvent* event) {
    // QSettings asks itself to write its file at the next turn with this event, once, and then
    // waits for that write before it asks again: taken here, it never writes by itself.
    if (watched == &settings_ && event->type() == QEvent::UpdateRequest) {
        changed();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void SettingsFileWriter::changed() {
    // Every change of one turn is read at once at the next.
    if (snapshotPosted_) return;
    snapshotPosted_ = true;
    QMetaObject::invokeMethod(this, [this] { takeSnapshot(); }, Qt::QueuedConnection);
}

void SettingsFileWriter::takeSnapshot() {
    snapshotPosted_ = false;
    // The keys are read from the top level: code in the middle of a group is never interrupted by
    // a queued call, but a group left open would hide the rest. Looked at again a little later,
    // and at the end the settings object writes everything itself.
    if (!settings_.group().isEmpty()) {
        QTimer::singleShot(100, this, [this] { changed(); });
        return;
    }
    QVariantMap values;
    for (const QString& key : settings_.allKeys()) values.insert(key, settings_.value(key));
    {
        std::lock_guard guard(lock_);
        // A snapshot not yet taken up is replaced: the newer holds all of it.
        pending_ = std::move(values);
        ++handed_;
    }
    wake_.notify_all();
}

void SettingsFileWriter::flush() {
    // What was changed without telling is in the file too.
    takeSnapshot();
    std::unique_lock guard(lock_);
    written_.wait(guard, [&] { return finished_ >= handed_; });
}

std::int64_t SettingsFileWriter::writes() const {
    std::lock_guard guard(lock_);
    return writes_;
}

bool SettingsFileWriter::failed() const {
    std::lock_guard guard(lock_);
    return failed_;
}

void SettingsFileWriter::run() {
    std::unique_lock guard(lock_);
    for (;;) {
        wake_.wait(guard, [&] { return pending_ || stopping_; });
        if (!pending_) return;
        QVariantMap values = std::move(*pending_);
        pending_.reset();
        const std::int64_t taken = handed_;
        guard.unlock();
        const bool ok = write(values);
        guard.lock();
        ++writes_;
        failed_ = !ok;
        finished_ = taken;
        written_.notify_all();
    }
}

bool SettingsFileWriter::write(const QVariantMap& values) {
    // A file of this process's own beside the settings file, written by QSettings itself, so the
    // keys and values are stored as they always were; born private, as the settings file is.
    const QString partial = file_ + ".writing-" + QString::number(QCoreApplication::applicationPid());
    const QByteArray partialName = QFile::encodeName(partial);
    ::unlink(partialName.constData());
    const int fd = ::open(partialName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return false;
    ::close(fd);
    bool ok = false;
    {
        QSettings out(partial, QSettings::IniFormat);
        out.clear();
        for (auto it = values.cbegin(); it != values.cend(); ++it) out.setValue(it.key(), it.value());
        out.sync();
        ok = out.status() == QSettings::NoError;
    }
    // The atomic save takes the mode of the file it replaces; said again in case it did not.
    ok = ok && ::chmod(partialName.constData(), 0600) == 0;
    ok = ok && ::rename(partialName.constData(), QFile::encodeName(file_).constData()) == 0;
    if (!ok) {
        ::unlink(partialName.constData());
        return false;
    }
    syncFolder(file_);
    return true;
}

} // namespace orvane
