// The preview panel as a widget: what it shows of a file, and that a picture is decoded away from
// the main thread at no more than the screen's size.
#include "Orvane/Preview/PreviewPanel.h"
#include "Orvane/Preview/QuickLookSource.h"
#include "Orvane/WidgetApplication.h"
#include "Support/ServeUntil.h"
#include "Support/TemporaryFolder.h"

#include <QImage>
#include <QKeyEvent>

#include <gtest/gtest.h>

using namespace orvane;
using orvane::test::serveUntil;

namespace {

std::filesystem::path picture(const std::filesystem::path& folder, const std::string& name, QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    const auto file = folder / name;
    image.save(QString::fromStdString(file.string()), "PNG");
    return file;
}

} // namespace

TEST(PreviewPanel, ALargePictureIsDecodedOnAWorkerAtTheScreensSizeAndALaterFileTakesThePanel) {
    orvane::testing::ensureWidgetApplication();
    orvane::testing::TemporaryFolder folder;
    // Wider than the 800 × 600 test screen by far.
    const auto large = picture(folder.path(), "large.png", {5120, 2880}, Qt::darkGreen);
    const auto small = picture(folder.path(), "small.png", {200, 100}, Qt::red);
    PreviewPanel panel;

    panel.showFile(large);
    EXPECT_TRUE(panel.isVisible());
    EXPECT_EQ(panel.content(), PreviewPanel::Content::picture);
    EXPECT_TRUE(panel.picture().isNull()) << "not decoded while the main thread waits";
    ASSERT_TRUE(serveUntil([&] { return !panel.picture().isNull(); }));
    EXPECT_EQ(panel.picture().size(), QSize(800, 450));
    const QImage shown = panel.grab().toImage();
    EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(Qt::darkGreen));

    // Paged on before the first decode is done: the later file is what shows.
    QuickLookSource source;
    source.setUrls({large, small});
    panel.setSource(&source);
    panel.reloadData();
    const QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QCoreApplication::sendEvent(&panel, const_cast<QKeyEvent*>(&right));
    EXPECT_EQ(panel.file(), small);
    ASSERT_TRUE(serveUntil([&] { return !panel.picture().isNull(); }));
    serveUntil([] { return false; }, 200);
    EXPECT_EQ(panel.picture().size(), QSize(200, 100)) << "a small picture is kept at its own size";
    EXPECT_EQ(panel.file(), small);

    // A file that says it is a picture and is not one shows its name.
    const auto broken = folder.path() / "broken.png";
    std::filesystem::copy_file(small, broken);
    std::filesystem::resize_file(broken, 60);
    panel.showFile(broken);
    EXPECT_TRUE(serveUntil([&] { return panel.content() == PreviewPanel::Content::other; }));
}
