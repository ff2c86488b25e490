// Thumbnails made in the reader's picture process, as the application makes them: the same picture
// as one made here, and nothing, with the application untouched, when the process finds no picture,
// dies or hangs.
#include "OrvaneSystem/Thumbnails/PictureProcess.h"
#include "OrvaneSystem/Thumbnails/Thumbnailer.h"

#include "OrvaneSystem/GuiApplication.h"
#include "Support/TemporaryFolder.h"

#include <QColorSpace>
#include <QImage>

#include <gtest/gtest.h>

#include <fstream>

using namespace orvane;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

const fs::path pictureProgram = ORVANE_READER;

fs::path script(const orvane::testing::TemporaryFolder& folder, const std::string& name, const std::string& body) {
    const fs::path file = folder.write(name, "#!/bin/sh\n" + body + "\n");
    fs::permissions(file, fs::perms::owner_all);
    return file;
}

} // namespace

TEST(PictureProcess, MakesTheThumbnailAsTheApplicationWouldAndNothingWhenItFails) {
    orvane::test::ensureGuiApplication();
    orvane::testing::TemporaryFolder folder;
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    for (int x = 0; x < 200; ++x) picture.setPixel(x, 10, qRgb(255, 0, 0));
    const fs::path file = folder / "shot.png";
    ASSERT_TRUE(picture.save(QString::fromStdString(file.string())));

    const auto here = Thumbnailer::imageThumbnail(file, 128);
    const auto there = PictureProcess::make(pictureProgram, file, 128);
    ASSERT_TRUE(here && there);
    EXPECT_EQ(there->originalSize, QSize(400, 300));
    EXPECT_EQ(there->image.size(), QSize(128, 96));
    EXPECT_EQ(there->image, here->image.convertToFormat(QImage::Format_RGBA8888_Premultiplied));
    EXPECT_EQ(there->image.colorSpace(), here->image.colorSpace());
    // The application's thumbnailer goes through it.
    Thumbnailer thumbnailer(folder / "cache", pictureProgram);
    const auto made = thumbnailer.makeThumbnail(file, LanternKind::image, 128);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->image, there->image);

    EXPECT_FALSE(PictureProcess::make(pictureProgram, folder.write("notes.png", "words, not pixels"), 128));
    EXPECT_FALSE(PictureProcess::make(pictureProgram, folder / "missing.png", 128));
    EXPECT_FALSE(PictureProcess::make(folder / "no-such-program", file, 128));
    // A process that dies, or says more than was asked, or never answers (killed at its time).
    EXPECT_FALSE(PictureProcess::make(script(folder, "dies.sh", "kill -SEGV $$"), file, 128));
    EXPECT_FALSE(PictureProcess::make(script(folder, "boasts.sh", "exec '" + pictureProgram.string() + "' --picture 4096 \"$4\""),
                                      file, 128));
    EXPECT_FALSE(PictureProcess::make(script(folder, "hangs.sh", "exec sleep 600"), file, 128, 300ms));
}
