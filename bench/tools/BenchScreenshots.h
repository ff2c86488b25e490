/*
 * Draws numbered screens and records their words in the same step. makeScreenshots derives
 * everything from the index: the remainder by six picks the screen, the quotient picks the
 * palette, and the index itself is the seed that shifts which sentences and numbers appear. Each
 * screen function first calls windowChrome, then draws its words through Canvas, which adds them
 * to the screenshot's list, while shapes go straight to the painter. All coordinates belong to a
 * 1920x1080 layout that the painter's scale maps to the real image size.
 */
#pragma once
// Realistic 1920x1080 screenshots (or larger, see makeScreenshots) for the benchmarks: chat, code editor, document, web page with a
// QR code, dashboard and terminal, each in a light and in a dark look (light text on dark
// backgrounds, as dark-mode apps, editors and terminals show it), with English and Vietnamese
// text in DejaVu fonts. Each screenshot keeps the texts drawn on it, so what a reader gives back
// can be compared with them. Needs a GUI application.
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <filesystem>
#include <string>
#include <vector>

namespace orvane::bench {

namespace fs = std::filesystem;

struct BenchScreenshot {
    fs::path file;
    bool dark = false;
    // Every text drawn, as drawn (one entry per line of text).
    std::vector<std::string> texts;
};

// Both sentence lists need at least five entries, because line wraps its index at 5.
inline const char* english[] = {
    "The quarterly report is ready for review before Friday's meeting.",
    "Please send the updated invoice to the finance team by noon.",
    "Deployment finished: 42 services healthy, 0 warnings.",
    "Remember to rotate the access keys after the audit.",
    "Lunch order: two salads, one soup and a large coffee.",
};
inline const char* vietnamese[] = {
    "Cuộc họp sẽ bắt đầu lúc chín giờ sáng thứ Hai.",
    "Vui lòng kiểm tra lại hóa đơn trước khi thanh toán.",
    "Tổng cộng: 1.250.000 đồng, đã bao gồm thuế.",
    "Chúc mừng sinh nhật, chúc bạn một năm thật nhiều niềm vui!",
    "Đơn hàng của bạn đã được giao thành công.",
};

// lightLook and darkLook fill this by position, so a new or moved colour has to change in both.
// Some screens also judge from window's lightness whether the look is dark.
struct Look {
    QColor window, chrome, chromeText, panel, text, muted, accent, bubble, field;
};

inline Look lightLook() {
    return {QColor(236, 236, 240), QColor(222, 222, 226), QColor(40, 40, 44), QColor(246, 246, 248),
            QColor(20, 20, 22),    QColor(120, 120, 120), QColor(10, 132, 255), QColor(229, 229, 234),
            QColor(250, 250, 250)};
}

inline Look darkLook() {
    return {QColor(28, 28, 30),    QColor(44, 44, 48),    QColor(225, 225, 228), QColor(36, 36, 40),
            QColor(232, 232, 232), QColor(150, 150, 156), QColor(10, 132, 255), QColor(58, 58, 62),
            QColor(48, 48, 52)};
}

// A painter that notes every text it draws.
class Canvas {
public:
    // Keeps references only, so the painter, the look and the text list must outlive the canvas.
    Canvas(QPainter& painter, const Look& look, std::vector<std::string>& texts)
        : p(painter), look(look), texts_(texts) {}

    // y is the baseline of the text, not its top; the overload below places text inside a
    // rectangle instead.
    void text(int x, int y, const QString& s) {
        p.drawText(x, y, s);
        texts_.push_back(s.toStdString());
    }
    void text(const QRect& area, int flags, const QString& s) {
        p.drawText(area, flags, s);
        texts_.push_back(s.toStdString());
    }

    QPainter& p;
    const Look& look;

private:
    std::vector<std::string>& texts_;
};

// Wraps around, so a seed can shift the choice freely: index 7 gives entry 2. The index must not
// be negative.
inline QString line(const char* const* lines, int i) { return QString::fromUtf8(lines[i % 5]); }

// Covers the whole layout, so it has to come before anything else is drawn. It leaves the painter
// with no pen, and text drawn that way would not show, so each screen sets a pen before its own
// text.
inline void windowChrome(Canvas& c, const QString& title, const QFont& ui) {
    c.p.fillRect(0, 0, 1920, 1080, c.look.window);
    c.p.fillRect(0, 0, 1920, 36, c.look.chrome);
    c.p.setPen(c.look.chromeText);
    c.p.setFont(ui);
    c.text(QRect(0, 0, 1920, 36), Qt::AlignCenter, title);
    for (int i = 0; i < 3; ++i) {
        c.p.setBrush(QColor(i == 0 ? 0xff5f57 : i == 1 ? 0xfebc2e : 0x28c840));
        c.p.setPen(Qt::NoPen);
        c.p.drawEllipse(14 + i * 22, 11, 14, 14);
    }
}

inline void chat(Canvas& c, const QFont& ui, int seed) {
    windowChrome(c, "Messages — Team", ui);
    c.p.fillRect(0, 36, 380, 1044, c.look.panel);
    c.p.setFont(ui);
    for (int i = 0; i < 12; ++i) {
        c.p.setPen(c.look.text);
        c.text(24, 90 + i * 78, QString("Contact %1").arg(i + 1 + seed));
        c.p.setPen(c.look.muted);
        // Cut to 36 characters before drawing, so the recorded text is the shortened one that is
        // visible.
        c.text(24, 116 + i * 78, line(english, i + seed).left(36));
    }
    for (int i = 0; i < 9; ++i) {
        // Side follows i + seed, language follows i alone. With an even seed the odd bubbles are
        // both on the right and Vietnamese.
        bool mine = (i + seed) % 2;
        QString text = i % 2 ? line(vietnamese, i + seed) : line(english, i + seed);
        // The 40 extra pixels are 20 of padding on each side. A bubble for text 500 wide is 540
        // wide, so on the right it starts at 1340 and its text at 1360.
        int width = QFontMetrics(ui).horizontalAdvance(text) + 40;
        int x = mine ? 1880 - width : 420;
        c.p.setBrush(mine ? c.look.accent : c.look.bubble);
        c.p.setPen(Qt::NoPen);
        c.p.drawRoundedRect(x, 80 + i * 105, width, 60, 18, 18);
        c.p.setPen(mine ? QColor(Qt::white) : c.look.text);
        c.text(x + 20, 118 + i * 105, text);
    }
}

inline void code(Canvas& c, const QFont& ui, const QFont& mono, int seed) {
    windowChrome(c, "main.cpp — Editor", ui);
    // Lightness is the mean of the largest and smallest colour channel: 29 for the dark window
    // colour and 238 for the light one, well to either side of 128.
    const bool dark = c.look.window.lightness() < 128;
    c.p.fillRect(0, 36, 1920, 1044, dark ? QColor(30, 30, 34) : QColor(255, 255, 255));
    c.p.setFont(mono);
    const char* lines[] = {"#include <vector>", "int main(int argc, char** argv) {", "    std::vector<int> values{1, 2, 3};",
                           "    for (int v : values) total += v;", "    return total == 6 ? 0 : 1;", "}",
                           "// the build passes when this returns zero", "const auto name = std::string(\"orvane\");"};
    for (int i = 0; i < 30; ++i) {
        c.p.setPen(dark ? QColor(110, 110, 120) : QColor(150, 150, 156));
        // The line number is recorded as an entry of its own, apart from the code beside it.
        c.text(20, 80 + i * 32, QString::number(i + 1));
        c.p.setPen(dark ? QColor(220, 220, 210) : QColor(36, 36, 40));
        c.text(80, 80 + i * 32, lines[(i + seed) % 8]);
    }
}

inline void document(Canvas& c, const QFont& ui, const QFont& body, int seed) {
    windowChrome(c, "Report.docx — Writer", ui);
    c.p.fillRect(360, 60, 1200, 1020, c.look.window.lightness() < 128 ? QColor(40, 40, 42) : QColor(Qt::white));
    c.p.setPen(c.look.text);
    c.p.setFont(body);
    // Every third line is Vietnamese; the last baseline is 120 + 25 * 36 = 1020, inside the page
    // that ends at 1080.
    for (int i = 0; i < 26; ++i) c.text(420, 120 + i * 36, i % 3 == 2 ? line(vietnamese, i + seed) : line(english, i + seed));
}

inline void webPage(Canvas& c, const QFont& ui, const QFont& body, int seed) {
    windowChrome(c, "Checkout — Browser", ui);
    c.p.fillRect(0, 36, 1920, 60, c.look.field);
    c.p.setPen(c.look.text);
    c.p.setFont(ui);
    c.text(30, 74, "https://shop.example/checkout?order=" + QString::number(1000 + seed));
    c.p.setFont(body);
    for (int i = 0; i < 14; ++i) c.text(80, 170 + i * 40, line(vietnamese, i + seed));
    ZXing::MultiFormatWriter writer(ZXing::BarcodeFormat::QRCode);
    writer.setMargin(0);
    // Size 0 asks for the smallest matrix, one cell per module, which the loop below enlarges to
    // 10x10 squares. The encoded address is not added to the texts, as it is never drawn as words.
    auto matrix = writer.encode("https://shop.example/pay/" + std::to_string(seed), 0, 0);
    // A code keeps its white quiet zone in either look.
    c.p.fillRect(1380, 180, matrix.width() * 10 + 40, matrix.height() * 10 + 40, Qt::white);
    for (int y = 0; y < matrix.height(); ++y)
        for (int x = 0; x < matrix.width(); ++x)
            if (matrix.get(x, y)) c.p.fillRect(1400 + x * 10, 200 + y * 10, 10, 10, Qt::black);
    // Sits clear of the white area: for a matrix 25 cells high the code ends at 450, the white at
    // 470, and this baseline is 510. fillRect takes its own colour, so the text pen set earlier
    // still applies.
    c.text(1400, 230 + matrix.height() * 10 + 30, QString::fromUtf8("Quét mã để thanh toán"));
}

inline void dashboard(Canvas& c, const QFont& ui, const QFont& body, int seed) {
    windowChrome(c, "Dashboard — Metrics", ui);
    c.p.setFont(body);
    c.p.setPen(c.look.text);
    c.text(80, 110, "Weekly active users");
    for (int i = 0; i < 7; ++i) {
        // Heights stay between 120 and 419. With seed 10 the last bar has 222 + 110 = 332, which
        // wraps to 32 and gives 152. Subtracting h from 700 stands all bars on one base line.
        int h = 120 + ((i * 37 + seed * 11) % 300);
        c.p.fillRect(100 + i * 120, 700 - h, 70, h, QColor(52, 120, 246));
        c.text(100 + i * 120, 740, QString("Day %1").arg(i + 1));
    }
    for (int i = 0; i < 10; ++i)
        c.text(1100, 160 + i * 60, QString("Region %1: %2 sessions").arg(i + 1).arg(1200 + i * 37 + seed));
}

inline void terminal(Canvas& c, const QFont& ui, const QFont& mono, int seed) {
    windowChrome(c, "orvane@build: ~/src — Terminal", ui);
    const bool dark = c.look.window.lightness() < 128;
    c.p.fillRect(0, 36, 1920, 1044, dark ? QColor(12, 12, 12) : QColor(255, 255, 255));
    c.p.setFont(mono);
    const QColor prompt = dark ? QColor(80, 250, 123) : QColor(22, 128, 52);
    const QColor output = dark ? QColor(204, 204, 204) : QColor(40, 40, 40);
    const char* commands[] = {"git log --oneline -3", "ls -l build/bin", "cat notes.txt", "make test"};
    const char* outputs[] = {"3f2a9c1 Fix the upload retry after a timeout", "-rwxr-xr-x 1 orvane orvane 48213 orvane",
                             "ok 17 tests passed in 2.4 s", "warning: unused variable 'count'"};
    int y = 76;
    // A prompt and its three output lines take 120 pixels, so prompts fall at 76, 196 and on to
    // 1036. The ninth leaves y at 1066, so it gets no output and the loop ends.
    for (int i = 0; y < 1040; ++i) {
        c.p.setPen(prompt);
        c.text(16, y, QString("orvane@build:~/src$ %1").arg(commands[(i + seed) % 4]));
        y += 30;
        for (int j = 0; j < 3 && y < 1040; ++j, y += 30) {
            c.p.setPen(output);
            // The third output line is Vietnamese; the others come from a list indexed apart from
            // the commands, so output need not belong to the command above it.
            c.text(16, y, j == 2 ? line(vietnamese, i + j + seed) : QString(outputs[(i + j + seed) % 4]));
        }
    }
}

// Every twelfth screenshot repeats the set: each of the six kinds in the light look, then in the dark.
// A larger size draws the same screens as a high-density display shows them (a 5120 x 2880 one is
// the 1920 x 1080 layout at 2.67 times), text and lines sharp at that size.
inline std::vector<BenchScreenshot> makeScreenshots(const fs::path& folder, int count, QSize size = {1920, 1080}) {
    std::vector<BenchScreenshot> screenshots;
    int sans = QFontDatabase::addApplicationFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    int monoId = QFontDatabase::addApplicationFont("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf");
    // value(0) tolerates an empty list, which is what a font file that fails to load leaves here.
    QFont ui(QFontDatabase::applicationFontFamilies(sans).value(0));
    // Pixel sizes keep the text in step with the fixed coordinates whatever the screen's
    // resolution; the painter's scale enlarges both together.
    ui.setPixelSize(17);
    QFont body = ui;
    body.setPixelSize(22);
    QFont mono(QFontDatabase::applicationFontFamilies(monoId).value(0));
    mono.setPixelSize(20);
    for (int i = 0; i < count; ++i) {
        BenchScreenshot shot;
        // Indexes 0 to 5 are light, 6 to 11 dark, and 12 starts light again.
        shot.dark = (i / 6) % 2 == 1;
        const Look look = shot.dark ? darkLook() : lightLook();
        // A new QImage has undefined pixels; windowChrome's first fill covers them all.
        QImage image(size, QImage::Format_RGB32);
        QPainter p(&image);
        p.scale(size.width() / 1920.0, size.height() / 1080.0);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        Canvas c(p, look, shot.texts);
        switch (i % 6) {
        case 0: chat(c, ui, i); break;
        case 1: code(c, ui, mono, i); break;
        case 2: document(c, ui, body, i); break;
        case 3: webPage(c, ui, body, i); break;
        case 4: dashboard(c, ui, body, i); break;
        default: terminal(c, ui, mono, i); break;
        }
        // Painting has to be finished before the image is saved.
        p.end();
        shot.file = folder / ("Screenshot " + std::to_string(i + 1) + ".png");
        image.save(QString::fromStdString(shot.file.string()), "png");
        // Moved last, since the canvas records into shot.texts while the screen is drawn.
        screenshots.push_back(std::move(shot));
    }
    return screenshots;
}

} // namespace orvane::bench
