/*
 * Changes the editor's state and tells observers about it. An undoable change goes through edit,
 * which swaps in a modified copy of the whole state and registers the old snapshot; restore swaps
 * snapshots for undo and redo. Both ways end in stateDidChange, which keeps the effect cache and
 * the look callback in step. Look changes add a short memory of the last key and time, so that a
 * quick run of them shares one undo step. The window's settings lie outside all this and just
 * store and signal.
 */
#include "Orvane/Editor/EditorDocument.h"

#include "Orvane/Editor/EditorTextMeasuring.h"
#include "Orvane/Tools/BackgroundWork.h"
#include "OrvaneCore/Support/StoreIfChanged.h"
#include "OrvaneSystem/Imaging/SRGBBitmap.h"


#include <algorithm>
#include <atomic>

namespace orvane {
namespace {

// The counter is atomic, so documents made on different threads still get different numbers. The
// first is 1.
std::uint64_t nextSerial() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

} // namespace

// The line width and the effects read original_, so it must stay declared before them in the
// class. A 1920 × 1080 image starts at line width 4.8, an 800 × 600 one at 3.
EditorDocument::EditorDocument(QImage original, std::filesystem::path sourceURL,
                               std::shared_ptr<const EditorTextMeasuring> measuring, std::shared_ptr<const Clock> clock,
                               QObject* parent)
    : QObject(parent), serial_(nextSerial()), original_(SRGBBitmap::of(original)), sourceURL_(std::move(sourceURL)),
      measuring_(measuring ? std::move(measuring) : std::make_shared<FontTextMeasuring>()),
      clock_(clock ? std::move(clock) : std::make_shared<SystemClock>()),
      lineWidth_(std::max(3.0, std::max(original_.width(), original_.height()) / 400.0)), effects_(original_),
      background_([](std::function<void()> job) { runInBackground(std::move(job)); }) {}

EditorDocument::~EditorDocument() {
    // A capture's pictures reach hundreds of megabytes (a long scroll of 1920 × 36000 is 276 MB),
    // and giving their memory back held the main thread tens of milliseconds, a multiple of that
    // on a busy machine: the last references go on a worker.
    runInBackground(
        [original = std::move(original_), full = std::move(readFull_), preview = std::move(preview_),
         effects = std::move(effects_)]() mutable {
            // The captures are emptied by hand while the job runs, so the memory goes here,
            // wherever the job object itself is destroyed later.
            original = QImage();
            full = nullptr;
            preview = QImage();
            effects = EditorEffects();
        });
}

void EditorDocument::setFullPicture(QSize size, FullPictureReader read) {
    fullSize_ = size;
    readFull_ = std::move(read);
}

void EditorDocument::setFullPicture(QImage picture) {
    const QSize size = picture.size();
    // The conversion happens once, as the reader is made; each read then hands out a QImage
    // sharing those pixels.
    setFullPicture(size, [picture = SRGBBitmap::of(picture)]() -> std::optional<QImage> { return picture; });
}

void EditorDocument::setState(State state) {
    State old = std::move(state_);
    state_ = std::move(state);
    if (state_ != old) emit stateChanged();
    stateDidChange(old);
}

// `change` sees a copy, so the document keeps its old state until the change has finished. The
// effect cache is brought up to date before the signal, so slots that draw find no stale
// treatment.
bool EditorDocument::edit(const Change& change) {
    const State before = state_;
    State next = state_;
    change(next);
    State old = std::move(state_);
    state_ = std::move(next);
    stateDidChange(old);
    emit stateChanged(); // once per edit, even when the change did nothing
    if (state_ == before) return false;
    undoManager_.registerUndo([this, before] { restore(before); });
    return true;
}

void EditorDocument::restore(const State& snapshot) {
    // Taken before setState replaces it. After an edit from A to B, undo restores A and registers
    // the way back to B.
    const State current = state_;
    setState(snapshot);
    undoManager_.registerUndo([this, current] { restore(current); });
}

void EditorDocument::stateDidChange(const State& old) {
    // The whole cache goes with any change of the marks; crop, turns, flips and look keep it.
    if (state_.annotations != old.annotations) effects_.clear();
    // From here on only the look matters; an equal one does not reach the callback.
    if (state_.look == old.look) return;
    if (onLookChange_) onLookChange_(state_.look);
}

void EditorDocument::cropTo(const QRectF& rect) {
    edit([rect](State& s) { s.crop = rect.normalized(); });
}

void EditorDocument::setCrop(const QRectF& rect) {
    edit([rect](State& s) { s.crop = rect; });
}

void EditorDocument::resetCrop() {
    edit([](State& s) { s.crop.reset(); });
}

void EditorDocument::rotateLeft() {
    // The count is left unreduced: from 0 this gives −1, which readers mask to 3. Four turns one
    // way differ from none as a state, so the fourth still has its undo step.
    edit([](State& s) { --s.quarterTurns; });
}

void EditorDocument::rotateRight() {
    edit([](State& s) { ++s.quarterTurns; });
}

void EditorDocument::flipHorizontally() {
    edit([](State& s) { s.flipHorizontal = !s.flipHorizontal; });
}

void EditorDocument::flipVertically() {
    edit([](State& s) { s.flipVertical = !s.flipVertical; });
}

void EditorDocument::addAnnotations(const std::vector<Annotation>& annotations) {
    // One edit for the whole list, so a single undo removes all of it. An empty list makes no undo
    // step.
    edit([&annotations](State& s) { s.annotations.insert(s.annotations.end(), annotations.begin(), annotations.end()); });
}

EditorDocument::Change EditorDocument::removeAnnotation(const Uuid& id) {
    // An unknown id leaves the state equal, so edit registers nothing.
    return [id](State& s) { std::erase_if(s.annotations, [&](const Annotation& a) { return a.id == id; }); };
}

EditorDocument::Change EditorDocument::recolorAnnotation(const Uuid& id, const QColor& color) {
    return [id, color = color.toRgb()](State& s) {
        auto found = std::find_if(s.annotations.begin(), s.annotations.end(), [&](const Annotation& a) { return a.id == id; });
        if (found != s.annotations.end()) found->color = color;
    };
}

int EditorDocument::nextCounterNumber() const {
    int largest = 0;
    for (const Annotation& a : state_.annotations)
        if (const auto* counter = std::get_if<Annotation::Counter>(&a.shape)) largest = std::max(largest, counter->number);
    return largest + 1;
}

void EditorDocument::changeLook(const std::optional<std::string>& mergeKey, const LookChanging& change) {
    BrandPreset look = state_.look ? *state_.look : BrandPreset::named("");
    change(look);
    // Sanitized after the change, so what is compared and stored already has its final values.
    look = look.sanitized();
    const Date now = clock_->now();
    // The second is counted from the last change, not from the start of the run: changes at 0, 0.8
    // and 1.5 s with one key all join. A change without a key never joins.
    const bool joins = mergeKey && lastLookKey_ && *mergeKey == *lastLookKey_ && lastLookChange_ &&
                       now.secondsSince(*lastLookChange_) < 1.0 && lookRunUndoable_;
    lastLookKey_ = mergeKey;
    lastLookChange_ = now;
    // A joined change goes past edit, so the run's first undo step still leads back to the look
    // before the run.
    if (joins) {
        State next = state_;
        next.look = std::move(look);
        setState(std::move(next));
        return;
    }
    // Remembers whether this change made an undo step. If it did not, the next one with the same
    // key must make its own, or it could not be undone.
    lookRunUndoable_ = edit([&look](State& s) { s.look = look; });
}

void EditorDocument::applyLook(const std::optional<BrandPreset>& look) {
    // Forgetting the key keeps the next changeLook from joining this step.
    lastLookKey_.reset();
    const std::optional<BrandPreset> stored = look ? std::optional(look->sanitized()) : std::nullopt;
    edit([&stored](State& s) { s.look = stored; });
}

void EditorDocument::setShowsStudio(bool shows) {
    if (storeIfChanged(showsStudio_, shows)) emit showsStudioChanged();
}

void EditorDocument::setPreviewLook(const std::optional<BrandPreset>& look) {
    if (storeIfChanged(previewLook_, look)) emit previewLookChanged();
}

void EditorDocument::setMargins(const ContentMargins& margins) {
    if (storeIfChanged(margins_, margins)) emit marginsChanged();
}

void EditorDocument::setPalette(const std::vector<BrandColor>& palette) {
    if (storeIfChanged(palette_, palette)) emit paletteChanged();
}

void EditorDocument::setAssets(StudioAssets assets) {
    // Signals without comparing, and leaves the loaded paths alone; loadLookPictures keeps those.
    assets_ = std::move(assets);
    emit assetsChanged();
}

void EditorDocument::setSensitive(const std::optional<SensitiveFinding>& finding) {
    if (storeIfChanged(sensitive_, finding)) emit sensitiveChanged();
}

void EditorDocument::setTool(EditorTool tool) {
    if (storeIfChanged(tool_, tool)) emit toolChanged();
}

void EditorDocument::setColor(const QColor& color) {
    // Converted before the comparison, because QColor treats the same colour in another colour
    // model as different.
    if (storeIfChanged(color_, color.toRgb())) emit colorChanged();
}

void EditorDocument::setLineWidth(double width) {
    if (storeIfChanged(lineWidth_, width)) emit lineWidthChanged();
}

void EditorDocument::setSelection(const std::optional<Uuid>& id) {
    if (storeIfChanged(selection_, id)) emit selectionChanged();
}

void EditorDocument::setCropRatio(std::optional<double> ratio) {
    if (storeIfChanged(cropRatio_, ratio)) emit cropRatioChanged();
}

} // namespace orvane
