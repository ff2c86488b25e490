/*
 * Checks which screenshots count as the same picture and how matches are ranked. Painted windows
 * stand for screenshots: variants of a mail window must fall under the distance threshold, while
 * an editor, a gallery and a document must stay at or above it. The tests save them to a temporary
 * folder and either compare two prints directly or let a Lookalikes object search a candidate
 * list. That object keeps the prints it has made, so the ranking test depends on calling it again
 * after files have been deleted and added.
 */
#include "OrvaneSystem/Imaging/Lookalikes.h"

#include "OrvaneSystem/GuiApplication.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orvane;
namespace fs = std::filesystem;

namespace {

// A mail window: title bar with a clock in its right corner, a list of messages on the left and
// the open message on the right.
QImage mailWindow(const QString& clock = "09:41") {
    QImage image(1440, 900, QImage::Format_RGB32);
    image.fill(QColor(250, 250, 252));
    QPainter painter(&image);
    painter.fillRect(0, 0, 1440, 32, QColor(40, 40, 48));
    painter.setPen(Qt::white);
    painter.setFont(QFont("DejaVu Sans", 14));
    // The clock is the only thing that varies between two mail windows. Its box is 90 × 32, about
    // 0.2 % of the 1440 × 900 pixels, so a changed time must not break a match.
    painter.drawText(QRect(1340, 0, 90, 32), Qt::AlignCenter, clock);
    painter.fillRect(0, 32, 420, 868, QColor(232, 236, 242));
    for (int i = 0; i < 12; ++i) {
        painter.fillRect(24, 60 + i * 68, 300, 14, QColor(30, 30, 30));
        painter.fillRect(24, 84 + i * 68, 360, 10, QColor(120, 120, 130));
    }
    painter.fillRect(460, 60, 700, 28, QColor(20, 20, 20));
    // The remainder makes ragged line ends that are the same on every run: y = 120 gives 880 - 60
    // = 820 pixels, y = 146 gives 880 - 238 = 642. Random widths would make the distances vary.
    for (int y = 120; y < 860; y += 26) painter.fillRect(460, y, 880 - (y * 53) % 300, 10, QColor(60, 60, 60));
    return image;
}

// A code editor: dark, with a file tree and coloured lines.
QImage editorWindow() {
    QImage image(1440, 900, QImage::Format_RGB32);
    image.fill(QColor(30, 32, 38));
    QPainter painter(&image);
    painter.fillRect(0, 0, 260, 900, QColor(24, 25, 30));
    // Entries cycle through three indents, x 20, 34 and 48, to look like nested folders.
    for (int i = 0; i < 30; ++i) painter.fillRect(20 + (i % 3) * 14, 20 + i * 28, 140, 10, QColor(150, 150, 160));
    const QColor colours[] = {QColor(200, 120, 220), QColor(120, 200, 140), QColor(230, 190, 110), QColor(110, 170, 240)};
    for (int i = 0; i < 40; ++i)
        painter.fillRect(300 + (i % 5) * 30, 20 + i * 22, 200 + (i * 97) % 700, 9, colours[i % 4]);
    return image;
}

// A photo-like page: a big picture on top of white text.
QImage galleryWindow() {
    QImage image(1440, 900, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, 500);
    sky.setColorAt(0, QColor(90, 150, 230));
    sky.setColorAt(1, QColor(250, 200, 140));
    painter.fillRect(0, 0, 1440, 500, sky);
    painter.setBrush(QColor(40, 90, 50));
    painter.setPen(Qt::NoPen);
    // The ellipse spans x 300 to 1500 and y 360 to 760, so it is cut off at the right edge and
    // overlaps both the sky and the white page. The text bars come later and lie on top of it.
    painter.drawEllipse(QPoint(900, 560), 600, 200);
    for (int y = 700; y < 880; y += 30) painter.fillRect(120, y, 1100, 12, QColor(50, 50, 50));
    return image;
}

// A light document: a white page of text on a gray desk, no sidebar.
QImage documentWindow() {
    QImage image(1440, 900, QImage::Format_RGB32);
    image.fill(QColor(220, 220, 224));
    QPainter painter(&image);
    // This bar has the same size and colour as the mail window's, so the two must be told apart by
    // what lies below it.
    painter.fillRect(0, 0, 1440, 32, QColor(40, 40, 48));
    painter.fillRect(320, 60, 800, 840, Qt::white);
    painter.fillRect(400, 110, 500, 30, QColor(20, 20, 20));
    for (int y = 180; y < 880; y += 24) painter.fillRect(400, y, 640 - (y * 31) % 200, 10, QColor(50, 50, 50));
    return image;
}

// Gives each test its own temporary folder, which QTemporaryDir removes along with the fixture,
// and a way to turn a painted window into a file.
class LookalikesTest : public ::testing::Test {
protected:
    void SetUp() override { test::ensureGuiApplication(); }
    QTemporaryDir dir;
    // The format is passed explicitly and does not depend on the file's suffix; a quality of -1
    // means Qt's default. A failed save is recorded but does not stop the test, and the path is
    // returned either way.
    fs::path save(const char* name, const QImage& image, const char* format = "png", int quality = -1) {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(image.save(path, format, quality)) << name;
        return path.toStdString();
    }
};

} // namespace

TEST_F(LookalikesTest, ReencodedScaledAndReclockedScreenshotsMatchAndOthersDoNot) {
    const QImage query = mailWindow();
    struct Case {
        const char* name;
        QImage image;
        const char* format;
        bool matches;
    };
    // The scaled case is 0.9 of the original on both edges (1296 × 810), so the proportions stay
    // the same although the aspect ratio is ignored.
    const Case cases[] = {
        {"same.png", mailWindow(), "png", true},
        {"jpeg.jpg", mailWindow(), "jpeg", true},
        {"scaled.png", mailWindow().scaled(1296, 810, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), "png", true},
        {"clock.png", mailWindow("10:27"), "png", true},
        {"editor.png", editorWindow(), "png", false},
        {"gallery.png", galleryWindow(), "png", false},
        {"document.png", documentWindow(), "png", false},
    };
    Lookalikes lookalikes;
    for (const auto& c : cases) {
        // Quality 80 makes the JPEG case visibly lossy; for PNG it affects compression only, not
        // pixels.
        const auto print = lookalikes.featurePrint(save(c.name, c.image, c.format, 80));
        ASSERT_TRUE(print) << c.name;
        const float distance = Lookalikes::distance(*Lookalikes::print(query), *print);
        // The comparison is strict: a distance equal to the threshold is no match.
        EXPECT_EQ(distance < Lookalikes::threshold, c.matches) << c.name << " at " << distance;
    }
}

TEST_F(LookalikesTest, MatchesComeNearestFirstUpToTheLimitFromPrintsMadeOnce) {
    const auto same = LanternID::make(), twice = LanternID::make(), clock = LanternID::make(), other = LanternID::make(),
               later = LanternID::make();
    const fs::path shot = save("shot.png", mailWindow());
    const fs::path reclocked = save("clock.png", mailWindow("10:27"));
    const fs::path notYet = dir.filePath("later.png").toStdString();
    // The slightly different clock picture is listed before the identical ones, so the expected
    // order can only come from sorting by distance. The last candidate has no file yet.
    const std::vector<std::pair<LanternID, fs::path>> candidates{
        {clock, reclocked}, {same, shot}, {other, save("editor.png", editorWindow())}, {twice, shot}, {later, notYet}};
    Lookalikes lookalikes;
    const QImage query = mailWindow();

    const auto all = lookalikes.matches(query, candidates, 10);
    // Of five candidates the editor is too far away and the last one cannot be read, which leaves
    // three.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0], (Lookalikes::Match{same, 0})) << "identical first";
    EXPECT_EQ(all[1], (Lookalikes::Match{twice, 0})) << "the same file again, in the candidates' order";
    EXPECT_EQ(all[2].id, clock);
    EXPECT_GT(all[2].distance, 0);
    EXPECT_TRUE(lookalikes.matches(query, candidates, 0).empty());
    EXPECT_EQ(lookalikes.matches(query, candidates, 1).size(), 1u);

    // Prints are kept: a file deleted since still matches; one that could not be read is tried again.
    fs::remove(shot);
    save("later.png", mailWindow());
    const auto again = lookalikes.matches(query, candidates, 10);
    // The deleted file still matches twice from its kept print, the newly saved one joins them at
    // distance 0, and the clock comes last. Ties keep the candidates' order, which puts the new
    // file third.
    ASSERT_EQ(again.size(), 4u);
    EXPECT_EQ(again[0].id, same);
    EXPECT_EQ(again[2].id, later);
    EXPECT_TRUE(lookalikes.matches(QImage(), candidates, 10).empty());
}

TEST(Lookalikes, PrintsAreMadeFromCopiesOfAtMost512Pixels) {
    // A 2000 × 100 strip prints as its 512 × 26 copy does, a small image as itself.
    QImage strip(2000, 100, QImage::Format_RGB32);
    for (int x = 0; x < 2000; ++x)
        for (int y = 0; y < 100; ++y) strip.setPixel(x, y, qRgb(x % 256, (x / 8) % 256, y * 2));
    // 512 / 2000 = 0.256 and 100 × 0.256 = 25.6, rounded to 26. The same smooth filter is needed
    // for the two prints to be equal.
    const QImage copy = strip.scaled(512, 26, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_EQ(Lookalikes::print(strip), Lookalikes::print(copy));
    EXPECT_FALSE(Lookalikes::print(QImage()));
}
