#pragma once
#include <QDir>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace orvane::test {

// The largest difference of any channel of any pixel.
inline int largestDifference(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int largest = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int column = 0; column < x.width(); ++column) {
            if (p[column] == q[column]) continue;
            largest = std::max({largest, std::abs(qRed(p[column]) - qRed(q[column])),
                                std::abs(qGreen(p[column]) - qGreen(q[column])),
                                std::abs(qBlue(p[column]) - qBlue(q[column])),
                                std::abs(qAlpha(p[column]) - qAlpha(q[column]))});
        }
    }
    return largest;
}

// Compares a render with a golden PNG that the tests themselves drew from our own drawing code.
// Pixels may differ by a few levels (anti-aliasing, font hinting); the render fails when more than
// `tolerance` of its pixels differ by more than `levels` (12 unless asked) in a channel. A failing
// render is saved in `failureDir` so a person can look at it; ORVANE_UPDATE_GOLDENS=1 writes the
// goldens afresh.
inline ::testing::AssertionResult matchesGolden(const QImage& render, const QString& goldenDir, const QString& name,
                                                const QString& failureDir, double tolerance = 0.03, int levels = 12) {
    const QString goldenPath = goldenDir + "/" + name + ".png";
    const QImage actual = render.convertToFormat(QImage::Format_ARGB32);
    if (qEnvironmentVariableIntValue("ORVANE_UPDATE_GOLDENS") == 1) {
        QDir().mkpath(goldenDir);
        actual.save(goldenPath);
        return ::testing::AssertionSuccess() << "golden written";
    }
    const QImage golden = QImage(goldenPath).convertToFormat(QImage::Format_ARGB32);
    const auto saveFailure = [&] {
        QDir().mkpath(failureDir);
        const QString path = failureDir + "/" + name + ".actual.png";
        actual.save(path);
        return path;
    };
    if (golden.isNull()) return ::testing::AssertionFailure() << "no golden " << goldenPath.toStdString()
                                                              << "; render saved at " << saveFailure().toStdString();
    if (golden.size() != actual.size())
        return ::testing::AssertionFailure() << "size differs from the golden; render saved at "
                                             << saveFailure().toStdString();
    long differing = 0;
    for (int y = 0; y < actual.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(actual.constScanLine(y));
        const auto* g = reinterpret_cast<const QRgb*>(golden.constScanLine(y));
        for (int x = 0; x < actual.width(); ++x) {
            const int delta = std::max({std::abs(qRed(a[x]) - qRed(g[x])), std::abs(qGreen(a[x]) - qGreen(g[x])),
                                        std::abs(qBlue(a[x]) - qBlue(g[x])), std::abs(qAlpha(a[x]) - qAlpha(g[x]))});
            if (delta > levels) ++differing;
        }
    }
    const double share = double(differing) / double(actual.width() * actual.height());
    if (share <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << share * 100 << "% of pixels differ from " << goldenPath.toStdString()
                                         << "; render saved at " << saveFailure().toStdString();
}

} // namespace orvane::test
