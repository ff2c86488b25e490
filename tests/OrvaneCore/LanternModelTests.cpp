/*
 * Checks the value types that describe a lantern: its kind, source, state, strip, wake condition
 * and identifier. The enum tests fix the exact raw texts, which can differ from the enumerator
 * names. The others fix what equality, hashing and the flags derived from dates depend on.
 */
#include "OrvaneCore/Model/Lantern.h"

#include <gtest/gtest.h>
#include <unordered_set>

using namespace orvane;

namespace {

// Each call makes a new identifier, so two samples are never equal; tests that need equal lanterns
// copy one instead.
Lantern sample() {
    return Lantern{LanternID::make(), "/tmp/a.png", LanternKind::image, LanternSource::screenshotFolder,
                   Date{1000}, LanternState::lit, std::nullopt, std::nullopt, StripID::main(),
                   std::string("org.gnome.Nautilus"), WakeCondition::app("x"), std::nullopt, std::nullopt,
                   std::nullopt};
}

} // namespace

// Extensions match in either case. An unlisted one such as m4v, or an empty one, gives no kind at
// all rather than the general file kind.
TEST(LanternKind, FromPathExtension) {
    struct Case { const char* ext; std::optional<LanternKind> kind; };
    const Case cases[] = {{"PNG", LanternKind::image}, {"Jpeg", LanternKind::image}, {"HEIC", LanternKind::image},
                          {"webp", LanternKind::image}, {"MOV", LanternKind::video}, {"mp4", LanternKind::video},
                          {"webm", LanternKind::video}, {"MKV", LanternKind::video},
                          {"m4v", std::nullopt},        {"pdf", std::nullopt},       {"", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(lanternKindFromPathExtension(c.ext), c.kind) << c.ext;
}

TEST(LanternEnums, RawTextsAreExactAndCaseSensitive) {
    EXPECT_EQ(fromRaw<LanternState>("lit"), LanternState::lit);
    EXPECT_EQ(fromRaw<LanternState>("Lit"), std::nullopt);
    // The raw text is "screenshot", not the enumerator's name, so renaming an enumerator must not
    // change these texts.
    EXPECT_EQ(fromRaw<LanternSource>("screenshot"), LanternSource::screenshotFolder);
    EXPECT_EQ(fromRaw<LanternSource>("screenshotFolder"), std::nullopt);
    EXPECT_EQ(fromRaw<LanternSource>("folder"), LanternSource::watchedFolder);
    EXPECT_EQ(toRaw(LanternSource::watchedFolder), "folder");
    EXPECT_EQ(toRaw(LanternKind::file), "file");
    EXPECT_EQ(toRaw(LanternState::archived), "archived");
}

TEST(Lantern, EqualityCoversEveryField) {
    Lantern a = sample();
    Lantern b = a;
    EXPECT_EQ(a, b);
    EXPECT_EQ(std::hash<Lantern>{}(a), std::hash<Lantern>{}(b));
    b.sharedBy = "Lan";
    EXPECT_NE(a, b);
    // Starts again from an equal copy, so the next difference comes from the date alone and not
    // from sharedBy.
    b = a;
    b.extinguishedAt = Date{5};
    EXPECT_NE(a, b);
}

TEST(Lantern, FlagsComeFromDatesAlone) {
    Lantern a = sample();
    EXPECT_FALSE(a.isPinned());
    // Moving the lantern to another state along with the pin date shows that being pinned doesn't
    // depend on being lit.
    a.state = LanternState::basket;
    a.pinnedAt = Date{3};
    EXPECT_TRUE(a.isPinned());
    EXPECT_FALSE(a.isPrivate());
    a.privateAt = Date{4};
    EXPECT_TRUE(a.isPrivate());
}

TEST(StripID, ComparesExactly) {
    EXPECT_EQ(StripID("main"), StripID::main());
    EXPECT_NE(StripID("Main"), StripID::main());
    EXPECT_EQ(StripID::vault().rawValue, "vault");
}

TEST(WakeCondition, EqualityAndHash) {
    EXPECT_EQ(WakeCondition::app("org.a"), WakeCondition::app("org.a"));
    EXPECT_EQ(std::hash<WakeCondition>{}(WakeCondition::app("org.a")),
              std::hash<WakeCondition>{}(WakeCondition::app("org.a")));
    EXPECT_NE(WakeCondition::app("org.a"), WakeCondition::app("org.A"));
    // Conditions of different cases differ even when both payloads are as plain as a zero date and
    // an empty name.
    EXPECT_NE(WakeCondition::date(Date{0}), WakeCondition::app(""));
    // Two equal dates collapse into one entry, which takes equal hashes as well as equality.
    std::unordered_set<WakeCondition> set{WakeCondition::date(Date{1}), WakeCondition::date(Date{1})};
    EXPECT_EQ(set.size(), 1u);
}

TEST(LanternID, TextIsCanonicalUpperCase) {
    LanternID id = LanternID::make();
    std::string text = id.description();
    // 32 hexadecimal digits and four hyphens make 36 characters.
    EXPECT_EQ(text.size(), 36u);
    for (char c : text) EXPECT_FALSE(c >= 'a' && c <= 'z');
    // Parsing the text must give back the same value, so the upper-case form loses nothing.
    EXPECT_EQ(Uuid::parse(text), id.rawValue);
    EXPECT_NE(LanternID::make(), id);
}
