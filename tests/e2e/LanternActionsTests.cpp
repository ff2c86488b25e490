// Lantern actions the running application reaches by its URL commands: the copy of the latest
// capture on the real X clipboard (picture, files and Orvane's marker; a recording with its file;
// a photo scrubbed of its position and camera), and the pin limit.
#include "e2e/DesktopWindows.h"
#include "e2e/HubWorld.h"

#include <QImage>
#include <QUrl>

#include <exiv2/exiv2.hpp>
#include <gtest/gtest.h>

using namespace orvane::e2e;
using namespace std::chrono_literals;

namespace {

std::string clipboard(const std::string& type) {
    return outputOf({"xclip", "-o", "-selection", "clipboard", "-t", type}).value_or("");
}

// The first local file of the clipboard's uri-list.
fs::path copiedFile() {
    const std::string list = clipboard("text/uri-list");
    const std::string first = list.substr(0, list.find_first_of("\r\n"));
    return QUrl(QString::fromStdString(first)).toLocalFile().toStdString();
}

std::map<std::string, std::string> metadata(const fs::path& file) {
    auto image = Exiv2::ImageFactory::open(file.string());
    image->readMetadata();
    std::map<std::string, std::string> keys;
    for (const auto& datum : image->exifData()) keys[datum.key()] = datum.toString();
    for (const auto& datum : image->xmpData()) keys[datum.key()] = datum.toString();
    return keys;
}

// A photo as a phone leaves it: a position, the camera, the lens, the software, stored sideways.
void writePhoto(const fs::path& file) {
    const fs::path plain = file.parent_path().parent_path() / file.filename();
    QImage pixels(40, 20, QImage::Format_RGB32);
    pixels.fill(Qt::red);
    ASSERT_TRUE(pixels.save(QString::fromStdString(plain.string()), "JPEG"));
    auto image = Exiv2::ImageFactory::open(plain.string());
    image->readMetadata();
    Exiv2::ExifData exif;
    exif["Exif.Image.Make"] = "Canon";
    exif["Exif.Image.Model"] = "EOS R5";
    exif["Exif.Image.Orientation"] = uint16_t(6);
    exif["Exif.GPSInfo.GPSLatitudeRef"] = "N";
    exif["Exif.GPSInfo.GPSLatitude"] = "48/1 8/1 0/1";
    Exiv2::XmpData xmp;
    xmp["Xmp.xmp.CreatorTool"] = "Camera app";
    xmp["Xmp.aux.SerialNumber"] = "12345";
    image->setExifData(exif);
    image->setXmpData(xmp);
    image->writeMetadata();
    // Moved in whole, so the folder source never sees it half written.
    fs::rename(plain, file);
}

} // namespace

TEST(LanternActions, CopiesCarryTheirPictureFilesAndMarkerAndAPhotoLeavesScrubbed) {
    HubWorld hub;
    auto app = hub.start();
    ASSERT_TRUE(app);
    const fs::path caches = hub.home() / "cache" / "Orvane";

    // The warm-up screenshot is the latest capture: a PNG with its file and the marker.
    ASSERT_TRUE(run("orvane://copy-latest"));
    EXPECT_TRUE(waitUntil([] { return offers({"image/png", "text/uri-list", "mellix.own"}); }))
        << clipboard("TARGETS");
    EXPECT_EQ(copiedFile().parent_path().parent_path(), caches / "Copied");
    EXPECT_EQ(readFile(copiedFile()), png);

    // A recording copied as by a click still carries its file.
    const fs::path recording = hub.screenshots() / "Screen Recording.mp4";
    writeBytes(recording, "not really a movie");
    ASSERT_TRUE(hub.hangs(recording));
    ASSERT_TRUE(run("orvane://copy-latest"));
    EXPECT_TRUE(waitUntil([] { return copiedFile().filename() == "Screen Recording.mp4"; })) << clipboard("text/uri-list");
    EXPECT_TRUE(offers({"text/uri-list", "mellix.own"}));
    EXPECT_FALSE(offers({"image/png"}));

    // Scrubbing is on by default: the photo leaves as a copy without its position and camera.
    const fs::path photo = hub.screenshots() / "Photo.jpg";
    writePhoto(photo);
    ASSERT_TRUE(hub.hangs(photo));
    // Stored is not yet on the strip: on a busy machine the hub takes the photo a while after the
    // database has it, and copy-latest copies the newest the strip has.
    const auto latest = [] {
        return outputOf({"gdbus", "call", "--session", "--dest", "app.orvane.Orvane", "--object-path", "/app/orvane/Orvane",
                         "--method", "app.orvane.Orvane.Intents.GetLatestCapture"})
            .value_or("");
    };
    ASSERT_TRUE(waitUntil([&] { return latest().find("Photo.jpg") != std::string::npos; })) << latest();
    ASSERT_TRUE(run("orvane://copy-latest"));
    ASSERT_TRUE(waitUntil([] { return copiedFile().filename() == "Photo.jpg"; })) << clipboard("text/uri-list");
    // The photo's PNG is made on a worker and joins the copy a moment later.
    EXPECT_TRUE(waitUntil([] { return offers({"image/jpeg", "image/png", "text/uri-list", "mellix.own"}); }))
        << clipboard("TARGETS");
    const auto handedOut = metadata(copiedFile());
    for (const char* gone : {"Exif.Image.Make", "Exif.Image.Model", "Exif.GPSInfo.GPSLatitude", "Exif.GPSInfo.GPSLatitudeRef",
                             "Xmp.xmp.CreatorTool", "Xmp.aux.SerialNumber"})
        EXPECT_FALSE(handedOut.contains(gone)) << gone;
    EXPECT_EQ(handedOut.at("Exif.Image.Orientation"), "6");
    const auto stored = hub.lantern(photo, "file_path");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_TRUE(metadata(stored.front()).contains("Exif.GPSInfo.GPSLatitude")) << "the lantern's own file keeps it";
    const fs::path scrubbed = caches / "Scrubbed";
    ASSERT_TRUE(fs::exists(scrubbed));
    EXPECT_EQ(std::distance(fs::directory_iterator(scrubbed), {}), 1);

    // The next start empties the Scrubbed folder; the link on the clipboard stays.
    app->signal(SIGTERM);
    ASSERT_EQ(app->wait(), 0);
    app = hub.start();
    ASSERT_TRUE(app);
    EXPECT_TRUE(waitUntil([&] { return !fs::exists(scrubbed) || fs::is_empty(scrubbed); }));
}

TEST(LanternActions, TheTwentyFirstPinIsRefusedWithTheLimit) {
    HubWorld hub;
    auto app = hub.start();
    ASSERT_TRUE(app);
    const auto pinned = [&] {
        return rows(hub.database(), "SELECT count(*) FROM lantern WHERE pinned_at IS NOT NULL").at(0);
    };
    for (int i = 1; i <= 21; ++i) {
        const fs::path shot = hub.screenshots() / ("Pin " + std::to_string(i) + ".png");
        writeBytes(shot, png);
        ASSERT_TRUE(hub.hangs(shot)) << i;
        ASSERT_TRUE(run("orvane://pin-latest"));
        if (i <= 20) {
            ASSERT_TRUE(waitUntil([&] { return pinned() == std::to_string(i); })) << i;
        }
    }
    std::vector<std::string> alerts;
    ASSERT_TRUE(waitUntil([&] { return !(alerts = windowsTitled("Orvane")).empty(); }));
    grab(alerts.front(), fs::path(ORVANE_E2E_GRABS) / "pin-limit-alert.png");
    EXPECT_EQ(pinned(), "20");
}
