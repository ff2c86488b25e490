#pragma once
#include "OrvaneCore/Clipboard/ClipTextKind.h"
#include "OrvaneCore/Model/CaptureEvent.h"
#include "OrvaneCore/Support/AsyncStream.h"
#include "OrvaneCore/Support/Date.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace orvane {

// What the pasteboard watcher records, as the hub configures it.
struct ClipboardConfiguration {
    bool captureImages = false;
    bool captureText = true;
    bool captureLinks = true;
    // Where copied images are written as files.
    std::filesystem::path imageDirectory;
    std::set<std::string> excludedApps;
    // Copies are skipped until then.
    std::optional<Date> pausedUntil;

    friend bool operator==(const ClipboardConfiguration&, const ClipboardConfiguration&) = default;
};

struct CopiedText {
    std::string text;
    std::optional<std::string> sourceApp;
    // The styled flavour of the copy, when it had one.
    std::optional<std::vector<std::uint8_t>> rich;
    // The size of the copy when `text` is only the first part the history keeps.
    std::optional<std::uint64_t> cutFrom;
    // Its kind, when the watcher told it where it read the copy.
    std::optional<ClipTextKind> kind;

    friend bool operator==(const CopiedText&, const CopiedText&) = default;
};

// The hub's view of the pasteboard watcher: it polls the pasteboard and yields copied images (as
// files in the image folder) and copied texts.
class ClipboardWatching {
public:
    virtual ~ClipboardWatching() = default;
    virtual void setConfiguration(const ClipboardConfiguration& configuration) = 0;
    // Both do nothing when already in that state.
    virtual void start() = 0;
    virtual void stop() = 0;
    // Each is asked for once.
    virtual AsyncStream<CaptureEvent> images() = 0;
    virtual AsyncStream<CopiedText> texts() = 0;
    // Called on the main thread for every copy skipped because it looked like a secret.
    virtual void setOnIgnored(std::function<void()> handler) = 0;
};

} // namespace orvane
