/*
 * Checks how a described look becomes an edit of a brand preset. LookPrompt reads known phrases,
 * the model gives its own reading through suggestedEdit, and edit merges the two with the phrases
 * taking precedence. If the model has nothing usable to offer, the phrase reading stands alone.
 */
#include "OrvaneSystem/Assistant/ModelServerTest.h"

#include "OrvaneCore/Assistant/OnDeviceLookDesigner.h"
#include "OrvaneCore/Brand/LookPrompt.h"

namespace orvane {
namespace {

using LookDesigner = test::ModelServerTest;

// Builds a full model reply with the fields not passed in held fixed. The colours are inserted as
// raw JSON and need their own brackets, while the other arguments are bare words that get their
// quotes here.
std::string suggestion(const std::string& background, const std::string& colors, const std::string& padding,
                       const std::string& size) {
    return R"({"background":")" + background + R"(","colors":)" + colors +
           R"(,"scene":"none","padding":")" + padding +
           R"(","corners":"medium","shadow":"strong","softness":"crisp","window":"macOS","texture":"glass","size":")" +
           size + R"("})";
}

BrandPreset current() {
    BrandPreset preset = BrandPreset::named("Studio");
    // A set seed shows whether a suggested background keeps the current one's other values, which
    // the mesh comparison below relies on.
    preset.background.seed = 42;
    return preset;
}

TEST_F(LookDesigner, TheParserWinsFieldByFieldAndTheModelFillsTheRest) {
    server.answerContent(suggestion("mesh", R"(["#10142B","#2E2A5C","#zz"])", "large", "instagram"));
    const std::string description = "Dark mesh with soft shadow, rounded, 9:16";
    const LookEdit parsed = LookPrompt::edit(description, current());
    // These four fields must come from the phrases, or the checks of precedence below would prove
    // nothing.
    ASSERT_TRUE(parsed.background && parsed.shadowSoftness && parsed.cornerRadius && parsed.aspect);

    LookEdit edit = OnDeviceLookDesigner::edit(*model, description, current());
    ASSERT_EQ(server.requests().size(), 1u);
    expectGolden(0, "look-suggestion");
    // What the phrases named stays theirs, the background whole.
    EXPECT_EQ(edit.background, parsed.background);
    // The reply said "crisp" shadows, "medium" corners and the "instagram" size; the values from
    // the phrases must survive all three.
    EXPECT_EQ(edit.shadowSoftness, 0.9);
    EXPECT_EQ(edit.cornerRadius, 3.0);
    EXPECT_EQ(edit.aspect, BrandAspect::story);
    // The model fills what they left unset.
    EXPECT_EQ(edit.padding, 14.0);
    // The reply's words become preset values: "strong" is 1.0 here, as "large" padding was 14.0,
    // and "glass" becomes flutedGlass.
    EXPECT_EQ(edit.shadow, 1.0);
    EXPECT_EQ(edit.window, BrandWindow::macOS);
    EXPECT_EQ(edit.texture, BrandTexture::flutedGlass);
    // Fields that neither reading sets stay empty.
    EXPECT_FALSE(edit.hairline);
    EXPECT_FALSE(edit.light);
    EXPECT_FALSE(edit.placement);

    // The model's own reading, of which the first two colours read.
    auto suggested = OnDeviceLookDesigner::suggestedEdit(*model, description, current());
    ASSERT_TRUE(suggested && suggested->background);
    // Starts from the current background, so its seed of 42 is expected to carry over. The
    // unreadable "#zz" is skipped, and the two colours before it become the start and end colours.
    BrandBackground mesh = current().background;
    mesh.kind = BrandBackground::Kind::mesh;
    mesh.color = rgb(0x10, 0x14, 0x2B);
    mesh.endColor = rgb(0x2E, 0x2A, 0x5C);
    EXPECT_EQ(*suggested->background, mesh);
}

TEST_F(LookDesigner, AnAnswerOutsideTheAllowedWordsLeavesTheParserAlone) {
    const std::string description = "roomy";
    // Each reply breaks a single rule: four colours, the padding "huge", the size "2:1", and
    // "Mesh" with a capital. One such fault rejects the whole reply, unlike the unreadable colour
    // above.
    for (const std::string& answer : {suggestion("mesh", R"(["#111111","#222222","#333333","#444444"])", "large", "1:1"),
                                      suggestion("mesh", "[]", "huge", "1:1"), suggestion("mesh", "[]", "large", "2:1"),
                                      suggestion("Mesh", "[]", "large", "1:1")}) {
        server.answerContent(answer);
        EXPECT_FALSE(OnDeviceLookDesigner::suggestedEdit(*model, description, current())) << answer;
        EXPECT_EQ(OnDeviceLookDesigner::edit(*model, description, current()), LookPrompt::edit(description, current()));
    }
}

TEST_F(LookDesigner, AnAnswerThatChangesNothingIsAnEmptyEdit) {
    server.answerContent(R"({"background":"unchanged","colors":[],"scene":"none","padding":"unchanged",)"
                         R"("corners":"unchanged","shadow":"unchanged","softness":"unchanged","window":"unchanged",)"
                         R"("texture":"unchanged","size":"unchanged"})");
    // A reply of "unchanged" throughout is valid, so the result is an edit with nothing set and
    // not a missing one.
    EXPECT_EQ(OnDeviceLookDesigner::suggestedEdit(*model, "make it nice", current()), LookEdit{});
}

TEST_F(LookDesigner, NoModelOrNoDescriptionGivesThePhraseReadingWithoutAsking) {
    server.answerContent(suggestion("solid", "[]", "large", "1:1"));
    EXPECT_EQ(OnDeviceLookDesigner::edit(unconfigured, "paper, tight", current()), LookPrompt::edit("paper, tight", current()));
    EXPECT_FALSE(OnDeviceLookDesigner::suggestedEdit(unconfigured, "paper", current()));
    // A blank description gives an empty edit even though a model is configured.
    EXPECT_EQ(OnDeviceLookDesigner::edit(*model, " \n ", current()), LookEdit{});
    EXPECT_TRUE(server.requests().empty());
    // Only the first 400 characters are read.
    OnDeviceLookDesigner::suggestedEdit(*model, std::string(400, ' ') + "dark", current());
    EXPECT_TRUE(server.requests().empty());
}

} // namespace
} // namespace orvane
