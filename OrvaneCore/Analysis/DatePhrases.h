#pragma once
#include <string_view>
#include <vector>

// Every word the rule date detector knows, English and Vietnamese, in one place. Words are in
// lower case with their diacritics; the detector matches them ignoring case.
namespace orvane::DatePhrases {

struct Word {
    std::string_view text;
    int value; // month 1-12, weekday 1 (Sunday) - 7, day offset, or hour of day
};

const std::vector<Word>& months();        // "january", "jan", ...; Vietnamese writes months as numbers ("tháng 3")
const std::vector<Word>& weekdays();      // "monday", "mon", "thứ hai", "thứ 2", "chủ nhật", ...
const std::vector<Word>& relativeDays();  // "today" 0, "tomorrow" 1, "ngày mai" 1, ...
const std::vector<Word>& dayParts();      // "morning" 9, "chiều" 15, "tối" 19, ...: the hour a part of day stands for
const std::vector<std::string_view>& nextWords();       // "next", "tới", "sau": the weekday after this week's
const std::vector<std::string_view>& dateTimeJoiners(); // "at", "lúc", "@": between a date and its time
const std::vector<std::string_view>& rangeJoiners();    // "-", "to", "until", "đến": between two times
const std::vector<std::string_view>& pmWords();         // day parts after which an hour below 12 is in the afternoon
const std::vector<std::string_view>& dateContextWords(); // "due", "deadline", "ngày": a bare "15/3" after them is a date

} // namespace orvane::DatePhrases
