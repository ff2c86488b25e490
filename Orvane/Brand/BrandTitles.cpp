#include "Orvane/Brand/BrandTitles.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

namespace orvane::BrandTitles {

namespace {

QString text(const char* english) { return QCoreApplication::translate("BrandTitles", english); }

} // namespace

QString title(BrandBackground::Kind kind) {
    using Kind = BrandBackground::Kind;
    switch (kind) {
    case Kind::solid: return text("Color");
    case Kind::gradient: return text("Gradient");
    case Kind::image: return text("Picture");
    case Kind::mesh: return text("Mesh");
    case Kind::wallpaper: return text("Painting");
    case Kind::matching: return text("From Image");
    }
    return {};
}

QString title(BrandAspect aspect) {
    switch (aspect) {
    case BrandAspect::natural: return text("Natural");
    case BrandAspect::link: return QLocale().toString(1.91, 'f', 2) + QStringLiteral(":1");
    case BrandAspect::xPost: return QStringLiteral("X");
    case BrandAspect::linkedIn: return QStringLiteral("LinkedIn");
    case BrandAspect::openGraph: return QStringLiteral("Open Graph");
    case BrandAspect::productHunt: return QStringLiteral("Product Hunt");
    case BrandAspect::instagram: return QStringLiteral("Instagram");
    case BrandAspect::dribbble: return QStringLiteral("Dribbble");
    default: { // the plain ratios are their own names
        const std::string_view raw = toRaw(aspect);
        return QString::fromUtf8(raw.data(), qsizetype(raw.size()));
    }
    }
}

QString title(BrandWindow window) {
    switch (window) {
    case BrandWindow::none: return text("None");
    case BrandWindow::macOS: return QStringLiteral("macOS");
    case BrandWindow::browser: return text("Browser");
    }
    return {};
}

QString title(BrandTexture texture) {
    switch (texture) {
    case BrandTexture::none: return text("None");
    case BrandTexture::grain: return text("Grain");
    case BrandTexture::halftone: return text("Halftone");
    case BrandTexture::flutedGlass: return text("Fluted Glass");
    }
    return {};
}

QString title(BrandAnchor anchor) {
    switch (anchor) {
    case BrandAnchor::topLeft: return text("Top left");
    case BrandAnchor::top: return text("Top");
    case BrandAnchor::topRight: return text("Top right");
    case BrandAnchor::left: return text("Left");
    case BrandAnchor::center: return text("Center");
    case BrandAnchor::right: return text("Right");
    case BrandAnchor::bottomLeft: return text("Bottom left");
    case BrandAnchor::bottom: return text("Bottom");
    case BrandAnchor::bottomRight: return text("Bottom right");
    }
    return {};
}

QString title(BrandCorner corner) {
    switch (corner) {
    case BrandCorner::topLeft: return title(BrandAnchor::topLeft);
    case BrandCorner::topRight: return title(BrandAnchor::topRight);
    case BrandCorner::bottomLeft: return title(BrandAnchor::bottomLeft);
    case BrandCorner::bottomRight: return title(BrandAnchor::bottomRight);
    }
    return {};
}

QString title(BrandWallpaper wallpaper) {
    switch (wallpaper) {
    case BrandWallpaper::dunes: return text("Dunes");
    case BrandWallpaper::hills: return text("Hills");
    case BrandWallpaper::mountains: return text("Mountains");
    case BrandWallpaper::sea: return text("Sea");
    case BrandWallpaper::aurora: return text("Aurora");
    case BrandWallpaper::sunset: return text("Sunset");
    case BrandWallpaper::meadow: return text("Meadow");
    case BrandWallpaper::mist: return text("Mist");
    }
    return {};
}

QString title(LookVariationKind kind) {
    switch (kind) {
    case LookVariationKind::painted: return text("Painted");
    case LookVariationKind::matching: return text("Matching");
    case LookVariationKind::bold: return text("Bold");
    case LookVariationKind::paper: return text("Paper");
    }
    return {};
}

QString aspectSizeLabel(double width, double height) {
    const auto whole = [](double side) { return QString::number(static_cast<long long>(std::trunc(side))); };
    return whole(width) + QStringLiteral(" \u00D7 ") + whole(height);
}

QColor color(const BrandColor& color) { return QColor::fromRgbF(color.red, color.green, color.blue, color.alpha); }

BrandColor brandColor(const QColor& color) {
    const QColor srgb = color.isValid() ? color.toRgb() : QColor();
    if (!srgb.isValid()) return BrandColor::white;
    return {srgb.redF(), srgb.greenF(), srgb.blueF(), srgb.alphaF()};
}

} // namespace orvane::BrandTitles
