/*
 * Supplies the fixed word lists for date detection, some with a number for each word and some
 * plain. Each accessor builds its list on the first call and returns that same list afterwards, so
 * callers can hold the reference; C++ makes the first build thread-safe. The entries view string
 * literals, so no text is copied or freed. Some words stand in more than one list, and the list
 * that was asked for gives them their meaning.
 */
#include "OrvaneCore/Analysis/DatePhrases.h"

namespace orvane::DatePhrases {

// Full and short names share a number, so "sept" and "sep" both give 9; "may" needs one entry
// because its short form is the same.
const std::vector<Word>& months() {
    static const std::vector<Word> list = {
        {"january", 1}, {"february", 2}, {"march", 3},     {"april", 4},    {"may", 5},      {"june", 6},
        {"july", 7},    {"august", 8},   {"september", 9}, {"october", 10}, {"november", 11}, {"december", 12},
        {"jan", 1},     {"feb", 2},      {"mar", 3},       {"apr", 4},      {"jun", 6},      {"jul", 7},
        {"aug", 8},     {"sept", 9},     {"sep", 9},       {"oct", 10},     {"nov", 11},     {"dec", 12},
    };
    return list;
}

// With Sunday as 1, the digit in a Vietnamese name equals its value: "thứ 2" is 2, Monday.
const std::vector<Word>& weekdays() {
    static const std::vector<Word> list = {
        {"sunday", 1},   {"monday", 2},  {"tuesday", 3}, {"wednesday", 4}, {"thursday", 5}, {"friday", 6},
        {"saturday", 7}, {"sun", 1},     {"mon", 2},     {"tue", 3},       {"tues", 3},     {"wed", 4},
        {"thu", 5},      {"thur", 5},    {"thurs", 5},   {"fri", 6},       {"sat", 7},      {"chủ nhật", 1},
        {"thứ hai", 2},  {"thứ ba", 3},  {"thứ tư", 4},  {"thứ năm", 5},   {"thứ sáu", 6},  {"thứ bảy", 7},
        {"thứ 2", 2},    {"thứ 3", 3},   {"thứ 4", 4},   {"thứ 5", 5},     {"thứ 6", 6},    {"thứ 7", 7},
        {"cn", 1},
    };
    return list;
}

// "tonight" is day offset 0 here and hour 20 in dayParts(), so one word can supply both the day
// and the time.
const std::vector<Word>& relativeDays() {
    static const std::vector<Word> list = {
        {"day after tomorrow", 2}, {"today", 0},    {"tomorrow", 1}, {"tonight", 0}, {"yesterday", -1},
        {"hôm nay", 0},            {"ngày mai", 1}, {"mai", 1},      {"ngày kia", 2}, {"ngày mốt", 2},
        {"hôm qua", -1},
    };
    return list;
}

const std::vector<Word>& dayParts() {
    static const std::vector<Word> list = {
        {"morning", 9}, {"noon", 12}, {"afternoon", 15}, {"evening", 19}, {"tonight", 20}, {"midnight", 0},
        {"sáng", 9},    {"trưa", 12}, {"chiều", 15},     {"tối", 19},     {"đêm", 22},
    };
    return list;
}

// "tới" is also a range joiner, so the word alone does not tell which role it plays.
const std::vector<std::string_view>& nextWords() {
    static const std::vector<std::string_view> list = {"next", "tới", "sau"};
    return list;
}

const std::vector<std::string_view>& dateTimeJoiners() {
    static const std::vector<std::string_view> list = {"at", "@", "from", "lúc", "vào lúc", "vào", "từ", "on", "ngày"};
    return list;
}

const std::vector<std::string_view>& rangeJoiners() {
    static const std::vector<std::string_view> list = {"-", "–", "to", "until", "till", "đến", "tới", "~"};
    return list;
}

// Morning, noon and midnight words stay out: "3 chiều" is 15:00, but "9 sáng" has to stay 9:00.
const std::vector<std::string_view>& pmWords() {
    static const std::vector<std::string_view> list = {"afternoon", "evening", "tonight", "chiều", "tối", "đêm"};
    return list;
}

const std::vector<std::string_view>& dateContextWords() {
    static const std::vector<std::string_view> list = {"date", "dated", "due", "deadline", "on",
                                                       "ngày", "hạn", "hạn chót", "hết hạn"};
    return list;
}

} // namespace orvane::DatePhrases
