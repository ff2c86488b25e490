#include "LayerKit/Geometry/SharedPath.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace layerkit {

void prepareForSharedDrawing(const QPainterPath& path) {
    path.controlPointRect();
    path.boundingRect();
    if (path.isEmpty()) return;
    // Filling makes the drawing form and its bounds; one clipped pixel costs next to nothing.
    QImage pixel(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&pixel);
    painter.fillPath(path, Qt::black);
}

} // namespace layerkit
