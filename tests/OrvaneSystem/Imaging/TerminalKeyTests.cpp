// A key shown in a terminal, read by the real text engine and covered by the real redactor: the
// engine reads a monospaced key with spaces inside it, and the cover still spans the whole key.
#include "OrvaneCore/Privacy/SecretShield.h"
#include "OrvaneSystem/Imaging/Redactor.h"
#include "OrvaneSystem/Vision/VisionAnalyzer.h"

#include "OrvaneSystem/GuiApplication.h"
#include "Support/TemporaryFolder.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace orvane;
namespace fs = std::filesystem;

// The picture is saved for the analyzer to read, the shield picks the secret regions out of the
// recognised lines, and their boxes are blacked out on the picture still in memory. The boxes
// therefore have to fit the drawn pixels.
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
    const QString prompt = "$ export OPENAI_API_KEY=", key = "sk-ehmd-0f9Np6Ki1BeQ8iU2xL2gM1jMlV3";
    painter.drawText(20, 64, prompt + key);
    painter.end();
    const QFontMetricsF metrics(font);
    // The text starts at x 20, so the prompt's advance gives the key's left edge, measured
    // independently of what recognition finds.
    const int keyStart = int(20 + metrics.horizontalAdvance(prompt)), keyEnd = int(keyStart + metrics.horizontalAdvance(key));
    const fs::path file = folder / "Terminal.png";
    ASSERT_TRUE(shot.save(QString::fromStdString(file.string()), "PNG"));

    const LanternAnalysis analysis = VisionAnalyzer{}.analyze(file, LanternID::make());
    ASSERT_EQ(analysis.lines.size(), 1u) << analysis.text();
    // Guards the case under test: if the key were read whole, the cover would no longer be tried
    // on a broken one.
    EXPECT_EQ(analysis.text().find(key.toStdString()), std::string::npos) << "read with a space inside: " << analysis.text();

    std::vector<Rect> covers;
    for (const SensitiveRegion& secret : SecretShield::secretRegions(analysis.lines)) covers.push_back(secret.box);
    ASSERT_FALSE(covers.empty()) << analysis.text();
    const auto covered = Redactor::redact(shot, covers, Redactor::Style::black);
    ASSERT_TRUE(covered);
    int open = 0;
    // Row 56 is 8 pixels above the baseline and crosses the letters. Two pixels at either end are
    // left out to allow for rounding in the measured edges.
    for (int x = keyStart + 2; x < keyEnd - 2; ++x) open += covered->pixelColor(x, 56) != QColor(Qt::black);
    EXPECT_EQ(open, 0) << analysis.text();
    EXPECT_EQ(covered->pixelColor(8, 56), background) << "the prompt's margin stays";
}
