// A key shown in a terminal, read by the real text engine and covered by the real redactor: the
// engine reads a monospaced key with spaces inside it, and the cover still spans the whole key.
#include "OrvaneCore/Analysis/SensitiveDataDetector.h"
#include "OrvaneCore/Privacy/SecretShield.h"
#include "OrvaneSystem/Imaging/Redactor.h"
#include "OrvaneSystem/Vision/VisionAnalyzer.h"

#include "OrvaneSystem/GuiApplication.h"
#include "Support/TemporaryFolder.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <set>

#include <gtest/gtest.h>

using namespace orvane;
namespace fs = std::filesystem;

TEST(TerminalKey, AnAPIKeyInATerminalScreenshotIsCoveredFromItsFirstLetterToItsLast) {
    test::ensureGuiApplication();
    orvane::testing::TemporaryFolder folder;
    const QColor background(30, 30, 30);
    QImage shot(1000, 110, QImage::Format_RGB32);
    shot.fill(background);
    QPainter painter(&shot);
    painter.setPen(QColor(212, 212, 212));
    QFont font("DejaVu Sans Mono");
    font.setPixelSize(22);
    painter.setFont(font);
    const QString prompt = "$ export OPENAI_API_KEY=", key = "sk-proj-4f9Kx7Yb2LmQ9vR3tZ8wP1sDqE6";
    painter.drawText(20, 64, prompt + key);
    painter.end();
    const QFontMetricsF metrics(font);
    const int keyStart = int(20 + metrics.horizontalAdvance(prompt)), keyEnd = int(keyStart + metrics.horizontalAdvance(key));
    const fs::path file = folder / "Terminal.png";
    ASSERT_TRUE(shot.save(QString::fromStdString(file.string()), "PNG"));

    const LanternAnalysis analysis = VisionAnalyzer{}.analyze(file, LanternID::make());
    ASSERT_EQ(analysis.lines.size(), 1u) << analysis.text();
    EXPECT_EQ(analysis.text().find(key.toStdString()), std::string::npos) << "read with a space inside: " << analysis.text();

    std::vector<Rect> covers;
    for (const SensitiveRegion& secret : SecretShield::secretRegions(analysis.lines)) covers.push_back(secret.box);
    ASSERT_FALSE(covers.empty()) << analysis.text();
    const auto covered = Redactor::redact(shot, covers, Redactor::Style::black);
    ASSERT_TRUE(covered);
    int open = 0;
    for (int x = keyStart + 2; x < keyEnd - 2; ++x) open += covered->pixelColor(x, 56) != QColor(Qt::black);
    EXPECT_EQ(open, 0) << analysis.text();
    EXPECT_EQ(covered->pixelColor(8, 56), background) << "the prompt's margin stays";
}

namespace {

struct CoverCase {
    std::string name;
    QString font;
    int pixels;
    QColor ink, paper;
    QString prefix;
    std::vector<QString> secrets; // as drawn, each followed by the text in `between`
    std::vector<QString> between;
    std::set<SensitiveKind> kinds;
    // What the covered picture, read again, must not hold: every part of a secret.
    std::vector<std::string> tellTales;
};

} // namespace

// Each finding's cover begins before its first character and ends after its last, in proportional
// text as in a terminal's: read again by the text engine, the covered picture holds no character
// of what was found, and no pixel of its ink shows.
TEST(TerminalKey, ACoverTakesTheFindingsFirstAndLastCharacters) {
    test::ensureGuiApplication();
    orvane::testing::TemporaryFolder folder;
    const std::vector<CoverCase> cases = {
        {"contact line", "DejaVu Sans", 40, Qt::black, Qt::white, "Contact: ",
         {"jane.doe@example.com", "+1 415 555 0132"}, {" / Call ", ""}, {SensitiveKind::email, SensitiveKind::phone},
         {"j", "@", "example", "com", "+", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}},
        {"terminal key", "DejaVu Sans Mono", 22, QColor(212, 212, 212), QColor(30, 30, 30), "$ export ANTHROPIC_API_KEY=",
         {"sk-ant-api03-Xk29fLq8ZrT4vBn7WcYe1HsD"}, {""}, {SensitiveKind::secret, SensitiveKind::token},
         {"sk", "ant-", "api0", "Xk", "HsD"}},
    };
    for (const CoverCase& c : cases) {
        SCOPED_TRACE(c.name);
        QFont font(c.font);
        font.setPixelSize(c.pixels);
        const QFontMetricsF metrics(font);
        QString line = c.prefix;
        std::vector<std::pair<int, int>> drawn; // each secret's first and last column
        for (std::size_t i = 0; i < c.secrets.size(); ++i) {
            const double start = 30 + metrics.horizontalAdvance(line);
            drawn.emplace_back(int(start), int(start + metrics.horizontalAdvance(c.secrets[i])));
            line += c.secrets[i] + c.between[i];
        }
        QImage shot(int(metrics.horizontalAdvance(line)) + 60, c.pixels * 3, QImage::Format_RGB32);
        shot.fill(c.paper);
        QPainter painter(&shot);
        painter.setPen(c.ink);
        painter.setFont(font);
        painter.drawText(30, c.pixels * 2, line);
        painter.end();
        const fs::path file = folder / (c.name + ".png");
        ASSERT_TRUE(shot.save(QString::fromStdString(file.string()), "PNG"));

        const LanternAnalysis analysis = VisionAnalyzer{}.analyze(file, LanternID::make());
        std::vector<Rect> covers;
        for (const SensitiveRegion& found : SensitiveDataDetector::detect(analysis.lines, c.kinds)) covers.push_back(found.box);
        ASSERT_EQ(covers.size(), c.secrets.size()) << analysis.text();
        const auto covered = Redactor::redact(shot, covers, Redactor::Style::black);
        ASSERT_TRUE(covered);
        int open = 0;
        for (const auto& [first, last] : drawn)
            for (int x = first; x <= last; ++x)
                for (int y = 0; y < shot.height(); ++y)
                    open += shot.pixelColor(x, y) != c.paper && covered->pixelColor(x, y) != QColor(Qt::black);
        EXPECT_EQ(open, 0) << "ink pixels of the findings left showing; read " << analysis.text();

        const fs::path coveredFile = folder / (c.name + " covered.png");
        ASSERT_TRUE(covered->save(QString::fromStdString(coveredFile.string()), "PNG"));
        const std::string reread = VisionAnalyzer{}.analyze(coveredFile, LanternID::make()).text();
        EXPECT_NE(reread.find(c.prefix.trimmed().left(6).toStdString()), std::string::npos) << "the rest stays: " << reread;
        for (const std::string& tellTale : c.tellTales)
            EXPECT_EQ(reread.find(tellTale), std::string::npos) << "\"" << tellTale << "\" in " << reread;
    }
}
