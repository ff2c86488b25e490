#include "Orvane/PasteQueue/PasteQueueProvider.h"
#include "OrvaneSystem/Clipboard/ClipboardWatcher.h"
#include "Support/ScratchFolder.h"
#include "Orvane/WidgetApplication.h"

#include <fstream>

#include <QCoreApplication>
#include <QImage>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

std::vector<std::string> typesOf(const std::vector<PastePayload::Entry>& entries) {
    std::vector<std::string> types;
    for (const auto& entry : entries) types.push_back(entry.type);
    return types;
}

} // namespace

TEST(PastePayload, TheDetailIsTheFirstLineTrimmedQuotedOrCut) {
    const std::string forty(40, 'a');
    const struct {
        std::string text, detail;
    } cases[] = {
        {"\n\n \t two words \t\nnext", "\u201Ctwo words\u201D"},
        {forty, "\u201C" + forty + "\u201D"},
        {forty + "b", forty + "\u2026"},
        {"\n\n\n", "\u201C\n\n\n\u201D"},
        {"line\u2028other", "\u201Cline\u201D"},
        // A flag is one character, however many code points it takes.
        {std::string(39, 'x') + "\U0001F1EB\U0001F1F7", "\u201C" + std::string(39, 'x') + "\U0001F1EB\U0001F1F7\u201D"},
    };
    for (const auto& c : cases) EXPECT_EQ(pasteDetail(c.text), c.detail) << c.text;
}

TEST(PastePayload, AnImageOffersItsTypeAPNGFormWhenAnotherAndItsAddress) {
    orvane::test::ensureGuiApplication();
    orvane::testing::ScratchFolder folder;
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(Qt::blue);
    const auto png = folder.path() / "Shot.png", jpeg = folder.path() / "Photo.jpg", movie = folder.path() / "Clip.mp4";
    ASSERT_TRUE(image.save(QString::fromStdString(png.string())));
    ASSERT_TRUE(image.save(QString::fromStdString(jpeg.string())));
    std::ofstream(movie) << "movie";

    const auto shot = pasteEntries(png, LanternKind::image);
    ASSERT_TRUE(shot);
    EXPECT_EQ(typesOf(*shot), (std::vector<std::string>{"image/png", "text/uri-list"}));
    EXPECT_EQ(shot->back().data, "file://" + QByteArray::fromStdString(png.string()) + "\r\n");
    const auto photo = pasteEntries(jpeg, LanternKind::image);
    ASSERT_TRUE(photo);
    EXPECT_EQ(typesOf(*photo), (std::vector<std::string>{"image/jpeg", "image/png", "text/uri-list"}));
    EXPECT_FALSE(QImage::fromData(photo->at(1).data, "PNG").isNull());
    EXPECT_EQ(typesOf(*pasteEntries(movie, LanternKind::video)), (std::vector<std::string>{"text/uri-list"}));
    EXPECT_FALSE(pasteEntries(folder.path() / "Gone.png", LanternKind::image));
    std::ofstream(folder.path() / "Broken.jpg") << "not a picture";
    EXPECT_EQ(typesOf(*pasteEntries(folder.path() / "Broken.jpg", LanternKind::image)),
              (std::vector<std::string>{"image/jpeg", "text/uri-list"}));
}

TEST(PastePayload, EveryDataRequestIsReportedAndOnlyTheMarkersAreFree) {
    orvane::test::ensureGuiApplication();
    std::vector<double> reads;
    bool withheld = false;
    const PastePayload payload{{{"image/png", "picture"}, {"text/uri-list", "file:///Shot.png\r\n"}}, "Shot", std::nullopt};
    PasteQueueProvider provider(payload, [&](double at) { reads.push_back(at); }, [&] { return withheld; },
                                [] { return 7.5; });
    EXPECT_EQ(provider.formats(), (QStringList{"image/png", "text/uri-list", ClipboardWatcher::ownPasteboardType,
                                               PasteQueueProvider::transientType, PasteQueueProvider::concealedType}));
    EXPECT_EQ(provider.data("image/png"), "picture");
    EXPECT_TRUE(provider.data("image/jpeg").isEmpty());
    EXPECT_TRUE(provider.data(PasteQueueProvider::concealedType).isEmpty());
    withheld = true;
    EXPECT_TRUE(provider.data("image/png").isEmpty());
    QCoreApplication::processEvents();
    // The picture, the missing type and the withheld picture count; the marker does not.
    EXPECT_EQ(reads, (std::vector<double>{7.5, 7.5, 7.5}));
}
