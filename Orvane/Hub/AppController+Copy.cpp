#include "Orvane/Hub/AppController.h"

#include "Orvane/Hub/PrivacyState.h"
#include "Orvane/Settings/AppSettings.h"
#include "OrvaneCore/Database/SQLiteAnalysisIndex.h"

namespace orvane {

std::optional<PasteboardItem> AppController::pasteboardItem(const Lantern& lantern, bool image, bool file,
                                                           bool firstOfCopy) const {
    const auto outgoing = outgoingFile(lantern);
    if (!outgoing) return std::nullopt;
    const std::filesystem::path& source = *outgoing;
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

void AppController::copyLanterns(const std::vector<Lantern>& lanterns) const {
    if (lanterns.empty() || !services_.writePasteboard) return;
    // A single capture copied toward a chat or assistant application goes with its secrets covered.
    if (lanterns.size() == 1 && shieldCopy(lanterns.front())) return;
    PasteboardContent content;
    std::vector<LanternID> copied;
    for (const auto& lantern : lanterns)
        if (auto item = pasteboardItem(lantern, true, true, content.items.empty())) {
            content.items.push_back(std::move(*item));
            copied.push_back(lantern.id);
        }
    if (content.items.empty()) return;
    services_.writePasteboard(content);
    for (const auto& id : copied) showCopiedHUD(id);
}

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
    PasteboardContent content{{}, text};
    content.concealed = concealed;
    services_.writePasteboard(content);
    if (under) showCopiedHUD(*under);
}

void AppController::clearCopiedFiles() const {
    // Which file the clipboard still offers is another application's answer, given in its own time:
    // asked off the main thread, on the pool of such questions, so no housekeeping waits for it.
    pools_->start(WorkPools::Kind::windowContext, [files = copiedFiles_, offered = services_.clipboardFileURL] {
        files.clear(offered ? offered() : std::nullopt);
    });
}

void AppController::showCopiedHUD(const LanternID& id) const { services_.surface->showCopied(id); }

} // namespace orvane
