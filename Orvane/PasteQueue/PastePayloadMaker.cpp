/*
 * Builds a queue item's payload in two stages: everything that asks the context about a lantern
 * runs first on the calling thread, then the file work goes to runOffMain with copies of the
 * answers. The result is queued back to the application's thread, where a weak pointer tells
 * whether the maker still exists.
 */
#include "Orvane/PasteQueue/PastePayloadMaker.h"

#include "OrvaneSystem/Thumbnails/Thumbnail.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace orvane {

namespace {

constexpr int previewPixels = 120;

} // namespace

PastePayloadMaker::PastePayloadMaker(Context context) : context_(std::move(context)) {}

PastePayloadMaker::~PastePayloadMaker() = default;

void PastePayloadMaker::make(const PasteQueueItem& item, std::function<void(std::optional<PastePayload>)> done) const {
    // A text is answered before make returns, so a caller must be ready for done to run inside the
    // call.
    if (const std::string* text = item.textValue()) return done(textPayload(*text));
    const auto found = context_.lantern(*item.lanternID());
    // A sealed capture counts as one that cannot be made: the queue moves past it.
    if (!found || context_.veilLevel(*found) == VeilLevel::sealed) return done(std::nullopt);
    const Lantern chosen = *found;
    const bool clear = context_.veilLevel(chosen) == VeilLevel::clear;
    std::optional<QImage> image = clear ? context_.stripPicture(chosen.id) : context_.veilPicture(chosen.id);
    // A new preview is made only for a clear lantern, so a veiled one without a veil picture goes
    // without an image rather than showing its content.
    const bool newPreview = clear && !image && chosen.kind != LanternKind::file && context_.thumbnail;
    std::string detail = chosen.fileURL.stem().string();
    if (std::string title = context_.title(chosen.id); !title.empty()) detail = std::move(title);
    auto thumbnail = context_.thumbnail;
    auto outgoingFile = context_.outgoingFile;
    // What is pasted is what a copy would hand out: the scrubbed copy where scrubbing applies.
    const bool scrubs = context_.needsScrub(chosen);
    // The worker must not touch the maker, so the raw context pointer is used only after this has
    // been checked back on the main thread.
    std::weak_ptr<bool> alive = alive_;
    const Context* context = &context_;
    context_.runOffMain([=]() mutable {
        const auto outgoing = outgoingFile(chosen.fileURL, scrubs);
        auto entries = outgoing ? pasteEntries(*outgoing, chosen.kind) : std::nullopt;
        if (newPreview)
            if (const auto made = thumbnail(chosen.fileURL, chosen.kind, previewPixels)) image = made->image;
        QMetaObject::invokeMethod(
            qApp,
            [alive, context, done, entries = std::move(entries), detail, image, chosen, unscrubbed = !outgoing]() mutable {
                const bool here = !alive.expired();
                if (here && unscrubbed) context->tellNotScrubbed(chosen);
                // With the maker gone done still runs, with none. A file that has vanished also
                // ends here, but without the notice for a failed scrub.
                if (!here || !entries) return done(std::nullopt);
                done(PastePayload{std::move(*entries), detail, image});
            },
            Qt::QueuedConnection);
    });
}

} // namespace orvane
