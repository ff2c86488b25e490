/*
 * Turns an editor state into pixels, either through a painter the caller has set up or into a
 * bitmap of its own. drawAnnotation handles one mark and works in the document's y-up coordinates,
 * so the helpers that place images, text or pixel rectangles flip back to top-down where they need
 * it. renderEdited follows a fixed order: marks, crop, cut-outs, then flips and turns. The cut-out
 * bands are measured from the edges of the unturned crop, so joining them at another point would
 * remove the wrong pixels. The methods of EditorDocument at the end pass its own state and effect
 * cache to these functions.
 */
#include "Orvane/Editor/EditorDocument.h"
#include "Orvane/Editor/EditorEffects.h"
#include "Orvane/Editor/EditorFonts.h"
#include "Orvane/Editor/EditorRendering.h"
#include "OrvaneCore/Support/Overloaded.h"
#include "OrvaneSystem/Imaging/SRGBBitmap.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <numbers>

namespace orvane {
namespace {

// In the document's y-up coordinates a QRectF's y is its lowest edge.
double lowestY(const QRectF& r) { return r.y(); }
double highestY(const QRectF& r) { return r.y() + r.height(); }

// The desktop has no system red; this is the red the editor's cut-out marks are drawn in.
const QColor cutOutRed(255, 59, 48);

// Images keep their rows top down: drawn into a y-up rectangle they are turned the right way up.
void drawUpright(QPainter& painter, const QRectF& target, const QImage& image) {
    painter.save();
    // The origin moves to the target's top edge and the axis is flipped, so local y runs down as
    // the image's rows do. For a target with y 10 and height 20, the first row lands at y 30 and
    // the last ends at 10. The image is stretched to the target's size.
    painter.translate(target.x(), highestY(target));
    painter.scale(1, -1);
    painter.drawImage(QRectF(0, 0, target.width(), target.height()), image);
    painter.restore();
}

// Text set as glyph outlines. `place` moves the outline's origin (its baseline start)
// within an upright frame whose origin is at `at`.
void fillText(QPainter& painter, const QString& text, const QFont& font, QPointF at, const QColor& color,
              const std::function<QPointF(const QPainterPath&)>& place) {
    const QPainterPath outline = EditorFonts::textOutline(text, font);
    painter.save();
    painter.translate(at);
    painter.scale(1, -1);
    // This shift comes after the flip, so `place` answers in y-down units: a negative y lifts the
    // text.
    painter.translate(place(outline));
    painter.fillPath(outline, color);
    painter.restore();
}

// Draws the shaft with the painter's current pen and the head as a filled triangle without an
// outline. At line width 3 the head is 12 long, its floor, and the shaft ends 9.6 before the tip.
// The triangle's base lies about 10.8 before the tip (12 × cos(π/7)), so the shaft's end is
// covered. If both points coincide, the angle is 0 and the head points along positive x.
void drawArrow(QPainter& painter, const Annotation::Arrow& arrow, double lw, const QColor& color) {
    const QPointF s = arrow.start, t = arrow.tip;
    const double theta = std::atan2(t.y() - s.y(), t.x() - s.x());
    const double head = std::max(4 * lw, 12.0);
    const auto along = [&](double angle, double length) {
        return t - QPointF(length * std::cos(angle), length * std::sin(angle));
    };
    // The shaft stops inside the head, so its round end never pokes out of the tip.
    painter.drawLine(s, along(theta, 0.8 * head));
    // The two rear corners lie one head length from the tip, each turned π/7 (about 26°) off the
    // shaft's direction.
    const QPointF triangle[] = {t, along(theta - std::numbers::pi / 7, head), along(theta + std::numbers::pi / 7, head)};
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPolygon(triangle, 3, Qt::WindingFill);
    painter.restore();
}

// Marks a band to be removed: a faint red fill, diagonal hatching, and dashed lines on the two
// edges that will meet. It changes no pixels of the band itself; applyCutOuts does the removal.
void drawCutOut(QPainter& painter, const Annotation::CutOut& cut, double lw) {
    const QRectF r = cut.rect.normalized();
    painter.fillRect(r, QColor(cutOutRed.red(), cutOutRed.green(), cutOutRed.blue(), int(std::lround(0.18 * 255))));
    // The floor of 8 also keeps the loop below advancing when the line width is 0.
    const double spacing = std::max(3 * lw, 8.0);
    QPainterPath hatch;
    // Each line starts on the lower edge and leans left by the full height on its way up. The
    // starts therefore run on past the right edge by that height, or the upper right corner would
    // stay bare. A 100 × 40 band at spacing 8 gets 18 lines, the last starting at 136 and reaching
    // the top at 96.
    for (double t = 0; t < r.width() + r.height(); t += spacing) {
        hatch.moveTo(r.x() + t, lowestY(r));
        hatch.lineTo(r.x() + t - r.height(), highestY(r));
    }
    painter.save();
    // Cuts off the ends of the hatching that overhang the band, within whatever clip the painter
    // already has.
    painter.setClipRect(r, Qt::IntersectClip);
    QColor faint = cutOutRed;
    faint.setAlphaF(0.5f);
    QPen hatchPen(faint, std::max(lw / 3, 1.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.strokePath(hatch, hatchPen);
    painter.restore();
    // Where the image will be joined, dashed.
    const double width = std::max(0.5 * lw, 1.5);
    QPen edges(cutOutRed, width, Qt::CustomDashLine, Qt::RoundCap, Qt::RoundJoin);
    // At line width 4 the spacing is 12 and the pen 2 wide, so the pattern is {6, 3}: dashes of 12
    // and gaps of 6, before the round caps lengthen the dashes.
    edges.setDashPattern({spacing / width, 0.5 * spacing / width}); // in units of the pen's width
    QPainterPath joins;
    // Removing columns brings the left and right edges together; removing rows brings the lower
    // and upper ones together.
    if (cut.columns) {
        joins.moveTo(r.x(), lowestY(r));
        joins.lineTo(r.x(), highestY(r));
        joins.moveTo(r.x() + r.width(), lowestY(r));
        joins.lineTo(r.x() + r.width(), highestY(r));
    } else {
        joins.moveTo(r.x(), lowestY(r));
        joins.lineTo(r.x() + r.width(), lowestY(r));
        joins.moveTo(r.x(), highestY(r));
        joins.lineTo(r.x() + r.width(), highestY(r));
    }
    painter.strokePath(joins, edges);
}

// The picture (when asked) and every mark but the cut-outs, in order.
void drawMarks(QPainter& painter, const std::vector<Annotation>& annotations, EditorEffects& effects,
               bool includingImage) {
    const QImage& picture = effects.picture();
    if (includingImage) {
        painter.save();
        // The picture replaces what is under it, so its transparent pixels come through as
        // transparent instead of being blended. The restore below puts the mode back before the
        // marks are drawn.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        drawUpright(painter, QRectF(0, 0, picture.width(), picture.height()), picture);
        painter.restore();
    }
    // Cut-outs are passed over because renderEdited takes their bands out of the finished pixels,
    // where the hatching has no place.
    for (const Annotation& a : annotations)
        if (!std::holds_alternative<Annotation::CutOut>(a.shape)) drawAnnotation(a, painter, effects);
}

} // namespace

// Maps y to imageHeight − y: in an image 100 high, the bottom edge at 0 goes to 100 and the top
// edge at 100 goes to 0. The same transform also maps back.
QTransform bottomUpTransform(int imageHeight) { return QTransform(1, 0, 0, -1, 0, imageHeight); }

// Rounds outward, so a pixel that is partly covered counts as covered. In an image 100 high, a
// rectangle at (10.2, 20.5) of size 30 × 10 spans x 10 to 41 and rows 69 to 80, giving a pixel
// rectangle at (10, 69) of size 31 × 11.
QRect topDownPixels(const QRectF& r, int imageHeight) {
    const int left = int(std::floor(r.x())), right = int(std::ceil(r.x() + r.width()));
    const int top = int(std::floor(imageHeight - highestY(r))), bottom = int(std::ceil(imageHeight - lowestY(r)));
    return QRect(left, top, right - left, bottom - top);
}

void strokePolyline(const std::vector<QPointF>& points, QPainter& painter) {
    // A single point draws nothing, and an empty list must not reach front().
    if (points.size() < 2) return;
    QPainterPath path(points.front());
    for (std::size_t i = 1; i < points.size(); ++i) path.lineTo(points[i]);
    // The line is stroked as one path, so a translucent highlight keeps an even tone where its
    // segments meet or cross.
    painter.strokePath(path, painter.pen());
}

// Expects a painter already in y-up coordinates. Sizes follow the mark's line width, and the outer
// save and restore keep one mark's pen, brush and composition mode from reaching the next.
void drawAnnotation(const Annotation& a, QPainter& painter, EditorEffects& effects) {
    const double lw = a.lineWidth;
    const QColor color = a.color.toRgb();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, lw, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    const QSize image = effects.picture().size();
    // The picture's bounds, to which blur and pixelate areas are clipped.
    const QRectF inside(0, 0, image.width(), image.height());
    std::visit(Overloaded{
                   [&](const Annotation::Stroke& s) { strokePolyline(s.points, painter); },
                   [&](const Annotation::Highlight& h) {
                       // Multiplied: over white it shows the colour at 45 %, over black it stays black.
                       painter.setCompositionMode(QPainter::CompositionMode_Multiply);
                       // The alpha set here replaces the one the mark's colour carries.
                       QColor ink = color;
                       ink.setAlphaF(0.45f);
                       painter.setPen(QPen(ink, 5 * lw, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
                       strokePolyline(h.points, painter);
                   },
                   [&](const Annotation::Arrow& arrow) { drawArrow(painter, arrow, lw, color); },
                   [&](const Annotation::Rectangle& r) {
                       // Without normalizing, a negative width or height would make the radius
                       // below negative. A 4 × 30 box at line width 6 gets radius 2.
                       const QRectF box = r.rect.normalized();
                       // A radius past half the shorter side would make the path fold over itself.
                       const double radius = std::min(lw, std::min(box.width(), box.height()) / 2);
                       QPainterPath path;
                       path.addRoundedRect(box, radius, radius);
                       painter.strokePath(path, painter.pen());
                   },
                   [&](const Annotation::Ellipse& e) { painter.drawEllipse(e.rect.normalized()); },
                   [&](const Annotation::Text& t) {
                       // The descent is the font's, not this text's, so words with and without
                       // descenders share one baseline height above the point.
                       const QFont font = EditorFonts::markFont(6 * lw, QFont::DemiBold);
                       const double descent = QFontMetricsF(font, EditorFonts::measuringDevice()).descent();
                       // The bottom of the descenders rests on the point.
                       fillText(painter, t.text, font, t.point, color,
                                [descent](const QPainterPath&) { return QPointF(0, -descent); });
                   },
                   [&](const Annotation::Counter& c) {
                       // At line width 3 the disc has radius 15 and the digits are set at size
                       // 16.5. The pen is switched off so that no outline widens the disc.
                       const double radius = 5 * lw;
                       painter.setPen(Qt::NoPen);
                       painter.setBrush(color);
                       painter.drawEllipse(c.point, radius, radius);
                       // The digits' ink, not their line box, is centred on the point.
                       fillText(painter, QString::number(c.number), EditorFonts::markFont(1.1 * radius, QFont::Bold),
                                c.point, Qt::white,
                                [](const QPainterPath& outline) { return -outline.boundingRect().center(); });
                   },
                   [&](const Annotation::Blur& b) {
                       // The treatment covers the area clipped to the picture, so the target must
                       // be clipped the same way or the image would be stretched. Without a
                       // treatment nothing is drawn.
                       if (auto effect = effects.effectImage(a)) drawUpright(painter, b.rect.normalized() & inside, *effect);
                   },
                   [&](const Annotation::Pixelate& p) {
                       if (auto effect = effects.effectImage(a)) drawUpright(painter, p.rect.normalized() & inside, *effect);
                   },
                   [&](const Annotation::Redact& r) { painter.fillRect(r.rect.normalized(), Qt::black); },
                   [&](const Annotation::CutOut& cut) { drawCutOut(painter, cut, lw); },
               },
               a.shape);
    painter.restore();
}

std::optional<QImage> applyCutOuts(const QImage& image, const std::vector<CutOutPlan::Range>& rows,
                                   const std::vector<CutOutPlan::Range>& columns) {
    // Without bands the image is returned as it is, sharing its pixels.
    if (rows.empty() && columns.empty()) return image;
    const auto keptRows = CutOutPlan::keptRanges(image.height(), rows);
    const auto keptColumns = CutOutPlan::keptRanges(image.width(), columns);
    std::int64_t height = 0, width = 0;
    for (const auto& r : keptRows) height += r.length();
    for (const auto& c : keptColumns) width += c.length();
    // Bands that take away all rows or all columns leave no image to return; renderEdited then
    // goes on with the uncut one.
    if (height == 0 || width == 0) return std::nullopt;
    // Both bitmaps come from SRGBBitmap, so they share one layout of four bytes per pixel, which
    // the memcpy below depends on.
    const QImage source = SRGBBitmap::of(image);
    QImage joined = SRGBBitmap::blank(int(width), int(height));
    if (joined.isNull() || source.isNull()) return std::nullopt;
    // The target row runs on across the kept bands and so closes the gaps. With rows 20 to 50 cut
    // from 100, source row 50 is written to row 20 of a result 70 high.
    int y = 0;
    for (const auto& band : keptRows)
        for (std::int64_t row = band.lower; row < band.upper; ++row, ++y) {
            const uchar* from = source.constScanLine(int(row));
            uchar* to = joined.scanLine(y);
            int x = 0;
            // Within a row, x plays the same part for the columns: each kept piece is copied right
            // behind the one before.
            for (const auto& piece : keptColumns) {
                std::memcpy(to + x * 4, from + piece.lower * 4, std::size_t(piece.length()) * 4);
                x += int(piece.length());
            }
        }
    return joined;
}

std::optional<QImage> oriented(const QImage& image, std::int64_t quarterTurns, bool flipHorizontal, bool flipVertical) {
    // The count of turns is never reduced when stored, so it may be negative or large: 5 counts as
    // 1.
    const int turns = int(quarterTurns & 3); // two's complement: −1 is 3
    if (turns == 0 && !flipHorizontal && !flipVertical) return image;
    // The flips must come before the turns: a horizontal flip followed by a quarter turn gives
    // another picture than the same two steps reversed. studioGeometry keeps the same order.
    QImage result = image.mirrored(flipHorizontal, flipVertical);
    // Image coordinates run y down, so positive angles turn clockwise; an odd count swaps width
    // and height.
    if (turns) result = result.transformed(QTransform().rotate(90.0 * turns));
    if (result.isNull()) return std::nullopt;
    return result;
}

EditorDocument::CutOutBands cutOutBands(QSize picture, const EditorDocument::State& state) {
    // Bands are counted from the edges of the crop in force, the same whole-pixel area that
    // renderEdited copies out.
    const QRectF region = effectiveCrop(picture, state);
    EditorDocument::CutOutBands bands;
    for (const Annotation& a : state.annotations) {
        const auto* cut = std::get_if<Annotation::CutOut>(&a.shape);
        if (!cut) continue;
        // With a crop from y 10 to 90, a row mark from y 60 to 80 becomes rows 10 to 30, counted
        // down from the crop's top. The edges round to the nearest pixel and are not clipped here,
        // so a mark reaching past the crop can give a negative start.
        const QRectF r = cut->rect.normalized();
        if (cut->columns)
            bands.columns.push_back({std::llround(r.x() - region.x()), std::llround(r.x() + r.width() - region.x())});
        else
            bands.rows.push_back({std::llround(highestY(region) - highestY(r)), std::llround(highestY(region) - lowestY(r))});
    }
    return bands;
}

std::optional<QImage> renderEdited(const EditorDocument::State& state, EditorEffects& effects) {
    const QImage& picture = effects.picture();
    const int w = picture.width(), h = picture.height();
    // The picture is kept as an sRGB premultiplied bitmap: its copy is the canvas with the image
    // drawn, without painting a large picture pixel by pixel. Without a mark to draw, the picture
    // itself is the canvas: at the bound a copy is a gigabyte.
    const bool marked = std::ranges::any_of(
        state.annotations, [](const Annotation& a) { return !std::holds_alternative<Annotation::CutOut>(a.shape); });
    QImage canvas = picture.isNull() ? SRGBBitmap::blank(w, h) : marked ? picture.copy() : picture;
    if (canvas.isNull()) return std::nullopt;
    if (marked) {
        // The block ends the painter before the canvas is read. Copying a QImage that is still
        // being painted on makes a deep copy instead of sharing its pixels.
        QPainter painter(&canvas);
        painter.setTransform(bottomUpTransform(h));
        drawMarks(painter, state.annotations, effects, false);
    }
    QImage image = canvas;
    if (state.crop) {
        // A crop wholly outside the picture counts as no crop, as it does in effectiveCrop, from
        // which the bands below are measured.
        const QRectF kept = state.crop->normalized() & QRectF(0, 0, w, h);
        if (!kept.isEmpty()) {
            const QImage cropped = image.copy(topDownPixels(kept, h));
            if (!cropped.isNull()) image = cropped;
        }
    }
    const EditorDocument::CutOutBands bands = cutOutBands(picture.size(), state);
    // When there is no joined image, because nothing would be left or no bitmap could be made, the
    // uncut image goes on to be turned.
    if (auto joined = applyCutOuts(image, bands.rows, bands.columns)) image = *joined;
    return oriented(image, state.quarterTurns, state.flipHorizontal, state.flipVertical);
}

// The qualified name is needed: inside the class, the plain one would find this member rather than
// the free function.
EditorDocument::CutOutBands EditorDocument::cutOutBands() const { return orvane::cutOutBands(original_.size(), state_); }

// The painter must already have the y-up transform, since none is set here.
void EditorDocument::drawContent(QPainter& painter, bool includingImage) {
    drawMarks(painter, state_.annotations, effects_, includingImage);
}

std::optional<QImage> EditorDocument::effectImage(const Annotation& annotation) { return effects_.effectImage(annotation); }

// Draws on the working copy, even when a full picture is set.
std::optional<QImage> EditorDocument::renderEdited() { return orvane::renderEdited(state_, effects_); }

} // namespace orvane
