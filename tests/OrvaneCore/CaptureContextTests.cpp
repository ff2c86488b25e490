#include "OrvaneCore/Assistant/CaptureContext.h"

#include <gtest/gtest.h>

using namespace orvane;

TEST(CaptureContext, TrimsTextsAndTurnsFileAddressesIntoPaths) {
    const LanternID id = LanternID::make();
    struct Case { const char* title; const char* url; const char* path; const char* wantTitle; const char* wantURL; const char* wantPath; };
    const Case cases[] = {
        {"  Quarterly report  \n", " https://example.com/a b \t", "", "Quarterly report", "https://example.com/a b", ""},
        {"", "", "FILE:///Users/an/My%20Doc%C3%A9.pdf", "", "", "/Users/an/My Docé.pdf"},
        {"", "", " file://localhost/tmp/notes/ \n", "", "", "/tmp/notes"},
        {"", "", "  /Users/an/plain path.txt ", "", "", "/Users/an/plain path.txt"},
        // Not an address: a space, a broken escape, bytes that decode to no text.
        {"", "", "file:///Users/an/My Doc.pdf", "", "", "file:///Users/an/My Doc.pdf"},
        {"", "", "file:///bad%2", "", "", "file:///bad%2"},
        {"", "", "file:///bad%FF", "", "", "file:///bad%FF"},
    };
    for (const auto& c : cases) {
        CaptureContext ctx(id, c.title, c.url, c.path);
        EXPECT_EQ(ctx.lanternID, id);
        EXPECT_EQ(ctx.windowTitle, c.wantTitle) << c.title;
        EXPECT_EQ(ctx.url, c.wantURL) << c.url;
        EXPECT_EQ(ctx.documentPath, c.wantPath) << c.path;
    }
}

TEST(CaptureContext, CanonicallyEquivalentTextsAreEqual) {
    const LanternID id = LanternID::make();
    CaptureContext composed(id, "Caf\xC3\xA9", "", "");    // é as one code point
    CaptureContext decomposed(id, "Cafe\xCC\x81", "", ""); // e and a combining acute
    EXPECT_EQ(composed, decomposed);
    EXPECT_EQ(std::hash<CaptureContext>{}(composed), std::hash<CaptureContext>{}(decomposed));
    EXPECT_NE(composed, CaptureContext(LanternID::make(), "Café", "", ""));
    EXPECT_NE(composed, CaptureContext(id, "Cafe", "", ""));
}
