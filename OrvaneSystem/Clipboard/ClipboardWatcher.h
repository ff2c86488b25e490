#pragma once
#include "OrvaneCore/Clipboard/ClipTextKind.h"
#include "OrvaneCore/Model/CaptureEvent.h"
#include "OrvaneCore/Support/AsyncStream.h"
#include "OrvaneCore/Support/Date.h"
#include "OrvaneSystem/Clipboard/FrontApplication.h"
#include "OrvaneSystem/Clipboard/Pasteboard.h"

#include <QObject>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class QThreadPool;
class QTimer;

namespace orvane {

// Watches the clipboard and turns each new copy made in another application into one of two outputs:
// copied images and fresh image files become PNG files in the clipboard folder, announced as capture
// events on `images`; copied texts, links and colours are announced on `texts`, with an RTF flavour
// when their styling means something. It never changes the clipboard, reports nothing and logs
// nothing: a copy it cannot take is dropped. Lives on the GUI thread, which never reads the
// clipboard: it is read on a thread of its own (the copying application decides how long that
// takes), one copy at a time, and conversions and writes run on another, so neither a slow owner
// nor a large picture holds up any other work; what they found comes back to it. Where the
// clipboard announces its changes, that thread reads each one as it is announced, in order, and
// names the application that made it by its owner; elsewhere the GUI thread looks at the change
// count every 0.5 s and has the newest copy read. The change count is looked at all the same
// where changes are announced: a copy made before the first announcement was asked for is
// announced to no one.
class ClipboardWatcher final : public QObject {
public:
    struct Configuration {
        bool captureImages = false;
        bool captureText = false;
        bool captureLinks = false;
        std::filesystem::path imageDirectory; // the "Clipboard" folder of the data folder
        std::set<std::string> excludedApps;
        std::optional<Date> pausedUntil;
    };

    struct CopiedText {
        std::string text; // as on the clipboard, untrimmed, at most ClipText::maximumBytes
        std::optional<std::string> sourceApp;
        std::optional<std::vector<std::uint8_t>> rich;
        // The size of the copy when the text is only its first ClipText::maximumBytes.
        std::optional<std::uint64_t> cutFrom;
        // What kind of text it is, told where it was read: telling a megabyte's kind takes tens of
        // milliseconds. None where the copy was made without it.
        std::optional<ClipTextKind> kind;
        friend bool operator==(const CopiedText&, const CopiedText&) = default;
    };

    // Hooks onto the desktop that tests replace.
    struct Environment {
        std::string ownID = "orvane";                      // this application's desktop-entry id
        std::function<CaptureOrigin::Cursor()> mouseLocation; // screen coordinates
        // X11 has no secure keyboard entry; a desktop that can tell is plugged in here.
        std::function<bool()> secureInputActive;
        std::shared_ptr<const Clock> clock;
    };

    static constexpr const char* ownPasteboardType = "mellix.own";
    static constexpr std::int64_t maxImageBytes = 67'108'864;
    static constexpr std::int64_t maxImagePixels = 80'000'000;
    static constexpr std::size_t maxCopiedFiles = 10;
    static constexpr double pollInterval = 0.5;

    ClipboardWatcher(std::shared_ptr<Pasteboard> pasteboard, std::shared_ptr<FrontApplication> front,
                     Configuration configuration, Environment environment);
    ~ClipboardWatcher() override;

    void start();
    void stop();
    bool isRunning() const { return timer_ != nullptr; }
    // One look at the change count, and a read of the clipboard when it moved; the timer calls it
    // every 0.5 s. Where changes are announced, the read is left out once any change was: the
    // clipboard then holds an announced copy. A change while a read is under way is read once
    // that read is done.
    void poll();
    // Whether a read of the clipboard is under way or waiting.
    bool isReading() const;

    const Configuration& configuration() const { return configuration_; }
    void setConfiguration(Configuration configuration);
    void setOnIgnored(std::function<void()> onIgnored) { onIgnored_ = std::move(onIgnored); }

    AsyncStream<CaptureEvent>& images() { return images_; }
    AsyncStream<CopiedText>& texts() { return texts_; }

    // The first image of the bytes re-encoded alone as PNG; none when unreadable or above the pixel limit.
    static std::optional<QByteArray> pngData(const QByteArray& bytes);

    // What one read of the clipboard found, made on the reading thread.
    struct Copy;

private:
    struct Outputs {
        AsyncStreamPublisher<CaptureEvent> images;
        AsyncStreamPublisher<CopiedText> texts;
    };
    using Digest = std::array<std::uint8_t, 32>;

    // What the reading thread shares with the GUI thread while it listens for announced changes.
    struct Listening;

    std::optional<std::string> sourceApp();
    void listen();
    void takeAnnounced(Copy copy);
    void shareConfiguration();
    void read(std::int64_t change);
    void readDone(Copy copy);
    void take(const Copy& copy);
    void takeFiles(const Copy& copy);
    void takeImageData(const PasteboardBytes& data, CaptureOrigin::Cursor mouse, const std::optional<std::string>& app);
    void takeText(const Copy& copy);
    void storeImages(const std::vector<QByteArray>& pngs, CaptureOrigin::Cursor mouse,
                     const std::optional<std::string>& app);

    std::shared_ptr<Pasteboard> pasteboard_;
    std::shared_ptr<FrontApplication> front_;
    Configuration configuration_;
    Environment environment_;
    std::function<void()> onIgnored_;
    std::shared_ptr<Outputs> outputs_;
    AsyncStream<CaptureEvent> images_;
    AsyncStream<CopiedText> texts_;
    QTimer* timer_ = nullptr;
    std::int64_t lastChangeCount_ = 0;
    std::optional<Digest> lastImageDigest_;
    std::optional<std::string> lastOtherApp_;
    bool reading_ = false;
    bool readAgain_ = false;
    std::shared_ptr<Listening> listening_;
    // Last: their ends wait for the read and the conversion under way while everything they
    // report to still exists.
    std::unique_ptr<QThreadPool> conversions_;
    std::unique_ptr<QThreadPool> reads_;
};

// "Clipboard 2026-12-16 at 04.59.07.png": the name of a copied image taken at that moment, local time.
std::string clipboardImageName(Date moment);
// Writes the PNG under a free name in the folder (made 0700 when missing), the file 0600; none on failure.
std::optional<std::filesystem::path> writeClipboardImage(const QByteArray& png, const std::filesystem::path& folder,
                                                         Date moment);

} // namespace orvane
