#pragma once
#include "OrvaneCore/Brand/BrandPreset.h"

#include <QImage>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class QObject;

// Small pictures of the edited image under a look, for the saved-looks tiles (180) and the
// variation cards (320). They all draw over one downscaled copy of the edited image per document,
// so a row of tiles does not each redraw the full-size image. Main thread, except where told.
namespace orvane {

class EditorDocument;

// A downscaled copy of the edited image and the factor from the edited image's pixels to its own
// (at most 1); no image and 0 when none could be made.
struct PreviewSource {
    std::optional<QImage> image;
    double scale = 0;
};

// One source per document, keyed by the document's serial number (an address is reused by the next
// document made there). An entry serves while crop, turns and flips stay the same and it is large
// enough; a document's entry goes with the document. Unbounded: one entry per open editor. It also
// keeps the one source each document is making, so the tiles of a row that ask together wait for
// one drawing of the full image rather than each making their own.
class LookPreviewCache final {
public:
    struct Entry {
        std::string key; // what the source was made from: see `lookPreviewKey`
        QImage image;
        double scale = 0;
    };
    using Waiter = std::function<void(const PreviewSource&)>;
    static LookPreviewCache& shared();

    const Entry* find(std::uint64_t serial) const;
    void store(const EditorDocument& document, Entry entry);
    void remove(std::uint64_t serial);
    std::size_t size() const { return entries_.size(); }

    // Adds the waiter to a source the document is making for that key, large enough for `size`;
    // false when there is none (the caller then makes one).
    bool join(std::uint64_t serial, const std::string& key, double size, Waiter waiter);
    // Notes a source being made, with its first waiter; answers its number for `finish`.
    std::uint64_t begin(std::uint64_t serial, const std::string& key, double size, Waiter waiter);
    // The waiters of the source of that number, which is no longer being made.
    std::vector<Waiter> finish(std::uint64_t number);

private:
    struct Making {
        std::uint64_t serial = 0;
        std::string key;
        double size = 0;
        std::vector<Waiter> waiters;
    };
    std::unordered_map<std::uint64_t, Entry> entries_;
    std::unordered_map<std::uint64_t, Making> making_; // by number
    std::uint64_t lastNumber_ = 0;
};

// What a preview source depends on: the crop in force, the turns and the flips. Marks, margins and
// the look are left out, so drawing a mark does not throw the source away.
std::string lookPreviewKey(const EditorDocument& document);

// The image scaled so its longer side is at most twice `size`, never enlarged, each side at least
// one pixel, as an sRGB premultiplied bitmap. Pure; any thread.
PreviewSource downscaleForPreview(const QImage& image, double size);

// The document's preview source for pictures of `size`: the cached one when it serves, else the
// edited image drawn and downscaled on the document's background runner (or the one already being
// made there for the same key, when large enough). `done` runs on the main thread, at once for a
// cached source, and only while `receiver` exists.
void lookPreviewSource(EditorDocument& document, double size, QObject* receiver,
                       std::function<void(PreviewSource)> done);

// The picture of the document's image under the look, drawn over the preview source for `size`
// away from the main thread; without a look the bare source. `done` runs on the main thread, only
// while `receiver` exists, with none when no picture could be made.
void renderLookPreview(const std::optional<BrandPreset>& look, EditorDocument& document, double size, QObject* receiver,
                       std::function<void(std::optional<QImage>)> done);

} // namespace orvane
