#include "OrvaneCore/Analysis/SmartActionText.h"
#include "OrvaneCore/Support/CalendarMath.h"

#include <gtest/gtest.h>

using namespace orvane;
namespace SAT = orvane::SmartActionText;

namespace {

const Calendar berlin{"Europe/Berlin", "en_US", std::nullopt};
Date berlinTime(int y, int mo, int d, int h = 0, int mi = 0) { return *CalendarMath::date({y, mo, d, h, mi, 0}, berlin); }

} // namespace

TEST(SmartActionText, SubtitlesKeepSixtyCharactersAtMost) {
    const std::string sixty(60, 'a');
    EXPECT_EQ(SAT::subtitle(sixty), sixty);
    const std::string address = "12 Nguyễn Huệ, Bến Nghé, Quận 1, Thành phố Hồ Chí Minh, Việt Nam 700000";
    ASSERT_GT(address.size(), 60u);
    const std::string shown = SAT::subtitle(std::string(80, 'x'));
    EXPECT_EQ(shown, std::string(59, 'x') + "…");
    // Counted in characters, not bytes: the accented address is cut after its 59th letter.
    EXPECT_EQ(SAT::subtitle(address), "12 Nguyễn Huệ, Bến Nghé, Quận 1, Thành phố Hồ Chí Minh, Việ…");
}

TEST(SmartActionText, DatesReadInTheMediumStyleAndTimesShort) {
    const Date meeting = berlinTime(2031, 3, 15, 10, 30);
    EXPECT_EQ(SAT::dateText(meeting, true, berlin), "Mar 15, 2031, 10:30\u202fAM");
    EXPECT_EQ(SAT::dateText(meeting, false, berlin), "Mar 15, 2031");
}

TEST(SmartActionText, AmountsReadAsDongAboveZeroOnly) {
    const Calendar vietnam{"Asia/Ho_Chi_Minh", "vi_VN", std::nullopt};
    const Calendar us{"UTC", "en_US", std::nullopt};
    EXPECT_EQ(SAT::amountText("150000", us), "₫150,000");
    EXPECT_EQ(SAT::amountText("150000.4", us), "₫150,000");
    EXPECT_EQ(SAT::amountText("150000", vietnam), "150.000\u00a0₫");
    for (const char* none : {"0", "-5", "", "abc", "12abc", "1,000"}) EXPECT_EQ(SAT::amountText(none, us), std::nullopt) << none;
}

TEST(SmartActionText, ADateWithoutTimeWakesAtNineOnItsDay) {
    const DetectedDate timed{berlinTime(2031, 3, 15, 10, 30), 0, true, "15/03/2031 at 10:30", "Meeting"};
    EXPECT_EQ(SAT::wakeTime(timed, berlin), timed.date);
    const DetectedDate day{berlinTime(2031, 3, 15), 0, false, "15/03/2031", "Due"};
    EXPECT_EQ(SAT::wakeTime(day, berlin), berlinTime(2031, 3, 15, 9));
}

TEST(SmartActionText, EventFilesAreNamedFromTheTitleAndTheUid) {
    const auto name = [](const std::string& title) {
        return SAT::eventFileName(CalendarEvent(title, Date{0}, Date{3600}, false, std::nullopt, std::nullopt,
                                                "1A2B3C4D-0000-4000-8000-000000000000"));
    };
    EXPECT_EQ(name("Meeting 15/03/2031 at 10:30"), "meeting-15-03-2031-at-10-30-1A2B3C4D.ics");
    EXPECT_EQ(name("?!… — ***"), "event-1A2B3C4D.ics");
    EXPECT_EQ(name(""), "event-1A2B3C4D.ics");
    // The slug stops near 40 characters.
    EXPECT_LE(name(std::string(100, 'q')).size(), 41u + 1 + 8 + 4);
}
