/*
 * Checks how a selection of files is filtered by type and handed to the handler, or to the
 * fallback while no handler is set, and which message a selection with nothing to hang gets back.
 */
#include "Orvane/App/FinderService.h"

#include <gtest/gtest.h>

using namespace orvane;
namespace fs = std::filesystem;

TEST(FinderService, KeepsWhatCanHangInOrderAndRefusesASelectionWithoutAny) {
    FinderService service;
    std::vector<std::vector<fs::path>> handed;
    int unavailable = 0;
    service.onUnavailable = [&] { ++unavailable; };

    // Before the hub runs, what can hang goes to the fallback.
    EXPECT_EQ(service.hangOnOrvane({"/f/a.png"}), std::nullopt);
    EXPECT_EQ(unavailable, 1);

    service.handler = [&](const std::vector<fs::path>& files) { handed.push_back(files); };
    // The PDF is dropped without a message because four other files can hang; they arrive in one
    // call, in their selected order.
    EXPECT_EQ(service.hangOnOrvane({"/f/d.pdf", "/f/n.txt", "/f/a.png", "/f/m.mov", "/f/l.rtf"}), std::nullopt);
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0], (std::vector<fs::path>{"/f/n.txt", "/f/a.png", "/f/m.mov", "/f/l.rtf"}));

    EXPECT_EQ(service.hangOnOrvane({"/f/d.pdf", "/f/archive.zip"}),
              "Orvane can only hang images, recordings and text files.");
    // The counts from the earlier steps are unchanged: a refused selection reaches neither the
    // handler nor the fallback.
    EXPECT_EQ(handed.size(), 1u);
    EXPECT_EQ(unavailable, 1);
}
