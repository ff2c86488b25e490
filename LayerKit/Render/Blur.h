#pragma once

class QImage;

namespace layerkit {

// Blurs an 8-bit alpha image in place, close to a Gaussian of standard deviation `sigma` pixels
// (three box passes each way). Used for soft shadows.
void blurAlpha(QImage& alpha, double sigma);

} // namespace layerkit
