#include "OrvaneSystem/Clipboard/ClipboardWatcher.h"
#include "OrvaneSystem/Clipboard/LanternPasteboard.h"

#include "GuiApplication.h"
#include "OrvaneSystem/GuiApplication.h"
#include "Support/TemporaryFolder.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

using namespace orvane;
namespace fs = std::filesystem;

namespace {

fs::path picture(const orvane::testing::TemporaryFolder& folder, const std::string& name, const char* format) {
    test::ensureGuiApplication();
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    const fs::path file = folder / name;
    image.save(QString::fromStdString(file.string()), format);
    return file;
}

QStringList urls(const QMimeData& data) {
    QStringList list;
    for (const auto& url : data.urls()) list << url.toLocalFile();
    return list;
}

} // namespace

TEST(LanternPasteboard, EachCopyCarriesItsPictureItsFilesAndTheMarker) {
    orvane::testing::TemporaryFolder folder;
    const fs::path png = picture(folder, "Shot.png", "PNG");
    const fs::path jpeg = picture(folder, "Photo.jpg", "JPEG");
    const fs::path movie = folder.write("Clip.mov", "movie");
    const QString marker = ClipboardWatcher::ownPasteboardType;

    std::unique_ptr<QMimeData> shot(LanternPasteboard::mimeData({{{png, png}}, std::nullopt}));
    EXPECT_EQ(shot->formats(), (QStringList{"image/png", "text/uri-list", marker}));
    EXPECT_EQ(shot->data("image/png"), QByteArray::fromStdString(orvane::testing::TemporaryFolder::read(png)));

    // A photo goes at once as its own bytes; its PNG is made on a worker and joins the copy later,
    // so copying never waits for a picture to be decoded and encoded.
    std::unique_ptr<QMimeData> photo(LanternPasteboard::mimeData({{{jpeg, jpeg}}, std::nullopt}));
    EXPECT_EQ(photo->formats(), (QStringList{"image/jpeg", "text/uri-list", marker}));
    EXPECT_EQ(photo->data("image/jpeg"), QByteArray::fromStdString(orvane::testing::TemporaryFolder::read(jpeg)));
    ASSERT_TRUE(orvane::testing::processEventsUntil([&] { return photo->hasFormat("image/png"); }));
    EXPECT_EQ(QImage::fromData(photo->data("image/png"), "PNG").size(), QSize(4, 3));

    // Several lanterns: one list of files, the picture of the first image among them.
    std::unique_ptr<QMimeData> several(
        LanternPasteboard::mimeData({{{std::nullopt, movie}, {png, png}, {jpeg, jpeg}}, std::nullopt}));
    EXPECT_EQ(urls(*several), (QStringList{QString::fromStdString(movie.string()), QString::fromStdString(png.string()),
                                           QString::fromStdString(jpeg.string())}));
    EXPECT_TRUE(several->hasFormat("image/png"));
    EXPECT_FALSE(several->hasFormat("image/jpeg"));

    // An unreadable picture is left out without a word; the file and the marker still go. Its turn
    // on the worker comes after the photo's, whose PNG is in by now.
    std::unique_ptr<QMimeData> broken(
        LanternPasteboard::mimeData({{{folder.write("bad.jpg", "no jpeg"), movie}}, std::nullopt}));
    std::unique_ptr<QMimeData> later(LanternPasteboard::mimeData({{{jpeg, jpeg}}, std::nullopt}));
    ASSERT_TRUE(orvane::testing::processEventsUntil([&] { return later->hasFormat("image/png"); }));
    EXPECT_EQ(broken->formats(), (QStringList{"image/jpeg", "text/uri-list", marker}));

    std::unique_ptr<QMimeData> text(LanternPasteboard::mimeData(PasteboardContent{{}, std::string("https://example.org")}));
    EXPECT_EQ(text->text(), "https://example.org");
    EXPECT_TRUE(text->hasFormat(marker));
}

TEST(LanternPasteboard, ACopyIsTakenBackOnlyWhileTheClipboardStillHoldsIt) {
    orvane::testing::TemporaryFolder folder;
    const fs::path shot = picture(folder, "Shot.png", "PNG"), other = picture(folder, "Other.png", "PNG");
    const PasteboardContent copy{{{shot, shot}}, std::nullopt}, another{{{other, other}}, std::nullopt};
    QClipboard* clipboard = QGuiApplication::clipboard();

    LanternPasteboard::write(copy);
    EXPECT_FALSE(LanternPasteboard::withdraw(another));
    EXPECT_TRUE(clipboard->mimeData()->hasFormat("image/png")) << "another copy is not this one";
    EXPECT_TRUE(LanternPasteboard::withdraw(copy));
    EXPECT_FALSE(clipboard->mimeData() && clipboard->mimeData()->hasFormat("image/png"));

    // Something else copied since: it stays.
    LanternPasteboard::write(copy);
    clipboard->setText("copied later");
    EXPECT_FALSE(LanternPasteboard::withdraw(copy));
    EXPECT_EQ(clipboard->text(), "copied later");
}
