/*
 * Saves a small drawn picture through the hub as a made image and checks what comes of it: the
 * file's name, the row hung for it, and the alert when the write fails. The saves finish later on
 * the event loop, so each test serves the loop until the rows or the alert appear before it looks
 * at the disk.
 */
#include "Orvane/Hub/HubFixture.h"

#include <QDateTime>
#include <QImage>

using namespace orvane;
using namespace orvane::testing;

namespace {

QImage picture() {
    QImage image(120, 80, QImage::Format_RGB32);
    image.fill(QColor(30, 120, 200));
    return image;
}

} // namespace

TEST(MadeImages, TwoSavesInOneSecondTakeTheDatedNameAndItsSecondAndBothHangAsDerived) {
    Hub h;
    auto& hub = h.started();
    h.clock->time = Date{1741010709.25}; // within one second: both saves read the same time
    hub.saveMadeImage(picture(), "Combined");
    hub.saveMadeImage(picture(), "Combined");
    ASSERT_TRUE(serveUntil([&] { return h.repository->rows().size() == 2; }));

    // The date as this computer's clock shows it, written in the fixed pattern.
    const std::string stamp = QDateTime::fromSecsSinceEpoch(1741010709)
                                  .toString("yyyy-MM-dd 'at' HH.mm.ss")
                                  .toStdString();
    const fs::path made = h.directories.made();
    // The second save finds the dated name taken and puts " 2" before the extension, so neither
    // picture overwrites the other.
    const fs::path first = made / ("Combined " + stamp + ".png"), second = made / ("Combined " + stamp + " 2.png");
    EXPECT_TRUE(fs::exists(first));
    EXPECT_TRUE(fs::exists(second));
    // A set, since the order of the rows is not part of the check; two rows pointing at one file
    // would leave it an entry short.
    std::set<fs::path> hung;
    for (const Lantern& lantern : h.repository->rows()) {
        EXPECT_EQ(lantern.source, LanternSource::derived);
        EXPECT_EQ(lantern.kind, LanternKind::image);
        hung.insert(lantern.fileURL);
    }
    EXPECT_EQ(hung, (std::set<fs::path>{first, second}));
    EXPECT_TRUE(h.alerts.empty());
}

TEST(MadeImages, AnImageThatCannotBeWrittenSaysSoAndHangsNothing) {
    Hub h;
    auto& hub = h.started();
    // Taken away after the start, so the save has no folder to write into; the last check shows
    // that it does not make the folder again.
    fs::remove_all(h.directories.made());
    hub.saveMadeImage(picture(), "Scrolling Capture");
    ASSERT_TRUE(serveUntil([&] { return !h.alerts.empty(); }));
    EXPECT_NE(h.alerts[0].find("Scrolling Capture"), std::string::npos) << h.alerts[0];
    EXPECT_NE(h.alerts[0].find("could not be saved"), std::string::npos) << h.alerts[0];
    EXPECT_TRUE(h.repository->rows().empty());
    EXPECT_FALSE(fs::exists(h.directories.made()));
}
