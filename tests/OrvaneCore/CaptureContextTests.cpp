#include "OrvaneCore/Assistant/CaptureContext.h"
#include "OrvaneCore/Assistant/CaptureContextTitle.h"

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

TEST(CaptureContext, EmptinessDocumentAddressAndSummary) {
    const LanternID id = LanternID::make();
    EXPECT_TRUE(CaptureContext(id, " \n", "\t", "").isEmpty());
    EXPECT_FALSE(CaptureContext(id, "", "", "/a").isEmpty());

    EXPECT_EQ(CaptureContext(id, "T", "", "").documentURL(), std::nullopt);
    EXPECT_EQ(CaptureContext(id, "", "", "/home/an/My Doc#1é.pdf").documentURL(), "file:///home/an/My%20Doc%231%C3%A9.pdf");

    struct Case { const char* title; const char* url; const char* path; std::optional<std::string> summary; };
    const Case cases[] = {
        {"Plan", "https://example.com/plan", "/ignored.txt", "Plan \u2014 https://example.com/plan"},
        {"Report", "", "/home/an/Report.pdf", "Report \u2014 /home/an/Report.pdf"},
        {"", "", "/home/an/Report.pdf", "/home/an/Report.pdf"},
        {"", "https://example.com", "", "https://example.com"},
        {"Only a title", "", "", "Only a title"},
        {"", "", "", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(CaptureContext(id, c.title, c.url, c.path).summaryLine(), c.summary) << c.title << c.url;
}

TEST(CaptureContext, DisplayTitleFollowsThePageThenTheDocumentThenTheWindow) {
    const auto title = [](const char* window, const char* url, const char* document) {
        return contextDisplayTitle(CaptureContext(LanternID::make(), window, url, document));
    };
    EXPECT_EQ(title("Tab", "https://www.example.org/a", ""), "example.org");
    // Only the lower-case label is dropped.
    EXPECT_EQ(title("Tab", "https://WWW.example.org/a", ""), "WWW.example.org");
    EXPECT_EQ(title("Tab", "https://user:pw@news.example.org:8080/a", ""), "news.example.org");
    // A page without a host or a file names nothing, and the window title is not used for it.
    EXPECT_EQ(title("Window", "file:///", ""), std::nullopt);
    EXPECT_EQ(title("Window", "file:///home/me/Notes/", ""), "Notes");
    EXPECT_EQ(title("Window", "chrome://settings/", "/home/me/doc.odt"), "doc.odt");
    EXPECT_EQ(title("Window", "mailto:ann@example.org", ""), "Window");
}

TEST(CaptureContext, AddressesLoseTheirCredentialsOnly) {
    const struct { const char* in; const char* out; } cases[] = {
        {"https://ann:secret@example.com/login?next=a@b", "https://example.com/login?next=a@b"},
        {"http://token@example.com", "http://example.com"},
        {"https://example.com/path@2x.png", "https://example.com/path@2x.png"},
        {"file:///home/me/a@b.txt", "file:///home/me/a@b.txt"},
        {"mailto:ann@example.com", "mailto:ann@example.com"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(withoutUserInfo(c.in), c.out) << c.in;
}
