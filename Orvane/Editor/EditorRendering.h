#pragma once
#include "Orvane/Editor/Annotation.h"
#include "Orvane/Editor/EditorDocument.h"
#include "OrvaneCore/Editor/CutOutPlan.h"

#include <QImage>
#include <QPointF>

#include <cstdint>
#include <optional>
#include <vector>

class QPainter;

// How the edited image is drawn: one drawing of every mark, used by the canvas on screen and by the
// render that is saved, so both show the same pixels. Painters are set up for the document's
// coordinates: image pixels, origin at the bottom-left corner, y up. Everything here works on
// values and runs on any thread; the document's own renders call it with what it holds.
namespace orvane {

class EditorEffects;

// The painter's transform for an image of that height: y up from its bottom edge.
QTransform bottomUpTransform(int imageHeight);

// A rectangle of a y-up image as whole pixels of its top-down rows, rounded outward.
QRect topDownPixels(const QRectF& rect, int imageHeight);

// One mark with every size derived from its line width. Blur and pixelate boxes take their
// treatment from the effects over the picture they are drawn on; a cut-out is drawn as the canvas
// shows it (the edited image leaves it out and cuts instead).
void drawAnnotation(const Annotation& annotation, QPainter& painter, EditorEffects& effects);

// The crop of the state in force over a picture of that size, as EditorDocument::effectiveCrop.
QRectF effectiveCrop(QSize picture, const EditorDocument::State& state);
// The state's cut-out bands over a picture of that size, as EditorDocument::cutOutBands.
EditorDocument::CutOutBands cutOutBands(QSize picture, const EditorDocument::State& state);

// The edited image of the effects' picture under the state, as EditorDocument::renderEdited; the
// treatments made on the way are kept in `effects`.
std::optional<QImage> renderEdited(const EditorDocument::State& state, EditorEffects& effects);

// A line through the points in order; nothing for fewer than two.
void strokePolyline(const std::vector<QPointF>& points, QPainter& painter);

// The image with the row and column bands (top-down and left-right pixels) taken out and the rest
// joined; unchanged without bands; none when nothing would be left or the bitmap cannot be made.
std::optional<QImage> applyCutOuts(const QImage& image, const std::vector<CutOutPlan::Range>& rows,
                                   const std::vector<CutOutPlan::Range>& columns);

// The image mirrored about its own centre lines, then turned clockwise by the quarter turns (any
// integer; only its value modulo 4 counts, −1 being 3). Unchanged when there is nothing to do.
std::optional<QImage> oriented(const QImage& image, std::int64_t quarterTurns, bool flipHorizontal, bool flipVertical);

} // namespace orvane
