// Files of a few hundred bytes that claim gigabytes, dropped where screenshots land, as the running
// application meets them: each hangs, its reading fails with a line saying why, and the
// application stays small (its pictures and readings are decoded within the decoders' bounds, and
// beside it, under a ceiling).
#include "e2e/HubWorld.h"

#include <fstream>
#include <sstream>

using namespace orvane::e2e;

namespace {

const fs::path corpus = ORVANE_IMAGE_CORPUS;

// The most memory the process has held resident, in KiB.
long peakResident(pid_t pid) {
    std::ifstream status(fs::path("/proc") / std::to_string(pid) / "status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

} // namespace

TEST(HostileImages, SmallFilesThatClaimGigabytesHangWithTheirReasonAndTheApplicationStaysSmall) {
    HubWorld w;
    auto app = w.start();
    ASSERT_TRUE(app);
    const struct {
        const char* fixture;
        const char* name;
        const char* reason;
    } cases[] = {
        {"grid-claims-32767-square.heic", "Grid.heic", "the image is 32767 x 32767 pixels, more than the decoder takes"},
        {"text-after-picture-claims-2gb.png", "Text.png", "tEXt chunk claims 2147483632 bytes, more than the file holds"},
        {"progressive-claims-20000-square.jpg", "Progressive.jpg", "the image is 20000 x 20000 pixels"},
    };
    for (const auto& c : cases) fs::copy_file(corpus / c.fixture, w.screenshots() / c.name);
    for (const auto& c : cases) {
        EXPECT_TRUE(w.hangs(w.screenshots() / c.name)) << c.name;
        EXPECT_TRUE(waitUntil([&] { return w.logHas(std::string("Could not analyse ") + c.name) && w.logHas(c.reason); },
                              std::chrono::seconds(60)))
            << c.name << " has no line saying why";
    }
    // The strip's pictures of them were asked for too; a gigabyte would be the files' claims.
    const long peak = peakResident(app->pid());
    ASSERT_GT(peak, 0);
    EXPECT_LT(peak, 1L << 20) << "the application held " << peak << " KiB";
}
