#include "Orvane/Editor/EditorDocument.h"
#include "Orvane/Editor/EditorFixture.h"
#include "Orvane/Editor/EditorRendering.h"
#include "OrvaneSystem/Imaging/ImageEffects.h"
#include "Support/GoldenImage.h"
#include "Orvane/WidgetApplication.h"

#include <QGuiApplication>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>

namespace orvane {
namespace {

// 400 × 300: white, a black quarter at the bottom right, a band of coloured stripes across the top
// for the blur and pixelate boxes to work on.
QImage markedPicture() {
    QImage image(400, 300, QImage::Format_RGBA8888_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(200, 150, 200, 150, Qt::black);
    // Stripes narrower than a pixel block, so pixellation shows as mixed colours.
    for (int x = 0; x < 400; x += 5)
        painter.fillRect(x, 0, 5, 100, QColor::fromHsv((x * 13) % 360, 200, 230));
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(0, 20, 400, 80);
    return image;
}

// A picture whose every pixel differs from its neighbours, for exact moves of pixels.
QImage numberedPicture(int width, int height) {
    QImage image(width, height, QImage::Format_RGBA8888_Premultiplied);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256) * 16 + (y / 256)));
    return image;
}

using testing::editorMark;

QImage asBitmap(const QImage& image) { return image.convertToFormat(QImage::Format_RGBA8888_Premultiplied); }

class EditorRendering : public ::testing::Test {
protected:
    // Text marks are drawn in the application's font, here a known one.
    void SetUp() override {
        testing::ensureWidgetApplication();
        applicationFont_ = QGuiApplication::font();
        QGuiApplication::setFont(QFont("DejaVu Sans"));
    }
    void TearDown() override { QGuiApplication::setFont(applicationFont_); }

private:
    QFont applicationFont_;
};

TEST_F(EditorRendering, EveryKindOfMarkMatchesItsGoldenAndRendersTheSameTwice) {
    struct Case {
        const char* name;
        std::vector<Annotation> marks;
        bool text = false;
    } cases[] = {
        {"pen", {editorMark(Annotation::Stroke{{{30, 40}, {120, 200}, {180, 120}, {360, 260}}}, 4)}},
        {"highlighter", {editorMark(Annotation::Highlight{{{20, 120}, {380, 120}}}, 4, QColor(255, 214, 10))}},
        {"arrow-2", {editorMark(Annotation::Arrow{{40, 40}, {300, 200}}, 2)}},
        {"arrow-5", {editorMark(Annotation::Arrow{{40, 40}, {300, 200}}, 5)}},
        {"rectangle", {editorMark(Annotation::Rectangle{{320, 60, -260, 180}}, 6, QColor(10, 132, 255)),
                       editorMark(Annotation::Rectangle{{350, 20, 8, 30}}, 6)}}, // too thin for its radius
        {"ellipse", {editorMark(Annotation::Ellipse{{60, 60, 280, 160}}, 5, QColor(48, 209, 88))}},
        {"text", {editorMark(Annotation::Text{"Bản nháp 42", {40, 160}}, 6, QColor(191, 90, 242))}, true},
        {"counters", {editorMark(Annotation::Counter{1, {80, 200}}, 4), editorMark(Annotation::Counter{12, {300, 100}}, 4)}, true},
        {"blur", {editorMark(Annotation::Blur{{40, 180, 200, 100}})}},
        {"pixelate-edge", {editorMark(Annotation::Pixelate{{300, 200, 150, 150}})}},
        {"black-box", {editorMark(Annotation::Redact{{100, 100, 150, 40}})}},
    };
    for (const Case& c : cases) {
        EditorDocument document(markedPicture(), "/tmp/Fixture.png");
        document.addAnnotations(c.marks);
        const std::optional<QImage> first = document.renderEdited();
        ASSERT_TRUE(first) << c.name;
        EditorDocument repeat(markedPicture(), "/tmp/Fixture.png");
        repeat.addAnnotations(c.marks);
        EXPECT_EQ(*repeat.renderEdited(), *first) << c.name;
        // Every channel within 2 on 99.5 % of the pixels; text within 6 on 99 %.
        EXPECT_TRUE(test::matchesGolden(*first, ORVANE_EDITOR_GOLDEN_DIR, QString("editor-") + c.name,
                                        ORVANE_FAILED_RENDERS, c.text ? 0.01 : 0.005, c.text ? 6 : 2));
    }
    // The cut-out is drawn as the canvas shows it: the edited image cuts it instead.
    EditorDocument document(markedPicture(), "/tmp/Fixture.png");
    const Annotation rows = editorMark(Annotation::CutOut{{20, 120, 360, 60}, false});
    const Annotation columns = editorMark(Annotation::CutOut{{250, 10, 40, 280}, true}, 4);
    QImage canvas = asBitmap(markedPicture());
    {
        QPainter painter(&canvas);
        painter.setTransform(bottomUpTransform(canvas.height()));
        drawAnnotation(rows, painter, document.effects());
        drawAnnotation(columns, painter, document.effects());
    }
    EXPECT_TRUE(test::matchesGolden(canvas, ORVANE_EDITOR_GOLDEN_DIR, "editor-cut-out-canvas", ORVANE_FAILED_RENDERS,
                                    0.005, 2));
}

TEST_F(EditorRendering, TheHighlighterMultiplies) {
    EditorDocument document(markedPicture(), "/tmp/Fixture.png");
    document.addAnnotations({editorMark(Annotation::Highlight{{{20, 120}, {380, 120}}}, 4, QColor(0, 0, 255))});
    const QImage image = *document.renderEdited();
    // Over white: the colour at 45 %; over black: black.
    const QRgb overWhite = image.pixel(100, 300 - 120), overBlack = image.pixel(300, 300 - 120);
    EXPECT_NEAR(qRed(overWhite), 140, 2);
    EXPECT_NEAR(qBlue(overWhite), 255, 1);
    EXPECT_EQ(overBlack, qRgb(0, 0, 0));
}

TEST_F(EditorRendering, NoEditsGiveTheOpenedImageAndAOnePointStrokeDrawsNothing) {
    const QImage picture = numberedPicture(300, 200);
    EditorDocument plain(picture, "/tmp/p.png");
    EXPECT_TRUE(testing::samePixels(*plain.renderEdited(), picture));
    plain.addAnnotations({editorMark(Annotation::Stroke{{{100, 100}}}, 10), editorMark(Annotation::Highlight{{{50, 50}}}, 10)});
    EXPECT_TRUE(testing::samePixels(*plain.renderEdited(), picture));
}

TEST_F(EditorRendering, CropsKeepEveryPixelTheRectangleTouches) {
    const QImage picture = numberedPicture(500, 400);
    EditorDocument document(picture, "/tmp/p.png");
    document.setCrop({10.4, 20.6, 100.2, 50.5});
    const QImage cropped = *document.renderEdited();
    EXPECT_TRUE(testing::samePixels(cropped, picture.copy(10, 328, 101, 52)));
    document.setCrop({600, 10, 50, 50}); // wholly outside: ignored
    EXPECT_EQ(document.renderEdited()->size(), QSize(500, 400));
    document.setCrop({450, 350, 100, 100}); // half outside: the inside half
    EXPECT_TRUE(testing::samePixels(*document.renderEdited(), picture.copy(450, 0, 50, 50)));
}

TEST_F(EditorRendering, TurnsAndFlipsMovePixelsExactly) {
    const QImage picture = asBitmap(numberedPicture(300, 200));
    struct Case {
        std::int64_t turns;
        bool flip;
        QSize size;
        std::function<QPoint(int, int)> to; // where the pixel (x, y) of the picture lands
    } cases[] = {
        {1, false, {200, 300}, [](int x, int y) { return QPoint(199 - y, x); }},
        {-1, false, {200, 300}, [](int x, int y) { return QPoint(y, 299 - x); }},
        {3, false, {200, 300}, [](int x, int y) { return QPoint(y, 299 - x); }},
        {2, false, {300, 200}, [](int x, int y) { return QPoint(299 - x, 199 - y); }},
        {4, false, {300, 200}, [](int x, int y) { return QPoint(x, y); }},
        // Mirrored left to right first, then turned clockwise.
        {1, true, {200, 300}, [](int x, int y) { return QPoint(199 - y, 299 - x); }},
    };
    for (const Case& c : cases) {
        EditorDocument document(picture, "/tmp/p.png");
        EditorDocument::State state;
        state.quarterTurns = c.turns;
        state.flipHorizontal = c.flip;
        document.setState(state);
        const QImage out = *document.renderEdited();
        ASSERT_EQ(out.size(), c.size) << c.turns;
        int wrong = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 300; ++x)
                if (out.pixel(c.to(x, y)) != picture.pixel(x, y)) ++wrong;
        EXPECT_EQ(wrong, 0) << c.turns << (c.flip ? " flipped" : "");
    }
}

TEST_F(EditorRendering, CutOutsRemoveTheUnionOfTheirBandsAndNeverEverything) {
    const QImage picture = asBitmap(numberedPicture(300, 200));
    EditorDocument document(picture, "/tmp/p.png");
    // Rows 40 ..< 60 and 50 ..< 90 from the top: y-up rectangles 140…160 and 110…150.
    document.addAnnotations({editorMark(Annotation::CutOut{{0, 140, 300, 20}, false}),
                             editorMark(Annotation::CutOut{{10, 110, 50, 40}, false}),
                             editorMark(Annotation::CutOut{{100.4, 0, 19.8, 200}, true})});
    const EditorDocument::CutOutBands bands = document.cutOutBands();
    EXPECT_EQ(bands.rows, (std::vector<CutOutPlan::Range>{{40, 60}, {50, 90}}));
    EXPECT_EQ(bands.columns, (std::vector<CutOutPlan::Range>{{100, 120}}));
    const QImage joined = *document.renderEdited();
    ASSERT_EQ(joined.size(), QSize(280, 150));
    EXPECT_EQ(joined.pixel(0, 39), picture.pixel(0, 39));
    EXPECT_EQ(joined.pixel(0, 40), picture.pixel(0, 90));
    EXPECT_EQ(joined.pixel(99, 40), picture.pixel(99, 90));
    EXPECT_EQ(joined.pixel(100, 40), picture.pixel(120, 90));
    EXPECT_EQ(joined.pixel(279, 149), picture.pixel(299, 199));

    // Bands count from the cropped region's top and left edges.
    document.setCrop({50, 20, 200, 150});
    EXPECT_EQ(document.cutOutBands().rows, (std::vector<CutOutPlan::Range>{{10, 30}, {20, 60}}));
    EXPECT_EQ(document.cutOutBands().columns, (std::vector<CutOutPlan::Range>{{50, 70}}));
    // A band of columns right of the cropped region removes nothing.
    document.addAnnotations({editorMark(Annotation::CutOut{{260, 0, 20, 200}, true})});
    EXPECT_EQ(document.cutOutBands().columns, (std::vector<CutOutPlan::Range>{{50, 70}, {210, 230}}));
    EXPECT_EQ(document.renderEdited()->size(), QSize(180, 100));

    EditorDocument whole(picture, "/tmp/p.png");
    whole.addAnnotations({editorMark(Annotation::CutOut{{0, -10, 300, 250}, false})});
    EXPECT_TRUE(testing::samePixels(*whole.renderEdited(), picture));
}

TEST_F(EditorRendering, EffectsTakeTheirStrengthFromTheImageAndPixelBlocksFromItsBottomLeftCorner) {
    EXPECT_EQ(ImageEffects::amount({960, 600}), 8);
    EXPECT_EQ(ImageEffects::amount({4800, 3000}), 40);
    EXPECT_EQ(ImageEffects::amount({3000, 4800}), 40);

    // 100 × 45 with each row its own grey: blocks of 8 rows counted up from the bottom, so the top
    // block holds rows 0 … 4 (top down) and the next rows 5 … 12.
    QImage rows(100, 45, QImage::Format_RGBA8888_Premultiplied);
    for (int y = 0; y < 45; ++y) QPainter(&rows).fillRect(0, y, 100, 1, QColor(y * 5, y * 5, y * 5));
    EditorDocument document(rows, "/tmp/rows.png");
    const Annotation box = editorMark(Annotation::Pixelate{{0, 0, 100, 45}});
    const QImage effect = *document.effectImage(box);
    EXPECT_EQ(qRed(effect.pixel(50, 0)), 10);   // mean of 0, 5, … 20
    EXPECT_EQ(qRed(effect.pixel(50, 4)), 10);
    EXPECT_EQ(qRed(effect.pixel(50, 5)), 43);   // mean of 25 … 60, 42.5 rounded
    EXPECT_EQ(qRed(effect.pixel(50, 12)), 43);
    EXPECT_EQ(qRed(effect.pixel(50, 44)), 203); // the bottom block, rows 37 … 44: 202.5 rounded
    EXPECT_EQ(document.effectCache().size(), 1u);
    // A box straddling the edge is treated only inside the image.
    EXPECT_EQ(document.effectImage(editorMark(Annotation::Blur{{80, 30, 50, 50}}))->size(), QSize(20, 15));
    EXPECT_EQ(document.effectImage(editorMark(Annotation::Blur{{200, 0, 10, 10}})), std::nullopt);
    EXPECT_EQ(document.effectImage(editorMark(Annotation::Redact{{0, 0, 10, 10}})), std::nullopt);
}

TEST_F(EditorRendering, AnArrowWhoseEndsMeetPointsRight) {
    QImage white(200, 100, QImage::Format_RGBA8888_Premultiplied);
    white.fill(Qt::white);
    EditorDocument document(white, "/tmp/w.png");
    document.addAnnotations({editorMark(Annotation::Arrow{{100, 50}, {100, 50}}, 5, Qt::black)});
    const QImage image = *document.renderEdited();
    EXPECT_EQ(image.pixel(90, 50), qRgb(0, 0, 0));       // the head lies behind the tip, to the left
    EXPECT_EQ(image.pixel(110, 50), qRgb(255, 255, 255)); // nothing ahead of it
}

} // namespace
} // namespace orvane
