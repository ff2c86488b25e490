/*
 * Paints a landscape in layers from back to front: paintWallpaper seeds a generator and fills a
 * Scene, then paint lays down the sky and adds the glows, clouds, stars, land or water of the
 * chosen case. Coordinates have y up from the ground edge, and sizes are mostly fractions of the
 * width and height. Every random number comes from one generator passed by reference, so the order
 * of draws is part of the picture: adding, dropping or moving one changes whatever is drawn after
 * it for the same seed.
 */
#include "Orvane/Studio/WallpaperPainter.h"

#include "OrvaneCore/Brand/SeededGenerator.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace orvane {
namespace {

constexpr double twoPi = 2 * std::numbers::pi;

struct Rgba {
    double red, green, blue, alpha;
};

Rgba rgbaOf(const BrandColor& c) { return {c.red, c.green, c.blue, c.alpha}; }

// The given alpha replaces the colour's own. Parts are held to 0 to 1 here, so the arithmetic on
// Rgba needs no limits of its own.
QColor colorOf(const Rgba& c, double alpha) {
    const auto unit = [](double v) { return float(std::clamp(v, 0.0, 1.0)); };
    return QColor::fromRgbF(unit(c.red), unit(c.green), unit(c.blue), unit(alpha));
}
QColor colorOf(const Rgba& c) { return colorOf(c, c.alpha); }

// f = 0 gives a and f = 1 gives b; the result is opaque whatever the alphas of the two.
Rgba mix(const Rgba& a, const Rgba& b, double f) {
    return {a.red + (b.red - a.red) * f, a.green + (b.green - a.green) * f, a.blue + (b.blue - a.blue) * f, 1};
}

// Moves each part 12% of the way to 1: 0.5 becomes 0.56 and 1 stays 1, so no part can overflow.
Rgba lighten(const Rgba& c) {
    const auto up = [](double v) { return v + (1 - v) * 0.12; };
    return {up(c.red), up(c.green), up(c.blue), 1};
}

constexpr Rgba dunesGlow{1, 0.96, 0.88, 0.8};
constexpr Rgba sunsetGlow{1, 0.78, 0.5, 0.75};
constexpr Rgba sunsetDisc{1, 0.88, 0.68, 1};
constexpr std::array<Rgba, 3> auroraBands{{{0.35, 1.0, 0.68, 1}, {0.3, 0.85, 0.95, 1}, {0.62, 0.45, 1.0, 1}}};
constexpr Rgba white{1, 1, 1, 1};

// One scene being painted: its size, palette and the one generator every random number comes from,
// in the order the scene draws them.
struct Scene {
    QPainter& painter;
    // A reference, so that draws made here and those in paintClouds or paintStars advance the same
    // sequence.
    SeededGenerator& generator;
    double w, h;
    Rgba top, horizon, ground;

    double longer() const { return std::max(w, h); }
    double shorter() const { return std::min(w, h); }
    double draw(double lo, double hi) { return generator.inClosedRange(lo, hi); }
};

// A glow fading to clear at its radius; past the radius nothing shows, so only its square is filled.
void glow(QPainter& painter, QPointF centre, double radius, const Rgba& color) {
    // Written as a negation so that a NaN radius is turned away along with zero and negative ones.
    if (!(radius > 0)) return;
    QRadialGradient gradient(centre, radius);
    gradient.setColorAt(0, colorOf(color));
    gradient.setColorAt(1, colorOf(color, 0));
    painter.fillRect(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), gradient);
}

void sky(Scene& s) {
    QLinearGradient gradient(0, 0, 0, s.h);
    // With y up, stop 0 is the ground edge, so the horizon colour lies at the bottom of the
    // picture.
    gradient.setColorAt(0, colorOf(s.horizon));
    gradient.setColorAt(1, colorOf(s.top));
    s.painter.fillRect(QRectF(0, 0, s.w, s.h), gradient);
}

// A land layer: the outline's area, shaded from its colour at the ground edge to a lighter one at
// the top of its span. The span is cut to the scene, so the gradient never shows past its ends (an
// outline dipping below the ground edge is cut there too).
void fillLayer(Scene& s, const QPainterPath& outline, const Rgba& color, double top) {
    QLinearGradient gradient(0, 0, 0, top);
    gradient.setColorAt(0, colorOf(color));
    gradient.setColorAt(1, colorOf(lighten(color)));
    s.painter.save();
    // Intersecting keeps a clip the caller has already set in force.
    s.painter.setClipRect(QRectF(0, 0, s.w, top), Qt::IntersectClip);
    s.painter.fillPath(outline, gradient);
    s.painter.restore();
}

// Describes land layers from the farthest, t = 0 in the far colour, to the nearest, t = 1 in the
// ground colour. There must be at least two, because t is divided by layers − 1.
struct LayerSet {
    int layers;
    Rgba far;
    double amplitude; // A
    double unit;      // the wavelength L of waves, the step S of ridges
    double base0, baseSlope; // b(t) = (base0 − baseSlope·t)·h
};

void waves(Scene& s, const LayerSet& set) {
    const double A = set.amplitude * s.h;
    // Keeps the wavelength at 1 or more, as theta divides by it.
    const double L = std::max(set.unit * s.w, 1.0);
    for (int i = 0; i < set.layers; ++i) {
        const double t = double(i) / (set.layers - 1);
        // The three phases are drawn left to right as separate declarators; as arguments of one
        // call their order would not be fixed.
        const double p0 = s.draw(0, twoPi), p1 = s.draw(0, twoPi), p2 = s.draw(0, twoPi);
        const Rgba color = mix(set.far, s.ground, t);
        const double a = (0.7 + 0.5 * t) * A;
        // Nearer layers sit lower and swing more, so a strip of each farther one can show above
        // them. For the dunes the base falls from 0.55 to 0.12 of the height while the swing grows
        // from 0.042 to 0.072.
        const double b = (set.base0 - set.baseSlope * t) * s.h;
        QPainterPath outline(QPointF(0, 0));
        for (int j = 0; j <= 160; ++j) {
            const double x = j * s.w / 160;
            const double theta = twoPi * x / L;
            outline.lineTo(x, b + a * (0.6 * std::sin(theta + p0) + 0.28 * std::sin(2.3 * theta + p1) +
                                       0.12 * std::sin(5.1 * theta + p2)));
        }
        outline.lineTo(s.w, 0);
        outline.closeSubpath();
        // The three sine weights add up to 1 and a is at most 1.2 A, so no crest reaches the clip
        // at 1.3 A.
        fillLayer(s, outline, color, b + 1.3 * A);
    }
}

// Jagged ridge lines by a random walk; `layers` of 2 gives t = 0 and 1.
void ridges(Scene& s, const LayerSet& set) {
    const double A = set.amplitude * s.h;
    const double S = set.unit * s.w;
    for (int i = 0; i < set.layers; ++i) {
        const double t = double(i) / (set.layers - 1);
        const Rgba color = mix(set.far, s.ground, t);
        const double a = (0.7 + 0.5 * t) * A;
        const double b = (set.base0 - set.baseSlope * t) * s.h;
        QPainterPath outline(QPointF(0, 0));
        outline.lineTo(0, b + a * s.draw(-0.5, 0.5));
        double x = 0;
        while (s.w > 0 && x < s.w) {
            // The step is drawn before the height. For the mountains S is 0.35 of the width, so a
            // step covers 0.042 to 0.105 of it and a ridge takes 10 to 24 steps; the count shifts
            // the draws of later layers.
            x += s.draw(0.12, 0.3) * S;
            const double y = b + a * s.draw(-1, 1);
            // The last step usually passes the right edge, so its point is pulled back to the edge
            // and keeps its height.
            outline.lineTo(std::min(x, s.w), y);
        }
        outline.lineTo(s.w, 0);
        outline.closeSubpath();
        fillLayer(s, outline, color, b + 1.3 * A);
    }
}

void lightBands(Scene& s) {
    // Each band is built from 90 upright strips, whose foot, height and strength follow sines of
    // x.
    const double c = s.w / 90;
    for (const Rgba& color : auroraBands) {
        const double phi = s.draw(0, twoPi);
        const double base = s.draw(0.45, 0.62) * s.h;
        for (int i = 0; i < 90; ++i) {
            const double x = i * c;
            const double theta = twoPi * 1.3 * x / s.w + phi;
            // The sine is brought to 0 to 1 first, so the strength runs from 0.18 to 0.38 and the
            // height below from 0.18 to 0.30 of the scene.
            const double peak = 0.18 + 0.2 * (std::sin(3.7 * theta) + 1) / 2;
            const double height = s.h * (0.18 + 0.12 * (std::sin(2.1 * theta + phi) + 1) / 2);
            const double y = base + 0.08 * s.h * std::sin(theta);
            QLinearGradient gradient(x, y, x, y + height);
            gradient.setColorAt(0, colorOf(color, 0));
            // The strongest point is a quarter of the way up, so a strip has a soft foot and a
            // long fade above it.
            gradient.setColorAt(0.25, colorOf(color, peak));
            gradient.setColorAt(1, colorOf(color, 0));
            // One unit wider than the column so neighbours overlap; the rectangle is the span.
            s.painter.fillRect(QRectF(x, y, c + 1, height), gradient);
        }
    }
}

void seaWater(Scene& s) {
    const double y0 = 0.42 * s.h;
    QLinearGradient water(0, 0, 0, y0);
    water.setColorAt(0, colorOf(s.ground));
    water.setColorAt(1, colorOf(mix(s.horizon, s.ground, 0.45)));
    s.painter.fillRect(QRectF(0, 0, s.w, y0), water);

    // Near the horizon glints are wide and gather under the sun; near the viewer narrow and spread.
    const QColor glint = colorOf(white, 0.35);
    // At least one unit high, so glints don't vanish in a small picture.
    const double hs = std::max(0.003 * s.h, 1.0);
    const double Y = 0.95 * y0;
    for (int i = 0; i < 40; ++i) {
        const double y = s.draw(0, Y);
        const double f = s.draw(0.02, 0.09);
        const double o = s.draw(-0.25, 0.25);
        const double d = y / y0;
        // d is 0 at the viewer and at most 0.95 towards the horizon, so with f = 0.05 the width
        // grows from 0.015 to 0.0625 of the scene's width.
        const double sw = (d + 0.3) * f * s.w;
        // The offset shrinks with distance: centres stay within 0.25 of the width from the middle
        // near the viewer, but within about 0.084 at d = 0.95.
        s.painter.fillRect(QRectF(0.5 * s.w + (1 - 0.7 * d) * o * s.w - sw / 2, y, sw, hs), glint);
    }
}

void groundFog(Scene& s) {
    QLinearGradient fog(0, 0, 0, 0.35 * s.h);
    fog.setColorAt(0, colorOf(white, 0.35));
    fog.setColorAt(1, colorOf(white, 0));
    s.painter.fillRect(QRectF(0, 0, s.w, 0.35 * s.h), fog);
}

void paint(BrandWallpaper wallpaper, Scene& s) {
    const Rgba &horizon = s.horizon, &ground = s.ground;
    // Comes first because it fills the whole scene and would cover anything painted earlier.
    sky(s);
    switch (wallpaper) {
    case BrandWallpaper::dunes:
        glow(s.painter, {0.72 * s.w, 0.74 * s.h}, 0.35 * s.longer(), dunesGlow);
        waves(s, {4, horizon, 0.06, 1.4, 0.55, 0.43});
        return;
    case BrandWallpaper::hills:
        paintClouds(s.painter, s.generator, s.w, s.h);
        waves(s, {4, mix(ground, horizon, 0.7), 0.05, 0.9, 0.5, 0.4});
        return;
    case BrandWallpaper::mountains: ridges(s, {4, mix(ground, horizon, 0.75), 0.14, 0.35, 0.6, 0.46}); return;
    case BrandWallpaper::sea:
        glow(s.painter, {0.5 * s.w, 0.48 * s.h}, 0.4 * s.w, {1, 1, 1, 0.7});
        seaWater(s);
        return;
    case BrandWallpaper::aurora:
        paintStars(s.painter, s.generator, s.w, s.h);
        // The feet of the bands stay above 0.37 of the height and the ridges below 0.28, so the
        // land doesn't cut into the light.
        lightBands(s);
        ridges(s, {2, mix(ground, horizon, 0.35), 0.08, 0.4, 0.22, 0.14});
        return;
    case BrandWallpaper::sunset: {
        // Only the sun's x is random. It is drawn before the waves take their phases, so moving
        // this line would change both.
        const QPointF sun(s.draw(0.35, 0.65) * s.w, 0.38 * s.h);
        glow(s.painter, sun, 0.45 * s.longer(), sunsetGlow);
        const double r = 0.09 * s.shorter();
        s.painter.setPen(Qt::NoPen);
        s.painter.setBrush(colorOf(sunsetDisc));
        s.painter.drawEllipse(sun, r, r);
        waves(s, {4, mix(ground, horizon, 0.55), 0.05, 1.1, 0.4, 0.32});
        return;
    }
    case BrandWallpaper::meadow:
        paintClouds(s.painter, s.generator, s.w, s.h);
        waves(s, {3, mix(ground, horizon, 0.5), 0.035, 1.6, 0.38, 0.28});
        return;
    case BrandWallpaper::mist:
        ridges(s, {5, mix(ground, horizon, 0.85), 0.1, 0.5, 0.62, 0.52});
        // Laid over the finished ridges so that it veils their feet.
        groundFog(s);
        return;
    }
}

} // namespace

void paintWallpaper(BrandWallpaper wallpaper, std::uint64_t seed, QPainter& painter, double width, double height) {
    const WallpaperColors colors = wallpaperColors(wallpaper);
    // Mixed with a fixed pattern so seed 0 does not start the generator from a zero state.
    SeededGenerator generator(seed ^ 0xA5A55A5AULL);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The order must match Scene's fields: the sky colour goes to top, then horizon, then ground.
    Scene scene{painter, generator, width, height, rgbaOf(colors.sky), rgbaOf(colors.horizon), rgbaOf(colors.ground)};
    paint(wallpaper, scene);
    painter.restore();
}

void paintClouds(QPainter& painter, SeededGenerator& generator, double width, double height) {
    const double longer = std::max(width, height);
    for (int cloud = 0; cloud < 5; ++cloud) {
        const double u = generator.inClosedRange(0, 1);
        const double v = generator.inClosedRange(0.62, 0.92);
        const double radius = generator.inClosedRange(0.06, 0.13) * longer;
        for (int j = 0; j < 4; ++j) {
            const double m = generator.inClosedRange(-0.15, 0.2);
            // The four puffs sit at −1.4, −0.7, 0 and 0.7 radii from the cloud's x, closer
            // together than one radius, so they merge into one shape.
            glow(painter, {(j - 2) * 0.7 * radius + u * width, m * radius + v * height}, radius, {1, 1, 1, 0.55});
        }
    }
}

void paintStars(QPainter& painter, SeededGenerator& generator, double width, double height) {
    const double longer = std::max(width, height);
    // The brush changes with each star, so the caller's state is put back here too.
    painter.save();
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 160; ++i) {
        const double s = generator.inClosedRange(0.0006, 0.0018);
        const double alpha = generator.inClosedRange(0.3, 0.9);
        const double u = generator.inClosedRange(0, 1);
        const double v = generator.inClosedRange(0.3, 1.0);
        // Sized by the longer side: at 1000 units the radii run from 0.6 to 1.8.
        const double r = s * longer;
        painter.setBrush(colorOf(white, alpha));
        painter.drawEllipse(QRectF(u * width - r, v * height - r, 2 * r, 2 * r));
    }
    painter.restore();
}

} // namespace orvane
