#pragma once
// Made-up text of analysed screenshots for the benchmarks, worded as screens are: a few hundred
// common words fill most lines and a long tail of names makes each capture distinct.
#include "OrvaneCore/Analysis/LanternAnalysis.h"

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace orvane::bench {

constexpr int vocabularySize = 60'000;

// The words on screens follow a long-tailed (Zipf) law: a few hundred words (UI chrome, receipt
// and chat words, Vietnamese banking words) fill most lines, and a long tail of names, products,
// identifiers and numbers makes each capture distinct. The head is real words; the tail is made of
// syllables so that it tokenizes like names do.
inline const std::vector<std::string> headWords{
    "the", "and", "to", "of", "a", "in", "is", "for", "you", "on", "ok", "cancel", "save", "done", "settings",
    "search", "total", "tax", "subtotal", "invoice", "payment", "amount", "date", "due", "order", "number", "qty",
    "price", "customer", "receipt", "thank", "purchase", "hey", "tonight", "dinner", "tomorrow", "meeting", "sent",
    "delivered", "read", "yesterday", "photo", "func", "return", "let", "var", "if", "else", "struct", "class",
    "import", "error", "nil", "self", "guard", "throw", "try", "async", "await", "print", "build", "failed",
    "warning", "home", "products", "pricing", "about", "contact", "sign", "results", "cookie", "accept", "privacy",
    "policy", "terms", "subscribe", "download", "documentation", "blog", "display", "brightness", "night", "shift",
    "battery", "wifi", "bluetooth", "network", "sound", "notifications", "focus", "screen", "time", "keyboard",
    "password", "account", "email", "address", "phone", "profile", "message", "reply", "forward", "archive",
    "chuyển", "khoản", "thành", "công", "số", "tiền", "người", "nhận", "ngân", "hàng", "vietcombank", "nội",
    "dung", "đường", "phố", "hà", "thời", "gian", "giao", "dịch", "mã", "đơn", "hóa", "techcombank", "tài",
    "khoản", "quét", "chi", "nhánh", "thanh", "toán", "flight", "boarding", "gate", "seat", "booking", "hotel",
    "check", "calendar", "event", "reminder", "chart", "revenue", "growth", "quarter", "report", "slide", "draft"};

inline std::string syllableWord(std::mt19937& rng) {
    static const char* onsets[] = {"b", "c", "d", "f", "g", "h", "k", "l", "m", "n", "p", "r", "s", "t", "v", "z", "br", "tr", "st", "ch"};
    static const char* nuclei[] = {"a", "e", "i", "o", "u", "ai", "ea", "io", "ou"};
    std::uniform_int_distribution<int> syllables(2, 4), onset(0, 19), nucleus(0, 8);
    std::string w;
    for (int i = 0, n = syllables(rng); i < n; ++i) w += std::string(onsets[onset(rng)]) + nuclei[nucleus(rng)];
    return w;
}

struct Vocabulary {
    std::vector<std::string> words;
    std::discrete_distribution<int> rank;

    explicit Vocabulary(std::mt19937& rng) {
        words = headWords;
        while (words.size() < vocabularySize) words.push_back(syllableWord(rng));
        std::vector<double> weights;
        for (std::size_t r = 1; r <= words.size(); ++r) weights.push_back(1.0 / std::pow(double(r), 1.07));
        rank = std::discrete_distribution<int>(weights.begin(), weights.end());
    }
};

inline LanternAnalysis randomAnalysis(std::mt19937& rng, Vocabulary& vocabulary, std::vector<std::string>& used) {
    std::uniform_int_distribution<int> lines(10, 40), length(2, 7), number(0, 999999);
    LanternAnalysis a{LanternID::make(), {}, {}, {ContentTag::document}, Date{1'700'000'000}};
    used.clear();
    double y = 1;
    for (int i = 0, n = lines(rng); i < n; ++i) {
        std::string line;
        for (int j = 0, m = length(rng); j < m; ++j) {
            std::string word = number(rng) % 11 == 0 ? std::to_string(number(rng)) : vocabulary.words[vocabulary.rank(rng)];
            if (!line.empty()) line += ' ';
            line += j == 0 && !word.empty() && word[0] >= 'a' && word[0] <= 'z' ? char(word[0] - 32) + word.substr(1) : word;
            used.push_back(std::move(word));
        }
        a.lines.push_back(TextLine{std::move(line), Rect{0.05, y -= 0.02, 0.6, 0.018}});
    }
    return a;
}

} // namespace orvane::bench
