/*
 * Turns queued items into what a paste offers, and checks each step on the way. A short detail
 * names the item, a file becomes a list of typed entries, a provider hands the entries out and
 * reports the reads, and a maker builds the whole payload from callbacks. The maker's file work is
 * collected in a list and run by hand, which lets a test destroy the maker between the request and
 * the answer.
 */
#include "Orvane/PasteQueue/PastePayloadMaker.h"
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

// Keeps the order of the entries, since the tests compare the sequence in which the types are
// offered and not just which ones there are.
std::vector<std::string> typesOf(const std::vector<PastePayload::Entry>& entries) {
    std::vector<std::string> types;
    for (const auto& entry : entries) types.push_back(entry.type);
    return types;
}

} // namespace

TEST(PastePayload, TheDetailIsTheFirstLineTrimmedQuotedOrCut) {
    const std::string forty(40, 'a');
    // Blank lines at the start are skipped, and the first line with words is trimmed and quoted.
    // Up to 40 characters fit; a longer line is cut to 40 and gets an ellipsis but no quotes. Text
    // made of line feeds alone has no such line and is quoted as it is. With the flag, 39 + 1 = 40
    // characters still fit although they are 41 code points.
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
    // The stream is a temporary that closes at the end of this statement, so the content is on
    // disk before the file is read.
    std::ofstream(movie) << "movie";

    const auto shot = pasteEntries(png, LanternKind::image);
    ASSERT_TRUE(shot);
    // A PNG is offered once, as its own type, with no second PNG form. The address comes last.
    EXPECT_EQ(typesOf(*shot), (std::vector<std::string>{"image/png", "text/uri-list"}));
    // Lines of a text/uri-list end in a carriage return and a line feed, even when there is just
    // one.
    EXPECT_EQ(shot->back().data, "file://" + QByteArray::fromStdString(png.string()) + "\r\n");
    const auto photo = pasteEntries(jpeg, LanternKind::image);
    ASSERT_TRUE(photo);
    EXPECT_EQ(typesOf(*photo), (std::vector<std::string>{"image/jpeg", "image/png", "text/uri-list"}));
    // Decoded as PNG explicitly, so JPEG bytes passed on under the wrong type would fail.
    EXPECT_FALSE(QImage::fromData(photo->at(1).data, "PNG").isNull());
    EXPECT_EQ(typesOf(*pasteEntries(movie, LanternKind::video)), (std::vector<std::string>{"text/uri-list"}));
    EXPECT_FALSE(pasteEntries(folder.path() / "Gone.png", LanternKind::image));
    // A picture that cannot be decoded is still offered under its own type and by its address;
    // just the PNG form, which needs decoding, is left out. A file that does not exist, as above,
    // gives no entries at all.
    std::ofstream(folder.path() / "Broken.jpg") << "not a picture";
    EXPECT_EQ(typesOf(*pasteEntries(folder.path() / "Broken.jpg", LanternKind::image)),
              (std::vector<std::string>{"image/jpeg", "text/uri-list"}));
}

TEST(PastePayload, EveryDataRequestIsReportedAndOnlyTheMarkersAreFree) {
    orvane::test::ensureGuiApplication();
    std::vector<double> reads;
    bool withheld = false;
    const PastePayload payload{{{"image/png", "picture"}, {"text/uri-list", "file:///Shot.png\r\n"}}, "Shot", std::nullopt};
    // The provider is given the payload, a callback for reads, a question whether to withhold, and
    // a clock. The clock is fixed at 7.5, so each report can be recognised by its value.
    PasteQueueProvider provider(payload, [&](double at) { reads.push_back(at); }, [&] { return withheld; },
                                [] { return 7.5; });
    // The payload's own types come first, in their order, followed by the three markers.
    EXPECT_EQ(provider.formats(), (QStringList{"image/png", "text/uri-list", ClipboardWatcher::ownPasteboardType,
                                               PasteQueueProvider::transientType, PasteQueueProvider::concealedType}));
    EXPECT_EQ(provider.data("image/png"), "picture");
    EXPECT_TRUE(provider.data("image/jpeg").isEmpty());
    EXPECT_TRUE(provider.data(PasteQueueProvider::concealedType).isEmpty());
    // The callback looks at this variable on each request, so data already on offer can still be
    // held back.
    withheld = true;
    EXPECT_TRUE(provider.data("image/png").isEmpty());
    // Lets reports that travel through the event loop arrive before they are counted.
    QCoreApplication::processEvents();
    // The picture, the missing type and the withheld picture count; the marker does not.
    EXPECT_EQ(reads, (std::vector<double>{7.5, 7.5, 7.5}));
}

// The maker's file work runs on a worker and its answer comes back later: an answer that finds
// the maker gone (the hub went meanwhile) reaches nothing of it, and the queue hears "none".
TEST(PastePayloadMaker, ALanternsAnswerAfterTheMakerWentIsNoneAndTouchesNothingOfIt) {
    orvane::test::ensureGuiApplication();
    orvane::testing::ScratchFolder folder;
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    const auto file = folder.path() / "Shot.png";
    ASSERT_TRUE(image.save(QString::fromStdString(file.string())));
    Lantern shot;
    shot.id = LanternID::make();
    shot.fileURL = file;

    // Stands in for the worker: jobs wait here until the test runs them, so nothing happens
    // between make and the moment chosen.
    std::vector<std::function<void()>> jobs;
    int toldNotScrubbed = 0;
    // Builds the callbacks for one case. The level and the outgoing file are captured by value, as
    // they are parameters that are gone once the context is returned; the jobs and the counter are
    // shared by reference with the test.
    const auto context = [&](VeilLevel level, std::optional<std::filesystem::path> outgoing) {
        PastePayloadMaker::Context c;
        c.lantern = [&](const LanternID& id) { return id == shot.id ? std::optional(shot) : std::nullopt; };
        c.veilLevel = [level](const Lantern&) { return level; };
        c.veilPicture = [](const LanternID&) { return std::optional(QImage(2, 2, QImage::Format_RGB32)); };
        c.stripPicture = [](const LanternID&) { return std::optional<QImage>(); };
        c.title = [](const LanternID&) { return std::string("Invoice"); };
        c.needsScrub = [](const Lantern&) { return false; };
        c.outgoingFile = [outgoing](const std::filesystem::path&, bool) { return outgoing; };
        c.runOffMain = [&](std::function<void()> job) { jobs.push_back(std::move(job)); };
        c.tellNotScrubbed = [&](const Lantern&) { ++toldNotScrubbed; };
        return c;
    };
    const auto answer = [&](const PastePayloadMaker& maker, const PasteQueueItem& item, bool goFirst,
                            std::unique_ptr<PastePayloadMaker>* owner = nullptr) {
        // Two layers tell silence from refusal: the outer one is empty if the queue never heard
        // back, the inner one if it heard "none".
        std::optional<std::optional<PastePayload>> got;
        maker.make(item, [&](std::optional<PastePayload> payload) { got = std::move(payload); });
        // Destroys the maker after the request but before its job runs. The reference to it
        // dangles from here on, so nothing below may use it.
        if (goFirst && owner) owner->reset();
        // The list is swapped out before it is run, so a job that queues another does not change
        // the vector being walked.
        for (auto& job : std::exchange(jobs, {})) job();
        QCoreApplication::processEvents();
        return got;
    };

    // payload says whether something must come back, and told how often the user must hear that no
    // clean copy could be made. The last row combines both troubles: with the maker gone, that
    // message must stay away too.
    const struct {
        const char* what;
        VeilLevel level;
        std::optional<std::filesystem::path> outgoing;
        bool goFirst;
        bool payload;
        int told;
    } cases[] = {
        {"clear, its file", VeilLevel::clear, file, false, true, 0},
        {"veiled, its file with the veil's picture", VeilLevel::veiled, file, false, true, 0},
        {"no clean copy could be made", VeilLevel::clear, std::nullopt, false, false, 1},
        {"the maker went before the answer", VeilLevel::clear, file, true, false, 0},
        {"the maker went, and no clean copy", VeilLevel::clear, std::nullopt, true, false, 0},
    };
    for (const auto& c : cases) {
        toldNotScrubbed = 0;
        auto maker = std::make_unique<PastePayloadMaker>(context(c.level, c.outgoing));
        const auto got = answer(*maker, PasteQueueItem::lantern(shot.id), c.goFirst, &maker);
        ASSERT_TRUE(got) << c.what << ": the queue always hears back";
        EXPECT_EQ(got->has_value(), c.payload) << c.what;
        EXPECT_EQ(toldNotScrubbed, c.told) << c.what;
        if (got->has_value()) {
            EXPECT_EQ((*got)->detail, "Invoice") << c.what;
            EXPECT_EQ(typesOf((*got)->entries), (std::vector<std::string>{"image/png", "text/uri-list"})) << c.what;
            // A picture travels with the payload when the lantern is veiled; for a clear one the
            // field stays empty.
            EXPECT_EQ((*got)->image.has_value(), c.level != VeilLevel::clear) << c.what;
        }
    }

    // A sealed or vanished lantern is none at once, with no file work; a text is itself.
    PastePayloadMaker sealed(context(VeilLevel::sealed, file));
    // The first id is known but sealed, the second is unknown to the context, and both must lead
    // to the same answer.
    for (const LanternID& id : {shot.id, LanternID::make()}) {
        const auto none = answer(sealed, PasteQueueItem::lantern(id), false);
        ASSERT_TRUE(none);
        EXPECT_FALSE(*none);
    }
    EXPECT_TRUE(jobs.empty());
    // The same maker still answers for a text: the veil level is asked about lanterns, so it does
    // not hold words back.
    const auto text = answer(sealed, PasteQueueItem::text("words"), false);
    ASSERT_TRUE(text && *text);
    EXPECT_EQ((*text)->detail, pasteDetail("words"));
}
