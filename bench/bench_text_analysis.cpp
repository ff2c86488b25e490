// Detection over the recognised lines of 1,000 screenshots: content tags, every sensitive kind
// (secrets included). The target is well under 1 ms per screenshot.
#include "OrvaneCore/Analysis/ContentTagger.h"
#include "OrvaneCore/Analysis/SensitiveDataDetector.h"

#include <benchmark/benchmark.h>

#include <random>

using namespace orvane;

namespace {

const std::vector<std::string> prose{
    "The quarterly report shows revenue growth across all regions this year.",
    "Please review the attached proposal before our meeting on Thursday.",
    "Chúng tôi sẽ gửi hóa đơn cho bạn vào cuối tháng này.",
    "Thanks for the update, I will take a look this afternoon.",
    "Shipping address: 12 Nguyễn Huệ, Quận 1, TP. Hồ Chí Minh",
    "Order #48213 has been confirmed and will ship within two days.",
    "Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod."};
const std::vector<std::string> code{
    "func loadLanterns() throws -> [Lantern] {", "    let rows = try db.read { try Row.fetchAll($0) }",
    "    return rows.compactMap(Lantern.init)", "}", "import Foundation", "const total = items.reduce((a, b) => a + b, 0);",
    "if (value == nullptr) { return; }", "def parse(self, text):", "<div class=\"card\">{{ title }}</div>",
    "// TODO: handle the empty case"};
const std::vector<std::string> sensitive{
    "Contact: an.nguyen@example.com or +84 90 123 4567",
    "Card number 4111 1111 1111 1111 exp 12/29",
    "export OPENAI_API_KEY=sk-proj-abcdefghijklmnopqrstuvwx12",
    "GITHUB_TOKEN=ghp_abcdefghijklmnopqrstuvwxyz0123456789",
    "password: Tr0ub4dor&3",
    "postgres://admin:hunter22@db.internal:5432/app",
    "Authorization: Bearer eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiIxMjM0NTY3ODkwIn0.abcdefghijklmno",
    "aws_secret_access_key = wJalrXUtnFEMIK7MDENGbPxRfiCYEXAMPLEKEY12",
    "Call us at (028) 3822 9999 or 1900 1234"};
const std::vector<std::string> chrome{"File Edit View Window Help", "10:42", "Search", "Inbox (3)", "Reply", "Sent"};

std::vector<std::vector<TextLine>> screenshots() {
    std::mt19937 random(42);
    auto pick = [&](const std::vector<std::string>& from) { return from[random() % from.size()]; };
    std::vector<std::vector<TextLine>> shots;
    for (int s = 0; s < 1000; ++s) {
        std::vector<TextLine> lines;
        const int kind = s % 4;
        const int count = 20 + static_cast<int>(random() % 41); // 20 to 60 lines
        for (int i = 0; i < count; ++i) {
            std::string text;
            if (i < 2) text = pick(chrome);
            else if (kind == 0) text = pick(code);
            else if (random() % 6 == 0) text = pick(sensitive);
            else text = pick(prose);
            const bool right = kind == 1 && i % 2 == 0;
            const double width = std::min(0.9, 0.008 * double(text.size()));
            lines.push_back({text, {right ? 0.95 - width : 0.05, 0.95 - 0.015 * i, width, 0.012}});
        }
        shots.push_back(std::move(lines));
    }
    return shots;
}

void BM_DetectionPerScreenshot(benchmark::State& state) {
    const auto shots = screenshots();
    const std::set<SensitiveKind> kinds(allSensitiveKinds.begin(), allSensitiveKinds.end());
    const std::set<std::string> labels{"structure", "people"};
    std::size_t lines = 0;
    for (auto _ : state) {
        for (const auto& shot : shots) {
            benchmark::DoNotOptimize(ContentTagger::tags(shot, labels));
            benchmark::DoNotOptimize(SensitiveDataDetector::detect(shot, kinds));
            lines += shot.size();
        }
    }
    state.counters["lines/s"] = benchmark::Counter(double(lines), benchmark::Counter::kIsRate);
    // Seconds per screenshot, printed with an SI prefix (u for microseconds).
    state.counters["s/screenshot"] = benchmark::Counter(double(state.iterations()) * double(shots.size()),
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DetectionPerScreenshot)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
