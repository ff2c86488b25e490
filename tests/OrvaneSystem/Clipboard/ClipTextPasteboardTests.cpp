/*
 * Checks the flavours that ClipTextPasteboard puts on the clipboard for one styled text, for
 * several and for none.
 */
#include "OrvaneSystem/Clipboard/ClipTextPasteboard.h"

#include "OrvaneSystem/Clipboard/ClipboardWatcher.h"
#include "OrvaneSystem/GuiApplication.h"

#include <QMimeData>

#include <gtest/gtest.h>

#include <memory>

using namespace orvane;

namespace {

// Makes a clip whose rich bytes are its text set in bold, so the RTF expected for "bold" can be
// written out by hand.
ClipText styled(const std::string& text) {
    const std::string rtf = "{\\rtf1 {\\b " + text + "}}";
    return ClipText::make(Uuid::random(), text, ClipTextKind::text, Date(0), std::nullopt,
                          std::vector<std::uint8_t>(rtf.begin(), rtf.end()), false);
}

} // namespace

TEST(ClipTextPasteboard, OneStyledTextGoesAsRtfPlainTextAndTheMarkerAndSeveralAsPlainTextOnly) {
    test::ensureGuiApplication();
    // The call returns a raw pointer that belongs to the caller, hence the unique_ptr.
    std::unique_ptr<QMimeData> one(ClipTextPasteboard::mimeData({styled("bold")}));
    ASSERT_TRUE(one);
    EXPECT_EQ(one->data("text/rtf"), QByteArray("{\\rtf1 {\\b bold}}"));
    EXPECT_EQ(one->text(), "bold");
    EXPECT_TRUE(one->hasFormat(ClipboardWatcher::ownPasteboardType));

    std::unique_ptr<QMimeData> two(ClipTextPasteboard::mimeData({styled("first"), styled("second")}));
    EXPECT_FALSE(two->hasFormat("text/rtf"));
    // Several texts are joined by a blank line and lose their styling.
    EXPECT_EQ(two->text(), "first\n\nsecond");
    EXPECT_TRUE(two->hasFormat(ClipboardWatcher::ownPasteboardType));
    EXPECT_EQ(ClipTextPasteboard::mimeData({}), nullptr);
}
