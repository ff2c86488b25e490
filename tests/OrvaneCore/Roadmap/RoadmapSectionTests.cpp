/*
 * Checks how a flat list of roadmap features is grouped into the sections of a screen and how each
 * section is ordered. The helpers build features with the fields that matter for grouping, then
 * reduce the resulting sections to their kinds or ids, so a failed comparison reads as a short
 * list. The last test ties two functions together: positions must describe the same grouping as
 * sections, as indices into the caller's list instead of copies.
 */
#include "OrvaneCore/Roadmap/RoadmapSection.h"

#include <gtest/gtest.h>

using namespace orvane;
using Kind = RoadmapSection::Kind;

namespace {

RoadmapFeature feature(std::int64_t id, RoadmapStatus status, std::int64_t heat = 0, bool voted = false,
                       std::optional<Date> shippedAt = std::nullopt) {
    RoadmapFeature f;
    f.id = id;
    f.title = "f";
    f.status = status;
    f.shippedAt = shippedAt;
    f.heat = heat;
    f.voted = voted;
    return f;
}

std::vector<Kind> kinds(const std::vector<RoadmapSection>& sections) {
    std::vector<Kind> out;
    for (const auto& section : sections) out.push_back(section.kind);
    return out;
}

std::vector<std::int64_t> ids(const RoadmapSection& section) {
    std::vector<std::int64_t> out;
    for (const auto& f : section.features) out.push_back(f.id);
    return out;
}

} // namespace

TEST(RoadmapSection, SectionsComeInScreenOrderAndEmptyOnesAreLeftOut) {
    EXPECT_TRUE(RoadmapSection::sections({}).empty());
    // A declined feature belongs to no section, so a list holding nothing else gives the same
    // empty result as no list at all.
    EXPECT_TRUE(RoadmapSection::sections({feature(1, RoadmapStatus::declined)}).empty());
    const auto sections = RoadmapSection::sections(
        {feature(1, RoadmapStatus::idea), feature(2, RoadmapStatus::planned), feature(3, RoadmapStatus::building),
         feature(4, RoadmapStatus::beta), feature(5, RoadmapStatus::shipped, 0, true),
         feature(6, RoadmapStatus::declined)});
    // Feature 5 is shipped and voted for, which puts it in newForYou at the top; no plain shipped
    // section appears, as nothing else has shipped.
    EXPECT_EQ(kinds(sections), (std::vector{Kind::newForYou, Kind::building, Kind::beta, Kind::planned, Kind::idea}));
}

TEST(RoadmapSection, OpenFeaturesGoByInterestAndShippedOnesByDate) {
    const auto planned = RoadmapSection::sections({feature(5, RoadmapStatus::planned, 2),
                                                   feature(1, RoadmapStatus::planned, 3),
                                                   feature(9, RoadmapStatus::planned, 2)});
    ASSERT_EQ(planned.size(), 1u);
    // More heat comes first, so 1 with heat 3 leads; 9 and 5 tie at heat 2 and the higher id goes
    // first, whatever the input order.
    EXPECT_EQ(ids(planned[0]), (std::vector<std::int64_t>{1, 9, 5}));

    // Seconds since 1970, exactly seven days apart.
    const Date march3{1'772'496'000}, march10{1'773'100'800};
    const auto shipped = RoadmapSection::sections(
        {feature(4, RoadmapStatus::shipped, 0, false, march3), feature(7, RoadmapStatus::shipped),
         feature(2, RoadmapStatus::shipped, 0, false, march10), feature(8, RoadmapStatus::shipped, 0, true),
         feature(3, RoadmapStatus::shipped, 0, true)});
    EXPECT_EQ(kinds(shipped), (std::vector{Kind::newForYou, Kind::shipped}));
    // The newest date comes first, and a shipped feature without a date goes after the dated ones,
    // hence 7 at the end.
    EXPECT_EQ(ids(shipped[1]), (std::vector<std::int64_t>{2, 4, 7}));
    EXPECT_EQ(ids(shipped[0]), (std::vector<std::int64_t>{8, 3})) << "undated ties go by the higher id";
}

// The positions a long roadmap's view keeps name the very features the sections copy, in their order.
TEST(RoadmapSection, PositionsNameTheSectionsFeaturesWithoutCopyingThem) {
    const std::vector<RoadmapFeature> features{feature(5, RoadmapStatus::planned, 2), feature(3, RoadmapStatus::shipped, 0, true),
                                               feature(1, RoadmapStatus::planned, 3), feature(6, RoadmapStatus::declined),
                                               feature(9, RoadmapStatus::idea), feature(2, RoadmapStatus::planned, 2)};
    const auto sections = RoadmapSection::sections(features);
    const auto positions = RoadmapSection::positions(features);
    // The loop below indexes both lists with one counter, so unequal sizes have to stop the test
    // here.
    ASSERT_EQ(positions.size(), sections.size());
    for (std::size_t s = 0; s < sections.size(); ++s) {
        EXPECT_EQ(positions[s].kind, sections[s].kind);
        std::vector<std::int64_t> named;
        // A position counts in the whole input, declined features included; at() throws on one
        // that is out of range.
        for (const std::size_t at : positions[s].features) named.push_back(features.at(at).id);
        EXPECT_EQ(named, ids(sections[s])) << "section " << s;
    }
    // Section 1 is planned: index 2 is id 1 with heat 3, then indices 0 and 5 are ids 5 and 2,
    // both with heat 2.
    EXPECT_EQ(positions[1].features, (std::vector<std::size_t>{2, 0, 5}));
}
