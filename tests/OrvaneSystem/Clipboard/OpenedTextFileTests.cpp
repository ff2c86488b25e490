/*
 * Checks which file names count as text, and how such a file is read: up to a size limit, decoded,
 * and with a rich flavour for RTF.
 */
#include "OrvaneSystem/Clipboard/OpenedTextFile.h"

#include "Support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace orvane;
namespace fs = std::filesystem;

namespace {

// The stream is a temporary, closed at the end of its statement, so the bytes are written out
// before the path is used.
fs::path write(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

} // namespace

TEST(OpenedTextFile, PlainTextRTFAndTheirKinTellByNameOthersDoNot) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"notes.txt", true}, {"letter.rtf", true},   {"table.csv", true},  {"main.cpp", true},
        {"paper.pdf", false}, {"photo.png", false}, {"clip.mp4", false}, {"README", false}};
    // No such folder is needed: the name alone must decide.
    for (const auto& [name, text] : cases) EXPECT_EQ(isOpenedTextFile(fs::path("/nowhere") / name), text) << name;
}

TEST(OpenedTextFile, ReadsUpToOneMebibyteInTheDetectedSetAndRTFWithItsRichFlavour) {
    orvane::testing::ScratchFolder folder;
    const std::string full(finderTextFileMaxBytes, 'a');
    EXPECT_EQ(readOpenedTextFile(write(folder / "full.txt", full)), (OpenedText{full, std::nullopt}));
    // One byte over the limit gives nothing at all, not a shortened text.
    EXPECT_EQ(readOpenedTextFile(write(folder / "over.txt", full + "a")), std::nullopt);
    EXPECT_EQ(readOpenedTextFile(folder / "missing.txt"), std::nullopt);

    // The lengths are given because the text holds zero bytes: a little-endian byte order mark,
    // then three units of two bytes.
    const std::string utf16 = std::string("\xFF\xFE", 2) + std::string("h\0i\0\n\0", 6);
    EXPECT_EQ(readOpenedTextFile(write(folder / "wide.txt", utf16)), (OpenedText{"hi\n", std::nullopt}));

    const auto rich = readOpenedTextFile(
        write(folder / "letter.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Helvetica;}}\\f0 Dear {\\b Ann}, thanks.}"));
    ASSERT_TRUE(rich);
    EXPECT_EQ(rich->text, "Dear Ann, thanks.");
    EXPECT_TRUE(rich->rich);
    EXPECT_EQ(readOpenedTextFile(write(folder / "broken.rtf", "not rtf at all")), std::nullopt);
}
