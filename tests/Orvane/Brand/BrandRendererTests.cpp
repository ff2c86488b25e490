/*
 * Checks how a capture is set into a brand look. Whole renders are compared with stored golden
 * pictures, while single drawing steps go into plain bitmaps whose pixels are then counted or
 * measured. The inputs are painted in code and the looks vary a shared base look, so a difference
 * points to the setting under test. A step drawn alone first needs a BrandLayout made from the
 * look and the content's size, and in the layout's coordinates also a painter set to
 * canvasTransform. The fixture sets a known application font before each test, because watermarks
 * depend on it.
 */
#include "Orvane/Brand/BrandRenderer.h"

#include "Orvane/WidgetApplication.h"
#include "OrvaneCore/Brand/SeededGenerator.h"
#include "OrvaneCore/Editor/ImagePalette.h"
#include "OrvaneSystem/Imaging/SRGBBitmap.h"
#include "Support/GoldenImage.h"

#include <QGuiApplication>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace orvane {
namespace {

// A small made-up screenshot: a light window with a dark sidebar, a blue header band and coloured
// blocks, so a render that turns, shifts or cuts it shows. No text, so fonts never change it.
QImage screenshot(int width = 240, int height = 150) {
    // The blocks are fractions of the size, so the same picture can be made as wide as the outline
    // cases need. At 240 × 150 the sidebar is 52.8 wide and the header 24 high.
    QImage image(width, height, QImage::Format_RGBA8888_Premultiplied);
    image.fill(QColor(248, 248, 246));
    QPainter painter(&image);
    painter.fillRect(QRectF(0, 0, width * 0.22, height), QColor(38, 42, 56));
    painter.fillRect(QRectF(width * 0.22, 0, width * 0.78, height * 0.16), QColor(52, 120, 246));
    painter.fillRect(QRectF(width * 0.3, height * 0.3, width * 0.25, height * 0.25), QColor(240, 90, 60));
    painter.fillRect(QRectF(width * 0.62, height * 0.62, width * 0.3, height * 0.3), QColor(60, 190, 120));
    return image;
}

// A picture for picture backgrounds: wider than any canvas here, so covering cuts its sides.
QImage landscapePicture() {
    QImage image(300, 100, QImage::Format_RGBA8888_Premultiplied);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 300, 100);
    sky.setColorAt(0, QColor(250, 180, 90));
    sky.setColorAt(1, QColor(90, 40, 120));
    // A new QImage has undefined pixels; the gradient covers the whole area, so none of them reach
    // a golden.
    painter.fillRect(image.rect(), sky);
    // With the base look a 240 × 150 capture gets 24 units on each side, a canvas of 288 × 198.
    // Covering that shows about 145 of the picture's 300 units across, so this band at the edge
    // must not be seen and the white square in the middle must.
    painter.fillRect(QRectF(0, 0, 40, 100), QColor(20, 160, 60)); // cut away on a taller canvas
    painter.fillRect(QRectF(130, 30, 40, 40), Qt::white);
    return image;
}

QImage logoPicture() {
    QImage image(64, 32, QImage::Format_RGBA8888_Premultiplied);
    // Cleared first, because the parts left unpainted have to be truly transparent for the
    // background to show through.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(230, 60, 90));
    painter.drawEllipse(QRectF(2, 2, 28, 28));
    // A different shape and colour from the left half, so a logo that is mirrored or cut is
    // noticed.
    painter.fillRect(QRectF(34, 8, 28, 16), QColor(30, 30, 30));
    return image;
}

// The look every case starts from: fixed id and colours, a clear margin and a visible shadow.
BrandPreset baseLook() {
    BrandPreset look;
    // A margin is a percentage of the content's longer side: 10 gives 24 units around a 240 × 150
    // capture.
    look.padding = 10;
    look.cornerRadius = 5;
    return look;
}

BrandBackground solid(const char* hex) {
    BrandBackground background;
    background.kind = BrandBackground::Kind::solid;
    // The hex text must be a valid colour, since the optional is read without a check.
    background.color = *BrandColor::fromHex(hex);
    return background;
}

// Starts from the renderer's own kind of bitmap, so that steps drawn alone meet the pixel format
// they are used with.
QImage filled(int width, int height, const QColor& color) {
    QImage bitmap = SRGBBitmap::blank(width, height);
    bitmap.fill(color);
    return bitmap;
}

class BrandRenderer : public ::testing::Test {
protected:
    // Watermarks are set in the interface font, here a known one.
    void SetUp() override {
        // The application has to exist before its font is read or set. The old font is kept for
        // TearDown(), as it is shared by the tests of the whole process.
        testing::ensureWidgetApplication();
        applicationFont_ = QGuiApplication::font();
        QGuiApplication::setFont(QFont("DejaVu Sans"));
    }
    void TearDown() override { QGuiApplication::setFont(applicationFont_); }

    // Takes the optional as the renderer returns it, so a render that failed is reported by its
    // name and never dereferenced.
    static ::testing::AssertionResult matches(const std::optional<QImage>& render, const QString& name,
                                              bool hasText = false) {
        if (!render) return ::testing::AssertionFailure() << name.toStdString() << " did not render";
        // Text may differ more with hinting: within 6 levels on 99 % of pixels; else 2 on 99.5 %.
        return test::matchesGolden(*render, ORVANE_BRAND_GOLDEN_DIR, name, ORVANE_FAILED_RENDERS,
                                   hasText ? 0.01 : 0.005, hasText ? 6 : 2);
    }

private:
    QFont applicationFont_;
};

TEST_F(BrandRenderer, EveryBackgroundKindMatchesItsGolden) {
    using Kind = BrandBackground::Kind;
    // Empty assets leave the renderer to load what the look names; assets that are given are used
    // as they are, and the look's path is then not read. An empty StudioAssets is thus a different
    // case from none.
    struct Case {
        const char* name;
        std::function<void(BrandPreset&)> change;
        std::optional<StudioAssets> assets;
    };
    const StudioAssets withPicture{landscapePicture(), std::nullopt, {}};
    const StudioAssets withPalette{std::nullopt, std::nullopt,
                                   {*BrandColor::fromHex("#3478F6"), *BrandColor::fromHex("#F05A3C"),
                                    *BrandColor::fromHex("#26282F")}};
    const Case cases[] = {
        {"background-gradient-0", [](BrandPreset& l) { l.background.angle = 0; }, std::nullopt},
        {"background-gradient-135", [](BrandPreset& l) { l.background.angle = 135; }, std::nullopt},
        {"background-picture",
         [](BrandPreset& l) {
             l.background.kind = Kind::image;
             l.background.imagePath = "/nonexistent/ignored-when-assets-are-given.png";
         },
         withPicture},
        {"background-missing-picture",
         [](BrandPreset& l) {
             // No assets are given, so the path is tried, fails, and leaves this colour as the
             // background.
             l.background.kind = Kind::image;
             l.background.color = *BrandColor::fromHex("#F2EEE8");
             l.background.imagePath = "/nonexistent/picture.png";
         },
         std::nullopt},
        {"background-soft-blobs-7",
         [](BrandPreset& l) {
             // The blobs are placed from the seed, so a fixed one gives the same picture on each
             // run.
             l.background.kind = Kind::mesh;
             l.background.seed = 7;
         },
         std::nullopt},
        {"background-matching-palette", [](BrandPreset& l) { l.background.kind = Kind::matching; }, withPalette},
        {"background-matching-empty", [](BrandPreset& l) { l.background.kind = Kind::matching; }, StudioAssets{}},
        {"background-painting-sea",
         [](BrandPreset& l) {
             l.background.kind = Kind::wallpaper;
             l.background.wallpaper = BrandWallpaper::sea;
         },
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh look for each case, so one case's change does not reach the next.
        BrandPreset look = baseLook();
        c.change(look);
        EXPECT_TRUE(matches(renderBrandLook(screenshot(), look, std::nullopt, c.assets), c.name));
    }
}

TEST_F(BrandRenderer, EveryTextureOnDarkAndLightMatchesItsGolden) {
    // Three textures on two grounds make six goldens. The ground matters because halftone and
    // grain change with the background's luminance.
    const std::pair<const char*, BrandTexture> textures[] = {
        {"grain", BrandTexture::grain}, {"halftone", BrandTexture::halftone}, {"fluted", BrandTexture::flutedGlass}};
    const std::pair<const char*, const char*> grounds[] = {{"dark", "#1C1C1E"}, {"light", "#F2EEE8"}};
    for (const auto& [textureName, texture] : textures)
        for (const auto& [groundName, hex] : grounds) {
            const QString name = QString("texture-%1-%2").arg(textureName, groundName);
            SCOPED_TRACE(name.toStdString());
            BrandPreset look = baseLook();
            look.background = solid(hex);
            look.texture = texture;
            EXPECT_TRUE(matches(renderBrandLook(screenshot(), look), name));
        }
}

TEST_F(BrandRenderer, FramesOutlinesLogosAndWatermarkMatchTheirGoldens) {
    // The two flags at the end are off unless a case sets them: one hands the logo to the
    // renderer, the other selects the wider tolerance for text.
    struct Case {
        const char* name;
        std::function<void(BrandPreset&)> change;
        QImage content;
        bool withLogo = false;
        bool hasText = false;
    };
    const Case cases[] = {
        {"frame-macos", [](BrandPreset& l) { l.window = BrandWindow::macOS; }, screenshot()},
        {"frame-browser", [](BrandPreset& l) { l.window = BrandWindow::browser; }, screenshot()},
        // The outline is one unit wide up to a window of 2699 units and two from 2700.
        {"hairline-1", [](BrandPreset& l) { l.hairline = true; l.padding = 2; l.shadow = 0; }, screenshot(2699, 60)},
        {"hairline-2", [](BrandPreset& l) { l.hairline = true; l.padding = 2; l.shadow = 0; }, screenshot(2700, 60)},
        {"logo-top-left", [](BrandPreset& l) { l.logoCorner = BrandCorner::topLeft; l.logoOpacity = 0.7; },
         screenshot(), true},
        {"logo-bottom-right", [](BrandPreset& l) { l.logoCorner = BrandCorner::bottomRight; }, screenshot(), true},
        {"watermark-cut",
         [](BrandPreset& l) {
             // The text has blanks in front and a line break behind and is wider than the canvas,
             // so the golden shows both how these are treated and where the text ends.
             l.padding = 16;
             l.watermark = "  Made with a very long watermark that cannot fit on this small canvas at all\n";
         },
         screenshot(), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BrandPreset look = baseLook();
        c.change(look);
        // Assets are given even without a logo, so nothing is loaded from disk in these cases.
        const StudioAssets assets{std::nullopt, c.withLogo ? std::optional(logoPicture()) : std::nullopt, {}};
        EXPECT_TRUE(matches(renderBrandLook(c.content, look, std::nullopt, assets), c.name, c.hasText));
    }
}

TEST_F(BrandRenderer, ATitleBarLowerThanTheButtonsShrinksThemToTheBar) {
    BrandPreset look = baseLook();
    look.window = BrandWindow::macOS;
    const BrandLayout layout(look, {1000, 600});
    // The computed button size is 28; a bar of 20 makes buttons 0.42 × 20 = 8.4 across.
    const Rect bar{layout.image.x, layout.image.maxY(), layout.image.width, 20};
    QImage bitmap = filled(int(layout.canvas.width), int(layout.canvas.height), Qt::white);
    QPainter painter(&bitmap);
    painter.setTransform(canvasTransform(layout, bitmap.size()));
    drawWindowChrome(layout, painter, bar);
    painter.end();
    // Cuts out the bar with 4 pixels above and 4 below: 20 + 8 = 28 rows. Bitmap rows count
    // downwards, so the top of the bar is at the height minus maxY().
    EXPECT_TRUE(matches(bitmap.copy(QRect(int(bar.x), bitmap.height() - int(bar.maxY()) - 4, 160, 28)),
                        "title-bar-lower-than-buttons"));

    // One row through the middle of the bar crosses the red button at its widest.
    const int row = bitmap.height() - int(std::lround(bar.midY()));
    int red = 0;
    for (int x = 0; x < bitmap.width(); ++x) {
        const QColor pixel = bitmap.pixelColor(x, row);
        if (pixel.red() > 200 && pixel.green() < 150 && pixel.blue() < 150) ++red;
    }
    // A button 8.4 across covers 7 to 10 pixels, depending on how its edges blend. At the computed
    // size of 28 the count would be far higher.
    EXPECT_GE(red, 7);
    EXPECT_LE(red, 10);
}

TEST_F(BrandRenderer, RendersAreByteEqualAndAMissingPictureIsItsPlainColour) {
    BrandPreset look = baseLook();
    // Turns on the parts that depend on seeds or on text, where two renders would differ first if
    // something random or left over came in.
    look.background.kind = BrandBackground::Kind::mesh;
    look.background.seed = 99;
    look.texture = BrandTexture::grain;
    look.window = BrandWindow::browser;
    look.hairline = true;
    look.watermark = "orvane";
    const StudioAssets assets{std::nullopt, logoPicture(), {}};
    const auto first = renderBrandLook(screenshot(), look, std::nullopt, assets);
    const auto second = renderBrandLook(screenshot(), look, std::nullopt, assets);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(*first, *second);

    // A picture that cannot be read leaves the background's colour, watermark ink included.
    BrandPreset plain = baseLook();
    // Both looks have the same colour and differ in kind only. Equal pixels therefore also mean
    // that the watermark's ink was picked from the colour, not from a picture that is not there.
    plain.background = solid("#F2EEE8");
    plain.watermark = "orvane";
    BrandPreset missing = plain;
    missing.background.kind = BrandBackground::Kind::image;
    missing.background.imagePath = "/nonexistent/picture.png";
    EXPECT_EQ(*renderBrandLook(screenshot(), missing), *renderBrandLook(screenshot(), plain));

    // A watermark of blanks draws nothing.
    BrandPreset blank = plain;
    // Compared with a look that has no watermark at all, which is why the text of the plain look
    // is cleared next, after its use above.
    blank.watermark = " \n\t ";
    plain.watermark.clear();
    EXPECT_EQ(*renderBrandLook(screenshot(), blank), *renderBrandLook(screenshot(), plain));

    // An empty capture gives no render, not an empty canvas.
    EXPECT_FALSE(renderBrandLook(QImage(), look));
}

TEST_F(BrandRenderer, ASocialAspectRendersAtItsPixelSize) {
    BrandPreset look = baseLook();
    look.aspect = BrandAspect::xPost;
    const auto render = renderBrandLook(screenshot(), look);
    ASSERT_TRUE(render);
    // The size is the aspect's own, however small the capture is: 240 × 150 still ends up on 1600
    // × 900.
    EXPECT_EQ(render->size(), QSize(1600, 900));
    EXPECT_EQ(render->format(), QImage::Format_RGBA8888_Premultiplied);
}

// A long scrolling capture of one-pixel lines in a plain look: the picture is made smaller to the
// bound, as the layout says and says it was, and the lines are averaged into grey rather than
// sampled into stripes of black and white.
TEST_F(BrandRenderer, ALongCaptureIsDrawnSmallerWithinTheBoundAndItsThinLinesAveraged) {
    QImage lines(200, 20000, QImage::Format_RGBA8888_Premultiplied);
    // One row white, the next black. qRgba() packs red and blue in another order than this format,
    // which makes no difference here because both colours have equal channels.
    for (int y = 0; y < lines.height(); ++y)
        std::fill_n(reinterpret_cast<QRgb*>(lines.scanLine(y)), lines.width(), y % 2 ? qRgba(0, 0, 0, 255) : qRgba(255, 255, 255, 255));
    BrandPreset look = baseLook();
    look.shadow = 0;
    // Starts as the opposite of what is expected, so the check proves that the renderer wrote it.
    bool reduced = false;
    const auto render = renderBrandLook(lines, look, std::nullopt, std::nullopt, &reduced);
    ASSERT_TRUE(render);
    // The margin is 2000 on each side, so 4200 × 24000 is wanted. The bound of 16384 scales that
    // by about 0.68, and one pixel covers about 1.46 lines.
    const BrandLayout layout(look, {200, 20000});
    EXPECT_TRUE(reduced);
    EXPECT_EQ(render->size(), QSize(int(layout.output.width), int(layout.output.height)));
    EXPECT_EQ(render->height(), 16384);
    // Takes the image's place from the layout into the render's pixels, with y turned over, so
    // that only the content is sampled.
    const QRect content = canvasTransform(layout, render->size()).mapRect(QRectF(layout.image.x, layout.image.y,
                                                                                  layout.image.width, layout.image.height))
                              .toAlignedRect();
    const int x = content.center().x();
    // Each starts at the far end of the range, so the first sample replaces both.
    int lightest = 0, darkest = 255;
    // Stays 100 pixels away from both ends, where the edge blends with the background.
    for (int y = content.top() + 100; y < content.bottom() - 100; y += 7) {
        lightest = std::max(lightest, qGray(render->pixel(x, y)));
        darkest = std::min(darkest, qGray(render->pixel(x, y)));
    }
    // Each pixel of the picture covers about one and a half lines: averaged, they are greys between
    // a third and two thirds white; sampled, they would read as whole black and white pixels.
    EXPECT_GT(darkest, 60);
    // A third of 255 is 85 and two thirds are 170; the bounds of 60 and 195 leave 25 levels for
    // the filter used.
    EXPECT_LT(lightest, 195);

    // Set to true beforehand, so the false below must come from the renderer and is not a value
    // left untouched.
    bool small = true;
    ASSERT_TRUE(renderBrandLook(screenshot(), look, std::nullopt, std::nullopt, &small));
    EXPECT_FALSE(small);
}

TEST_F(BrandRenderer, BackgroundLuminanceOfEachKind) {
    using Kind = BrandBackground::Kind;
    const auto luminance = [](const char* hex) { return ImagePalette::relativeLuminance(*BrandColor::fromHex(hex)); };
    BrandBackground b;
    // White, black and grey give each kind a result of its own: the colour alone is 1, the
    // gradient's mean is 0.5, and the blobs take the mean of three colours.
    b.color = *BrandColor::fromHex("#FFFFFF");
    b.endColor = *BrandColor::fromHex("#000000");
    b.accentColor = *BrandColor::fromHex("#808080");
    // A painting is judged by the mean of two colours of its own, so the white, black and grey set
    // above play no part in it.
    b.wallpaper = BrandWallpaper::sea;
    const std::pair<Kind, double> cases[] = {
        {Kind::solid, 1},
        {Kind::image, 1},
        {Kind::gradient, 0.5},
        {Kind::mesh, (1 + luminance("#808080")) / 3},
        {Kind::wallpaper, (luminance("#E8F7FB") + luminance("#1C7FA8")) / 2},
        {Kind::matching, 0.4},
    };
    for (const auto& [kind, expected] : cases) {
        // The colours stay while the kind changes. A picture kind is judged by its plain colour,
        // and matching gives 0.4 whatever the colours are.
        b.kind = kind;
        EXPECT_NEAR(backgroundLuminance(b), expected, 1e-12) << int(kind);
    }
}

// Inks follow the background's luminance; a matching background counts 0.4, which is light enough
// for dark ink and black halftone dots, and takes the grain at 0.22.
TEST_F(BrandRenderer, InksFollowTheBackgroundAndMatchingCountsAsMiddle) {
    using Kind = BrandBackground::Kind;
    BrandBackground matching;
    matching.kind = Kind::matching;
    // Keeps the light colour and changes the kind only, so the two picture cases differ in nothing
    // but whether a picture is handed over.
    BrandBackground pictureOnLight = solid("#F2EEE8");
    pictureOnLight.kind = Kind::image;
    struct Case {
        const char* name;
        BrandBackground background;
        bool withPicture;
        bool lightInk;
    };
    const Case cases[] = {
        {"matching", matching, false, false},
        {"dark colour", solid("#1C1C1E"), false, true},
        {"light colour", solid("#F2EEE8"), false, false},
        {"picture shown on a light colour", pictureOnLight, true, true},
        {"picture missing on a light colour", pictureOnLight, false, false},
    };
    // Halfway between black and white, so ink shows as a change in one direction or the other.
    const QColor middle = QColor::fromRgbF(0.5, 0.5, 0.5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BrandPreset look = baseLook();
        look.background = c.background;
        look.padding = 20;
        // Six broad letters leave enough pixels fully covered to pass the strict limits of 200 and
        // 60 below.
        look.watermark = "MMMMMM";
        const BrandLayout layout(look, {240, 150});
        // The margin must have room for a watermark; without a place for it there would be no ink
        // to judge.
        ASSERT_TRUE(layout.watermark);

        QImage text = filled(int(layout.canvas.width), int(layout.canvas.height), middle);
        QPainter painter(&text);
        painter.setTransform(canvasTransform(layout, text.size()));
        const std::optional<QImage> picture = c.withPicture ? std::optional(landscapePicture()) : std::nullopt;
        drawLookOverlays(look, layout, picture, std::nullopt, painter);
        painter.end();
        int lighter = 0, darker = 0;
        for (int y = 0; y < text.height(); ++y)
            for (int x = 0; x < text.width(); ++x) {
                const int level = text.pixelColor(x, y).red();
                lighter += level > 200;
                darker += level < 60;
            }
        // Ink must appear on one side and be absent from the other; together the two checks allow
        // a single ink.
        EXPECT_EQ(lighter > 0, c.lightInk);
        EXPECT_EQ(darker > 0, !c.lightInk);

        if (c.withPicture) continue; // the picture counts for the watermark only
        QImage dots = filled(300, 200, middle);
        painter.begin(&dots);
        drawTexture(BrandTexture::halftone, c.background, painter, {300, 200});
        painter.end();
        // Dots turn light below a luminance of 0.35. Matching counts as 0.4 and so gets dark dots,
        // like the light colour.
        const bool darkGround = backgroundLuminance(c.background) < 0.35;
        bool anyLighter = false, anyDarker = false;
        for (int y = 0; y < dots.height(); ++y)
            for (int x = 0; x < dots.width(); ++x) {
                // The ground is at about 128, so 127 and 128 both count as untouched.
                anyLighter |= dots.pixelColor(x, y).red() > 128;
                anyDarker |= dots.pixelColor(x, y).red() < 127;
            }
        EXPECT_EQ(anyLighter, darkGround);
        EXPECT_EQ(anyDarker, !darkGround);
    }

    // Grain: the mean change of a grey field grows with the alpha, 0.22 against 0.16.
    const auto meanChange = [&](const BrandBackground& background) {
        // Returns the average distance of a pixel from the grey it started with. The field is 256
        // on each side, four whole grain tiles, so no part of the noise weighs more than another.
        QImage field = filled(256, 256, middle);
        QPainter painter(&field);
        drawTexture(BrandTexture::grain, background, painter, {256, 256});
        painter.end();
        double total = 0;
        for (int y = 0; y < field.height(); ++y)
            for (int x = 0; x < field.width(); ++x) total += std::abs(field.pixelColor(x, y).red() - middle.red());
        return total / (256.0 * 256.0);
    };
    const double light = meanChange(matching), dark = meanChange(solid("#1C1C1E"));
    // Proves that grain was drawn at all before its strength is used as a divisor.
    EXPECT_GT(dark, 1);
    // 0.22 / 0.16 is 1.375, so the measured ratio must be between 1.275 and 1.475. Clamping and
    // rounding to whole levels keep it from being exact.
    EXPECT_NEAR(light / dark, 0.22 / 0.16, 0.1);
    // A light colour takes the same strength as a matching background, within 5 %.
    EXPECT_NEAR(meanChange(solid("#F2EEE8")), light, 0.05 * light);
}

TEST_F(BrandRenderer, MarginsAreMeasuredOnlyWhenTheLookUsesThem) {
    // A red border, 40 pixels on the left and 10 elsewhere, around a light content area.
    QImage framed(200, 120, QImage::Format_RGBA8888_Premultiplied);
    framed.fill(QColor(200, 30, 30));
    QPainter painter(&framed);
    painter.fillRect(QRect(40, 10, 150, 100), QColor(240, 240, 240));
    painter.end();

    BrandPreset look = baseLook();
    // Without margin, corners and shadow the render has the size of the content, so any difference
    // in size below comes from the measured margins.
    look.padding = 0;
    look.cornerRadius = 0;
    look.shadow = 0;
    const auto plain = renderBrandLook(framed, look);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->size(), QSize(200, 120)); // nothing measured, nothing trimmed

    BrandPreset balanced = look;
    // Balancing trims the wider side down to the others: 40 on the left against 10 elsewhere makes
    // 30 too many, and 200 becomes 170.
    balanced.autoBalance = true;
    const auto trimmed = renderBrandLook(framed, balanced);
    ASSERT_TRUE(trimmed);
    EXPECT_EQ(trimmed->size(), QSize(170, 120)); // the left side's extra 30 pixels go
    // Margins given by the caller are used as they are, even empty ones.
    EXPECT_EQ(renderBrandLook(framed, balanced, ContentMargins::none)->size(), QSize(200, 120));

    // An inner margin takes the measured border's colour; given empty margins it is white.
    BrandPreset inset = look;
    // The inner margin is also a percentage of the longer side: 10 % of 200 is 20 on each side, so
    // 200 × 120 becomes 240 × 160.
    inset.innerMargin = 10;
    const auto measured = renderBrandLook(framed, inset);
    const auto unmeasured = renderBrandLook(framed, inset, ContentMargins::none);
    ASSERT_TRUE(measured && unmeasured);
    EXPECT_EQ(measured->size(), QSize(240, 160));
    // Five pixels from the left is inside the 20 wide inner margin, so this reads the colour of
    // the added border and not the capture itself.
    EXPECT_EQ(measured->pixelColor(5, 80).name(), QColor(200, 30, 30).name());
    EXPECT_EQ(unmeasured->pixelColor(5, 80).name(), QColor(Qt::white).name());
}

TEST_F(BrandRenderer, PreparedContentIsCutAndPaddedInTheMarginColour) {
    const QImage content = screenshot(100, 80);
    ContentPreparation preparation;
    // Cuts 20 columns from the left and 10 rows from the top, which leaves 80 × 70. An inset of 8
    // on each side then makes 96 × 86, and the size has to agree with these two.
    preparation.kept = {20, 10, 80, 70};
    preparation.inset = 8;
    preparation.size = {96, 86};
    const QImage prepared = prepareContent(content, preparation, *BrandColor::fromHex("#00FF00"));
    ASSERT_EQ(prepared.size(), QSize(96, 86));
    EXPECT_EQ(prepared.pixelColor(0, 0).name(), "#00ff00");
    EXPECT_EQ(prepared.pixelColor(95, 85).name(), "#00ff00");
    // The first kept pixel, (20, 10), moves to (8, 8), just inside the inset. The last one, (99,
    // 79), moves to (87, 77), which shows that the copy is neither scaled nor shifted.
    EXPECT_EQ(prepared.pixelColor(8, 8).name(), content.pixelColor(20, 10).name());
    EXPECT_EQ(prepared.pixelColor(87, 77).name(), content.pixelColor(99, 79).name());

    ContentPreparation none;
    none.kept = {0, 0, 100, 80};
    // Nothing is cut and nothing is added, so the content must come back pixel for pixel.
    none.size = {100, 80};
    EXPECT_EQ(prepareContent(content, none, BrandColor::white), content);
    EXPECT_TRUE(prepareContent(QImage(), none, BrandColor::white).isNull());
}

// The steps run one after another on a single painter, so a step that left a clip, a pen or an
// opacity behind would spoil the next one.
TEST_F(BrandRenderer, EveryStepLeavesThePainterAsItFoundIt) {
    BrandPreset look = baseLook();
    look.window = BrandWindow::browser;
    look.hairline = true;
    look.watermark = "orvane";
    // The logo's size is passed in as well, so that the layout has a place for the logo drawn with
    // the overlays.
    const BrandLayout layout(look, {240, 150}, Size{64, 32});
    QImage bitmap = filled(int(layout.canvas.width), int(layout.canvas.height), Qt::white);
    QPainter painter(&bitmap);
    const QTransform transform = canvasTransform(layout, bitmap.size());
    painter.setTransform(transform);
    // Clip, brush and pen are set to values that no fresh painter has, so a step that resets them
    // to defaults is caught too, not just one that leaves its own.
    painter.setClipRect(QRectF(3, 3, 200, 120));
    painter.setBrush(Qt::magenta);
    painter.setPen(QPen(Qt::cyan, 3));
    // Compares with the state set above and names the step in the failure message.
    const auto unchanged = [&](const char* step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(painter.transform(), transform);
        EXPECT_EQ(painter.clipBoundingRect(), QRectF(3, 3, 200, 120));
        EXPECT_EQ(painter.brush().color(), QColor(Qt::magenta));
        EXPECT_EQ(painter.pen().color(), QColor(Qt::cyan));
        EXPECT_EQ(painter.opacity(), 1.0);
        EXPECT_EQ(painter.compositionMode(), QPainter::CompositionMode_SourceOver);
    };
    for (const BrandBackground::Kind kind : {BrandBackground::Kind::solid, BrandBackground::Kind::gradient,
                                             BrandBackground::Kind::image, BrandBackground::Kind::mesh,
                                             BrandBackground::Kind::wallpaper, BrandBackground::Kind::matching}) {
        look.background.kind = kind;
        // The picture is handed over for all kinds and the palette is left empty, so matching runs
        // here without colours to take.
        drawLookBackground(look.background, landscapePicture(), {}, painter, layout.canvas);
        unchanged("background");
    }
    for (const BrandTexture texture : {BrandTexture::grain, BrandTexture::halftone, BrandTexture::flutedGlass}) {
        drawTexture(texture, look.background, painter, layout.canvas);
        unchanged("texture");
    }
    drawContentShadow(layout, painter, 1);
    unchanged("shadow");
    drawContent(layout, screenshot(), painter);
    unchanged("content");
    drawLookOverlays(look, layout, std::nullopt, logoPicture(), painter);
    unchanged("overlays");
}

TEST_F(BrandRenderer, TheGrainTileIsSeededNoise) {
    const QImage& tile = grainTile();
    EXPECT_EQ(tile.size(), QSize(128, 128));
    // 128 pixels of 4 bytes each, with no padding at the end of a row.
    EXPECT_EQ(tile.bytesPerLine(), 512);
    // The same address at each call: the tile is one shared image, handed out by reference and not
    // made anew.
    EXPECT_EQ(&tile, &grainTile());
    SeededGenerator generator(0x5EED);
    // The two values are drawn in the order they are declared. One draw makes one grey pixel from
    // its lowest byte, so the second draw belongs to the next pixel in the row.
    const auto first = int(generator.next() & 0xFF), second = int(generator.next() & 0xFF);
    EXPECT_EQ(tile.pixelColor(0, 0), QColor(first, first, first));
    EXPECT_EQ(tile.pixelColor(1, 0), QColor(second, second, second));
}

} // namespace
} // namespace orvane
