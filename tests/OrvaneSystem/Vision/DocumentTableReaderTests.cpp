/*
 * Checks which table a DocumentTableReader picks from what its recognizer finds, and that it gives
 * none otherwise. A scripted recognizer stands in for a real engine. The second test shares it
 * with the reader and changes its answer between calls to table(), so one reader goes through
 * every case.
 */
#include "OrvaneSystem/Vision/DocumentTableReader.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace orvane;
using DocumentTable::Cell;
using Rows = std::vector<std::vector<std::string>>;

namespace {

// A recognizer that answers what the test gives it, or fails.
class GivenRecognizer final : public DocumentRecognizer {
public:
    std::optional<std::vector<DocumentTable::Recognized>> answer;
    bool throws = false;
    std::vector<std::filesystem::path> asked;

    bool isAvailable() const override { return true; }
    std::optional<std::vector<DocumentTable::Recognized>> tables(const std::filesystem::path& image) override {
        // Recorded before the throw, so a failing call is noted too.
        asked.push_back(image);
        if (throws) throw std::runtime_error("recognition failed");
        return answer;
    }
};

// Cells come row by row, each one row and one column in extent, with its place in its text:
// grid(2, 3, "a") ends with "a12".
DocumentTable::Recognized grid(int rows, int columns, const std::string& tag) {
    DocumentTable::Recognized cells;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) cells.push_back({r, r, c, c, tag + std::to_string(r) + std::to_string(c)});
    return cells;
}

} // namespace

TEST(DocumentTableReader, WithoutADocumentEngineNoTableIsRead) {
    DocumentTableReader reader;
    EXPECT_FALSE(reader.isAvailable());
    EXPECT_FALSE(reader.table("/nonexistent/page.png"));
}

TEST(DocumentTableReader, TheLargestPlausibleTableOfTheEnginesIsTheAnswerAndEveryFailureIsNone) {
    auto engine = std::make_shared<GivenRecognizer>();
    DocumentTableReader reader(engine);
    EXPECT_TRUE(reader.isAvailable());
    // The ten-cell single column loses to grids of six, so cell count alone does not decide; of
    // the two sixes, the earlier is expected.
    engine->answer = std::vector<DocumentTable::Recognized>{grid(10, 1, "list"), grid(2, 3, "a"), grid(3, 2, "b")};
    const auto table = reader.table("/captures/page.png");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->rows(), (Rows{{"a00", "a01", "a02"}, {"a10", "a11", "a12"}}));
    EXPECT_EQ(engine->asked, std::vector<std::filesystem::path>{"/captures/page.png"});

    engine->answer = std::vector<DocumentTable::Recognized>{grid(10, 1, "list")};
    EXPECT_FALSE(reader.table("/captures/page.png")) << "no plausible table";
    engine->answer = std::vector<DocumentTable::Recognized>{};
    EXPECT_FALSE(reader.table("/captures/page.png")) << "a page without tables";
    engine->answer = std::nullopt;
    EXPECT_FALSE(reader.table("/captures/page.png")) << "an unreadable file";
    // The exception has to end inside table(), since one that escaped would fail the test.
    engine->throws = true;
    EXPECT_FALSE(reader.table("/captures/page.png")) << "a failing engine";
}
