#include "Orvane/Clipboard/FoldedClipTexts.h"

#include "OrvaneCore/Clipboard/ClipTextStore.h"

#include <gtest/gtest.h>

#include <thread>

using namespace orvane;

namespace {

ClipText clip(const std::string& text, double at) {
    return ClipText::make(Uuid::random(), text, std::nullopt, Date{at}, std::nullopt, std::nullopt, false);
}

std::vector<std::string> texts(const std::vector<ClipText>& clips) {
    std::vector<std::string> out;
    for (const auto& c : clips) out.push_back(c.text);
    return out;
}

} // namespace

// Folded once, on another thread, the texts match every query as the history's own match does; an
// edited text is matched by its new words, and texts gone from the history are forgotten.
TEST(FoldedClipTexts, MatchesAsTheHistoryDoesFromTextsFoldedOnAWorkerAndFollowsEdits) {
    std::vector<ClipText> history{clip("Café Résumé draft", 4), clip("https://example.org/cafe", 3),
                                  clip("cafe menu", 2), clip("ＦＵＬＬ width and ß", 1), clip("", 0)};
    FoldedClipTexts folded;
    const auto missing = folded.unfolded(history);
    EXPECT_EQ(missing.size(), history.size());
    std::thread([&] { folded.fold(missing); }).join();
    EXPECT_TRUE(folded.unfolded(history).empty()) << "every text is folded already";

    for (const char* query : {"cafe", "CAFÉ résumé", "caf men", "example.org", "full", "ss", "ß", "zebra", "", "  "})
        EXPECT_EQ(texts(folded.matching(history, query)), texts(clipTextsMatching(history, query))) << query;

    // Edited in place, under its own id.
    history[2].text = "tea menu";
    EXPECT_EQ(folded.unfolded(history).size(), 1u);
    EXPECT_EQ(texts(folded.matching(history, "menu")), std::vector<std::string>{"tea menu"});
    EXPECT_TRUE(folded.matching(history, "cafe menu").empty());

    // A text that left the history and came back is folded again.
    const ClipText gone = history.front();
    history.erase(history.begin());
    EXPECT_TRUE(folded.unfolded(history).empty());
    history.push_back(gone);
    EXPECT_EQ(folded.unfolded(history).size(), 1u);
}
