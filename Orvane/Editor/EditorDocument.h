#pragma once
#include "Orvane/Brand/StudioAssets.h"
#include "Orvane/Editor/Annotation.h"
#include "Orvane/Editor/EditorEffects.h"
#include "Orvane/Editor/EditorTool.h"
#include "Orvane/Editor/EditorUndoManager.h"
#include "Orvane/Editor/SensitiveFinding.h"
#include "Orvane/Editor/StudioGeometry.h"
#include "OrvaneCore/Brand/BrandPreset.h"
#include "OrvaneCore/Editor/ContentMargins.h"
#include "OrvaneCore/Editor/CutOutPlan.h"
#include "OrvaneCore/Support/Date.h"

#include <QColor>
#include <QImage>
#include <QObject>
#include <QRectF>
#include <QSizeF>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class QPainter;

namespace orvane {

class EditorTextMeasuring;

// The model of one editor window: the image as opened and everything done to it, the window's
// working settings, its undo history and the rendered blur and pixelate effects. Every undoable
// change replaces the whole `State` and registers the restoring of the one before, so undo always
// returns to the previous snapshot. Each observed field has its signal, emitted only when the value
// changes (the assets on every assignment). Main thread only.
class EditorDocument final : public QObject {
    Q_OBJECT
public:
    // The undoable content. Coordinates are pixels of the opened image, origin at its bottom-left
    // corner, y up, before crop, turns and flips.
    struct State {
        std::vector<Annotation> annotations; // drawing order, later on top
        std::optional<QRectF> crop;
        std::int64_t quarterTurns = 0; // clockwise; not reduced, only its value modulo 4 counts
        bool flipHorizontal = false;   // the flips act before the turns
        bool flipVertical = false;
        std::optional<BrandPreset> look;

        friend bool operator==(const State&, const State&) = default;
    };
    using Change = std::function<void(State&)>;
    using LookChange = std::function<void(const std::optional<BrandPreset>&)>;
    // Runs a job away from the main thread; the job hands its result back itself.
    using Background = std::function<void(std::function<void()>)>;
    // The bands the cut-out marks remove from the cropped image: rows counted from its top edge,
    // columns from its left edge.
    struct CutOutBands {
        std::vector<CutOutPlan::Range> rows, columns;
        friend bool operator==(const CutOutBands&, const CutOutBands&) = default;
    };

    // The image is kept as an sRGB premultiplied bitmap, the form every render works in. The line
    // width starts at the larger of 3 and the image's longer side ÷ 400. Text marks are measured
    // through `measuring`; look changes are timed on `clock`.
    EditorDocument(QImage original, std::filesystem::path sourceURL,
                   std::shared_ptr<const EditorTextMeasuring> measuring = nullptr,
                   std::shared_ptr<const Clock> clock = nullptr, QObject* parent = nullptr);
    ~EditorDocument() override;

    const QImage& original() const { return original_; }
    // The full picture when `original` is a working copy made smaller to be edited here: its size
    // (empty when `original` is the picture itself) and how a final render reads it, on any
    // thread, after the document may be gone. It is not held meanwhile: at the bound it is a
    // gigabyte. A final render that needs its pixels draws the edit onto it, the marks, crop and
    // margins scaled from the working copy's pixels; one whose look makes it no larger than the
    // working copy draws the working copy.
    using FullPictureReader = std::function<std::optional<QImage>()>;
    QSize fullSize() const { return fullSize_; }
    void setFullPicture(QSize size, FullPictureReader read);
    // A full picture already in memory, kept.
    void setFullPicture(QImage picture);
    // A smaller copy of `original` for the canvas to draw until it has its own at its scale; null
    // when there is none.
    const QImage& preview() const { return preview_; }
    void setPreview(QImage picture) { preview_ = std::move(picture); }
    const std::filesystem::path& sourceURL() const { return sourceURL_; }
    const EditorTextMeasuring& measuring() const { return *measuring_; }
    // A number no other document of this run has, for caches that outlive a document: an address
    // can be given to the next document made.
    std::uint64_t serial() const { return serial_; }
    // Where picture loads and preview drawing run: the global thread pool unless replaced.
    const Background& background() const { return background_; }
    void setBackground(Background background) { background_ = std::move(background); }

    // --- Undoable content ---
    const State& state() const { return state_; }
    // Stores the state (signalling only a different one) and keeps the effect cache and the look
    // callback in step; no undo step.
    void setState(State state);
    // The one undoable mutation: the change applied to a copy of the state, stored, one signal
    // (even when nothing changed), and an undo step only when the state differs from before;
    // answers whether it made one.
    bool edit(const Change& change);
    void cropTo(const QRectF& rect); // standardized
    void setCrop(const QRectF& rect); // as given
    void resetCrop();
    void rotateLeft();
    void rotateRight();
    void flipHorizontally();
    void flipVertically();
    void addAnnotations(const std::vector<Annotation>& annotations);
    // Changes for `edit`: every mark of the id removed; the first mark of the id recoloured.
    static Change removeAnnotation(const Uuid& id);
    static Change recolorAnnotation(const Uuid& id, const QColor& color);
    // One more than the largest callout number; 1 without callouts. Numbers are never reused
    // downwards: after deleting 2 of 1, 2, 3 the next is still 4.
    int nextCounterNumber() const;
    // Undo and redo: back to the snapshot, registering the way forward again.
    void restore(const State& snapshot);
    EditorUndoManager& undoManager() { return undoManager_; }

    // A change of the look by a studio control, applied to the current look (the default look when
    // none is set) and stored sanitized. A change carrying the same merge key as the last one, less
    // than a second after it, joins that change's undo step, so one drag of a slider is undone at
    // once; any other change is an edit of its own.
    using LookChanging = std::function<void(BrandPreset&)>;
    void changeLook(const std::optional<std::string>& mergeKey, const LookChanging& change);
    // A whole look (or none) in place of the state's, sanitized, as one undo step that no later
    // change joins.
    void applyLook(const std::optional<BrandPreset>& look);
    const std::optional<std::string>& lastLookKey() const { return lastLookKey_; }
    std::optional<Date> lastLookChange() const { return lastLookChange_; } // none: the distant past
    // Told each new look of the state, none included; not for an equal look.
    void setOnLookChange(LookChange callback) { onLookChange_ = std::move(callback); }

    // --- The studio's part ---
    bool showsStudio() const { return showsStudio_; }
    void setShowsStudio(bool shows);
    const std::optional<BrandPreset>& previewLook() const { return previewLook_; }
    void setPreviewLook(const std::optional<BrandPreset>& look);
    const ContentMargins& margins() const { return margins_; }
    void setMargins(const ContentMargins& margins);
    const std::vector<BrandColor>& palette() const { return palette_; }
    void setPalette(const std::vector<BrandColor>& palette);
    const StudioAssets& assets() const { return assets_; }
    void setAssets(StudioAssets assets); // images have no equality: every assignment signals
    const std::optional<SensitiveFinding>& sensitive() const { return sensitive_; }
    void setSensitive(const std::optional<SensitiveFinding>& finding);
    // The paths whose pictures are in `assets`, so they load again only when the look's change.
    std::optional<std::string> loadedPicturePath, loadedLogoPath;

    // --- The studio's view of the image (EditorDocument+Studio.cpp) ---
    // The look on the canvas: the one shown for a moment when set, else the state's.
    const std::optional<BrandPreset>& shownLook() const;
    // The crop in force, in the opened image's y-up pixels: the crop standardized, clipped to the
    // image and rounded outward to whole pixels; the whole image without a crop or for a crop
    // outside it.
    QRectF effectiveCrop() const;
    // The edited image's size in pixels: the crop's, turned when the turns are odd.
    QSizeF editedSize() const;
    // The detected border as it falls in the edited image (top-left origin).
    ContentMargins editedMargins() const;
    // Where the edited image sits inside the look; arithmetic only, for every redraw of the canvas.
    StudioGeometry studioGeometry(const BrandPreset& look) const;
    // The final image that Save, Copy and Share hand out: the edited image in the state's look
    // (never the look shown for a moment), from the full picture when there is one; none when it
    // cannot be drawn.
    std::optional<QImage> render();
    // A render to run away from the main thread: everything it reads is taken when the job is made,
    // by value, so it never touches the document, which may be gone by the time it runs.
    using RenderJob = std::function<std::optional<QImage>()>;
    // `render` as such a job.
    RenderJob renderJob() const;
    // Whether `render` draws the edit on the full picture rather than on the working copy.
    bool rendersFromFullPicture() const;
    // `renderEdited` as such a job, over the working copy.
    RenderJob editedJob() const;
    // Covers every region of the sensitive finding with a pixelate mark, in one undo step, once.
    void hideSensitive();
    // Keeps `assets` holding the look's background picture and logo: what is not loaded yet is read
    // away from the main thread. A read that finishes after the look's files changed again is
    // dropped, so an earlier look's picture never reaches the render.
    void loadLookPictures(const std::optional<BrandPreset>& look);

    // --- The window's working settings (not undoable) ---
    EditorTool tool() const { return tool_; }
    void setTool(EditorTool tool);
    const QColor& color() const { return color_; }
    void setColor(const QColor& color);
    double lineWidth() const { return lineWidth_; }
    void setLineWidth(double width);
    const std::optional<Uuid>& selection() const { return selection_; }
    void setSelection(const std::optional<Uuid>& id);
    std::optional<double> cropRatio() const { return cropRatio_; }
    void setCropRatio(std::optional<double> ratio);

    // --- Rendering (EditorDocument+Rendering.cpp) ---
    // The edited image: the marks drawn on the opened image, then the crop, the cut-outs joined,
    // the flips and the turns. Premultiplied RGBA, sRGB; none when a bitmap cannot be made.
    std::optional<QImage> renderEdited();
    // The blur or pixelate treatment of a mark's area (clipped to the image), kept until the marks
    // change; none for another mark or an area outside the image.
    std::optional<QImage> effectImage(const Annotation& annotation);
    CutOutBands cutOutBands() const;
    // The opened image (when asked) and every mark but the cut-outs, in order, on a painter set up
    // for the document's bottom-left, y-up coordinates.
    void drawContent(QPainter& painter, bool includingImage);
    const std::unordered_map<Uuid, QImage>& effectCache() const { return effects_.cache(); }
    // The effects over the opened image, for the canvas's drawing of the marks.
    EditorEffects& effects() { return effects_; }

signals:
    void stateChanged();
    void showsStudioChanged();
    void previewLookChanged();
    void marginsChanged();
    void paletteChanged();
    void assetsChanged();
    void sensitiveChanged();
    void toolChanged();
    void colorChanged();
    void lineWidthChanged();
    void selectionChanged();
    void cropRatioChanged();

private:
    void stateDidChange(const State& old);

    std::uint64_t serial_;
    QImage original_;
    QSize fullSize_;
    FullPictureReader readFull_;
    QImage preview_;
    std::filesystem::path sourceURL_;
    std::shared_ptr<const EditorTextMeasuring> measuring_;
    std::shared_ptr<const Clock> clock_;
    State state_;
    bool showsStudio_ = true;
    std::optional<BrandPreset> previewLook_;
    ContentMargins margins_ = ContentMargins::none;
    std::vector<BrandColor> palette_;
    StudioAssets assets_;
    std::optional<SensitiveFinding> sensitive_;
    LookChange onLookChange_;
    std::optional<std::string> lastLookKey_;
    std::optional<Date> lastLookChange_;
    // Whether the run of joined look changes has an undo step to join: a run whose first change
    // left the look as it was has none, and its next change makes one.
    bool lookRunUndoable_ = false;
    EditorTool tool_ = EditorTool::arrow;
    QColor color_ = QColor::fromRgbF(1.0f, 0.27f, 0.23f, 1.0f);
    double lineWidth_ = 3;
    std::optional<Uuid> selection_;
    std::optional<double> cropRatio_;
    EditorUndoManager undoManager_;
    EditorEffects effects_;
    Background background_;
};

} // namespace orvane
