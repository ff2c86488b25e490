/*
 * Checks how a participant's optional name parts become a short and a full name, and how a local
 * lantern turns into a shared capture and then into a capture event. Names fall back step by step,
 * from the preferred form over the remaining parts to the e-mail address, and end as no value when
 * nothing usable is left. The capture takes over the lantern's identity, kind and date, but of its
 * path just the file name.
 */
#include "OrvaneCore/Shared/SharedCapture.h"
#include "OrvaneCore/Shared/SharedParticipant.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

SharedParticipant person(std::optional<std::string> given, std::optional<std::string> family,
                         std::optional<std::string> nickname, std::optional<std::string> email) {
    SharedParticipant p;
    p.givenName = std::move(given);
    p.familyName = std::move(family);
    p.nickname = std::move(nickname);
    p.email = std::move(email);
    return p;
}

} // namespace

TEST(SharedParticipant, ShortNamePrefersTheNicknameAndDisplayNameTheFullName) {
    struct Case {
        SharedParticipant participant;
        std::optional<std::string> shortName, displayName;
    };
    const std::string nbsp = "\u00A0";
    const std::vector<Case> cases{
        {person("G", "F", "N", "g@example.com"), "N", "G F"},
        // Blank parts do not count; the address before its at sign stands in.
        {person("   ", std::nullopt, std::nullopt, "anna@example.com"), "anna", "anna"},
        {person(" \tAnna" + nbsp, std::nullopt, std::nullopt, std::nullopt), "Anna", "Anna"},
        {person(std::nullopt, "  Berg ", std::nullopt, std::nullopt), "Berg", "Berg"},
        // A line break is no blank.
        {person("Anna\n", std::nullopt, std::nullopt, std::nullopt), "Anna\n", "Anna\n"},
        {person(std::nullopt, std::nullopt, std::nullopt, "@anna@example.com"), "anna", "anna"},
        {person(std::nullopt, std::nullopt, std::nullopt, "@@@"), std::nullopt, std::nullopt},
        // The address is taken as it stands.
        {person(std::nullopt, std::nullopt, std::nullopt, " anna "), " anna ", " anna "},
        {person(std::nullopt, std::nullopt, std::nullopt, std::nullopt), std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.participant.shortName(), c.shortName);
        EXPECT_EQ(c.participant.displayName(), c.displayName);
    }
}

TEST(SharedCapture, AMadeCaptureIsNamedByItsLanternAndHangsAsSync) {
    Lantern lantern;
    lantern.id = LanternID{*Uuid::parse("0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d")};
    lantern.fileURL = "/data/Captures/Shot 1.png";
    lantern.kind = LanternKind::video;
    lantern.createdAt = Date{1000};
    const SharedCapture capture(lantern, "Anna", "DEVICE");
    // The id was parsed from lower-case text, yet the record name is expected in upper case, so
    // the comparison with record names depends on that spelling.
    EXPECT_EQ(capture, SharedCapture("0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D", "Shot 1.png", LanternKind::video, Date{1000},
                                     "Anna", std::nullopt, "DEVICE"));
    // The kind is carried over from the capture and not read off the path: this one ends in .png
    // and the event still says video.
    const CaptureEvent event = capture.captureEvent("/data/Shared/Shot 1.png");
    EXPECT_EQ(event.source, LanternSource::sync);
    EXPECT_TRUE(event.origin.isUnknown());
    EXPECT_EQ(event.kind, LanternKind::video);
    EXPECT_FALSE(event.sourceApp);
}
