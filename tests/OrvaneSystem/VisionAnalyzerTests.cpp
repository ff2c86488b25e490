/*
 * Checks the rules behind image analysis on plain values, then the whole path from a saved picture
 * to its lines, codes, faces and errors. The plain tests hand boxes, languages, labels and
 * unsorted lines straight to static functions. Tests that check where text was found paint a
 * canvas, keep the normalised area of each text, save a PNG in a temporary folder and pass its
 * path to VisionAnalyzer, whose boxes must fall inside the areas kept. Recognition engines are
 * shared by the whole process, so the tests that count them also release them.
 */
#include "OrvaneSystem/Vision/VisionAnalyzer.h"

#include "OrvaneSystem/Vision/ImageBox.h"
#include "OrvaneSystem/Vision/ImageLabeller.h"
#include "OrvaneSystem/Vision/PageBands.h"
#include "OrvaneSystem/Vision/TextRecognizer.h"

#include "GuiApplication.h"

#include <QFile>
#include <QImageReader>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <random>
#include <thread>

using namespace orvane;
namespace fs = std::filesystem;

namespace {

// Takes the vertical centre rather than the edge, since the reading order is decided on centres:
// midY 0.5 with height 0.04 gives a box from 0.48 to 0.52.
TextLine line(const std::string& text, double x, double midY, double width = 0.2, double height = 0.04) {
    return TextLine{text, Rect{x, midY - height / 2, width, height}};
}

std::vector<std::string> texts(const std::vector<TextLine>& lines) {
    std::vector<std::string> out;
    for (const auto& l : lines) out.push_back(l.text);
    return out;
}

// Edges that coincide still count as inside.
bool inside(const Rect& inner, const Rect& outer) {
    return inner.minX() >= outer.minX() && inner.maxX() <= outer.maxX() && inner.minY() >= outer.minY() &&
           inner.maxY() <= outer.maxY();
}

// Strict comparisons mean that boxes sharing only an edge do not overlap.
bool overlaps(const Rect& a, const Rect& b) {
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

// Images drawn with DejaVu Sans, which has every Vietnamese letter.
class VisionAnalyzerTest : public ::testing::Test {
protected:
    // The engines stay warm from one case to the next, and go once the suite is done.
    static void TearDownTestSuite() { VisionAnalyzer::releaseEngines(); }

    // The application object has to exist before any font is registered or measured. A failed
    // assertion here keeps the test body from running, so no case goes on without its folder or
    // its font.
    void SetUp() override {
        test::ensureGuiApplication();
        ASSERT_TRUE(dir.isValid());
        // Static, so the font is registered once for the process, while each test builds its own
        // QFont from the family it gave. Registration gives -1 on failure, and the assertion stops
        // before first() is called on an empty list.
        static int family = QFontDatabase::addApplicationFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
        ASSERT_GE(family, 0) << "fonts-dejavu-core is missing";
        font = QFont(QFontDatabase::applicationFontFamilies(family).first());
        font.setPixelSize(34);
    }

    fs::path path(const std::string& name) const { return fs::path(dir.path().toStdString()) / name; }

    // Draws a text with its baseline-left at (x, y) and gives the area it covers, normalised
    // with the origin at the lower-left, grown by a few pixels for the recognizer's rounding.
    Rect draw(QPainter& painter, const QString& text, int x, int y, QSize canvas, QColor ink = Qt::black) {
        painter.setFont(font);
        painter.setPen(ink);
        painter.drawText(x, y, text);
        // The metrics box is relative to the baseline's left end, hence the shift to (x, y). The 6
        // pixels on each side are the tolerance that the inside() checks rely on.
        QRect area = QFontMetrics(font).boundingRect(text).translated(x, y).adjusted(-6, -6, 6, 6);
        return normalizedBox(PixelBox{double(area.x()), double(area.y()), double(area.width()), double(area.height())},
                             canvas.width(), canvas.height());
    }

    // Each test has its own fixture object and so its own folder, which is removed with its files
    // when the fixture goes. File names need to be unique only within one test.
    QTemporaryDir dir;
    QFont font;
};

} // namespace

TEST(ImageBox, FlipsTopLeftPixelsToNormalisedLowerLeftAndBack) {
    // The y axis turns over: the box's lower edge is 50 + 100 = 150 pixels from the top, so y is 1
    // - 150 / 500 = 0.7. The other values are plain ratios, such as 100 / 1000 = 0.1 for x.
    Rect box = normalizedBox(PixelBox{100, 50, 200, 100}, 1000, 500);
    EXPECT_DOUBLE_EQ(box.x, 0.1);
    EXPECT_DOUBLE_EQ(box.y, 0.7);
    EXPECT_DOUBLE_EQ(box.width, 0.2);
    EXPECT_DOUBLE_EQ(box.height, 0.2);
    PixelBox back = pixelBox(box, 1000, 500);
    EXPECT_NEAR(back.x, 100, 1e-9);
    EXPECT_NEAR(back.y, 50, 1e-9);
    EXPECT_NEAR(back.width, 200, 1e-9);
    EXPECT_NEAR(back.height, 100, 1e-9);
}

TEST(VisionAnalyzerRules, MaskGrowsTheCodeByThreePercentOnEachSide) {
    // The code is 200 by 50 pixels with its top at (1 - 0.6) * 500 = 200. Three percent of each
    // dimension is 6 and 1.5 pixels, so the left edge goes from 500 to 494 and the width to 212,
    // the top to 198.5 and the height to 53.
    PixelBox area = VisionAnalyzer::maskArea(Rect{0.5, 0.5, 0.2, 0.1}, 1000, 500);
    EXPECT_NEAR(area.x, 494, 1e-9);
    EXPECT_NEAR(area.width, 212, 1e-9);
    EXPECT_NEAR(area.y, 198.5, 1e-9);
    EXPECT_NEAR(area.height, 53, 1e-9);
}

TEST(VisionAnalyzerRules, RecognitionLanguagesKeepThePreferredOrder) {
    using List = std::vector<std::string>;
    // Vietnamese comes first although the caller lists English first: the order is the analyzer's
    // own, and the caller's list only selects from it. French is dropped.
    EXPECT_EQ(VisionAnalyzer::recognitionLanguages(List{"en-US", "vi-VN", "fr-FR"}), (List{"vi-VN", "en-US"}));
    EXPECT_EQ(VisionAnalyzer::recognitionLanguages(List{"en-US"}), (List{"en-US"}));
    // A list with no supported language gives an empty result, whereas no list at all falls back
    // to English.
    EXPECT_EQ(VisionAnalyzer::recognitionLanguages(List{"de-DE"}), List{});
    EXPECT_EQ(VisionAnalyzer::recognitionLanguages(std::nullopt), (List{"en-US"}));
}

TEST(VisionAnalyzerRules, LabelsMustBeMoreThanThirtyPercentSure) {
    // The limit is exclusive: 0.3 itself is refused and 0.31 passes.
    EXPECT_EQ(VisionAnalyzer::acceptedLabels({{"sky", 0.3}, {"people", 0.31}, {"food", 0.05}}),
              (std::set<std::string>{"people"}));
    EXPECT_TRUE(ImageLabeller::labels(std::vector<FoundFace>{}).empty());
    // Two faces still make a single label, and its confidence must lie above the 0.3 limit or
    // acceptedLabels would drop it again.
    auto people = ImageLabeller::labels({FoundFace{PixelBox{0, 0, 40, 40}, 6}, FoundFace{PixelBox{}, 30}});
    ASSERT_EQ(people.size(), 1u);
    EXPECT_EQ(people[0].identifier, "people");
    EXPECT_GT(people[0].confidence, 0.3);
    EXPECT_LT(people[0].confidence, 1.0);
}

TEST(VisionAnalyzerRules, ReadingOrderIsRowsTopDownThenLeftToRight) {
    // Centres 0.005 apart share a row: left edge decides. 0.02 apart: the higher comes first.
    std::vector<TextLine> sameRow{line("right", 0.6, 0.500), line("left", 0.1, 0.505)};
    VisionAnalyzer::sortIntoReadingOrder(sameRow);
    EXPECT_EQ(texts(sameRow), (std::vector<std::string>{"left", "right"}));

    std::vector<TextLine> twoRows{line("left low", 0.1, 0.50), line("right high", 0.6, 0.52)};
    VisionAnalyzer::sortIntoReadingOrder(twoRows);
    EXPECT_EQ(texts(twoRows), (std::vector<std::string>{"right high", "left low"}));

    // Given out of order on purpose: the lowest line comes first, and a2 stands before a1 although
    // both have their centre at 0.9, so only the left edge can put a1 ahead.
    std::vector<TextLine> page{line("c", 0.1, 0.2), line("a2", 0.5, 0.9), line("a1", 0.1, 0.9), line("b", 0.3, 0.5)};
    VisionAnalyzer::sortIntoReadingOrder(page);
    EXPECT_EQ(texts(page), (std::vector<std::string>{"a1", "a2", "b", "c"}));

    // Centres that creep down by less than 0.01 each chain rows into each other, which no
    // ordering can satisfy; the sort must still finish with every line once.
    std::vector<TextLine> creeping;
    for (int i = 0; i < 300; ++i) creeping.push_back(line(std::to_string(i), (i % 7) * 0.1, 0.9 - i * 0.002));
    VisionAnalyzer::sortIntoReadingOrder(creeping);
    std::set<std::string> seen;
    for (const auto& l : creeping) seen.insert(l.text);
    // The set folds repeated texts together, so a line copied over another would leave fewer than
    // 300.
    EXPECT_EQ(seen.size(), 300u);
}

TEST_F(VisionAnalyzerTest, ReadsEnglishAndVietnameseLinesInReadingOrderWithTheirBoxes) {
    QSize canvas(1400, 520);
    QImage image(canvas, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Elements of a braced list are evaluated in order, so the texts are painted while the list is
    // built. They go from top to bottom, which lets entry i be compared with recognised line i
    // below.
    std::vector<std::pair<std::string, Rect>> drawn{
        {"Meeting notes for Tuesday", draw(painter, "Meeting notes for Tuesday", 80, 110, canvas)},
        {"Xin chào các bạn thân mến", draw(painter, "Xin chào các bạn thân mến", 80, 250, canvas)},
        {"Tổng cộng 250.000 đồng", draw(painter, "Tổng cộng 250.000 đồng", 80, 390, canvas)},
    };
    painter.end();
    ASSERT_TRUE(image.save(QString::fromStdString(path("notes.png").string()), "png"));

    LanternID id = LanternID::make();
    // Taken before the analysis starts, so that a time stamp left unset or copied from something
    // older would fail the check.
    Date before = SystemClock().now();
    LanternAnalysis analysis = VisionAnalyzer{}.analyze(path("notes.png"), id);
    EXPECT_EQ(analysis.lanternID, id);
    EXPECT_GE(analysis.analyzedAt, before);
    // The count is asserted, not just expected, because the loop indexes both lists with the same
    // i.
    ASSERT_EQ(analysis.lines.size(), drawn.size()) << analysis.text();
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_EQ(analysis.lines[i].text, drawn[i].first);
        EXPECT_TRUE(inside(analysis.lines[i].box, drawn[i].second)) << drawn[i].first;
    }
    EXPECT_TRUE(analysis.codes.empty());
    EXPECT_TRUE(VisionAnalyzer{}.faceRects(path("notes.png")).empty());
}

TEST(PageBands, CutsBetweenLinesWhereAboutHalfTheInkIsAboveAndNeverThroughALine) {
    // Bars stand for lines of text: {top, height, width}.
    struct Bar {
        int top, height, width;
    };
    struct Case {
        const char* name;
        std::vector<Bar> bars;
        bool verticalRule;
        // Each band is {top, height}, so the bands of a case add up to the page's 200 rows. One
        // band covering the page means it is not divided.
        std::vector<PageBands::Band> bands;
    };
    // In the first case the bars end at row 40 and start again at row 100, and the cut falls
    // midway, at 70. In the second the first bar holds 600 * 20 = 12000 pixels, as many as the
    // other two together, so the cut lies midway between rows 40 and 80, at 60.
    const std::vector<Case> cases{
        {"two equal lines", {{20, 20, 300}, {100, 20, 300}}, false, {{0, 70}, {70, 130}}},
        // Half the ink is in the first of three lines: the cut follows it, not the page's middle.
        {"a heavy first line", {{20, 20, 600}, {80, 20, 300}, {140, 20, 300}}, false, {{0, 60}, {60, 140}}},
        {"a rule down the page is no ink", {{20, 20, 300}, {100, 20, 300}}, true, {{0, 70}, {70, 130}}},
        {"one line", {{90, 20, 300}}, false, {{0, 200}}},
        {"too little below to share", {{20, 20, 600}, {100, 10, 40}}, false, {{0, 200}}},
        {"lines too close to cut between", {{20, 20, 300}, {41, 20, 300}}, false, {{0, 200}}},
        {"blank", {}, false, {{0, 200}}},
    };
    for (const auto& c : cases) {
        QImage page(640, 200, QImage::Format_Grayscale8);
        page.fill(255);
        QPainter painter(&page);
        for (const auto& bar : c.bars) painter.fillRect(10, bar.top, bar.width, bar.height, Qt::black);
        // The rule marks every row of the page, so no row is blank any more; the bands must still
        // come out as they do without it.
        if (c.verticalRule) painter.fillRect(630, 0, 2, 200, Qt::black);
        painter.end();
        EXPECT_EQ(PageBands::halves(page), c.bands) << c.name;
    }
}

// Engines stay for the next image until released, and a released recogniser starts again.
TEST_F(VisionAnalyzerTest, EnginesStayUntilReleasedAndStartAgainAfter) {
    QSize canvas(900, 240);
    QImage image(canvas, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    draw(painter, "Quarterly invoice 2024", 60, 130, canvas);
    painter.end();
    ASSERT_TRUE(image.save(QString::fromStdString(path("invoice.png").string()), "png"));

    // The second round begins with no engine left, so it passes only if recognition can start
    // again after a release.
    for (int round = 0; round < 2; ++round) {
        LanternAnalysis analysis = VisionAnalyzer{}.analyze(path("invoice.png"), LanternID::make());
        EXPECT_EQ(analysis.text(), "Quarterly invoice 2024") << round;
        EXPECT_GE(TextRecognizer::engineCount(), 1);
        VisionAnalyzer::releaseEngines();
        EXPECT_EQ(TextRecognizer::engineCount(), 0);
    }
}

// The engines a process may have bound what its reading holds: at one, a page that could be read in
// halves is read whole on it, and pages read from two threads at once take turns on it; at two, the
// halves go to two.
TEST_F(VisionAnalyzerTest, AtItsEngineLimitAProcessReadsHalvesAndPagesAtOnceOnTheEnginesItHas) {
    QSize canvas(900, 420);
    QImage image(canvas, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    draw(painter, "Quarterly invoice 2024", 60, 80, canvas);
    draw(painter, "Payment due in March", 60, 140, canvas);
    draw(painter, "Shipping to Lyon", 60, 300, canvas);
    draw(painter, "Reference 88172", 60, 360, canvas);
    painter.end();
    ASSERT_TRUE(image.save(QString::fromStdString(path("halves.png").string()), "png"));
    // The engine limits below mean something only on a page that divides in two. The wide gap
    // between the baselines at 140 and 300 is there to provide the cut.
    ASSERT_EQ(PageBands::halves(image.convertToFormat(QImage::Format_Grayscale8)).size(), 2u) << "no page to share";
    const std::string expected = "Quarterly invoice 2024\nPayment due in March\nShipping to Lyon\nReference 88172";

    struct Case {
        int engines;
        int readingThreads;
    };
    for (const Case c : {Case{1, 1}, Case{1, 2}, Case{2, 1}}) {
        // Drops the engines of the case before, so that each case starts its own under its own
        // limit.
        VisionAnalyzer::releaseEngines();
        // The slots are all made before any thread starts, and each thread writes only its own:
        // thread 0 fills 0 and 1, thread 1 fills 2 and 3. No lock is needed as long as the vector
        // does not grow.
        std::vector<std::string> read(std::size_t(c.readingThreads * 2));
        std::vector<std::thread> threads;
        for (int t = 0; t < c.readingThreads; ++t)
            threads.emplace_back([&, t] {
                for (int page = 0; page < 2; ++page)
                    read[std::size_t(t * 2 + page)] =
                        VisionAnalyzer{4096, c.engines}.analyze(path("halves.png"), LanternID::make()).text();
            });
        // Joining must come before the results are read, and before the vector and the case that
        // the threads hold by reference go out of scope.
        for (auto& thread : threads) thread.join();
        for (const auto& text : read) EXPECT_EQ(text, expected) << c.engines << " engines";
        // An exact count checks both sides: two threads at a limit of one must not start a second
        // engine, and one thread at a limit of two must really use both for the halves.
        EXPECT_EQ(TextRecognizer::mostEngines(), c.engines)
            << c.readingThreads << " threads reading with " << c.engines << " engines";
    }
    VisionAnalyzer::releaseEngines();
}

TEST_F(VisionAnalyzerTest, ReadsLightTextOnDarkModeWindowsAndBesideLightPages) {
    // A dark-mode editor or terminal, and a dark sidebar beside a light page.
    const QColor darkWindow(30, 30, 34), lightText(220, 220, 210), green(80, 250, 123);
    struct Ink {
        QString text;
        int x, y;
        QColor colour;
    };
    struct Case {
        const char* name;
        std::vector<QRect> darkAreas;
        std::vector<Ink> lines; // in reading order
    };
    // In the sidebar case the dark area ends at x = 560, between the texts at 60 and those at 640.
    // The baselines 110, 180, 250 and 390 switch sides line by line, so reading one side after the
    // other would give the wrong order.
    const std::vector<Case> cases{
        {"terminal.png",
         {QRect(0, 0, 1400, 520)},
         {{"git commit -m \"Fix the upload retry\"", 80, 110, lightText},
          {"Xin chào các bạn thân mến", 80, 250, lightText},
          {"Deployment finished: 42 services", 80, 390, green}}},
        {"sidebar.png",
         {QRect(0, 0, 560, 520)},
         {{"Inbox", 60, 110, lightText},
          {"Meeting notes for Tuesday", 640, 180, Qt::black},
          {"Archive", 60, 250, lightText},
          {"Tổng cộng 250.000 đồng", 640, 390, Qt::black}}},
    };
    for (const auto& c : cases) {
        QSize canvas(1400, 520);
        QImage image(canvas, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        // The dark areas go down first, since later painting covers what is already there.
        for (const auto& area : c.darkAreas) painter.fillRect(area, darkWindow);
        std::vector<std::pair<std::string, Rect>> drawn;
        for (const auto& ink : c.lines)
            drawn.emplace_back(ink.text.toStdString(), draw(painter, ink.text, ink.x, ink.y, canvas, ink.colour));
        painter.end();
        ASSERT_TRUE(image.save(QString::fromStdString(path(c.name).string()), "png"));

        LanternAnalysis analysis = VisionAnalyzer{}.analyze(path(c.name), LanternID::make());
        ASSERT_EQ(analysis.lines.size(), drawn.size()) << c.name << "\n" << analysis.text();
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_EQ(analysis.lines[i].text, drawn[i].first) << c.name;
            EXPECT_TRUE(inside(analysis.lines[i].box, drawn[i].second)) << c.name << ": " << drawn[i].first;
        }
    }
}

TEST_F(VisionAnalyzerTest, QRCodeIsDecodedAndItsAreaIsNotReadAsText) {
    const std::string payload = "https://orvane.example/pay?amount=250000";
    ZXing::MultiFormatWriter writer(ZXing::BarcodeFormat::QRCode);
    // With no margin the matrix holds the code alone, so the rectangle computed from its size
    // below is the code's true outline. The white canvas around it supplies the blank border.
    writer.setMargin(0);
    ZXing::BitMatrix matrix = writer.encode(payload, 0, 0);

    QSize canvas(1200, 600);
    QImage image(canvas, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    Rect caption = draw(painter, "Scan to pay", 80, 300, canvas);
    const int module = 8, left = 700, top = 120;
    for (int y = 0; y < matrix.height(); ++y)
        for (int x = 0; x < matrix.width(); ++x)
            if (matrix.get(x, y)) painter.fillRect(left + x * module, top + y * module, module, module, Qt::black);
    painter.end();
    ASSERT_TRUE(image.save(QString::fromStdString(path("pay.png").string()), "png"));
    Rect drawnCode = normalizedBox(PixelBox{double(left), double(top), double(matrix.width() * module),
                                            double(matrix.height() * module)},
                                   canvas.width(), canvas.height());

    LanternAnalysis analysis = VisionAnalyzer{}.analyze(path("pay.png"), LanternID::make());
    ASSERT_EQ(analysis.codes.size(), 1u);
    EXPECT_EQ(analysis.codes[0].payload, payload);
    EXPECT_EQ(analysis.codes[0].symbology, "QRCode");
    // Moving the corner by 0.01 and adding 0.02 to the size leaves the same slack on both sides:
    // 12 pixels across and 6 down on this canvas.
    Rect slack{drawnCode.x - 0.01, drawnCode.y - 0.01, drawnCode.width + 0.02, drawnCode.height + 0.02};
    EXPECT_TRUE(inside(analysis.codes[0].box, slack));
    // Being inside the slack would also hold for a tiny box, so the width must reach nine tenths
    // of the drawn code as well.
    EXPECT_GT(analysis.codes[0].box.width, drawnCode.width * 0.9);

    // A second line here would mean that the code's modules had been read as letters.
    ASSERT_EQ(analysis.lines.size(), 1u) << analysis.text();
    EXPECT_EQ(analysis.lines[0].text, "Scan to pay");
    EXPECT_TRUE(inside(analysis.lines[0].box, caption));
    for (const auto& l : analysis.lines) EXPECT_FALSE(overlaps(l.box, drawnCode)) << l.text;
}

TEST_F(VisionAnalyzerTest, AFileThatCannotBeDecodedIsCorruptWithTheDecodersReasonAndHasNoFaces) {
    // A PNG whose header claims 60000 x 60000 pixels: past what the decoder allocates.
    const QByteArray huge = QByteArray::fromHex("89504e470d0a1a0a0000000d494844520000ea600000ea60080600000080d27542"
                                                "0000000c49444154789c6360a00c000000400001b7347cef0000000049454e44ae426082");
    const struct {
        const char* name;
        QByteArray bytes;
        std::string reason;
    } cases[] = {{"notes.png", "these are words, not pixels", "(Unsupported image format)"},
                 {"empty.png", "", "(the file is empty)"},
                 {"huge.png", huge,
                  "(the image is 60000 x 60000 pixels, more than the decoder takes (" +
                      std::to_string(QImageReader::allocationLimit()) + " MB))"}};
    // Each file has a PNG name whatever its bytes are, so the outcome has to come from the
    // content. The expected size limit is asked of Qt rather than written out, so the text follows
    // the setting in force.
    for (const auto& c : cases) {
        QFile file(QString::fromStdString(path(c.name).string()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        // Closing flushes the bytes before the analyzer opens the file by its path.
        file.close();
        try {
            VisionAnalyzer{}.analyze(path(c.name), LanternID::make());
            // Reached only when analyze returns normally; the failure is recorded and the
            // remaining cases still run.
            ADD_FAILURE() << c.name << ": no error";
        } catch (const VisionAnalyzerError& error) {
            EXPECT_EQ(error.kind(), VisionAnalyzerErrorKind::fileReadCorruptFile) << c.name;
            EXPECT_EQ(error.what(), "The file could not be read as an image. " + c.reason);
        }
        // The same file that makes analyze throw gives faceRects an empty list, without an
        // exception.
        EXPECT_TRUE(VisionAnalyzer{}.faceRects(path(c.name)).empty()) << c.name;
    }
    EXPECT_THROW(VisionAnalyzer{}.analyze(path("missing.png"), LanternID::make()), VisionAnalyzerError);
}

namespace {

// A photo of sand: grain at every scale from a pixel to a twentieth of the picture, in sand's
// colours, with no face and no text. Each octave is a random field enlarged smoothly.
QImage sandPicture(std::uint32_t seed, int width, int height) {
    // A seed repeats its picture with the same standard library; the algorithm behind the normal
    // distribution is left to each library.
    std::mt19937 random(seed);
    std::normal_distribution<float> grain(0, 1);
    std::vector<float> depth(std::size_t(width) * std::size_t(height), 0);
    // Steps double from 1 to 64, which makes seven layers. Each is divided by the square root of
    // its step, so the layer at 4 counts half as much as the finest and the one at 64 an eighth:
    // coarse patches show without drowning the grain.
    for (int step = 1; step <= 64; step *= 2) {
        // At step 64 a picture of 1920 by 1080 starts from a field of 30 by 16. The lower bound of
        // 1 keeps a small picture from asking for an empty field.
        QImage field(std::max(1, width / step), std::max(1, height / step), QImage::Format_Grayscale8);
        for (int y = 0; y < field.height(); ++y)
            for (int x = 0; x < field.width(); ++x)
                field.scanLine(y)[x] = uchar(std::clamp(128 + 40 * grain(random), 0.f, 255.f));
        const QImage large = field.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                depth[std::size_t(y) * std::size_t(width) + std::size_t(x)] +=
                    (large.constScanLine(y)[x] - 128) / std::sqrt(float(step));
    }
    // These are iterators into depth, read again for every pixel below, so depth must stay
    // unchanged until the picture is done.
    const auto [low, high] = std::ranges::minmax_element(depth);
    QImage sand(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Stretches the sum to the range 0 to 1 whatever the seed gave, so the colours below
            // run from (170, 140, 90) to (255, 240, 200) and stay within a byte.
            const float v = (depth[std::size_t(y) * std::size_t(width) + std::size_t(x)] - *low) / (*high - *low);
            sand.setPixel(x, y, qRgb(int(170 + 85 * v), int(140 + 100 * v), int(90 + 110 * v)));
        }
    return sand;
}

// Photographs of people that opencv-doc ships with its tutorials.
const fs::path tutorialPictures = "/usr/share/doc/opencv-doc/opencv4/html";

} // namespace

TEST_F(VisionAnalyzerTest, SandHasNoFacesAndPeopleKeepTheirs) {
    // Grain once made the frontal cascade agree on a patch or two in a few pictures of this kind.
    for (std::uint32_t seed = 5; seed <= 10; ++seed) {
        // Odd seeds make landscape pictures of 1920 by 1080, even ones portrait pictures of 1536
        // by 2048, three of each.
        const QImage sand = sandPicture(seed, seed % 2 ? 1920 : 1536, seed % 2 ? 1080 : 2048);
        const auto file = path("sand-" + std::to_string(seed) + ".png");
        ASSERT_TRUE(sand.save(QString::fromStdString(file.string())));
        EXPECT_EQ(VisionAnalyzer{}.faceRects(file).size(), 0u) << "seed " << seed;
    }

    // The counterpart to the sand: a detector made strict enough to ignore grain must still find
    // these faces, in the exact number given.
    const struct {
        const char* name;
        std::size_t faces;
    } people[] = {{"julia_facedetect_sample.jpg", 1}, {"face_swapped.jpg", 1}, {"facereg.jpg", 4}};
    for (const auto& c : people) {
        const fs::path file = tutorialPictures / c.name;
        // Checked first, so that a package that is not installed is reported as such and not as a
        // wrong number of faces.
        ASSERT_TRUE(fs::exists(file)) << file << ": opencv-doc is missing";
        EXPECT_EQ(VisionAnalyzer{}.faceRects(file).size(), c.faces) << c.name;
    }
}
