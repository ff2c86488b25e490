#pragma once
#include "OrvaneCore/Brand/BrandWallpaper.h"

#include <cstdint>

class QPainter;

// The eight painted landscapes of a landscape background. A picture is a pure function of scene,
// seed and size: another seed moves ridges, waves, clouds, stars, glints and the sunset's sun, never
// the sky or the colours. Any thread; nothing is cached or read.
namespace orvane {

class SeededGenerator;

// Paints the scene over (0, 0, width, height) of the painter's current coordinates, which must have
// y up (y = 0 the ground edge, y = height the top of the sky). Width and height must be positive
// and finite. The painter's state (clip, brush, pen, transform) is as before afterwards.
void paintWallpaper(BrandWallpaper wallpaper, std::uint64_t seed, QPainter& painter, double width, double height);

// The five soft clouds of the hills and the meadow, drawn from the scene's generator.
void paintClouds(QPainter& painter, SeededGenerator& generator, double width, double height);

// The 160 stars of the aurora, drawn from the scene's generator.
void paintStars(QPainter& painter, SeededGenerator& generator, double width, double height);

} // namespace orvane
