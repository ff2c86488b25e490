/*
 * Puts lanterns, or the text recognised in them, on the clipboard. copyLanterns writes at once, or
 * goes by way of a worker pool when at least one file needs scrubbing; both routes end in
 * writeCopy, which builds its items through pasteboardItem and shows the HUD for what it wrote.
 * copyText and copyString take the text route. The counter copiesBegun_ ties the routes together:
 * a scrubbed copy that comes back late is written only if neither copyLanterns nor copyString has
 * raised it since.
 */
#include "Orvane/Hub/AppController.h"

#include "Orvane/ShieldFeature/ShieldFeature.h"
#include "Orvane/Hub/PrivacyState.h"
#include "Orvane/Settings/AppSettings.h"
#include "OrvaneCore/Database/SQLiteAnalysisIndex.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>

namespace orvane {

std::optional<PasteboardItem> AppController::pasteboardItem(const Lantern& lantern, bool image, bool file,
                                                           bool firstOfCopy) const {
    const auto outgoing = outgoingFile(lantern);
    if (!outgoing) return std::nullopt;
    return pasteboardItem(lantern, *outgoing, image, file, firstOfCopy);
}

// An image gets imageFile when image is set and fileURL when file is set, so it can carry both;
// other kinds ignore the two flags and get fileURL alone.
std::optional<PasteboardItem> AppController::pasteboardItem(const Lantern& lantern, const std::filesystem::path& source,
                                                           bool image, bool file, bool firstOfCopy) const {
    PasteboardItem item;
    if (image && lantern.kind == LanternKind::image) item.imageFile = source;
    // Recordings and files always carry their file.
    if (file || lantern.kind != LanternKind::image) {
        // The folder keeps only the links of the latest copy.
        if (firstOfCopy) copiedFiles_.clear();
        item.fileURL = CopiedFiles::readableLink(source, copiedFiles_.directory()).value_or(source);
    }
    return item;
}

void AppController::copyLanterns(const std::vector<Lantern>& lanterns, std::function<void()> copied) const {
    const auto done = [&copied] {
        if (copied) copied();
    };
    if (lanterns.empty() || !services_.writePasteboard) return done();
    // A single capture copied toward a chat or assistant application goes with its secrets covered.
    if (lanterns.size() == 1 && shield() && shield()->shieldCopy(lanterns.front())) return done();
    const std::uint64_t copy = ++copiesBegun_;
    std::vector<bool> scrubs;
    for (const auto& lantern : lanterns) scrubs.push_back(needsScrub(lantern));
    if (std::none_of(scrubs.begin(), scrubs.end(), [](bool scrub) { return scrub; })) {
        std::vector<std::optional<std::filesystem::path>> sources;
        for (const auto& lantern : lanterns) sources.emplace_back(lantern.fileURL);
        writeCopy(lanterns, sources);
        return done();
    }
    QPointer<const AppController> self(this);
    // The files are made on the worker from copies of what it needs, the cache path included; self
    // is dereferenced only back on the main thread, after its null check.
    pools_->start(WorkPools::Kind::largePictures,
                  [self, lanterns, scrubs, caches = services_.directories.caches, copy, copied = std::move(copied)] {
                      std::vector<std::optional<std::filesystem::path>> sources;
                      for (std::size_t i = 0; i < lanterns.size(); ++i)
                          sources.push_back(outgoingFile(lanterns[i].fileURL, scrubs[i], caches));
                      QMetaObject::invokeMethod(
                          qApp,
                          [self, lanterns, sources, copy, copied] {
                              if (self) {
                                  // A lantern without an outgoing file is reported here even when
                                  // the copy is outdated, and writeCopy leaves it out.
                                  for (std::size_t i = 0; i < lanterns.size(); ++i)
                                      if (!sources[i]) self->tellNotScrubbed(lanterns[i]);
                                  // Say this copy took number 5 and a text copy has since raised
                                  // the counter to 6: 5 is not 6, so the clipboard keeps the newer
                                  // text, while copied still runs.
                                  if (copy == self->copiesBegun_) self->writeCopy(lanterns, sources);
                              }
                              if (copied) copied();
                          },
                          Qt::QueuedConnection);
                  });
}

// sources runs parallel to lanterns and needs an entry for each, empty where nothing can be sent.
// The first item is the first one added, not index 0: with sources {none, a, b}, a clears the link
// folder and b does not, so the link made for a survives.
void AppController::writeCopy(const std::vector<Lantern>& lanterns,
                              const std::vector<std::optional<std::filesystem::path>>& sources) const {
    PasteboardContent content;
    std::vector<LanternID> copied;
    for (std::size_t i = 0; i < lanterns.size(); ++i)
        if (sources[i])
            if (auto item = pasteboardItem(lanterns[i], *sources[i], true, true, content.items.empty())) {
                content.items.push_back(std::move(*item));
                copied.push_back(lanterns[i].id);
            }
    if (content.items.empty()) return;
    services_.writePasteboard(content);
    for (const auto& id : copied) showCopiedHUD(id);
}

// Empty when there is no index, the lookup throws, nothing is stored or no line was recognised;
// copyText then copies the lantern itself.
std::optional<std::string> AppController::recognizedText(const LanternID& id) const {
    std::optional<LanternAnalysis> analysis;
    try {
        if (services_.analysis) analysis = services_.analysis->analysis(id);
    } catch (const std::exception&) {
        // A lookup that fails counts as no analysis.
    }
    if (!analysis || analysis->lines.empty()) return std::nullopt;
    return settings_.joinRecognizedLines() ? analysis->spacedText() : analysis->text();
}

void AppController::copyText(const Lantern& lantern) const {
    if (const auto text = recognizedText(lantern.id)) copyString(*text, lantern.id);
    else copyLanterns({lantern});
}

void AppController::copyString(const std::string& text, const std::optional<LanternID>& under, bool concealed) const {
    if (!services_.writePasteboard) return;
    // Outdates a scrubbed copy still being made, which would otherwise overwrite this text when it
    // finishes.
    ++copiesBegun_;
    PasteboardContent content{{}, text};
    content.concealed = concealed;
    services_.writePasteboard(content);
    if (under) showCopiedHUD(*under);
}

void AppController::clearCopiedFiles() const {
    // Which file the clipboard still offers is another application's answer, given in its own time:
    // asked off the main thread, on the pool of such questions, so no housekeeping waits for it.
    pools_->start(WorkPools::Kind::windowContext, [files = copiedFiles_, offered = services_.clipboardFileURL] {
        // The job works on its own copies of both members and does not touch the controller.
        files.clear(offered ? offered() : std::nullopt);
    });
}

void AppController::showCopiedHUD(const LanternID& id) const { services_.surface->showCopied(id); }

} // namespace orvane
