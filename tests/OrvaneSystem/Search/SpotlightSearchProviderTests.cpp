// The desktop's search asks the provider; it answers, describes and opens only what may be shown at
// the moment of asking.
#include "OrvaneSystem/Search/SpotlightSearchProvider.h"
#include "Support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <set>

using namespace orvane;

TEST(SpotlightSearchProvider, WhatMayNotBeShownNowIsNeitherFoundNorDescribedNorOpened) {
    orvane::testing::ScratchFolder folder;
    SpotlightIndexer indexer(folder.path());
    std::vector<std::string> ids;
    for (const char* text : {"Quarterly invoice 2024", "Invoice of the private capture"}) {
        SpotlightIndexer::Entry entry;
        entry.id = LanternID::make();
        entry.title = "Invoice";
        entry.text = text;
        entry.createdAt = Date{1000};
        entry.fileURL = folder / "Captures" / (entry.id.description() + ".png");
        indexer.index({entry});
        ids.push_back(entry.id.description());
    }
    bool locked = false;
    std::set<std::string> hidden{ids[1]};
    std::vector<std::string> opened;
    SpotlightSearchProvider provider(
        indexer, [&](const std::string&, const std::map<std::string, std::string>& info) {
            opened.push_back(info.at(std::string(SpotlightIndexer::activityIdentifierKey)));
            return true;
        },
        {}, [&](const std::string& id) { return !locked && !hidden.contains(id); });
    const QStringList both{QString::fromStdString(ids[0]), QString::fromStdString(ids[1])};

    EXPECT_EQ(provider.GetInitialResultSet({"invoice"}), QStringList{both[0]});
    EXPECT_EQ(provider.GetSubsearchResultSet(both, {"invoice"}), QStringList{both[0]});
    ASSERT_EQ(provider.GetResultMetas(both).size(), 1);
    provider.ActivateResult(both[1], {}, 0);
    EXPECT_TRUE(opened.empty());

    locked = true;
    EXPECT_TRUE(provider.GetInitialResultSet({"invoice"}).isEmpty());
    EXPECT_TRUE(provider.GetSubsearchResultSet(both, {"invoice"}).isEmpty());
    EXPECT_TRUE(provider.GetResultMetas(both).isEmpty());
    provider.ActivateResult(both[0], {}, 0);
    EXPECT_TRUE(opened.empty());

    locked = false;
    provider.ActivateResult(both[0], {}, 0);
    EXPECT_EQ(opened, std::vector<std::string>{ids[0]});
}
