/*
 * Checks how sRGB colours are parsed, written as text, weighed for luminance and contrast, and
 * converted to OKLCH and back. Most tests push rows of known figures through the same calls, and a
 * failing row prints its colour or ratio. The last test starts a helper program and changes the
 * numeric locale of the whole process, so its order matters: the texts are built while the comma
 * is in force and compared after the locale is put back.
 */
#include "OrvaneCore/Editor/ContrastReport.h"
#include "OrvaneCore/Editor/OKLCH.h"
#include "OrvaneCore/Editor/SRGBColor.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace orvane {
namespace {

TEST(SRGBColor, HexTexts) {
    const SRGBColor abc{170 / 255.0, 187 / 255.0, 204 / 255.0};
    for (const char* text : {"#abc", "abc", " #abc\t", "\t#AABBCC  ", "\u2003aabbcc"})
        EXPECT_EQ(SRGBColor::fromHex(text), abc) << text;
    // Blanks and tabs around the digits are trimmed, but a trailing newline is not and makes the
    // text invalid.
    for (const char* text : {"#abcde", "#abcdeff", "#GGGGGG", "", "#", "#ffffff\n", "##abc", "+-abcd"})
        EXPECT_EQ(SRGBColor::fromHex(text), std::nullopt) << text;
    // The integer parser behind the six digits takes a sign as one of them.
    EXPECT_EQ(SRGBColor::fromHex("+0000FF"), std::nullopt); // seven characters
    EXPECT_EQ(SRGBColor::fromHex("+000FF"), SRGBColor::bytes(0, 0, 255));

    // Channels outside 0 to 1 are clamped on the way to bytes: 1.2 gives 255 and -0.1 gives 0. The
    // middle value, 0.5 × 255 = 127.5, rounds up to 128, hex 80.
    const SRGBColor clipped{1.2, -0.1, 0.5};
    EXPECT_EQ(clipped.hexString(), "#FF0080");
    EXPECT_EQ(clipped.rgbString(), "rgb(255, 0, 128)");
    EXPECT_EQ((SRGBColor{1, 0.5, 0}).hexString(), "#FF8000");
    // 0.998 × 255 = 254.49 rounds down to 254. A channel that is no number comes out as 0, since
    // converting NaN to an integer directly is undefined.
    EXPECT_EQ((SRGBColor{0.998, std::nan(""), 0}).byteComponents(), (std::array<int, 3>{254, 0, 0}));
    EXPECT_DOUBLE_EQ((SRGBColor{1, 1, 1}).luma(), 1);
}

// Published WCAG figures (the greys are the well-known 4.5:1 and 7:1 borders on white): a
// luminance that weighed the encoded channels without decoding them, or decoded with a plain 2.2
// power, misses every row but black and white.
TEST(SRGBColor, LuminanceAndContrastOfKnownColours) {
    // The contrast columns follow from the luminance L: 1.05 / (L + 0.05) on white and (L + 0.05)
    // / 0.05 on black. For grey 128 that is 1.05 / 0.26586 = 3.949 and 0.26586 / 0.05 = 5.317.
    struct Case {
        std::uint8_t red, green, blue;
        double luminance, onWhite, onBlack;
    } cases[] = {
        {128, 128, 128, 0.21586, 3.949, 5.317}, {118, 118, 118, 0.18116, 4.542, 4.623},
        {119, 119, 119, 0.18447, 4.478, 4.689}, {89, 89, 89, 0.09990, 7.005, 2.998},
        {10, 10, 10, 0.00304, 19.798, 1.061},   {255, 0, 0, 0.21260, 3.998, 5.252},
        {0, 255, 0, 0.71520, 1.372, 15.304},    {0, 0, 255, 0.07220, 8.592, 2.444},
        {0, 102, 204, 0.13862, 5.567, 3.772},   {255, 128, 0, 0.36698, 2.518, 8.340},
    };
    for (const Case& c : cases) {
        const SRGBColor colour = SRGBColor::bytes(c.red, c.green, c.blue);
        EXPECT_NEAR(colour.relativeLuminance(), c.luminance, 5e-5) << colour.hexString();
        EXPECT_NEAR(colour.contrastRatio(SRGBColor::white()), c.onWhite, 5e-4) << colour.hexString();
        // Black is the receiver here while the colour was the receiver above, so the lighter
        // luminance must go on top whichever side it comes from.
        EXPECT_NEAR(SRGBColor::black().contrastRatio(colour), c.onBlack, 5e-4) << colour.hexString();
    }
    EXPECT_EQ(ContrastReport(SRGBColor::bytes(118, 118, 118), SRGBColor::white()).ratioText(), "4.54:1");
    // One grey step decides: 118 reaches 4.542, while 119 stops at 4.478, under the 4.5 that AA
    // needs.
    EXPECT_FALSE(ContrastReport(SRGBColor::bytes(119, 119, 119), SRGBColor::white()).passesAA());
    EXPECT_TRUE(ContrastReport(SRGBColor::bytes(89, 89, 89), SRGBColor::white()).passesAAA());
}

TEST(SRGBColor, ContrastAndItsLevels) {
    EXPECT_DOUBLE_EQ(SRGBColor::white().contrastRatio(SRGBColor::black()), 21);
    EXPECT_DOUBLE_EQ(SRGBColor::black().contrastRatio(SRGBColor::white()), 21);
    EXPECT_EQ(ContrastReport(SRGBColor::black(), SRGBColor::white()).ratioText(), "21.00:1");
    EXPECT_EQ(ContrastReport(SRGBColor::bytes(9, 99, 199), SRGBColor::bytes(9, 99, 199)).ratioText(), "1.00:1");

    struct Case {
        double ratio;
        bool aa, aaa, aaLarge, aaaLarge;
        const char* text;
    } cases[] = {
        {4.4999, false, false, true, false, "4.49:1"}, {4.5, true, false, true, true, "4.50:1"},
        {4.4792, false, false, true, false, "4.47:1"}, {6.999, true, false, true, true, "6.99:1"},
        {7, true, true, true, true, "7.00:1"},         {2.999, false, false, false, false, "2.99:1"},
    };
    for (const Case& c : cases) {
        // Setting the ratio by hand hits the borders exactly; verdicts and text are worked out
        // from this field when asked. The text is cut, not rounded, so 4.4999 reads 4.49 and never
        // shows 4.50 beside a failed AA.
        ContrastReport report;
        report.ratio = c.ratio;
        EXPECT_EQ(report.passesAA(), c.aa) << c.ratio;
        EXPECT_EQ(report.passesAAA(), c.aaa) << c.ratio;
        EXPECT_EQ(report.passesAALarge(), c.aaLarge) << c.ratio;
        EXPECT_EQ(report.passesAAALarge(), c.aaaLarge) << c.ratio;
        EXPECT_EQ(report.ratioText(), c.text) << c.ratio;
    }
}

TEST(OKLCH, ConversionsAndCssText) {
    const OKLCH white = SRGBColor::white().oklch();
    EXPECT_NEAR(white.lightness, 1, 1e-8);
    EXPECT_LT(white.chroma, 0.0005);
    // White keeps a tiny chroma from rounding, and the angle of such a remainder means nothing, so
    // the hue has to be exactly 0.
    EXPECT_EQ(white.hue, 0);
    EXPECT_EQ(white.cssText(), "oklch(100.0% 0.000 0.0)");
    EXPECT_EQ(SRGBColor::black().oklch().cssText(), "oklch(0.0% 0.000 0.0)");
    EXPECT_EQ((SRGBColor{0, 0.5, 1}).oklch().cssText(), "oklch(61.4% 0.211 256.2)");
    EXPECT_EQ((SRGBColor{1, 0, 0}).oklch().cssText(), "oklch(62.8% 0.258 29.2)");
    // Only the lightness is clamped in the text; a hue of 400 is written as it stands, not wrapped
    // to 40.
    EXPECT_EQ((OKLCH{1.2, 0.1234, 400}).cssText(), "oklch(100.0% 0.123 400.0)");
    EXPECT_EQ((OKLCH{-0.3, 0, 10}).cssText(), "oklch(0.0% 0.000 10.0)");

    // Round trip inside the gamut, and clipping far outside it.
    const SRGBColor orange{1, 0.5, 0.25};
    const SRGBColor back = orange.oklch().srgb();
    EXPECT_NEAR(back.red, orange.red, 1e-6);
    EXPECT_NEAR(back.green, orange.green, 1e-6);
    EXPECT_NEAR(back.blue, orange.blue, 1e-6);
    for (const OKLCH& wild : {OKLCH{0.7, 0.9, 140}, OKLCH{1.5, 2, 300}, OKLCH{-1, 3, 20}}) {
        const SRGBColor c = wild.srgb();
        for (double channel : {c.red, c.green, c.blue}) {
            // NaN fails both comparisons, so these two checks also demand that every channel is a
            // number.
            EXPECT_GE(channel, 0);
            EXPECT_LE(channel, 1);
        }
    }
}

// Runs a program with its arguments, no shell between; its exit status.
int run(std::vector<std::string> arguments) {
    // The pointers borrow the characters of the by-value strings, which live until the function
    // returns. The list must end in a null pointer, as that is how the new program finds its end.
    std::vector<char*> argv;
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    // A program ended by a signal has no exit status and gives -1, like one that could not be
    // started.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ColorTexts, StayTheSameUnderALocaleThatWritesADecimalComma) {
    // A French locale compiled for this test alone: printf would write "61,4" under it.
    const std::filesystem::path locales = std::filesystem::temp_directory_path() / ("orvane-locales-" + std::to_string(getpid()));
    std::filesystem::create_directories(locales);
    ASSERT_EQ(run({"localedef", "-i", "fr_FR", "-f", "UTF-8", (locales / "fr_FR.UTF-8").string()}), 0);
    // The C library reads this variable when it looks up a locale, so it must be set before
    // setlocale.
    setenv("LOCPATH", locales.c_str(), 1);
    ASSERT_NE(std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"), nullptr);
    char comma[8];
    // Proves the comma is really in force; without this the checks below could pass under a locale
    // that writes a point.
    std::snprintf(comma, sizeof comma, "%.1f", 61.4);
    EXPECT_STREQ(comma, "61,4");

    const std::string css = (SRGBColor{0, 0.5, 1}).oklch().cssText();
    ContrastReport report;
    report.ratio = 4.4792;
    const std::string ratio = report.ratioText();
    std::setlocale(LC_NUMERIC, "C");
    unsetenv("LOCPATH");
    std::filesystem::remove_all(locales);
    EXPECT_EQ(css, "oklch(61.4% 0.211 256.2)");
    EXPECT_EQ(ratio, "4.47:1");
}

} // namespace
} // namespace orvane
