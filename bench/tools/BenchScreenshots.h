#pragma once
// Realistic 1920x1080 screenshots for the benchmarks: chat, code, document, web page with a QR
// code and dashboard, in turn, with English and Vietnamese text in DejaVu fonts. Needs a GUI
// application.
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

inline void windowChrome(QPainter& p, const QString& title, const QFont& ui) {
    p.fillRect(0, 0, 1920, 1080, QColor(236, 236, 240));
    p.fillRect(0, 0, 1920, 36, QColor(50, 50, 56));
    p.setPen(Qt::white);
    p.setFont(ui);
    p.drawText(QRect(0, 0, 1920, 36), Qt::AlignCenter, title);
    for (int i = 0; i < 3; ++i) {
        p.setBrush(QColor(i == 0 ? 0xff5f57 : i == 1 ? 0xfebc2e : 0x28c840));
        p.setPen(Qt::NoPen);
        p.drawEllipse(14 + i * 22, 11, 14, 14);
    }
}

inline void chat(QPainter& p, const QFont& ui, int seed) {
    windowChrome(p, "Messages — Team", ui);
    p.fillRect(0, 36, 380, 1044, QColor(246, 246, 248));
    p.setFont(ui);
    for (int i = 0; i < 12; ++i) {
        p.setPen(Qt::black);
        p.drawText(24, 90 + i * 78, QString("Contact %1").arg(i + 1 + seed));
        p.setPen(QColor(120, 120, 120));
        p.drawText(24, 116 + i * 78, QString::fromUtf8(english[(i + seed) % 5]).left(36));
    }
    for (int i = 0; i < 9; ++i) {
        bool mine = (i + seed) % 2;
        QString text = QString::fromUtf8(i % 2 ? vietnamese[(i + seed) % 5] : english[(i + seed) % 5]);
        int width = QFontMetrics(ui).horizontalAdvance(text) + 40;
        int x = mine ? 1880 - width : 420;
        p.setBrush(mine ? QColor(10, 132, 255) : QColor(229, 229, 234));
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(x, 80 + i * 105, width, 60, 18, 18);
        p.setPen(mine ? Qt::white : Qt::black);
        p.drawText(x + 20, 118 + i * 105, text);
    }
}

inline void code(QPainter& p, const QFont& ui, const QFont& mono, int seed) {
    windowChrome(p, "main.cpp — Editor", ui);
    p.fillRect(0, 36, 1920, 1044, QColor(30, 30, 34));
    p.setFont(mono);
    const char* lines[] = {"#include <vector>", "int main(int argc, char** argv) {", "    std::vector<int> values{1, 2, 3};",
                           "    for (int v : values) total += v;", "    return total == 6 ? 0 : 1;", "}",
                           "// the build passes when this returns zero", "const auto name = std::string(\"orvane\");"};
    for (int i = 0; i < 30; ++i) {
        p.setPen(QColor(110, 110, 120));
        p.drawText(20, 80 + i * 32, QString::number(i + 1));
        p.setPen(QColor(220, 220, 210));
        p.drawText(80, 80 + i * 32, lines[(i + seed) % 8]);
    }
}

inline void document(QPainter& p, const QFont& ui, const QFont& body, int seed) {
    windowChrome(p, "Report.docx — Writer", ui);
    p.fillRect(360, 60, 1200, 1020, Qt::white);
    p.setPen(Qt::black);
    p.setFont(body);
    for (int i = 0; i < 26; ++i)
        p.drawText(420, 120 + i * 36, QString::fromUtf8(i % 3 == 2 ? vietnamese[(i + seed) % 5] : english[(i + seed) % 5]));
}

inline void webPage(QPainter& p, const QFont& ui, const QFont& body, int seed) {
    windowChrome(p, "Checkout — Browser", ui);
    p.fillRect(0, 36, 1920, 60, QColor(250, 250, 250));
    p.setPen(Qt::black);
    p.setFont(ui);
    p.drawText(30, 74, "https://shop.example/checkout?order=" + QString::number(1000 + seed));
    p.setFont(body);
    for (int i = 0; i < 14; ++i) p.drawText(80, 170 + i * 40, QString::fromUtf8(vietnamese[(i + seed) % 5]));
    ZXing::MultiFormatWriter writer(ZXing::BarcodeFormat::QRCode);
    writer.setMargin(0);
    auto matrix = writer.encode("https://shop.example/pay/" + std::to_string(seed), 0, 0);
    p.fillRect(1380, 180, matrix.width() * 10 + 40, matrix.height() * 10 + 40, Qt::white);
    for (int y = 0; y < matrix.height(); ++y)
        for (int x = 0; x < matrix.width(); ++x)
            if (matrix.get(x, y)) p.fillRect(1400 + x * 10, 200 + y * 10, 10, 10, Qt::black);
    p.drawText(1400, 230 + matrix.height() * 10 + 30, "Quét mã để thanh toán");
}

inline void dashboard(QPainter& p, const QFont& ui, const QFont& body, int seed) {
    windowChrome(p, "Dashboard — Metrics", ui);
    p.setFont(body);
    p.setPen(Qt::black);
    p.drawText(80, 110, "Weekly active users");
    for (int i = 0; i < 7; ++i) {
        int h = 120 + ((i * 37 + seed * 11) % 300);
        p.fillRect(100 + i * 120, 700 - h, 70, h, QColor(52, 120, 246));
        p.drawText(100 + i * 120, 740, QString("Day %1").arg(i + 1));
    }
    for (int i = 0; i < 10; ++i)
        p.drawText(1100, 160 + i * 60, QString("Region %1: %2 sessions").arg(i + 1).arg(1200 + i * 37 + seed));
}

inline std::vector<fs::path> makeScreenshots(const fs::path& folder, int count) {
    std::vector<fs::path> screenshots;
    int sans = QFontDatabase::addApplicationFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    int monoId = QFontDatabase::addApplicationFont("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf");
    QFont ui(QFontDatabase::applicationFontFamilies(sans).value(0));
    ui.setPixelSize(17);
    QFont body = ui;
    body.setPixelSize(22);
    QFont mono(QFontDatabase::applicationFontFamilies(monoId).value(0));
    mono.setPixelSize(20);
    for (int i = 0; i < count; ++i) {
        QImage image(1920, 1080, QImage::Format_RGB32);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        switch (i % 5) {
        case 0: chat(p, ui, i); break;
        case 1: code(p, ui, mono, i); break;
        case 2: document(p, ui, body, i); break;
        case 3: webPage(p, ui, body, i); break;
        default: dashboard(p, ui, body, i); break;
        }
        p.end();
        fs::path file = folder / ("Screenshot " + std::to_string(i + 1) + ".png");
        image.save(QString::fromStdString(file.string()), "png");
        screenshots.push_back(file);
    }
    return screenshots;
}

} // namespace orvane::bench
