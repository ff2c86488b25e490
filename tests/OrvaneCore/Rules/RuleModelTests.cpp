/*
 * Checks the rule model apart from the engine: which phase a rule belongs to, whether it is
 * complete, its text folding, its stored JSON and the ready-made templates. Text handling runs
 * through much of this: a text condition is cut into terms at commas, the terms and the captured
 * text are folded alike, and a term then matches anywhere in the text. The JSON form is pinned to
 * a golden file byte for byte, so a change of key order, escaping or raw names shows up here
 * before it makes stored rules unreadable.
 */
#include "OrvaneCore/Rules/CaptureRule.h"
#include "OrvaneCore/Rules/CaptureRuleJSON.h"
#include "OrvaneCore/Rules/RuleJSONError.h"
#include "OrvaneCore/Rules/RuleTemplate.h"
#include "OrvaneCore/Rules/RuleText.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace orvane;

namespace {

CaptureRule modelRule(std::vector<RuleCondition> conditions, std::vector<RuleAction> actions, std::string name = "") {
    return CaptureRule{Uuid::random(), std::move(name), true, std::move(conditions), std::move(actions)};
}

// Reads in binary so that line endings reach the comparison unchanged. A file that cannot be
// opened gives an empty string, which shows up as a failed comparison.
std::string ruleGolden(const std::string& name) {
    std::ifstream in(std::string(ORVANE_GOLDEN_DIR) + "/" + name, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Every kind of condition, action and wake once, with Vietnamese text and slashes.
CaptureRule everyRuleCase() {
    // The id is fixed because the written text is compared with capture-rule.json; any change to
    // this rule needs the same change in that file.
    return CaptureRule{*Uuid::parse("0a1b2c3d-4e5f-6789-abcd-ef0123456789"),
                       "Hoá đơn / biên lai",
                       true,
                       {RuleCondition::app({"com.figma.Desktop"}), RuleCondition::textContains("hoá đơn, invoice"),
                        RuleCondition::tag(ContentTag::chat),
                        RuleCondition::source({RuleSource::screenshot, RuleSource::watchedFolder}),
                        RuleCondition::kind({RuleKind::image, RuleKind::file}), RuleCondition::hasSecret()},
                       {RuleAction::moveToStrip(StripID::main()), RuleAction::pin(),
                        RuleAction::copyToFolder("~/Hoá đơn/2025"), RuleAction::expire(RuleExpiry::day),
                        RuleAction::snooze(RuleWake::app("org.gnome.Terminal")),
                        RuleAction::snooze(RuleWake::preset(SnoozeChoice::thisEvening)),
                        RuleAction::runShortcut("Resize"), RuleAction::dontHang()}};
}

// A rule text around one condition, action or top-level change.
std::string ruleWithCondition(const std::string& condition) {
    // The condition is pasted in as raw text, so it may be malformed on purpose; the rest of the
    // rule is valid, which leaves the condition as the only cause of a failed read.
    return R"({"actions":[{"pin":{}}],"conditions":[)" + condition +
           R"(],"enabled":true,"id":"0A1B2C3D-4E5F-6789-ABCD-EF0123456789","name":""})";
}

} // namespace

TEST(RuleModel, PhaseAndCompletenessFollowTheConditionsAndActions) {
    const auto text = RuleCondition::textContains("otp");
    const auto app = RuleCondition::app({"org.gnome.Terminal"});
    struct Case {
        const char* what;
        CaptureRule rule;
        RulePhase phase;
        bool complete;
    };
    // A text, tag or secret condition moves the rule to afterAnalysis, and one is enough.
    // Completeness is judged separately: an incomplete rule still has a phase. Spaces and tabs
    // make a folder blank but a line break does not, and a strip with an empty id still counts as
    // a strip.
    const std::vector<Case> cases{
        {"no conditions", modelRule({}, {RuleAction::pin()}), RulePhase::beforeHanging, false},
        {"no actions", modelRule({app}, {}), RulePhase::beforeHanging, false},
        {"app, source and kind", modelRule({app, RuleCondition::source({RuleSource::shelf}), RuleCondition::kind({RuleKind::video})},
                                      {RuleAction::pin()}),
         RulePhase::beforeHanging, true},
        {"text", modelRule({app, text}, {RuleAction::pin()}), RulePhase::afterAnalysis, true},
        {"label", modelRule({RuleCondition::tag(ContentTag::code)}, {RuleAction::pin()}), RulePhase::afterAnalysis, true},
        {"secret", modelRule({RuleCondition::hasSecret()}, {RuleAction::dontHang()}), RulePhase::afterAnalysis, true},
        {"only commas of the four kinds and blanks", modelRule({RuleCondition::textContains(" ,，\t、 ، ")}, {RuleAction::pin()}),
         RulePhase::afterAnalysis, false},
        {"an empty app list", modelRule({RuleCondition::app({})}, {RuleAction::pin()}), RulePhase::beforeHanging, false},
        {"an empty source list", modelRule({RuleCondition::source({})}, {RuleAction::pin()}), RulePhase::beforeHanging, false},
        {"a folder of blanks", modelRule({app}, {RuleAction::copyToFolder(" \t ")}), RulePhase::beforeHanging, false},
        {"a folder that is a line break", modelRule({app}, {RuleAction::copyToFolder("\n")}), RulePhase::beforeHanging, true},
        {"a shortcut of blanks", modelRule({app}, {RuleAction::runShortcut("  ")}), RulePhase::beforeHanging, false},
        {"a strip with an empty id", modelRule({app}, {RuleAction::moveToStrip(StripID(""))}), RulePhase::beforeHanging, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.rule.phase(), c.phase) << c.what;
        EXPECT_EQ(c.rule.isComplete(), c.complete) << c.what;
    }
}

TEST(RuleModel, NewKindsStartFromTheirDefaults) {
    EXPECT_EQ(RuleCondition::defaultCondition(RuleCondition::Field::source), RuleCondition::source({RuleSource::screenshot}));
    EXPECT_EQ(RuleCondition::defaultCondition(RuleCondition::Field::tag), RuleCondition::tag(ContentTag::document));
    EXPECT_EQ(RuleAction::defaultAction(RuleAction::Field::strip), RuleAction::moveToStrip(StripID::main()));
    EXPECT_EQ(RuleAction::defaultAction(RuleAction::Field::snooze),
              RuleAction::snooze(RuleWake::preset(SnoozeChoice::tomorrowMorning)));
    // Runs over every condition field, so a field added to the list without a matching default
    // fails with its raw name.
    for (RuleCondition::Field field : allConditionFields)
        EXPECT_EQ(RuleCondition::defaultCondition(field).field(), field) << toRaw(field);
    for (RuleAction::Field field : allActionFields) {
        EXPECT_EQ(RuleAction::defaultAction(field).field(), field) << toRaw(field);
        // These four act on a capture that hangs, the same ones the engine clears when a rule says
        // dontHang; folder, shortcut and dontHang itself must answer false.
        const bool hangs = field == RuleAction::Field::strip || field == RuleAction::Field::pin ||
                           field == RuleAction::Field::expire || field == RuleAction::Field::snooze;
        EXPECT_EQ(RuleAction::defaultAction(field).needsHanging(), hangs) << toRaw(field);
    }
}

TEST(RuleModel, CanonicallyEquivalentTextsAreTheSameRule) {
    // Precomposed letters here, and the same letters with combining marks below: U+00E1 against a
    // plus U+0301, U+01A1 against o plus U+031B. U+0111 has no decomposition and is the same in
    // both.
    CaptureRule composed = modelRule({RuleCondition::textContains("ho\u00E1 \u0111\u01A1n")}, {RuleAction::pin()}, "H\u00F3a");
    // A copy keeps the id, so the texts are the only difference between the two rules.
    CaptureRule decomposed = composed;
    decomposed.name = "Ho\u0301a";
    decomposed.conditions = {RuleCondition::textContains("hoa\u0301 \u0111o\u031Bn")};
    EXPECT_EQ(composed, decomposed);
    // Equality ignores how an accent is encoded but not whether it is there, unlike the folded
    // matching of terms.
    decomposed.name = "Hoa";
    EXPECT_NE(composed, decomposed);
}

TEST(RuleText, PartsCutAtTheFourCommasAndTermsFoldAndCollapseWhiteSpace) {
    // The separators are the ASCII comma, the full-width U+FF0C, the ideographic U+3001 and the
    // Arabic U+060C.
    EXPECT_EQ(RuleText::parts("a,b，c、d،e"), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    // Cutting drops empty pieces but keeps blank ones untrimmed; terms is the step that trims and
    // drops blanks.
    EXPECT_EQ(RuleText::parts("a, ,b,,"), (std::vector<std::string>{"a", " ", "b"}));
    EXPECT_TRUE(RuleText::terms(" ,，\t、\n، ").empty());

    struct Case {
        const char* text;
        std::vector<std::string> terms;
    };
    // Folding lowers case, strips accents and turns đ into d, though that letter has no accent to
    // strip by decomposition. Runs of blanks and tabs shrink to one space and the ends are
    // trimmed, so "  Mã   XÁC\t thực \t" becomes "ma xac thuc". Equal terms are not merged: "ĐƠN,
    // đơn" gives "don" twice.
    const std::vector<Case> cases{
        {"OTP, verification code, mã xác thực, mã xác minh, one-time",
         {"otp", "verification code", "ma xac thuc", "ma xac minh", "one-time"}},
        {"invoice, receipt, hoá đơn, biên lai", {"invoice", "receipt", "hoa don", "bien lai"}},
        {"Hoá Đơn", {"hoa don"}},
        {"  Mã   XÁC\t thực \t", {"ma xac thuc"}},
        {"ĐƠN, đơn", {"don", "don"}},
    };
    for (const Case& c : cases) EXPECT_EQ(RuleText::terms(c.text), c.terms) << c.text;
}

TEST(RuleText, TermsAreFoundAnywhereInTheFoldedText) {
    struct Case {
        const char* text;
        std::vector<std::string> terms;
        bool matches;
    };
    // Only the text is folded here; the terms are given in folded form already. A line break
    // counts as white space, so "VERIFICATION\n code" contains "verification code", but a hyphen
    // is no space. A term may end inside a word, as "otp" does in "otpx", and an empty term list
    // matches nothing.
    const std::vector<Case> cases{
        {"Your VERIFICATION\n code is 123", {"verification code"}, true},
        {"Đơn hàng số 12", {"don"}, true},
        {"otpx", {"otp"}, true},
        {"Mã  XÁC   THỰC: 0042", RuleText::terms("mã xác thực"), true},
        {"verification-code", {"verification code"}, false},
        {"anything", {}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(RuleText::matches(c.text, c.terms), c.matches) << c.text;
    EXPECT_EQ(RuleText::normalize("Hoá Đơn"), "hoa don");
}

TEST(RuleJSON, ARuleIsWrittenByteForByteAsStoredAndReadsBackEqual) {
    const CaptureRule written = everyRuleCase();
    const std::string text = CaptureRuleJSON::write(written);
    // Comparing bytes is stricter than reading back: a writer and reader that changed together
    // would still agree with each other but not with rules already stored.
    EXPECT_EQ(text, ruleGolden("capture-rule.json"));
    EXPECT_EQ(CaptureRuleJSON::read(text), written);
    // Reading the golden file on its own shows that stored text still loads, whatever the writer
    // now produces.
    EXPECT_EQ(CaptureRuleJSON::read(ruleGolden("capture-rule.json")), written);
}

TEST(RuleJSON, ReadingIsStrictAboutCasesAndRawTextsAndLenientAboutOtherKeys) {
    const std::string keyCount = "Invalid number of keys found, expected one.";
    const std::string id = R"("id":"0A1B2C3D-4E5F-6789-ABCD-EF0123456789")";
    struct Case {
        const char* what;
        std::string text;
        bool readable;
        std::string error = ""; // checked when given
    };
    // The key count covers only keys that name a case: "app" beside "note" is one key and reads,
    // while "application" alone is none and fails. Raw texts must match exactly, so "Code" is
    // refused for "code", and a watched folder has a raw text of its own here. In the last case
    // the byte C3 opens a two-byte character that "(" cannot finish. Rows without an error text
    // check just that reading fails.
    const std::vector<Case> cases{
        {"two case keys", ruleWithCondition(R"({"app":{"bundleIDs":["a"]},"tag":{"_0":"code"}})"), false, keyCount},
        {"no key", ruleWithCondition("{}"), false, keyCount},
        {"only keys that name no case", ruleWithCondition(R"({"application":{}})"), false, keyCount},
        {"a case key beside a key that names none", ruleWithCondition(R"({"app":{"bundleIDs":["a"]},"note":1})"), true},
        {"a capitalised label", ruleWithCondition(R"({"tag":{"_0":"Code"}})"), false, "Cannot read \"Code\"."},
        {"the lantern source's text for a watched folder", ruleWithCondition(R"({"source":{"_0":["folder"]}})"), false,
         "Cannot read \"folder\"."},
        {"a case value that is not an object", ruleWithCondition(R"({"hasSecret":true})"), false},
        {"a case without a value takes any object", ruleWithCondition(R"({"hasSecret":{"x":1}})"), true},
        {"a missing value key", ruleWithCondition(R"({"textContains":{}})"), false, "No value associated with key \"_0\"."},
        {"a value of the wrong type", ruleWithCondition(R"({"textContains":{"_0":3}})"), false},
        {"a wake with two keys", R"({"actions":[{"snooze":{"_0":{"nextWeek":{},"inAnHour":{}}}}],"conditions":[],"enabled":true,)" + id + R"(,"name":""})",
         false, keyCount},
        {"no name", R"({"actions":[],"conditions":[],"enabled":true,)" + id + "}", false,
         "No value associated with key \"name\"."},
        {"enabled as a number", R"({"actions":[],"conditions":[],"enabled":1,)" + id + R"(,"name":""})", false},
        {"an id that is no UUID", R"({"actions":[],"conditions":[],"enabled":true,"id":"rule-1","name":""})", false,
         "Cannot read \"rule-1\"."},
        {"a lower-case id and an extra key",
         R"({"actions":[],"conditions":[],"enabled":false,"id":"0a1b2c3d-4e5f-6789-abcd-ef0123456789","name":"x","v":2})", true},
        {"not JSON", "{\"actions\":", false},
        {"not UTF-8", ruleWithCondition("{\"textContains\":{\"_0\":\"\xC3(\"}}"), false},
    };
    for (const Case& c : cases) {
        // An exception of another type is not caught here and fails the test, so each kind of bad
        // input has to surface as RuleJSONError.
        try {
            CaptureRuleJSON::read(c.text);
            EXPECT_TRUE(c.readable) << c.what;
        } catch (const RuleJSONError& error) {
            EXPECT_FALSE(c.readable) << c.what << ": " << error.what();
            if (!c.error.empty()) EXPECT_EQ(std::string(error.what()), c.error) << c.what;
        }
    }
    // Reading without an error is not enough: the known case must keep its value and the unknown
    // key must leave no trace.
    EXPECT_EQ(CaptureRuleJSON::read(ruleWithCondition(R"({"app":{"bundleIDs":["a"]},"note":1})")).conditions,
              std::vector<RuleCondition>{RuleCondition::app({"a"})});
}

TEST(RuleJSON, ARuleWhoseTextIsNotUTF8HasNoJSON) {
    // C3 followed by "(" is not valid UTF-8, and JSON text has to be, so there is no way to write
    // this folder down unchanged.
    CaptureRule broken = modelRule({RuleCondition::hasSecret()}, {RuleAction::copyToFolder("~/bad\xC3(")});
    try {
        CaptureRuleJSON::write(broken);
        FAIL() << "written";
    } catch (const RuleJSONError& error) {
        EXPECT_EQ(error.kind(), RuleJSONError::Kind::notUTF8);
    }
}

TEST(RuleTemplates, EachTemplateMakesANewRuleAndTheDesignStripIsFoundByItsFoldedName) {
    const CaptureRule otp = RuleTemplates::rule(RuleTemplate::otpExpires, "OTP");
    EXPECT_TRUE(otp.isComplete());
    EXPECT_EQ(otp.actions, std::vector<RuleAction>{RuleAction::expire(RuleExpiry::hour)});
    // Applying a template twice must give two rules with separate ids, since a rule is told apart
    // by its id.
    EXPECT_NE(otp.id, RuleTemplates::rule(RuleTemplate::otpExpires, "OTP").id);

    // With no folder given the rule comes out incomplete, and the engine passes over such a rule
    // until a folder is filled in.
    EXPECT_FALSE(RuleTemplates::rule(RuleTemplate::invoicesToFolder, "Invoices").isComplete());
    EXPECT_EQ(RuleTemplates::rule(RuleTemplate::invoicesToFolder, "", "~/Invoices").actions,
              std::vector<RuleAction>{RuleAction::copyToFolder("~/Invoices")});

    const CaptureRule figma = RuleTemplates::rule(RuleTemplate::figmaToDesign, "Figma");
    EXPECT_TRUE(figma.isComplete());
    EXPECT_EQ(figma.conditions, std::vector<RuleCondition>{RuleCondition::app({"com.figma.Desktop"})});
    // Without a strip to go to, the template falls back to the main strip, so unlike the invoice
    // template it is complete from the start.
    EXPECT_EQ(figma.actions, std::vector<RuleAction>{RuleAction::moveToStrip(StripID::main())});
    EXPECT_EQ(RuleTemplates::rule(RuleTemplate::figmaToDesign, "", std::nullopt, StripID("D")).actions,
              std::vector<RuleAction>{RuleAction::moveToStrip(StripID("D"))});

    auto strip = [](std::string id, std::string name) { return Strip{StripID(std::move(id)), std::move(name), 0, {}, {}}; };
    struct Case {
        const char* what;
        std::vector<Strip> strips;
        std::optional<std::string> found;
    };
    // The whole name has to match after folding and trimming: " Thiết Kế \t" and "DESIGNS" do,
    // "Design team" does not. The first match in list order wins, and an empty name matches
    // nothing.
    const std::vector<Case> cases{
        {"Vietnamese with blanks around", {strip("a", "Work"), strip("b", " Thiết Kế \t")}, "b"},
        {"capitals", {strip("c", "DESIGNS")}, "c"},
        {"a longer name", {strip("d", "Design team")}, std::nullopt},
        {"two matches", {strip("e", "design"), strip("f", "Designs")}, "e"},
        {"no name", {strip("g", "")}, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto found = RuleTemplates::designStrip(c.strips);
        // Turns a missing strip into nullopt and a found one into its raw id, so both outcomes
        // compare in one line.
        EXPECT_EQ(found ? std::optional(found->id.rawValue) : std::nullopt, c.found) << c.what;
    }
}
