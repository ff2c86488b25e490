#include "OrvaneSystem/Vision/VisionAnalyzer.h"

#include "OrvaneCore/Analysis/ImageInsights.h"
#include "OrvaneCore/Analysis/TableWriter.h"
#include "OrvaneCore/Support/UnicodeText.h"

#include "OrvaneSystem/GuiApplication.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace orvane;
namespace fs = std::filesystem;

// Screenshots of xterm in DejaVu Sans Mono (the desktop's monospace font), grabbed from the X
// server, read by the real text engine: what a person's own screen gives the insights.
namespace {

const fs::path screens = ORVANE_TERMINAL_SCREENS;
const Calendar utc{"UTC", "en_US_POSIX", std::nullopt};

class TerminalScreenshots : public ::testing::Test {
  protected:
    static void TearDownTestSuite() { VisionAnalyzer::releaseEngines(); }
    void SetUp() override { test::ensureGuiApplication(); }

    LanternAnalysis analysed(const std::string& name) {
        return VisionAnalyzer{}.analyze(screens / name, LanternID::make());
    }
};

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::size_t indentOf(const std::string& line) {
    return line.find_first_not_of(' ') == std::string::npos ? 0 : line.find_first_not_of(' ');
}

} // namespace

TEST_F(TerminalScreenshots, TablesAreRebuiltCellForCellWithoutTheirRuling) {
    using Cells = std::vector<std::vector<std::string>>;
    struct Case {
        const char* screen;
        Cells cells;
    };
    const std::vector<Case> cases{
        // Columns of short cells between bars and dashed rules: the layout pass reads none of it.
        {"xterm-ruled-table.png",
         {{"Food", "Qty", "Price"},
          {"Bread", "2", "3.50"},
          {"Coffee", "1", "4.20"},
          {"Apples", "6", "2.10"}}},
        // Each row is one recognised line; its words stand apart in columns.
        {"xterm-plain-table.png",
         {{"City", "Country", "Population"},
          {"Porto", "Portugal", "231800"},
          {"Ghent", "Belgium", "265000"},
          {"Lyon", "France", "522200"},
          {"Utrecht", "Netherlands", "361900"}}},
    };
    for (const auto& c : cases) {
        const LanternAnalysis analysis = analysed(c.screen);
        const ImageInsights insights(analysis, Date{0}, utc);
        ASSERT_TRUE(insights.table) << c.screen << ":\n" << analysis.text();
        EXPECT_EQ(insights.table->rows(), c.cells) << c.screen;
        EXPECT_FALSE(analysis.tags.contains(ContentTag::code)) << c.screen;
        EXPECT_FALSE(insights.code) << c.screen;
    }
}

TEST_F(TerminalScreenshots, PythonSourceIsCodeAndIsCopiedWithItsIndentation) {
    std::ifstream file(screens / "bisect.py");
    const std::vector<std::string> file_ = linesOf(std::string(std::istreambuf_iterator<char>(file), {}));
    struct Case {
        const char* screen;
        std::size_t first, last; // the lines of the file it shows, from 1
        std::size_t matched;     // how many of its lines at least are read right
    };
    const std::vector<Case> cases{
        {"xterm-bisect.png", 19, 50, 20},
        // Under the editor's menu bar and a warning banner, both in a proportional font, which the
        // copy keeps; its last line is cut through, and more of its lines are misread (l for L).
        {"mousepad-bisect.png", 1, 35, 8},
    };
    for (const auto& c : cases) {
        const LanternAnalysis analysis = analysed(c.screen);
        EXPECT_TRUE(analysis.tags.contains(ContentTag::code)) << c.screen << ":\n" << analysis.text();
        EXPECT_FALSE(analysis.tags.contains(ContentTag::document)) << c.screen;
        const ImageInsights insights(analysis, Date{0}, utc);
        ASSERT_TRUE(insights.code) << c.screen;
        // Nor is a menu bar over a banner a table.
        EXPECT_FALSE(insights.table) << c.screen << ":\n"
                                     << (insights.table ? TableWriter::tsv(*insights.table) : "");

        // Every rebuilt line read right is indented as in the file, in the file's order; the engine
        // misreads a few characters (a zero, an underscore), never many lines.
        const std::vector<std::string> source(file_.begin() + long(c.first - 1),
                                              file_.begin() + long(c.last));
        const std::vector<std::string> rebuilt = linesOf(*insights.code);
        std::size_t next = 0, matched = 0;
        for (const std::string& line : rebuilt) {
            if (trimmingBlanks(line).empty()) continue;
            std::size_t at = next;
            while (at < source.size() && trimmingBlanks(source[at]) != trimmingBlanks(line))
                ++at;
            if (at == source.size()) continue;
            EXPECT_EQ(indentOf(line), indentOf(source[at])) << c.screen << ": " << line;
            ++matched;
            next = at + 1;
        }
        EXPECT_GE(matched, c.matched) << c.screen << ":\n" << *insights.code;
    }
}
