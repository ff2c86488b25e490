#pragma once
#include <QByteArray>
#include <QImage>

#include <optional>
#include <vector>

namespace orvane::AnimatedGIF {

// The frames as a GIF that loops for ever, each shown for `delaySeconds` at the top-left of a
// screen as large as the largest; a frame of more than 256 colours takes the quantizer's nearest.
// None when gd cannot hold a frame or write the file.
std::optional<QByteArray> encode(const std::vector<QImage>& frames, double delaySeconds);

} // namespace orvane::AnimatedGIF
