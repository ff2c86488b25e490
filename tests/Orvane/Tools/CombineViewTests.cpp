/*
 * Drives the combine window through its public calls and signals, and checks the GIF writer by
 * reading its file back. CombineFixture writes real PNG files into a scratch folder and hands the
 * view callbacks that record what it hangs, fails to write or asks for. Previews, hangs and
 * exports finish later, so the tests connect to the signals first, start the work and then serve
 * events until the result arrives.
 */
#include "Orvane/Tools/CombineExports.h"
#include "Orvane/Tools/CombineView.h"

#include "Orvane/WidgetApplication.h"
#include "Support/ScratchFolder.h"
#include "Support/ServeUntil.h"

#include <QImageReader>

#include <gtest/gtest.h>

using namespace orvane;
using orvane::test::serveUntil;
using orvane::testing::ScratchFolder;
namespace fs = std::filesystem;

namespace {

// The callbacks given to a view point back into the fixture, so the fixture must outlive it. The
// tests declare the fixture first, and the view is then destroyed before it.
struct CombineFixture {
    // Qt needs its application object before the first widget is made.
    CombineFixture() { orvane::testing::ensureWidgetApplication(); }

    fs::path picture(const std::string& name, QSize size, QColor colour) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        const fs::path file = folder.path() / name;
        image.save(QString::fromStdString(file.string()), "PNG");
        return file;
    }
    // A view whose hang and failures are recorded, and whose save dialog answers `saveTo`.
    std::unique_ptr<CombineView> view(std::vector<fs::path> files) {
        CombineView::Actions actions;
        actions.hang = [this](const QImage& image) { hung.push_back(image); };
        actions.writeFailed = [this](const fs::path& file) { failed.push_back(file); };
        // The answer is read at each call, so a test can change saveTo between two exports of the
        // same view.
        actions.askSaveURL = [this](const QString&, const QString& name) {
            asked.push_back(name);
            return saveTo;
        };
        return std::make_unique<CombineView>(std::move(files), std::move(actions));
    }

    ScratchFolder folder;
    std::vector<QImage> hung;
    std::vector<fs::path> failed;
    std::vector<QString> asked;
    // Empty stands for a cancelled dialog.
    std::optional<fs::path> saveTo;
};

} // namespace

// previewRenders counts renders when they are asked for: the counts below are right before any
// event is served. previewChanged tells when one has arrived.
TEST(CombineView, ThePreviewRendersForAWholePixelOfSpacingALayoutOrABackgroundAndNotWithinOnePixel) {
    CombineFixture f;
    auto view = f.view({f.picture("a.png", {40, 30}, Qt::red), f.picture("b.png", {40, 30}, Qt::blue)});
    int changes = 0;
    QObject::connect(view.get(), &CombineView::previewChanged, [&] { ++changes; });
    EXPECT_EQ(view->previewRenders(), 0) << "nothing renders before the window shows";
    view->show();
    ASSERT_TRUE(serveUntil([&] { return changes == 1; }));
    // Thumbnails with half the spacing: 8 around and between.
    ASSERT_TRUE(view->preview());
    // The width is 8 + 40 + 8 = 56 and the height 8 + 30 + 8 + 30 + 8 = 84, so the second picture
    // starts at row 8 + 30 + 8 = 46.
    EXPECT_EQ(view->preview()->size(), QSize(56, 84));
    EXPECT_EQ(view->preview()->pixelColor(8, 8), QColor(Qt::red));
    EXPECT_EQ(view->preview()->pixelColor(8, 46), QColor(Qt::blue));

    // Both truncate to the 16 already shown, so neither asks for a render; 17.0 below reaches the
    // next whole pixel.
    for (const double spacing : {16.2, 16.9}) view->setSpacing(spacing);
    EXPECT_EQ(view->previewRenders(), 1);
    view->setSpacing(17.0);
    EXPECT_EQ(view->previewRenders(), 2);
    // One render each for the layout and the background, added to the two before.
    view->setCombineLayout(CombineLayout::horizontal);
    view->setBackground(QColor(0, 0, 0, 128));
    EXPECT_EQ(view->previewRenders(), 4);
    // The last one asked for is the one shown, whatever order the renders end in: side by side,
    // 8.5 around and between (truncated to whole pixels), on the translucent background.
    const QSize last(int(40 * 2 + 8.5 * 3), int(30 + 8.5 * 2));
    // Three renders may be under way at once. The size is 105 × 47, from 105.5 and 47.0, which
    // only the horizontal layout gives.
    ASSERT_TRUE(serveUntil([&] { return view->preview()->size() == last; })) << view->preview()->width();
    EXPECT_EQ(view->preview()->pixelColor(0, 0).alpha(), 128);
    // Lets a late result of an earlier render arrive; it must not replace the last one.
    QCoreApplication::processEvents();
    EXPECT_EQ(view->preview()->size(), last);
}

// The missing path is never written, so the file between the two pictures cannot be read. It must
// leave neither a gap nor a second spacing in the result.
TEST(CombineView, HangCombinesAtFullSizeWithTheWholeSpacingSkipsUnreadableFilesAndClosesThisWindow) {
    CombineFixture f;
    const fs::path missing = f.folder.path() / "gone.png";
    auto view = f.view({f.picture("a.png", {1200, 30}, Qt::red), missing, f.picture("b.png", {600, 30}, Qt::blue)});
    // The unique_ptr owns the view. Deleting itself on close would free it twice, and the
    // visibility check below would read a dead object.
    view->setAttribute(Qt::WA_DeleteOnClose, false);
    view->show();
    // Another window is made the active one, so a hang that closed whichever window is active
    // would close the wrong one and fail here.
    QWidget other;
    other.show();
    other.activateWindow();
    bool finished = false;
    // The signal also comes when nothing was hung, so only a true value ends the wait.
    QObject::connect(view.get(), &CombineView::hangFinished, [&](bool hung) { finished = hung; });
    view->hangOnStrip();
    ASSERT_TRUE(serveUntil([&] { return finished; }));
    ASSERT_EQ(f.hung.size(), 1u);
    // Full size: the second enlarged to the first's 1200 width, 60 high.
    EXPECT_EQ(f.hung[0].size(), QSize(1200 + 32, 16 + 30 + 16 + 60 + 16));
    EXPECT_FALSE(view->isVisible());
    EXPECT_TRUE(other.isVisible());
}

// Both outcomes still send their finished signal, which is what the waits rely on. An export
// reports 0 for no picture to write; that is no write failure, so failed stays empty.
TEST(CombineView, WithNothingReadableHangDoesNothingAndExportsWriteNoFile) {
    CombineFixture f;
    auto view = f.view({f.folder.path() / "gone.png"});
    view->show();
    int hangs = 0;
    std::vector<int> exports;
    QObject::connect(view.get(), &CombineView::hangFinished, [&](bool) { ++hangs; });
    QObject::connect(view.get(), &CombineView::exportFinished, [&](int written) { exports.push_back(written); });
    view->hangOnStrip();
    ASSERT_TRUE(serveUntil([&] { return hangs == 1; }));
    EXPECT_TRUE(f.hung.empty());
    EXPECT_TRUE(view->isVisible());

    f.saveTo = f.folder.path() / "out.pdf";
    view->exportPDF();
    f.saveTo = f.folder.path() / "out.gif";
    view->exportGIF();
    ASSERT_TRUE(serveUntil([&] { return exports.size() == 2; }));
    EXPECT_EQ(exports, (std::vector<int>{0, 0}));
    EXPECT_FALSE(fs::exists(f.folder.path() / "out.pdf"));
    EXPECT_FALSE(fs::exists(f.folder.path() / "out.gif"));
    // The dialog was asked once per export, each time with a suggested name of the right type.
    EXPECT_EQ(f.asked, (std::vector<QString>{"Orvane.pdf", "Orvane.gif"}));
    EXPECT_TRUE(f.failed.empty());

    // Cancelling the save dialog exports nothing.
    f.saveTo.reset();
    // A cancelled export sends no signal, so there is nothing to wait for: the count has to stay
    // at the two from before.
    view->exportPDF();
    QCoreApplication::processEvents();
    EXPECT_EQ(exports.size(), 2u);
}

// The parent folder does not exist, so the files cannot be created. A failed write reports -1,
// unlike the 0 for nothing to write, and names the file. The first export is awaited before the
// second starts, which fixes the order of the recorded files.
TEST(CombineView, AnExportThatCannotBeWrittenIsReportedWithItsFile) {
    CombineFixture f;
    auto view = f.view({f.picture("a.png", {40, 30}, Qt::red)});
    std::vector<int> exports;
    QObject::connect(view.get(), &CombineView::exportFinished, [&](int written) { exports.push_back(written); });
    f.saveTo = f.folder.path() / "no such folder" / "out.pdf";
    view->exportPDF();
    ASSERT_TRUE(serveUntil([&] { return exports.size() == 1; }));
    f.saveTo = f.folder.path() / "no such folder" / "out.gif";
    view->exportGIF();
    ASSERT_TRUE(serveUntil([&] { return exports.size() == 2; }));
    EXPECT_EQ(exports, (std::vector<int>{-1, -1}));
    EXPECT_EQ(f.failed, (std::vector<fs::path>{f.folder.path() / "no such folder" / "out.pdf",
                                                f.folder.path() / "no such folder" / "out.gif"}));
}

TEST(CombineExports, AGifHasAFrameOfItsOwnSizePerImageShownForEightTenthsLoopingForEver) {
    CombineFixture f;
    QImage wide(60, 20, QImage::Format_RGBA8888_Premultiplied), tall(20, 50, QImage::Format_RGBA8888_Premultiplied);
    wide.fill(Qt::red);
    tall.fill(Qt::blue);
    // More colours than a palette holds: the nearest are taken.
    QImage ramp(300, 10, QImage::Format_RGBA8888_Premultiplied);
    // Every pixel gets a colour of its own, 3000 in all, against the 256 a GIF palette can hold.
    // The remainder keeps red within a byte for x above 255.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 300; ++x) ramp.setPixelColor(x, y, QColor(x % 256, x / 2, y * 20));
    const fs::path gif = f.folder.path() / "out.gif";
    ASSERT_EQ(writeGIF({wide, tall, ramp}, gif, 0.8), 3);
    QImageReader reader(QString::fromStdString(gif.string()));
    EXPECT_EQ(reader.imageCount(), 3);
    // Qt reports -1 for an animation that repeats without end.
    EXPECT_EQ(reader.loopCount(), -1) << "for ever";
    QImage frame = reader.read();
    // Qt gives the delay in milliseconds, the writer takes seconds: 0.8 becomes 800.
    EXPECT_EQ(reader.nextImageDelay(), 800);
    // A picture of few colours keeps them exactly.
    EXPECT_EQ(frame.pixelColor(10, 10), QColor(Qt::red));
    ASSERT_TRUE(reader.read(&frame));
    // Row 40 lies below the 20 rows of the first picture, so the image read must not be cut to the
    // first frame's height.
    EXPECT_EQ(frame.pixelColor(10, 40), QColor(Qt::blue));
    ASSERT_TRUE(reader.read(&frame));
    const QColor near = frame.pixelColor(150, 5);
    // The source pixel at (150, 5) is (150, 150 / 2, 5 × 20) = (150, 75, 100); the tolerance
    // leaves room for the nearest palette colour.
    EXPECT_NEAR(near.red(), 150, 12);
    EXPECT_NEAR(near.green(), 75, 12);
    EXPECT_NEAR(near.blue(), 100, 12);
}
