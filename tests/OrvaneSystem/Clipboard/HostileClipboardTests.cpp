#include "OrvaneSystem/Clipboard/RichText.h"

#include "GuiApplication.h"
#include "TextBytes.h"
#include "Support/ResourceCeiling.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace orvane;
using orvane::testing::bytes;

namespace {


std::string repeated(const std::string& unit, std::size_t size) {
    std::string out;
    out.reserve(size);
    while (out.size() + unit.size() <= size) out += unit;
    return out;
}

// Each document at the largest size the clipboard watcher reads.
std::vector<std::string> hostileHTML() {
    const std::size_t size = RichText::maxHTMLBytes;
    return {repeated("<script ", size),
            repeated("<img ", size),
            repeated("url(", size),
            repeated(" src='", size),
            repeated("<b>", size),
            repeated("<div>", size),
            repeated("<table><tr><td>", size),
            "<ul>" + repeated("<li>item</li>", size - 10) + "</ul>",
            "<table>" + repeated("<tr><td colspan=100000>x</td></tr>", size - 20) + "</table>",
            repeated("<!--", size),
            repeated("<title>", size),
            "<b " + repeated(" a=\"", size - 3)};
}

} // namespace

// What another application puts on the clipboard is read within a bounded time and memory,
// whatever its shape: 4 MiB of RTF braces, 512 KiB of unclosed or deeply nested HTML.
TEST(HostileClipboard, DeepRtfAndLongHtmlAreReadWithinTimeAndMemory) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ASSERT_TRUE(orvane::testing::guiApplication());
    const std::string braces = "{\\rtf1 {\\b x}" + repeated("{", RichText::maxRTFBytes - 16);
    EXPECT_EXIT(
        {
            orvane::testing::limitProcess(5, 256u << 20);
            if (!RichText::fromRTF(bytes(braces))) std::_Exit(2);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    for (const std::string& html : hostileHTML())
        EXPECT_EXIT(
            {
                orvane::testing::limitProcess(5, 256u << 20);
                RichText::richRTFFromHTML(bytes(html));
                std::_Exit(0);
            },
            ::testing::ExitedWithCode(0), "")
            << html.substr(0, 40);
}
