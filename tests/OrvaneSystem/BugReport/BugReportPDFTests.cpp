/*
 * Writes bug reports to PDF files and examines them from outside with the poppler tools: pdftotext
 * for the words and their order, pdfinfo for title, page size and page count, and pdftoppm for the
 * pixels of a picture. Each test writes into the fixture's own temporary folder and then runs the
 * tool it needs on the finished file. The helpers answer a failed tool with an empty string, so a
 * missing tool shows up as a failed expectation in the test.
 */
#include "OrvaneSystem/BugReport/BugReportPDF.h"
#include "OrvaneSystem/BugReport/BugReportPDFError.h"

#include "OrvaneSystem/GuiApplication.h"
#include "Support/TemporaryFolder.h"

#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

#include <filesystem>

using namespace orvane;
namespace fs = std::filesystem;

namespace {

// What a poppler tool prints about the file.
std::string popplerOutput(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    // A tool that cannot start, runs longer than a minute or exits with an error gives the same
    // empty string as one that prints nothing.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) return "";
    return process.readAllStandardOutput().toStdString();
}

// The final "-" sends the text to standard output, where popplerOutput collects it, instead of to
// a file beside the PDF.
std::string pdfText(const fs::path& pdf) { return popplerOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QString::fromStdString(pdf.string()), "-"}); }
// One field of pdfinfo's answer, as "Pages" or "Page size".
std::string pdfInfo(const fs::path& pdf, const std::string& field) {
    // The newline put in front lets a field on the very first line be found by the same search,
    // which accepts a name only at the start of a line.
    const std::string all = "\n" + popplerOutput(QStringLiteral("pdfinfo"), {QString::fromStdString(pdf.string())});
    const auto start = all.find("\n" + field + ":");
    if (start == std::string::npos) return "";
    // Skips the newline, the name and the colon: for "Pages" that is 7 characters from start. A
    // field without a value stops at its own line end and gives an empty string.
    const auto value = all.find_first_not_of(' ', start + field.size() + 2);
    return all.substr(value, all.find('\n', value) - value);
}

QImage filledImage(QSize size, QColor color) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// The application object is made before any test body runs, because the writer and the images need
// Qt's GUI side to be up.
struct BugReportPDFTest : ::testing::Test {
    void SetUp() override { test::ensureGuiApplication(); }
    orvane::testing::TemporaryFolder folder;
};

} // namespace

TEST_F(BugReportPDFTest, WritesTheSectionsInOrderWithPlaceTitlesWithoutAddresses) {
    BugReportLabels labels;
    labels.system = "System";
    const BugReport report{
        .title = "Export\n  loses layers",
        .expected = "  The layers stay.  ",
        .actual = " \n ",
        .steps = {{.caption = "Open the image",
                   .imageName = "01.png",
                   .time = "9:05:07 AM",
                   .appName = "Krita",
                   .context = CaptureContext(LanternID::make(), "Docs", "https://www.example.org/secret-path", ""),
                   .note = "I said this"},
                  {.caption = " ", .imageName = "02.png", .note = " "}},
        .environment = {{"System", "Debian GNU/Linux 13"}, {"App", "Krita 5.2"}},
    };
    const fs::path pdf = folder / "report.pdf";
    // One picture is passed for two steps, so the second step has an image name but no picture to
    // go with it.
    BugReportPDF::write(report, {filledImage({800, 500}, Qt::red)}, labels, pdf);

    const std::string words = pdfText(pdf);
    std::vector<std::string> inOrder{"Export loses layers", "Steps", "1. Open the image", "9:05:07 AM · Krita · example.org",
                                     "Voice note: I said this", "2.", "Expected", "The layers stay.", "Environment",
                                     "System: Debian GNU/Linux 13", "App: Krita 5.2"};
    std::size_t at = 0;
    for (const std::string& expected : inOrder) {
        // Each search starts where the last match ended, so a phrase that stands too early in the
        // text counts as missing.
        const auto found = words.find(expected, at);
        ASSERT_NE(found, std::string::npos) << expected << " after " << at << " in\n" << words;
        at = found + expected.size();
    }
    EXPECT_EQ(words.find("secret-path"), std::string::npos);
    EXPECT_EQ(words.find("Actual"), std::string::npos) << "a blank section is left out";
    EXPECT_EQ(pdfInfo(pdf, "Title"), "Export loses layers");
}

TEST_F(BugReportPDFTest, PageSizeFollowsTheLocalesMeasurementSystem) {
    const fs::path pdf = folder / "empty.pdf";
    // A wholly empty report is still a valid one: it makes a single page under the title "Bug
    // report".
    BugReportPDF::write({}, {}, {}, pdf);
    // Thirteen characters cover "612 x 792 pts" and cut off the paper name that pdfinfo may add
    // after it.
    EXPECT_EQ(pdfInfo(pdf, "Page size").substr(0, 13), BugReportPDF::usesLetter() ? "612 x 792 pts" : "595 x 842 pts");
    EXPECT_EQ(pdfInfo(pdf, "Pages"), "1");
    EXPECT_NE(pdfText(pdf).find("Bug report"), std::string::npos);
}

TEST_F(BugReportPDFTest, TheScreenshotStandsBelowItsStepAcrossTheTextWidth) {
    const fs::path pdf = folder / "picture.pdf";
    BugReportPDF::write({.steps = {{.caption = "Look", .imageName = "01.png"}}}, {filledImage({1000, 400}, QColor(20, 160, 60))}, {},
                        pdf);
    // At 72 dots per inch one pixel is one point, so the margin can be used as a pixel distance
    // below. The tool adds ".png" to the name "page" itself.
    popplerOutput(QStringLiteral("pdftoppm"), QStringList{QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"), QStringLiteral("-singlefile"), QString::fromStdString(pdf.string()),
                                QString::fromStdString((folder / "page").string())});
    const QImage page(QString::fromStdString((folder / "page.png").string()));
    ASSERT_FALSE(page.isNull());
    const double width = page.width() - 2 * BugReportPDF::margin;
    // Under the title, the heading and the step's line, a row across the picture: green from one
    // margin to the other, white in the margins.
    const int row = 230;
    int green = 0, samples = 0;
    // Samples are counted in the loop header, so the comparison afterwards demands that every one
    // of them is green. The loop ends 12 pixels short of the right margin to keep off the
    // picture's edge.
    for (int x = 60; x < int(BugReportPDF::margin + width) - 12; x += 20, ++samples) {
        const QColor pixel = page.pixelColor(x, row);
        // The bounds leave room for slight colour shifts around (20, 160, 60), while white fails
        // on its red part.
        if (pixel.green() > 120 && pixel.red() < 80) ++green;
    }
    EXPECT_EQ(green, samples);
    EXPECT_EQ(page.pixelColor(20, row), QColor(Qt::white));
    EXPECT_EQ(page.pixelColor(page.width() - 20, row), QColor(Qt::white));
}

TEST_F(BugReportPDFTest, LongCaptionsRunOnAcrossPagesAndEnd) {
    std::string caption = "First line";
    for (int i = 2; i <= 3000; ++i) caption += "\nline " + std::to_string(i);
    // One unbroken word wider than a page goes over several lines, never nowhere.
    caption += "\n" + std::string(5000, 'W');
    std::vector<BugReport::Step> steps(40, BugReport::Step{.caption = "A step", .imageName = "01.png"});
    // Index 20 is step 21, so steps stand both before and after the long caption, and the last of
    // them must still be printed.
    steps[20].caption = caption;
    const fs::path pdf = folder / "long.pdf";
    BugReportPDF::write({.steps = steps}, std::vector<std::optional<QImage>>(40, filledImage({1800, 1125}, Qt::gray)), {}, pdf);
    const std::string words = pdfText(pdf);
    EXPECT_NE(words.find("line 3000"), std::string::npos);
    EXPECT_NE(words.find("40. A step"), std::string::npos);
    // The leading "0" keeps stoi from throwing when pdfinfo gave nothing: the count is then 0 and
    // the expectation fails in the ordinary way.
    EXPECT_GT(std::stoi("0" + pdfInfo(pdf, "Pages")), 60);
}

TEST_F(BugReportPDFTest, AnUnwritableDestinationThrowsAndLeavesNothing) {
    // The folder "missing" is not created, so the file cannot be opened for writing.
    const fs::path pdf = folder / "missing" / "report.pdf";
    EXPECT_THROW(BugReportPDF::write({}, {}, {}, pdf), BugReportPDFError);
    EXPECT_FALSE(fs::exists(pdf));
}
