#pragma once
class QPainterPath;

namespace layerkit {

// A layer's path is drawn by several render columns at once, each reading the same shared path
// data. Qt works out a path's bounds and its drawing form lazily, the first time it is drawn, and
// keeps them in that shared data without a lock: two columns drawing a new path at once could each
// make that form while the other still used its own, and one would go on stroking freed points
// (seen as a stroke running for tens of seconds while the frame waited). Called on the main thread
// whenever a layer takes a new path, this makes them there, so the columns only read.
void prepareForSharedDrawing(const QPainterPath& path);

} // namespace layerkit
