#include "OrvaneSystem/Clipboard/ClipboardWatcher.h"

#include "OrvaneCore/Clipboard/ClipText.h"
#include "OrvaneCore/Clipboard/ClipboardPolicy.h"
#include "OrvaneSystem/Clipboard/RichText.h"
#include "OrvaneSystem/UniqueFileName.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QCursor>
#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QMimeDatabase>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <mutex>

namespace orvane {
namespace fs = std::filesystem;

namespace {

constexpr const char* fileURLType = "text/uri-list";
constexpr const char* pngType = "image/png";
constexpr const char* tiffType = "image/tiff";
constexpr const char* htmlType = "text/html";
constexpr std::array<const char*, 3> rtfTypes{"text/rtf", "application/rtf", "text/richtext"};

bool has(const std::vector<std::string>& types, std::string_view type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

bool hasPlainString(const std::vector<std::string>& types) {
    return std::any_of(types.begin(), types.end(),
                       [](const std::string& t) { return t == "text/plain" || t.starts_with("text/plain;"); });
}

std::vector<std::uint8_t> bytes(const QByteArray& data) { return {data.begin(), data.end()}; }

// Hands `fn` to the GUI thread; dropped when `context` is gone by then.
template <class F> void onGuiThread(QObject* context, F fn) {
    QMetaObject::invokeMethod(context, std::move(fn), Qt::QueuedConnection);
}

std::optional<Date> creationDate(const fs::path& file) {
    struct statx info {};
    if (::statx(AT_FDCWD, file.c_str(), 0, STATX_BTIME | STATX_CTIME, &info) != 0) return std::nullopt;
    // Where the file system keeps no birth time, the last status change stands in: for a file just
    // written it is the moment it was made.
    const statx_timestamp t = (info.stx_mask & STATX_BTIME) ? info.stx_btime : info.stx_ctime;
    return Date{static_cast<double>(t.tv_sec) + t.tv_nsec / 1e9};
}

bool isImageFile(const fs::path& file) {
    static const QMimeDatabase database;
    const QMimeType type = database.mimeTypeForFile(QString::fromStdString(file.string()), QMimeDatabase::MatchExtension);
    return type.isValid() && !type.isDefault() && type.name().startsWith(QLatin1String("image/"));
}

} // namespace

std::string clipboardImageName(Date moment) {
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(moment.secondsSince1970 * 1000));
    return "Clipboard " + local.toString(QStringLiteral("yyyy-MM-dd 'at' HH.mm.ss")).toStdString() + ".png";
}

std::optional<fs::path> writeClipboardImage(const QByteArray& png, const fs::path& folder, Date moment) {
    // Only the folders made here get 0700; an existing folder keeps its permissions.
    fs::path partial;
    for (const auto& part : folder) {
        partial /= part;
        ::mkdir(partial.c_str(), 0700);
    }
    const std::string name = clipboardImageName(moment);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path file = UniqueFileName::url(name, folder);
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return std::nullopt;
        }
        ::fchmod(fd, 0600);
        const char* data = png.constData();
        qsizetype left = png.size();
        bool written = true;
        while (left > 0) {
            const ssize_t n = ::write(fd, data, static_cast<std::size_t>(left));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                written = false;
                break;
            }
            data += n;
            left -= n;
        }
        if (::close(fd) != 0) written = false;
        if (written) return file;
        ::unlink(file.c_str());
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<QByteArray> ClipboardWatcher::pngData(const QByteArray& bytes) {
    QBuffer input;
    input.setData(bytes);
    input.open(QIODevice::ReadOnly);
    QImageReader reader(&input);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() <= 0 || size.height() <= 0) return std::nullopt;
    if (static_cast<std::int64_t>(size.width()) * size.height() > maxImagePixels) return std::nullopt;
    // The pixel limit above is the bound; Qt's own default allocation cap is lower than its 320 MB.
    QImageReader::setAllocationLimit(std::max(QImageReader::allocationLimit(), 400));
    const QImage image = reader.read();
    if (image.isNull()) return std::nullopt;
    QByteArray png;
    QBuffer output(&png);
    output.open(QIODevice::WriteOnly);
    if (!QImageWriter(&output, "png").write(image)) return std::nullopt;
    return png;
}

struct ClipboardWatcher::Copy {
    // Asked on the GUI thread when the change was seen.
    std::int64_t change = 0;
    std::optional<std::string> app;
    CaptureOrigin::Cursor mouse;
    bool secureInput = false;
    // Found on the reading thread.
    std::vector<std::string> types;
    bool ignored = false; // paused, excluded, marked, or one of this application's own copies
    bool secret = false;  // ignored because it looked like a secret
    bool files = false;
    std::vector<fs::path> urls; // the copied files
    std::optional<PasteboardBytes> image;
    std::optional<PasteboardText> text;
    std::optional<ClipTextKind> textKind;
    std::optional<PasteboardBytes> rtf, html;
};

struct ClipboardWatcher::Listening {
    // Which start the listening belongs to: a stop, or a later start, ends it.
    std::atomic<int> generation = 0;
    // Whether an announced change is being read.
    std::atomic<bool> reading = false;
    std::mutex mutex;
    // Given by the GUI thread: what to take, and whom a copy belongs to when its owner has no name.
    Configuration configuration;
    std::optional<std::string> lastOtherApp;
    // The start whose listening holds the reading thread, from the start until the listening ends:
    // a read the poll asks for meanwhile is handed to it (the thread is its alone) as `polled`.
    int holder = -1;
    std::optional<Copy> polled;
};

namespace {

// The reading thread's half of a poll: what the copy offers, and only the flavours it will take.
void readCopy(Pasteboard& pasteboard, ClipboardWatcher::Copy& copy, const ClipboardWatcher::Configuration& config,
              Date now) {
    copy.types = pasteboard.types();
    const auto& types = copy.types;
    if (types.empty()) return;
    if (has(types, ClipboardWatcher::ownPasteboardType)) {
        copy.ignored = true;
        return;
    }
    if (ClipboardPolicy::shouldIgnore(types, copy.app, config.excludedApps, config.pausedUntil, now)) {
        copy.ignored = true;
        copy.secret = std::any_of(types.begin(), types.end(),
                                  [](const std::string& t) { return ClipboardPolicy::markerTypes().contains(t); }) ||
                      (copy.app && config.excludedApps.contains(*copy.app));
        return;
    }
    const bool string = hasPlainString(types);
    const std::optional<std::string> imageType =
        has(types, pngType) ? std::optional<std::string>(pngType)
                            : (has(types, tiffType) ? std::optional<std::string>(tiffType) : std::nullopt);
    const std::size_t imageLimit = static_cast<std::size_t>(ClipboardWatcher::maxImageBytes) + 1;
    if (has(types, fileURLType)) {
        if (!config.captureImages) return;
        std::vector<fs::path> urls = pasteboard.fileURLs();
        if (urls.empty() || urls.size() > ClipboardWatcher::maxCopiedFiles) return;
        copy.files = true;
        for (auto& url : urls) url = url.lexically_normal();
        copy.urls = std::move(urls);
        return;
    }
    if (config.captureImages && imageType && !string) {
        copy.image = pasteboard.data(*imageType, imageLimit);
        return;
    }
    if (!(config.captureText || config.captureLinks) || !string) return;
    copy.text = pasteboard.string(ClipText::maximumBytes);
    if (!copy.text) return;
    const ClipTextKind kind = ClipTextClassifier::classify(copy.text->text);
    if (kind == ClipTextKind::link ? !config.captureLinks : !config.captureText) {
        copy.text.reset();
        return;
    }
    copy.textKind = kind;
    if (kind == ClipTextKind::link || copy.secureInput) return;
    for (const char* rtfType : rtfTypes)
        if (has(types, rtfType))
            if ((copy.rtf = pasteboard.data(rtfType, RichText::maxRTFBytes + 1))) return;
    if (has(types, htmlType)) copy.html = pasteboard.data(htmlType, RichText::maxHTMLBytes + 1);
}

} // namespace

ClipboardWatcher::ClipboardWatcher(std::shared_ptr<Pasteboard> pasteboard, std::shared_ptr<FrontApplication> front,
                                   Configuration configuration, Environment environment)
    : pasteboard_(std::move(pasteboard)), front_(std::move(front)), configuration_(std::move(configuration)),
      environment_(std::move(environment)), outputs_(std::make_shared<Outputs>()),
      images_(outputs_->images.subscribe()), texts_(outputs_->texts.subscribe()),
      lastChangeCount_(pasteboard_->changeCount()), listening_(std::make_shared<Listening>()),
      conversions_(std::make_unique<QThreadPool>()), reads_(std::make_unique<QThreadPool>()) {
    // One at a time, in the order copied: images are written in the order they came.
    conversions_->setMaxThreadCount(1);
    reads_->setMaxThreadCount(1);
    if (!environment_.mouseLocation)
        environment_.mouseLocation = [] {
            const QPoint p = QCursor::pos();
            return CaptureOrigin::Cursor{double(p.x()), double(p.y())};
        };
    if (!environment_.secureInputActive) environment_.secureInputActive = [] { return false; };
    if (!environment_.clock) environment_.clock = std::make_shared<SystemClock>();
    shareConfiguration();
}

ClipboardWatcher::~ClipboardWatcher() {
    stop();
    // The reading thread stops listening at once; the pools' ends wait for it.
    pasteboard_->wake();
    // Work still running may finish, but yields nothing more.
    outputs_->images.finish();
    outputs_->texts.finish();
}

void ClipboardWatcher::setConfiguration(Configuration configuration) {
    configuration_ = std::move(configuration);
    shareConfiguration();
}

void ClipboardWatcher::shareConfiguration() {
    std::lock_guard lock(listening_->mutex);
    listening_->configuration = configuration_;
    listening_->lastOtherApp = lastOtherApp_;
}

void ClipboardWatcher::start() {
    if (timer_) return;
    lastChangeCount_ = pasteboard_->changeCount();
    const auto front = front_ ? front_->frontmost() : std::nullopt;
    lastOtherApp_ = front && *front != environment_.ownID ? front : std::nullopt;
    if (front_)
        front_->observeActivations([this](std::optional<std::string> app) {
            if (!app || *app == environment_.ownID) return;
            lastOtherApp_ = std::move(app);
            shareConfiguration();
        });
    shareConfiguration();
    timer_ = new QTimer(this);
    timer_->setInterval(static_cast<int>(pollInterval * 1000));
    timer_->setTimerType(Qt::CoarseTimer);
    connect(timer_, &QTimer::timeout, this, &ClipboardWatcher::poll);
    timer_->start();
    listen();
}

void ClipboardWatcher::stop() {
    if (!timer_) return;
    delete timer_;
    timer_ = nullptr;
    ++listening_->generation;
    pasteboard_->wake();
    if (front_) front_->observeActivations(nullptr);
}

// Runs on the reading thread for as long as this start lasts, reading each announced change at
// once: the application that made it may give the clipboard to the next copy within milliseconds,
// and what it offered goes with it. It also serves the reads the poll asks for: a copy made
// before the listening was set up is announced to no one, and only the change count finds it.
void ClipboardWatcher::listen() {
    const int generation = listening_->generation;
    {
        std::lock_guard lock(listening_->mutex);
        listening_->holder = generation;
    }
    QPointer<ClipboardWatcher> self(this);
    reads_->start([self, pasteboard = pasteboard_, listening = listening_, generation, clock = environment_.clock] {
        const auto polledRead = [&] {
            std::lock_guard lock(listening->mutex);
            std::optional<Copy> polled = std::move(listening->polled);
            listening->polled.reset();
            return polled;
        };
        const auto configuration = [&] {
            std::lock_guard lock(listening->mutex);
            return listening->configuration;
        };
        const auto readPolled = [&](Copy copy, bool read) {
            if (read) readCopy(*pasteboard, copy, configuration(), clock->now());
            onGuiThread(self.data(), [self, copy = std::move(copy)]() mutable {
                if (self) self->readDone(std::move(copy));
            });
        };
        // Once a change was announced, the clipboard holds an announced copy (or a later one, also
        // announced): a read the poll asked for has nothing of its own left to read.
        bool announced = false;
        while (listening->generation == generation) {
            if (!pasteboard->announcesChanges()) break;
            std::optional<Copy> polled = polledRead();
            // The change the poll counted may be announced too, and is then read as announced.
            const auto change = pasteboard->awaitChange(polled ? std::chrono::milliseconds(0) : std::chrono::seconds(1));
            if (change) announced = true;
            if (polled) readPolled(std::move(*polled), !announced);
            if (!change || listening->generation != generation) continue;
            // A later owner already holds the clipboard: its own change is read next.
            if (!pasteboard->stillHolds(*change)) continue;
            listening->reading = true;
            Copy copy;
            copy.change = change->count;
            Configuration shared;
            {
                std::lock_guard lock(listening->mutex);
                shared = listening->configuration;
                copy.app = change->owner ? change->owner : listening->lastOtherApp;
            }
            readCopy(*pasteboard, copy, shared, clock->now());
            onGuiThread(self.data(), [self, copy = std::move(copy)]() mutable {
                if (self) self->takeAnnounced(std::move(copy));
            });
            listening->reading = false;
        }
        // No announcements (or none any more): the change count is looked at instead, and a read
        // the poll asked for meanwhile is made now.
        std::optional<Copy> polled;
        {
            std::lock_guard lock(listening->mutex);
            if (listening->holder == generation) listening->holder = -1;
            polled = std::move(listening->polled);
            listening->polled.reset();
        }
        if (polled) readPolled(std::move(*polled), true);
    });
}

bool ClipboardWatcher::isReading() const { return reading_ || listening_->reading; }

void ClipboardWatcher::takeAnnounced(Copy copy) {
    if (!timer_) return;
    copy.mouse = environment_.mouseLocation();
    copy.secureInput = environment_.secureInputActive();
    lastChangeCount_ = pasteboard_->changeCount();
    take(copy);
}

std::optional<std::string> ClipboardWatcher::sourceApp() {
    const auto front = front_ ? front_->frontmost() : std::nullopt;
    if (!front || *front == environment_.ownID) return lastOtherApp_;
    return front;
}

void ClipboardWatcher::poll() {
    const std::int64_t change = pasteboard_->changeCount();
    if (change == lastChangeCount_) return;
    lastChangeCount_ = change;
    if (reading_) {
        readAgain_ = true;
        return;
    }
    read(change);
}

void ClipboardWatcher::read(std::int64_t change) {
    reading_ = true;
    Copy copy;
    copy.change = change;
    copy.app = sourceApp();
    copy.mouse = environment_.mouseLocation();
    copy.secureInput = environment_.secureInputActive();
    {
        // The listening holds the reading thread until it ends: a read queued behind it would wait
        // as long, so the listening makes it.
        std::lock_guard lock(listening_->mutex);
        if (listening_->holder == listening_->generation) {
            listening_->polled = std::move(copy);
            pasteboard_->wake();
            return;
        }
    }
    QPointer<ClipboardWatcher> self(this);
    reads_->start([self, pasteboard = pasteboard_, copy = std::move(copy), config = configuration_,
                   now = environment_.clock->now()]() mutable {
        readCopy(*pasteboard, copy, config, now);
        onGuiThread(self.data(), [self, copy = std::move(copy)]() mutable {
            if (self) self->readDone(std::move(copy));
        });
    });
}

void ClipboardWatcher::readDone(Copy copy) {
    reading_ = false;
    take(copy);
    if (!readAgain_) return;
    readAgain_ = false;
    read(lastChangeCount_);
}

void ClipboardWatcher::take(const Copy& copy) {
    if (copy.ignored) {
        if (copy.secret && onIgnored_) onIgnored_();
        return;
    }
    if (copy.files) return takeFiles(copy);
    if (copy.image) return takeImageData(*copy.image, copy.mouse, copy.app);
    if (copy.text) takeText(copy);
}

void ClipboardWatcher::takeFiles(const Copy& copy) {
    if (copy.urls.empty()) {
        if (copy.image) takeImageData(*copy.image, copy.mouse, copy.app);
        return;
    }
    std::string ownFolder = configuration_.imageDirectory.parent_path().lexically_normal().string();
    if (!ownFolder.ends_with('/')) ownFolder += '/';
    const auto clock = environment_.clock;
    QPointer<ClipboardWatcher> self(this);
    conversions_->start([self, urls = copy.urls, ownFolder, app = copy.app, mouse = copy.mouse, clock] {
        const Date started = clock->now();
        std::vector<QByteArray> pngs;
        for (const fs::path& url : urls) {
            if (url.string().starts_with(ownFolder) || !isImageFile(url)) continue;
            std::error_code error;
            const auto status = fs::symlink_status(url, error);
            if (error || !fs::is_regular_file(status)) continue;
            const auto size = fs::file_size(url, error);
            if (error || size > static_cast<std::uintmax_t>(maxImageBytes)) continue;
            if (!ClipboardPolicy::isFreshCopiedFile(creationDate(url), app, started)) continue;
            QFile file(QString::fromStdString(url.string()));
            if (!file.open(QIODevice::ReadOnly)) continue;
            if (auto png = pngData(file.readAll())) pngs.push_back(std::move(*png));
        }
        if (pngs.empty() || !self) return;
        onGuiThread(self.data(), [self, pngs, mouse, app] {
            if (self) self->storeImages(pngs, mouse, app);
        });
    });
}

void ClipboardWatcher::takeImageData(const PasteboardBytes& data, CaptureOrigin::Cursor mouse,
                                     const std::optional<std::string>& app) {
    if (data.offeredSize > static_cast<std::uint64_t>(maxImageBytes)) return;
    QPointer<ClipboardWatcher> self(this);
    conversions_->start([self, data = data.bytes, mouse, app] {
        auto png = pngData(data);
        if (!png || !self) return;
        onGuiThread(self.data(), [self, png = std::move(*png), mouse, app] {
            if (self) self->storeImages({png}, mouse, app);
        });
    });
}

void ClipboardWatcher::storeImages(const std::vector<QByteArray>& pngs, CaptureOrigin::Cursor mouse,
                                   const std::optional<std::string>& app) {
    std::vector<QByteArray> accepted;
    for (const QByteArray& png : pngs) {
        const QByteArray hash = QCryptographicHash::hash(png, QCryptographicHash::Sha256);
        Digest digest{};
        std::copy_n(reinterpret_cast<const std::uint8_t*>(hash.constData()), digest.size(), digest.begin());
        if (digest == lastImageDigest_) continue; // the same picture copied again
        lastImageDigest_ = digest;                 // before the write: a failed write is not retried
        accepted.push_back(png);
    }
    if (accepted.empty()) return;
    const auto outputs = outputs_;
    const fs::path folder = configuration_.imageDirectory;
    const auto clock = environment_.clock;
    // The application that copied it, not whichever is in front once it hangs.
    conversions_->start([outputs, accepted, folder, mouse, clock, app] {
        for (const QByteArray& png : accepted)
            if (auto file = writeClipboardImage(png, folder, clock->now()))
                outputs->images.publish(CaptureEvent{*file, LanternSource::clipboard,
                                                     CaptureOrigin::cursor(mouse.x, mouse.y), std::nullopt, app});
    });
}

void ClipboardWatcher::takeText(const Copy& copy) {
    if (copy.secureInput) {
        if (onIgnored_) onIgnored_();
        return;
    }
    const auto outputs = outputs_;
    CopiedText text{copy.text->text, copy.app, std::nullopt,
                    copy.text->cut ? std::optional(copy.text->offeredSize) : std::nullopt, copy.textKind};
    if (copy.rtf) {
        conversions_->start([outputs, text = std::move(text), rtf = copy.rtf->bytes]() mutable {
            text.rich = RichText::richRTFFromRTF(bytes(rtf));
            outputs->texts.publish(std::move(text));
        });
        return;
    }
    if (copy.html && copy.html->offeredSize <= RichText::maxHTMLBytes) {
        conversions_->start([outputs, text = std::move(text), html = copy.html->bytes]() mutable {
            text.rich = RichText::richRTFFromHTML(bytes(html));
            outputs->texts.publish(std::move(text));
        });
        return;
    }
    outputs->texts.publish(std::move(text));
}

} // namespace orvane
