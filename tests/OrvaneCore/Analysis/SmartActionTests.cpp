#include "OrvaneCore/Analysis/EMVTLV.h"
#include "OrvaneCore/Analysis/RuleAddressDetector.h"
#include "OrvaneCore/Analysis/RuleDateDetector.h"
#include "OrvaneCore/Analysis/SmartActionDetector.h"
#include "OrvaneCore/Support/CalendarMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

using namespace orvane;
namespace SAD = orvane::SmartActionDetector;

namespace {

const Calendar saigon{"Asia/Ho_Chi_Minh", "en_US_POSIX", std::nullopt};
Date saigonTime(int y, int mo, int d, int h = 0, int mi = 0) { return *CalendarMath::date({y, mo, d, h, mi, 0}, saigon); }
const Date saigonNow = saigonTime(2025, 3, 1, 14, 0);

// One line per row, top to bottom.
std::vector<TextLine> rows(std::vector<std::string> texts) {
    std::vector<TextLine> out;
    for (std::size_t i = 0; i < texts.size(); ++i)
        out.push_back({texts[i], Rect{0.1, 0.9 - 0.05 * static_cast<double>(i), 0.6, 0.03}});
    return out;
}

// A date detector that reports the phrases it was told for each text.
struct FakeDates : DateDetecting {
    struct Phrase {
        std::string text;
        std::optional<Date> date;
        double duration = 0;
    };
    std::map<std::string, std::vector<Phrase>> byText;
    std::vector<DateMatch> matches(std::string_view text) const override {
        std::vector<DateMatch> out;
        auto it = byText.find(std::string(text));
        if (it == byText.end()) return out;
        for (const auto& p : it->second) {
            auto at = text.find(p.text);
            if (at == std::string_view::npos) out.push_back({text.size(), text.size() + 5, p.date, p.duration});
            else out.push_back({at, at + p.text.size(), p.date, p.duration});
        }
        return out;
    }
};

struct FakeAddresses : AddressDetecting {
    std::vector<std::string> phrases;
    std::vector<AddressMatch> matches(std::string_view text) const override {
        std::vector<AddressMatch> out;
        for (const auto& p : phrases)
            if (auto at = text.find(p); at != std::string_view::npos) out.push_back({at, at + p.size()});
        return out;
    }
};

std::string tlvField(std::string tag, std::string value) {
    return tag + (value.size() < 10 ? "0" : "") + std::to_string(value.size()) + value;
}

} // namespace

TEST(SmartActionDetector, OneTimeCodes) {
    struct Case {
        std::vector<std::string> rows;
        std::optional<std::string> code;
    };
    const Case cases[] = {
        {{"Your verification code is 483920"}, "483920"},
        {{"Mã OTP: 123 456"}, "123456"},
        {{"Code", "8391"}, "8391"},
        {{"Xác thực giao dịch", "Nhập 5521 vào ứng dụng"}, "5521"},
        {{"Mã xác thực", "5521 để tiếp tục"}, std::nullopt}, // "đ" after the number reads as dong
        {{"Verification code 2024"}, "2024"},
        {{"Code: 2024 and 5531"}, "5531"},
        {{"Code 123456 and 654321"}, "123456"},
        {{"OTP 0901 234 567"}, std::nullopt},
        {{"Code 150000 VND"}, std::nullopt},
        {{"Code 150000 ₫"}, std::nullopt},
        {{"Code 150000đ"}, std::nullopt},
        {{"code 1234.50"}, std::nullopt},
        {{"code 1500%"}, std::nullopt},
        {{"123456"}, std::nullopt},
        {{"Code", "", "x", "123456"}, std::nullopt}, // two rows away
        {{"codex 123456"}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(SAD::oneTimeCode(rows(c.rows)), c.code) << c.rows.front();
}

TEST(SmartActionDetector, AccountNumbers) {
    EXPECT_EQ(SAD::accountNumbers(rows({"STK: 0123 456 789", "Vietcombank"})),
              (std::vector<SAD::AccountFinding>{{"0123456789", "Vietcombank"}}));
    EXPECT_EQ(SAD::accountNumbers(rows({"Số tài khoản:", "1903 6789 1234 56"})),
              (std::vector<SAD::AccountFinding>{{"19036789123456", std::nullopt}}));
    EXPECT_TRUE(SAD::accountNumbers(rows({"Account no. 12345"})).empty());
    EXPECT_TRUE(SAD::accountNumbers(rows({"Account number: 12345678901234567890"})).empty());
    EXPECT_EQ(SAD::accountNumbers(rows({"A/C no. 123-456-789 TCB", "STK 123456789"})),
              (std::vector<SAD::AccountFinding>{{"123456789", "Techcombank"}}));
}

TEST(SmartActionDetector, DetectOrdersKindsAndReportsATransferOnce) {
    std::string body = tlvField("00", "01") +
                       tlvField("38", tlvField("00", "A000000727") + tlvField("01", tlvField("00", "970436") + tlvField("01", "0123456789")));
    body += "6304";
    const std::vector<DetectedCode> codes = {{body + EMVTLV::crc(body), "QR", {}}, {"https://example.com", "QR", {}}};
    FakeDates dates;
    dates.byText["Hạn 15/03"] = {{"15/03", saigonTime(2025, 3, 15)}};
    FakeAddresses addresses;
    const auto lines = rows({"Mã OTP: 123 456", "STK: 0123 456 789", "STK: 9876 5432 10", "Hạn 15/03",
                             "Địa chỉ: 12 Nguyễn Huệ, Quận 1"});
    const auto actions = SAD::detect(lines, codes, &dates, &addresses);
    ASSERT_EQ(actions.size(), 5u);
    EXPECT_EQ(actions[0], SmartAction::oneTimeCode("123456"));
    EXPECT_EQ(std::get<VietQRPayment>(actions[1].value).accountNumber, "0123456789");
    EXPECT_EQ(actions[2], SmartAction::accountNumber("9876543210", std::nullopt));
    EXPECT_EQ(std::get<DetectedDate>(actions[3].value).text, "15/03");
    EXPECT_EQ(actions[4], SmartAction::address("12 Nguyễn Huệ, Quận 1"));
    EXPECT_TRUE(actions[0].isPrimary() && actions[1].isPrimary() && actions[2].isPrimary());
    EXPECT_FALSE(actions[3].isPrimary() || actions[4].isPrimary());
    EXPECT_TRUE(SAD::detect({}, {}, nullptr, nullptr).empty());
}

TEST(SmartActionDetector, AddressRowsAndDetectorFindings) {
    EXPECT_EQ(SAD::addresses(rows({"Địa chỉ: 12 Nguyễn Huệ, Quận 1"}), nullptr),
              (std::vector<std::string>{"12 Nguyễn Huệ, Quận 1"}));
    EXPECT_EQ(SAD::addresses(rows({"45/6B Lê Lợi, P. Bến Nghé, Q.1, TP.HCM"}), nullptr),
              (std::vector<std::string>{"45/6B Lê Lợi, P. Bến Nghé, Q.1, TP.HCM"}));
    EXPECT_TRUE(SAD::addresses(rows({"45 Lê Lợi Phường 5"}), nullptr).empty());
    EXPECT_TRUE(SAD::addresses(rows({"Address: Hà Nội"}), nullptr).empty());
    FakeAddresses detector;
    detector.phrases = {"12 Nguyễn Huệ, Quận 1", "1 Infinite Loop\nCupertino"};
    EXPECT_EQ(SAD::addresses(rows({"Địa chỉ: 12 Nguyễn Huệ, Quận 1", "1 Infinite Loop", "Cupertino"}), &detector),
              (std::vector<std::string>{"12 Nguyễn Huệ, Quận 1", "1 Infinite Loop, Cupertino"}));
}

TEST(RuleAddressDetector, FindsStreetLines) {
    EXPECT_EQ(SAD::addresses(rows({"Visit us at 221B Baker Street, London"})),
              (std::vector<std::string>{"221B Baker Street"}));
    EXPECT_EQ(SAD::addresses(rows({"1 Infinite Loop", "Cupertino, CA 95014"})),
              (std::vector<std::string>{"1 Infinite Loop, Cupertino, CA 95014"}));
    EXPECT_EQ(SAD::addresses(rows({"Giao tới số 12 đường Lê Lợi, Phường 5, Quận 3"})),
              (std::vector<std::string>{"số 12 đường Lê Lợi, Phường 5, Quận 3"}));
    EXPECT_TRUE(SAD::addresses(rows({"We sold 3 items today", "Total 500 USD"})).empty());
}

TEST(SmartActionDetector, DatePassKeepsDatedPhrasesOnce) {
    FakeDates d;
    const Date t = saigonTime(2025, 3, 15, 10, 30);
    d.byText["Meeting 15/03 at 10:30"] = {{"15/03 at 10:30", t, -5}};
    d.byText["10:30"] = {{"10:30", t}};
    d.byText["tomorrow"] = {{"tomorrow", saigonTime(2025, 3, 2)}};
    d.byText["Again 15/03 10:30:30 or 16/03"] = {{"15/03 10:30:30", t.adding(30)}, {"16/03", saigonTime(2025, 3, 16)}};
    d.byText["Earlier 01/03"] = {{"01/03", saigonTime(2025, 3, 1)}, {"02/03", std::nullopt}, {"outside", t.adding(600)}};
    d.byText["Later 15/03 10:31"] = {{"15/03 10:31", t.adding(60)}};
    d.byText["15/03 buổi sáng"] = {{"15/03 buổi sáng", saigonTime(2025, 3, 15, 9)}};
    const auto found = SAD::dates(rows({"Meeting 15/03 at 10:30", "10:30", "tomorrow", "Again 15/03 10:30:30 or 16/03",
                                        "Earlier 01/03", "Later 15/03 10:31", "15/03 buổi sáng"}),
                                  &d);
    ASSERT_EQ(found.size(), 5u);
    EXPECT_EQ(found[0].text, "01/03"); // a lower row, earlier in time, comes first
    EXPECT_FALSE(found[0].hasTime);
    EXPECT_EQ(found[1].text, "15/03 buổi sáng");
    EXPECT_TRUE(found[1].hasTime);
    EXPECT_EQ(found[2].text, "15/03 at 10:30");
    EXPECT_EQ(found[2].line, "Meeting 15/03 at 10:30");
    EXPECT_EQ(found[2].duration, 0);
    EXPECT_TRUE(found[2].hasTime);
    EXPECT_EQ(found[3].text, "15/03 10:31");
    EXPECT_EQ(found[4].text, "16/03");
    EXPECT_TRUE(SAD::dates(rows({"Meeting 15/03 at 10:30"}), nullptr).empty());
}

TEST(SmartActionDetector, UpcomingKeepsLaterTimesAndTodaysDays) {
    auto date = [](Date at, bool hasTime) { return DetectedDate{at, 0, hasTime, "x", "x"}; };
    const std::vector<DetectedDate> list = {date(saigonNow, true), date(saigonNow.adding(60), true),
                                            date(saigonTime(2025, 3, 1), false), date(saigonTime(2025, 2, 28), false)};
    EXPECT_EQ(SAD::upcoming(list, saigonNow, saigon), (std::vector<DetectedDate>{list[1], list[2]}));
}

TEST(RuleDateDetector, ResolvesEnglishAndVietnamesePhrases) {
    struct Case {
        std::string row;
        std::string text;
        Date date;
        bool hasTime;
        double duration = 0;
    };
    const Case cases[] = {
        {"Meeting 15/03 at 10:30", "15/03 at 10:30", saigonTime(2025, 3, 15, 10, 30), true},
        {"Deadline 15/03", "15/03", saigonTime(2025, 3, 15), false},
        {"Họp 15/03 buổi sáng", "15/03 buổi sáng", saigonTime(2025, 3, 15, 9), true},
        {"Due 2025-04-02", "2025-04-02", saigonTime(2025, 4, 2), false},
        {"Hạn chót 31/12/2024", "31/12/2024", saigonTime(2024, 12, 31), false},
        {"March 15, 2025 3pm-4:30pm", "March 15, 2025 3pm-4:30pm", saigonTime(2025, 3, 15, 15), true, 5400},
        {"on 5 Apr at 7.15 pm", "5 Apr at 7.15 pm", saigonTime(2025, 4, 5, 19, 15), true},
        {"ngày 20 tháng 3 năm 2025 lúc 9h30", "ngày 20 tháng 3 năm 2025 lúc 9h30", saigonTime(2025, 3, 20, 9, 30), true},
        {"Hẹn 7h tối thứ 6", "7h tối thứ 6", saigonTime(2025, 3, 7, 19), true},
        {"Call tomorrow at 5pm", "tomorrow at 5pm", saigonTime(2025, 3, 2, 17), true},
        {"Gặp lúc 9h sáng mai", "9h sáng mai", saigonTime(2025, 3, 2, 9), true},
        {"Pick up at 5pm", "5pm", saigonTime(2025, 3, 1, 17), true},
        {"Seen 28/02", "28/02", saigonTime(2025, 2, 28), false},
        // Without a year a date needs a padded part, a date word before it or a time joined to it.
        {"Due: 5/3", "5/3", saigonTime(2025, 3, 5), false},
        {"Invoice 15-03", "15-03", saigonTime(2025, 3, 15), false},
        {"Họp 5/3 lúc 9h", "5/3 lúc 9h", saigonTime(2025, 3, 5, 9), true},
        {"Payment 3/15 at 2pm", "3/15 at 2pm", saigonTime(2025, 3, 15, 14), true},
    };
    for (const auto& c : cases) {
        const auto found = SAD::dates(rows({c.row}), saigonNow, saigon);
        ASSERT_EQ(found.size(), 1u) << c.row;
        EXPECT_EQ(found[0].text, c.text) << c.row;
        EXPECT_EQ(found[0].date, c.date) << c.row;
        EXPECT_EQ(found[0].hasTime, c.hasTime) << c.row;
        EXPECT_EQ(found[0].duration, c.duration) << c.row;
    }
    for (const char* none : {"10:30", "tomorrow", "Friday", "31/02/2025", "Total 1.500.000 VND", "Call 0901-234-567",
                             "Version 2.0.1", "12:30-45", "Dinner 20:00", "pages 12-15", "Ages 3-5", "score 2-1",
                             "Size 10/12", "Mix 1/2 cup", "Rated 4/5", "Dated 03-15-2025", "Done 3-15"})
        EXPECT_TRUE(SAD::dates(rows({none}), saigonNow, saigon).empty()) << none;
}
