/*
 * Turns the options of a look into the words its screens show, and converts colours between
 * `BrandColor` and `QColor`. The `title` overloads switch on the enumerator and look up a literal
 * English text under the one context "BrandTitles", so equal texts, such as the "None" of windows
 * and of textures, share a single translation. With no translation loaded, `translate` returns the
 * English text itself. Nothing is cached or shared between calls, so a title follows the language
 * in force when it is asked for.
 */
#include "Orvane/Brand/BrandTitles.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

namespace orvane::BrandTitles {

// The English words need not match the enumerators: `wallpaper` reads "Painting" and `matching`
// reads "From Image". The words are the lookup keys, so rewording one here loses its translation
// until the translation files carry the new text.
QString title(BrandBackground::Kind kind) {
    using Kind = BrandBackground::Kind;
    // Without a default case the compiler can warn when a new kind has no title here.
    switch (kind) {
    case Kind::solid:
        return QCoreApplication::translate("BrandTitles", "Color");
    case Kind::gradient:
        return QCoreApplication::translate("BrandTitles", "Gradient");
    case Kind::image:
        return QCoreApplication::translate("BrandTitles", "Picture");
    case Kind::mesh:
        return QCoreApplication::translate("BrandTitles", "Mesh");
    case Kind::wallpaper:
        return QCoreApplication::translate("BrandTitles", "Painting");
    case Kind::matching:
        return QCoreApplication::translate("BrandTitles", "From Image");
    }
    // Reached only by a value outside the enumerators; the caller then gets a null string, which
    // shows as empty text.
    return {};
}

QString title(BrandAspect aspect) {
    switch (aspect) {
    case BrandAspect::natural:
        return QCoreApplication::translate("BrandTitles", "Natural");
    case BrandAspect::link:
        // The default locale writes the decimals, so this reads "1.91:1" in English and "1,91:1"
        // in German. The ":1" is added outside the number and stays the same.
        return QLocale().toString(1.91, 'f', 2) + QStringLiteral(":1");
    case BrandAspect::xPost:
        return QStringLiteral("X");
    case BrandAspect::linkedIn:
        return QStringLiteral("LinkedIn");
    case BrandAspect::openGraph:
        return QStringLiteral("Open Graph");
    case BrandAspect::productHunt:
        return QStringLiteral("Product Hunt");
    case BrandAspect::instagram:
        return QStringLiteral("Instagram");
    case BrandAspect::dribbble:
        return QStringLiteral("Dribbble");
    // Any aspect not named above shows its raw text, untranslated. A new aspect therefore compiles
    // without a title of its own, and needs a case above if its raw text is not fit to show.
    default: { // the plain ratios are their own names
        const std::string_view raw = toRaw(aspect);
        // The length is passed along because a `string_view` need not end in a zero byte.
        return QString::fromUtf8(raw.data(), qsizetype(raw.size()));
    }
    }
}

QString title(BrandWindow window) {
    switch (window) {
    case BrandWindow::none:
        return QCoreApplication::translate("BrandTitles", "None");
    case BrandWindow::macOS:
        return QCoreApplication::translate("BrandTitles", "Window");
    case BrandWindow::browser:
        return QCoreApplication::translate("BrandTitles", "Browser");
    }
    return {};
}

QString title(BrandTexture texture) {
    switch (texture) {
    case BrandTexture::none:
        return QCoreApplication::translate("BrandTitles", "None");
    case BrandTexture::grain:
        return QCoreApplication::translate("BrandTitles", "Grain");
    case BrandTexture::halftone:
        return QCoreApplication::translate("BrandTitles", "Halftone");
    case BrandTexture::flutedGlass:
        return QCoreApplication::translate("BrandTitles", "Fluted Glass");
    }
    return {};
}

QString title(BrandAnchor anchor) {
    switch (anchor) {
    case BrandAnchor::topLeft:
        return QCoreApplication::translate("BrandTitles", "Top left");
    case BrandAnchor::top:
        return QCoreApplication::translate("BrandTitles", "Top");
    case BrandAnchor::topRight:
        return QCoreApplication::translate("BrandTitles", "Top right");
    case BrandAnchor::left:
        return QCoreApplication::translate("BrandTitles", "Left");
    case BrandAnchor::center:
        return QCoreApplication::translate("BrandTitles", "Center");
    case BrandAnchor::right:
        return QCoreApplication::translate("BrandTitles", "Right");
    case BrandAnchor::bottomLeft:
        return QCoreApplication::translate("BrandTitles", "Bottom left");
    case BrandAnchor::bottom:
        return QCoreApplication::translate("BrandTitles", "Bottom");
    case BrandAnchor::bottomRight:
        return QCoreApplication::translate("BrandTitles", "Bottom right");
    }
    return {};
}

// Goes through the anchor overload instead of repeating the texts, so a rewording or translation
// of "Top left" reaches both the logo corners and the anchors.
QString title(BrandCorner corner) {
    switch (corner) {
    case BrandCorner::topLeft:
        return title(BrandAnchor::topLeft);
    case BrandCorner::topRight:
        return title(BrandAnchor::topRight);
    case BrandCorner::bottomLeft:
        return title(BrandAnchor::bottomLeft);
    case BrandCorner::bottomRight:
        return title(BrandAnchor::bottomRight);
    }
    return {};
}

QString title(BrandWallpaper wallpaper) {
    switch (wallpaper) {
    case BrandWallpaper::dunes:
        return QCoreApplication::translate("BrandTitles", "Dunes");
    case BrandWallpaper::hills:
        return QCoreApplication::translate("BrandTitles", "Hills");
    case BrandWallpaper::mountains:
        return QCoreApplication::translate("BrandTitles", "Mountains");
    case BrandWallpaper::sea:
        return QCoreApplication::translate("BrandTitles", "Sea");
    case BrandWallpaper::aurora:
        return QCoreApplication::translate("BrandTitles", "Aurora");
    case BrandWallpaper::sunset:
        return QCoreApplication::translate("BrandTitles", "Sunset");
    case BrandWallpaper::meadow:
        return QCoreApplication::translate("BrandTitles", "Meadow");
    case BrandWallpaper::mist:
        return QCoreApplication::translate("BrandTitles", "Mist");
    }
    return {};
}

QString title(LookVariationKind kind) {
    switch (kind) {
    case LookVariationKind::painted:
        return QCoreApplication::translate("BrandTitles", "Painted");
    case LookVariationKind::matching:
        return QCoreApplication::translate("BrandTitles", "Matching");
    case LookVariationKind::bold:
        return QCoreApplication::translate("BrandTitles", "Bold");
    case LookVariationKind::paper:
        return QCoreApplication::translate("BrandTitles", "Paper");
    }
    return {};
}

QString aspectSizeLabel(double width, double height) {
    // Truncates as the renderer does for its bitmap, so 1919.99 reads "1919" and not "1920".
    // `QString::number` ignores the locale, which keeps grouping marks out.
    const auto whole = [](double side) { return QString::number(static_cast<long long>(std::trunc(side))); };
    return whole(width) + QStringLiteral(" \u00D7 ") + whole(height);
}

// `QColor` stores 16 bits a channel, so a colour sent through here and back through `brandColor`
// can differ in its last decimals; don't compare the two for exact equality.
QColor color(const BrandColor& color) {
    return QColor::fromRgbF(color.red, color.green, color.blue, color.alpha);
}

BrandColor brandColor(const QColor& color) {
    // A picker may hand over a colour held as HSV or CMYK; `toRgb` converts it first, so that the
    // components read below are RGB. Pure green in HSV, for example, comes out as {0, 1, 0, 1}.
    const QColor srgb = color.isValid() ? color.toRgb() : QColor();
    // An invalid `QColor` would otherwise read as black, so this case has to be caught before its
    // components are used.
    if (!srgb.isValid()) return BrandColor::white;
    return {srgb.redF(), srgb.greenF(), srgb.blueF(), srgb.alphaF()};
}

} // namespace orvane::BrandTitles
