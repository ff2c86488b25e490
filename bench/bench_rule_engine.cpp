// The rules tested on a capture once its text is read: 20 enabled rules with text conditions of
// several words each (Vietnamese among them), against the recognised text of one screenshot of
// about 2,000 words. Reported per evaluation, in microseconds; one run matches nothing (every rule
// is tested whole), one matches the last rule.
#include "OrvaneCore/Rules/RuleEngine.h"

#include <benchmark/benchmark.h>

#include <random>

using namespace orvane;

namespace {

const std::vector<std::string> ruleWords{
    "invoice, receipt, hoá đơn, biên lai", "OTP, verification code, mã xác thực, mã xác minh, one-time",
    "boarding pass, gate, chuyến bay", "payslip, bảng lương, salary", "contract, hợp đồng, agreement",
    "password reset, đặt lại mật khẩu", "tracking number, mã vận đơn", "meeting notes, biên bản họp",
    "error, exception, stack trace", "prescription, đơn thuốc"};

const std::vector<std::string> proseWords{
    "the",   "quarterly", "report", "shows",   "revenue", "growth",  "across",  "regions", "Chúng", "tôi",
    "sẽ",    "gửi",       "cho",    "bạn",     "vào",     "cuối",    "tháng",   "này",     "Order", "confirmed",
    "ship",  "within",    "two",    "days",    "Thanks",  "update",  "Nguyễn",  "Huệ",     "Quận",  "afternoon"};

std::string recognisedText(int words) {
    std::mt19937 random(7);
    std::string text;
    for (int i = 0; i < words; ++i) {
        if (i) text += " ";
        text += proseWords[random() % proseWords.size()];
    }
    return text;
}

std::vector<CaptureRule> textRules(bool lastMatches) {
    std::vector<CaptureRule> rules;
    for (int i = 0; i < 20; ++i) {
        std::string words = ruleWords[std::size_t(i) % ruleWords.size()] + ", rule" + std::to_string(i);
        if (lastMatches && i == 19) words += ", Nguyễn Huệ";
        rules.push_back({Uuid::random(), "", true,
                         {RuleCondition::textContains(words), RuleCondition::kind({RuleKind::image})},
                         {RuleAction::expire(RuleExpiry::day), RuleAction::copyToFolder("~/Rules/" + std::to_string(i))}});
    }
    return rules;
}

void evaluateTwentyTextRules(benchmark::State& state) {
    const auto rules = textRules(state.range(0) != 0);
    RuleSubject subject;
    subject.text = recognisedText(2000);
    for (auto _ : state) {
        RuleOutcome outcome = RuleEngine::evaluate(rules, RulePhase::afterAnalysis, subject, CaptureRule::limit);
        benchmark::DoNotOptimize(outcome);
    }
    state.SetLabel(state.range(0) ? "the last rule matches" : "no rule matches");
}

} // namespace

BENCHMARK(evaluateTwentyTextRules)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
