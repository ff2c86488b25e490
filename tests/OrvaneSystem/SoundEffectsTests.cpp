// The application's own sounds: well-formed WAV data made here, written where they are played from.
#include "GuiApplication.h"
#include "OrvaneSystem/Media/SoundEffects.h"
#include "Support/TemporaryFolder.h"

#include <QtEndian>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

quint32 word(const QByteArray& data, int at) { return qFromLittleEndian<quint32>(data.constData() + at); }
quint16 half(const QByteArray& data, int at) { return qFromLittleEndian<quint16>(data.constData() + at); }

} // namespace

TEST(SoundEffects, EachSoundIsAShortMonoSixteenBitWaveThatStartsAndEndsQuietly) {
    for (const auto& [name, seconds] : std::vector<std::pair<std::string, double>>{{"Pop", 0.09}, {"Tink", 0.16}, {"Glass", 0.6}, {"Ping", 0.35}}) {
        SCOPED_TRACE(name);
        const auto wav = SoundEffects::wav(name);
        ASSERT_TRUE(wav);
        ASSERT_GE(wav->size(), 44);
        EXPECT_EQ(wav->left(4), "RIFF");
        EXPECT_EQ(word(*wav, 4), quint32(wav->size() - 8));
        EXPECT_EQ(wav->mid(8, 8), "WAVEfmt ");
        EXPECT_EQ(half(*wav, 20), 1);  // PCM
        EXPECT_EQ(half(*wav, 22), 1);  // one channel
        EXPECT_EQ(word(*wav, 24), quint32(SoundEffects::sampleRate));
        EXPECT_EQ(half(*wav, 34), 16);
        EXPECT_EQ(wav->mid(36, 4), "data");
        const int samples = int(word(*wav, 40)) / 2;
        EXPECT_EQ(samples, int(std::lround(seconds * SoundEffects::sampleRate)));
        const auto sample = [&](int i) { return qint16(half(*wav, 44 + 2 * i)); };
        // No click at either end: it starts from silence and has died away by its last sample.
        EXPECT_EQ(sample(0), 0);
        EXPECT_LT(std::abs(sample(samples - 1)), 1000);
        int loudest = 0;
        for (int i = 0; i < samples; ++i) loudest = std::max(loudest, std::abs(int(sample(i))));
        EXPECT_GT(loudest, 8000);
    }
    EXPECT_FALSE(SoundEffects::wav("Basso"));
}

TEST(SoundEffects, PlayingWritesTheSoundOnceAndAnUnknownNameIsRefused) {
    test::ensureGuiApplication();
    orvane::testing::TemporaryFolder folder;
    SoundEffects sounds(folder / "Sounds");
    EXPECT_FALSE(sounds.play("Basso", 0.25));
    EXPECT_FALSE(std::filesystem::exists(folder / "Sounds"));
    // With or without a sound device, the sound is there to play.
    EXPECT_TRUE(sounds.play("Pop", 0.25));
    EXPECT_TRUE(sounds.play("Pop", 2));
    ASSERT_TRUE(std::filesystem::exists(folder / "Sounds" / "Pop.wav"));
    EXPECT_EQ(std::filesystem::file_size(folder / "Sounds" / "Pop.wav"), std::size_t(SoundEffects::wav("Pop")->size()));
}

// A process that plays its sounds and ends at once still ends: Qt's sample cache, torn down at exit
// while a sound is still decoding, would otherwise wait for its loading thread forever.
TEST(SoundEffects, AProcessEndingRightAfterItsSoundsStillEnds) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    orvane::testing::TemporaryFolder folder;
    for (int run = 0; run < 3; ++run) {
        EXPECT_EXIT(
            {
                test::ensureGuiApplication();
                {
                    SoundEffects sounds(folder / "Sounds");
                    sounds.play("Pop", 0.5);
                    sounds.play("Tink", 0.5);
                }
                std::exit(0);
            },
            ::testing::ExitedWithCode(0), "");
    }
}
