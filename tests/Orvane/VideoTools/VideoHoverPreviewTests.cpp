/*
 * Plays recordings made by ffmpeg through a VideoHoverPreview on real card layers, so ffmpeg has
 * to be on the path. The fixture makes two clips, their lanterns and a card for each before every
 * test. A test then calls hover with a lantern and a card, as pointer moves would, and judges the
 * outcome by the preview's accessors and the sublayers of the card's image. Frames and restarts
 * arrive through the event loop, so those checks wait in processEventsUntil.
 */
#include "Orvane/VideoTools/VideoHoverPreview.h"

#include "../Layers/CardPictures.h"
#include "LayerKit/Layers/Layer.h"
#include "Orvane/Layers/LanternLayer.h"
#include "OrvaneSystem/GuiApplication.h"
#include "OrvaneCore/Layers/GlowPolicy.h"
#include "OrvaneSystem/Media/MediaBackend.h"
#include "Support/FakeMotionPreferences.h"
#include "OrvaneSystem/Clipboard/GuiApplication.h"
#include "Support/TemporaryFolder.h"

#include <QMediaPlayer>
#include <QProcess>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;
using orvane::testing::processEventsUntil;

namespace {

const StripMetrics cardMetrics{};

class VideoHoverPreviews : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        chooseMediaBackend();
        test::ensureGuiApplication();
    }

    // Half a second at ten frames a second: short enough to end and start again within a test.
    static std::filesystem::path recording(const orvane::testing::TemporaryFolder& folder, const std::string& name) {
        const auto file = folder / name;
        // QProcess::execute blocks until ffmpeg has exited, so the clip is complete when its path
        // is returned. Ten frames a second for 0.5 seconds gives five frames of 160 by 90, the
        // size the first test expects of the layer's contents.
        const int status = QProcess::execute("ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i",
                                                        "testsrc=size=160x90:rate=10:duration=0.5", "-pix_fmt",
                                                        "yuv420p", QString::fromStdString(file.string())});
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this function has
        // to return a path.
        EXPECT_EQ(status, 0);
        return file;
    }

    static Lantern lantern(const std::string& uuid, const std::filesystem::path& file) {
        Lantern lantern = lanternVisual(LanternKind::video, uuid, recordingPicture(), GlowPolicy::glow(0, false)).lantern;
        lantern.fileURL = file;
        return lantern;
    }

    static std::shared_ptr<LanternLayer> card(const Lantern& of) {
        // Only the id is taken over from the lantern. The path of the recording is not in the
        // card's visual, so the preview gets it from the lantern passed to hover.
        LanternVisual visual = lanternVisual(LanternKind::video, of.id.description(), recordingPicture(), GlowPolicy::glow(0, false));
        return LanternLayer::make(visual, cardMetrics, true, std::nullopt, 2);
    }

    static bool shows(const LanternLayer& card, const VideoHoverPreview& preview) {
        const auto& sublayers = card.image()->sublayers();
        // The null check comes first, so a preview without a layer never counts as shown.
        return preview.playerLayer() && std::find(sublayers.begin(), sublayers.end(), preview.playerLayer()) != sublayers.end();
    }

    // Checks all four together, so a preview that was only partly taken down is not idle.
    static bool idle(const VideoHoverPreview& preview) {
        return !preview.current() && !preview.player() && !preview.playerLayer() && !preview.isLooping();
    }

    // The order of these members matters: the recordings are written into the folder while the
    // lanterns are initialised, and the cards are built from the lanterns.
    orvane::testing::TemporaryFolder folder_;
    test::SharedMotionPreferences motion_;
    Lantern first_ = lantern("00000000-0000-4000-8000-0000000000A1", recording(folder_, "first.mp4"));
    Lantern second_ = lantern("00000000-0000-4000-8000-0000000000A2", recording(folder_, "second.mp4"));
    std::shared_ptr<LanternLayer> firstCard_ = card(first_), secondCard_ = card(second_);
};

} // namespace

TEST_F(VideoHoverPreviews, PlaysSilentlyInThePictureUntilAnotherLanternOrNone) {
    VideoHoverPreview preview;
    preview.hover(first_, firstCard_.get());
    ASSERT_EQ(preview.current(), first_.id);
    ASSERT_TRUE(shows(*firstCard_, preview));
    const layerkit::Layer& layer = *preview.playerLayer();
    EXPECT_EQ(layer.frame(), firstCard_->image()->bounds());
    EXPECT_EQ(layer.cornerRadius(), cardMetrics.imageCornerRadius);
    EXPECT_TRUE(layer.masksToBounds());
    EXPECT_EQ(layer.contentsGravity(), layerkit::ContentsGravity::resizeAspectFill);
    EXPECT_EQ(preview.player()->audioOutput(), nullptr) << "no sound";
    ASSERT_TRUE(processEventsUntil([&] { return !layer.contents().isNull(); })) << "the frames reach the card";
    // The contents keep the recording's own size; fitting them to the card is left to the layer's
    // gravity.
    EXPECT_EQ(layer.contents().size(), QSize(160, 90));

    // Resting on it again leaves the running preview alone.
    const QMediaPlayer* player = preview.player();
    preview.hover(first_, firstCard_.get());
    // The same player object shows that nothing was torn down and started over.
    EXPECT_EQ(preview.player(), player);
    EXPECT_TRUE(shows(*firstCard_, preview));

    preview.hover(second_, secondCard_.get());
    EXPECT_EQ(preview.current(), second_.id);
    EXPECT_TRUE(firstCard_->image()->sublayers().empty()) << "the first preview is gone from its card";
    EXPECT_TRUE(shows(*secondCard_, preview));

    // The pointer left every lantern.
    preview.hover(std::nullopt, nullptr);
    EXPECT_TRUE(idle(preview));
    EXPECT_TRUE(secondCard_->image()->sublayers().empty());
}

TEST_F(VideoHoverPreviews, TheRecordingStartsAgainAtItsEndForAsLongAsThePreviewLasts) {
    VideoHoverPreview preview;
    preview.hover(first_, firstCard_.get());
    int ends = 0;
    QObject::connect(preview.player(), &QMediaPlayer::mediaStatusChanged, preview.player(),
                     [&](QMediaPlayer::MediaStatus status) { ends += status == QMediaPlayer::EndOfMedia; });
    // One end would come without any restart. A third needs two restarts, so this also catches a
    // recording that is repeated only once.
    EXPECT_TRUE(processEventsUntil([&] { return ends >= 3; })) << ends;
    // The restart after the third end comes at a later turn of the event loop, not with the end itself.
    EXPECT_TRUE(processEventsUntil([&] { return preview.player()->playbackState() == QMediaPlayer::PlayingState; }));
}

TEST_F(VideoHoverPreviews, NothingPlaysWithReduceMotionOrWithoutACard) {
    VideoHoverPreview preview;
    preview.hover(first_, nullptr);
    EXPECT_TRUE(idle(preview)) << "no card, no preview";

    preview.hover(first_, firstCard_.get());
    // Switched on while the first preview runs, so the next two calls tell keeping a preview from
    // starting one.
    motion_.fake().setReduceMotion(true);
    preview.hover(first_, firstCard_.get());
    EXPECT_EQ(preview.current(), first_.id) << "the running preview is left as it is";
    preview.hover(second_, secondCard_.get());
    EXPECT_TRUE(idle(preview)) << "another recording stops the first and starts none";
    EXPECT_TRUE(firstCard_->image()->sublayers().empty());
    EXPECT_TRUE(secondCard_->image()->sublayers().empty());
}

TEST_F(VideoHoverPreviews, AFileThatCannotBePlayedKeepsItsPreviewUntilTheNextLantern) {
    const Lantern broken = lantern("00000000-0000-4000-8000-0000000000A3", folder_.write("broken.mp4", "no video here"));
    VideoHoverPreview preview;
    preview.hover(broken, firstCard_.get());
    const QMediaPlayer* player = preview.player();
    preview.hover(broken, firstCard_.get());
    // A failed file is not tried again with a new player each time the pointer rests on it.
    EXPECT_EQ(preview.player(), player);
    EXPECT_EQ(preview.current(), broken.id);
    EXPECT_TRUE(shows(*firstCard_, preview));
    EXPECT_TRUE(preview.playerLayer()->contents().isNull()) << "the still picture shows through";

    preview.hover(first_, firstCard_.get());
    // Both lanterns use the same card, so a single sublayer means the broken file's layer was
    // removed before the new one went in.
    EXPECT_EQ(firstCard_->image()->sublayers().size(), 1u);
    EXPECT_TRUE(processEventsUntil([&] { return !preview.playerLayer()->contents().isNull(); }));
}
