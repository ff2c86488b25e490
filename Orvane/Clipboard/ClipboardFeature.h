#pragma once
#include "Orvane/Hub/ClipboardWatching.h"
#include "Orvane/Hub/Feature.h"
#include "OrvaneCore/Model/CaptureEvent.h"
#include "OrvaneCore/Model/ClipboardStorage.h"
#include "OrvaneCore/Support/AsyncStream.h"
#include "OrvaneCore/Support/Date.h"

#include <QObject>

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QTimer;

namespace orvane {

class AppSettings;
class ClipTextRepository;
class ClipTextStore;

// The desktop's clipboard as Orvane follows it: the watcher and what it is told to record (copied
// images, texts, links; skipped apps; the pause), the copies it yields (images hung as captures,
// texts written into the history, retried while the history cannot write them), the secrets it
// skipped, whether the strip offers its text tab, and where the copied-text history is kept
// (memory, or the sealed table whose key is asked for only with its first text). Main thread only.
class ClipboardFeature final : public QObject, public Feature {
    Q_OBJECT

public:
    struct Context {
        AppSettings& settings;
        std::function<Date()> now;
        // Where copied images are written as files.
        std::filesystem::path imageDirectory;
        // The watcher, made once on first use; none where there is no clipboard.
        std::function<std::unique_ptr<ClipboardWatching>()> makeWatcher;
        // Writes one copied text into the history: none when written (or nothing to write), else
        // whether the disk was full; the text then waits unsaved in the history's list.
        std::function<std::optional<bool>(const CopiedText&)> recordCopiedText;
        // Runs a copy's writing after the copies before it, off the main thread (at once without one):
        // a megabyte's trim and key take tens of milliseconds.
        std::function<void(std::function<void()>)> runCopiedText;
        // The history; its repositories, made off the main thread (never throws; the sealed one
        // falls back to memory without a key); whether that last happened; whether the sealed
        // table holds a text (none: taken as yes).
        std::shared_ptr<ClipTextStore> clips;
        std::function<std::shared_ptr<ClipTextRepository>(ClipboardStorage)> makeRepository;
        std::function<bool()> repositoryFellBack;
        std::function<bool()> textsStored;
        // Runs a job after the keyring's other jobs, in order, and one that waits on the database.
        std::function<void(std::function<void()>)> runOnKeyring;
        std::function<void(std::function<void()>)> runHousekeeping;
        // A copied image hangs as a capture, or, not wanted, its file goes.
        std::function<void(const CaptureEvent&)> hangImage;
        std::function<void(const CaptureEvent&)> dropImage;
        // The disk is full and copies wait; everything that waited is kept.
        std::function<void()> waitingForSpace;
        std::function<void()> keptAfterSpace;
        // The strip shows these.
        std::function<void(bool)> showPaused;
        std::function<void(int)> showSkippedSecrets;
        std::function<void(bool)> showOffersTextTab;
        std::function<void(const std::string&)> logNotice;
    };

    // How long the pause button stops recording copies.
    static constexpr double pauseSeconds = 900;

    explicit ClipboardFeature(Context context);
    ~ClipboardFeature() override;

    // Tells the watcher what to record now and starts or stops it; the strip's pause follows.
    void updateWatcher();
    void toggleHangCopiedImages();
    // Pauses recording for `pauseSeconds`, or ends the pause.
    void togglePause();
    bool paused() const;
    // Whether the strip offers its text tab: the history or links are recorded, or a text is pinned.
    bool offersTextTab() const;
    // The first run's answers; none leaves that one as it is.
    void applyChoices(std::optional<bool> history, std::optional<bool> links);
    ClipboardWatching* watcher() const { return watcher_.get(); }
    int skippedSecrets() const { return skippedSecrets_; }
    // The history changed: only whether it holds a pinned text matters here.
    void setHasPinnedTexts(bool hasPinned);
    // The history holds a text, whichever way it came (a copy, a file opened with Orvane, a paste
    // queue): a sealed history waiting for its first needs its key now.
    void textsArrived();

    // The storage settings reach the history: at start, and after `clipboardStorage` changed.
    void prepareHistory();
    void applyStorage();
    // The history was to be kept sealed, but no key could be had this run (a keyring nobody made
    // or unlocked): it is kept in memory until Orvane quits, and the Clipboard settings say so.
    bool historyInMemory() const { return historyInMemory_; }

    // Texts and images the watcher yielded that are still to be taken.
    void drainTexts();
    std::optional<CaptureEvent> nextImage();
    // Stops the watcher and its streams, so nothing calls back any more.
    void stop();

signals:
    void historyInMemoryChanged();

private:
    void drainImages();
    void schedulePauseEnd();
    void refreshOffersTextTab();
    // Copied texts the history could not write are tried again on a timer of their own, with the
    // captures' waits, and at once after the next text it could write.
    // What the writing of a copy said: none when written, else whether the disk was full.
    void recorded(std::optional<bool> outOfSpace);
    void scheduleCopyRetry(bool soon);
    void retryUnsavedCopies();
    void openSealedHistory();
    void setHistoryInMemory(bool inMemory);

    Context context_;
    std::unique_ptr<ClipboardWatching> watcher_;
    std::optional<AsyncStream<CaptureEvent>> images_;
    std::optional<AsyncStream<CopiedText>> texts_;
    int skippedSecrets_ = 0;
    bool hasPinnedTexts_ = false;
    QTimer* pauseTimer_ = nullptr;
    QTimer* copyRetryTimer_ = nullptr;
    int copyRetryDelay_;
    bool savingCopies_ = false;
    bool historyInMemory_ = false;
    // The sealed history holds no text yet, and its key is asked for only with its first one.
    bool sealedHistoryAwaitsText_ = false;
    // Where the history is kept now, written only by jobs of the keyring pool, which run one after
    // the other: each change of storage compares with what the ones before it left.
    std::shared_ptr<std::atomic<ClipboardStorage>> storageInUse_ =
        std::make_shared<std::atomic<ClipboardStorage>>(ClipboardStorage::memory);
};

} // namespace orvane
