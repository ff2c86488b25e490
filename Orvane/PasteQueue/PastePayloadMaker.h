#pragma once
#include "Orvane/PasteQueue/PastePayload.h"
#include "OrvaneCore/Clipboard/PasteQueue.h"
#include "OrvaneCore/Model/Lantern.h"
#include "OrvaneCore/Privacy/VeilLevel.h"

#include <QImage>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace orvane {

struct Thumbnail;

// Makes what one paste-queue item offers on the clipboard: a text as itself; a lantern as the
// flavours of the file a copy would hand out (the scrubbed copy where scrubbing applies), its title
// and the pill's picture. The file work runs on a worker and the answer comes back on the main
// thread; a sealed or vanished lantern, or a file that cannot be handed out, makes none. Main thread only.
class PastePayloadMaker {
public:
    struct Context {
        std::function<std::optional<Lantern>(const LanternID&)> lantern;
        std::function<VeilLevel(const Lantern&)> veilLevel;
        // The picture a veiled lantern shows (its veil) and a clear one's strip picture; none without.
        std::function<std::optional<QImage>(const LanternID&)> veilPicture;
        std::function<std::optional<QImage>(const LanternID&)> stripPicture;
        // The summary's title; empty without.
        std::function<std::string(const LanternID&)> title;
        std::function<bool(const Lantern&)> needsScrub;
        // The file handed out for `file` (asked on the worker, `scrubs` answered before); none
        // when the scrubbed copy cannot be made.
        std::function<std::optional<std::filesystem::path>(const std::filesystem::path&, bool scrubs)> outgoingFile;
        std::function<std::optional<Thumbnail>(const std::filesystem::path&, LanternKind, int)> thumbnail;
        // Runs the file work off the main thread.
        std::function<void(std::function<void()>)> runOffMain;
        std::function<void(const Lantern&)> tellNotScrubbed;
    };

    explicit PastePayloadMaker(Context context);
    ~PastePayloadMaker();
    PastePayloadMaker(const PastePayloadMaker&) = delete;
    PastePayloadMaker& operator=(const PastePayloadMaker&) = delete;

    // Hands the payload, or none, to `done` on the main thread; nothing after the maker went.
    void make(const PasteQueueItem& item, std::function<void(std::optional<PastePayload>)> done) const;

private:
    Context context_;
    // Lets a late answer from a worker know whether the maker is still there.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace orvane
