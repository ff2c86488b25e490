/*
 * Seals files of several sizes with a ZoneCipher, opens them again, and then checks that a changed
 * box, another place or another key is refused. The place given on sealing must be given again on
 * opening, and a refused opening must leave no output file.
 */
#include "cloud/Security/ZoneCipher.h"
#include "Support/TemporaryFolder.h"

#include <fcntl.h>
#include <unistd.h>

using namespace orvane;
using namespace orvane::testing;

namespace {

std::string sealed(const ZoneCipher& cipher, const std::filesystem::path& file, const std::string& place) {
    std::string out;
    const int fd = ::open(file.c_str(), O_RDONLY);
    cipher.sealFile(fd, place, [&](const char* data, std::size_t size) { out.append(data, size); });
    ::close(fd);
    return out;
}

} // namespace

TEST(ZoneCipher, AFileOpensWholeAtItsPlaceOnlyAndAnyChangeToItIsRefused) {
    TemporaryFolder folder;
    const ZoneCipher cipher(ZoneCipher::newKey());
    const std::size_t chunk = ZoneCipher::chunkSize;
    // Covers the empty file, a single byte, both sides of one chunk and exact multiples, so the
    // last piece is sometimes full and sometimes partial.
    for (const std::size_t size : {std::size_t(0), std::size_t(1), chunk - 1, chunk, chunk + 1, 3 * chunk}) {
        std::string plain(size, '\0');
        for (std::size_t i = 0; i < size; ++i) plain[i] = char(i * 7 + size);
        const std::string box = sealed(cipher, folder.write("plain", plain), "here");
        folder.write("box", box);
        ASSERT_TRUE(cipher.openFile(folder / "box", "here", folder / "opened")) << size;
        EXPECT_EQ(TemporaryFolder::read(folder / "opened"), plain) << size;
        // Sixteen plain bytes in a row never stand in the sealed file (fewer may, by chance).
        if (size >= 16) EXPECT_EQ(box.find(plain.substr(0, 16)), std::string::npos) << size;

        // Since the whole box opens and its first 24 bytes do not, even an empty file's box must
        // hold more than its header.
        const struct {
            const char* change;
            std::string bytes;
            std::string place;
        } refused[] = {
            {"another place", box, "there"},
            {"a byte changed", std::string(box).replace(box.size() / 2, 1, 1, char(box[box.size() / 2] ^ 1)), "here"},
            {"the last box cut", box.substr(0, box.size() - 1), "here"},
            {"a byte added", box + "x", "here"},
            {"only the header", box.substr(0, 24), "here"},
        };
        for (const auto& c : refused) {
            folder.write("box", c.bytes);
            EXPECT_FALSE(cipher.openFile(folder / "box", c.place, folder / "opened")) << c.change << " of " << size;
            // The successful opening above left this file behind, so the first refusal must also
            // clear away old output.
            EXPECT_FALSE(std::filesystem::exists(folder / "opened")) << c.change << " leaves nothing";
        }
        // Puts the untouched bytes back, so that the key is the one thing that differs.
        folder.write("box", box);
        EXPECT_FALSE(ZoneCipher(ZoneCipher::newKey()).openFile(folder / "box", "here", folder / "opened")) << "another key";
    }
}
