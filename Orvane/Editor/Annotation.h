#pragma once
#include "OrvaneCore/Support/Uuid.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <variant>
#include <vector>

namespace orvane {

class EditorTextMeasuring;

// One mark on the edited image. Points and rectangles are pixels of the image as opened, origin at
// the bottom-left corner, y up, before crop, turns and flips; rectangles are kept as dragged (a
// negative side is allowed) and standardized by whoever reads them.
struct Annotation {
    struct Stroke {
        std::vector<QPointF> points;
        friend bool operator==(const Stroke&, const Stroke&) = default;
    };
    struct Highlight {
        std::vector<QPointF> points;
        friend bool operator==(const Highlight&, const Highlight&) = default;
    };
    struct Arrow {
        QPointF start, tip;
        friend bool operator==(const Arrow&, const Arrow&) = default;
    };
    struct Rectangle {
        QRectF rect;
        friend bool operator==(const Rectangle&, const Rectangle&) = default;
    };
    struct Ellipse {
        QRectF rect;
        friend bool operator==(const Ellipse&, const Ellipse&) = default;
    };
    // A single line whose box has its bottom-left corner at the point.
    struct Text {
        QString text;
        QPointF point;
        friend bool operator==(const Text&, const Text&) = default;
    };
    // A numbered round badge centred on the point.
    struct Counter {
        int number = 1;
        QPointF point;
        friend bool operator==(const Counter&, const Counter&) = default;
    };
    struct Blur {
        QRectF rect;
        friend bool operator==(const Blur&, const Blur&) = default;
    };
    struct Pixelate {
        QRectF rect;
        friend bool operator==(const Pixelate&, const Pixelate&) = default;
    };
    struct Redact {
        QRectF rect;
        friend bool operator==(const Redact&, const Redact&) = default;
    };
    // A band to take out: the rectangle's columns when `columns`, else its rows.
    struct CutOut {
        QRectF rect;
        bool columns = false;
        friend bool operator==(const CutOut&, const CutOut&) = default;
    };
    using Shape = std::variant<Stroke, Highlight, Arrow, Rectangle, Ellipse, Text, Counter, Blur, Pixelate, Redact, CutOut>;

    Uuid id;
    Shape shape;
    QColor color; // sRGB, compared by value
    double lineWidth = 3; // image pixels; every size of the mark's drawing follows from it

    // The area the mark covers, for hit tests, the selection outline and minimum sizes. Text is
    // measured in the semibold font of 6 × the line width.
    QRectF bounds(const EditorTextMeasuring& measuring) const;
    // The same mark moved; a band of columns moves only sideways, a band of rows only up and down.
    Annotation moved(double dx, double dy) const;
    // The same mark on the picture at another size: points and rectangles scaled along each axis,
    // the line width (and every size that follows from it) by the mean of the two.
    Annotation scaled(double sx, double sy) const;

    friend bool operator==(const Annotation&, const Annotation&) = default;
};

// The bounding box of points: the zero rectangle at the origin for none, a zero-size one at the
// point for one.
QRectF boundingBox(const std::vector<QPointF>& points);

} // namespace orvane
