#include "OrvaneSystem/Imaging/BandedPng.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageWriter>

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace orvane::BandedPng {
namespace {

// zlib's fastest level: on screenshots and looks it is within a few per cent of the default
// level's size at a fraction of its time, and the file is read far less often than it is made.
constexpr int level = 1;
// Rows converted to straight colour at a time: a small copy per thread, never the whole picture.
constexpr int rowsPerChunk = 64;
// A band below this many rows is not worth a thread of its own.
constexpr int fewestBandRows = 256;
// IDAT chunks stay well under the format's 2^31 − 1 bytes.
constexpr qsizetype largestChunk = qsizetype(1) << 28;

void putBigEndian(QByteArray& out, std::uint32_t value) {
    const char bytes[4] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    out.append(bytes, 4);
}

void putChunk(QByteArray& out, const char type[4], const char* data, qsizetype length) {
    putBigEndian(out, std::uint32_t(length));
    const qsizetype start = out.size();
    out.append(type, 4);
    if (length) out.append(data, length);
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32_z(crc, reinterpret_cast<const Bytef*>(out.constData() + start), std::size_t(length + 4));
    putBigEndian(out, std::uint32_t(crc));
}

int paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

// One row filtered as libpng's default heuristic does: each filter tried, the one whose bytes
// (read as signed) sum smallest kept. `previous` is the row above, none for the picture's first.
void filterRow(const uchar* row, const uchar* previous, int bytes, int pixelBytes, std::vector<uchar>& out,
               std::array<std::vector<uchar>, 4>& trial) {
    for (auto& t : trial) t.resize(std::size_t(bytes));
    std::array<std::uint64_t, 4> sums{};
    const auto score = [](uchar v) { return std::uint64_t(v < 128 ? v : 256 - v); };
    for (int i = 0; i < bytes; ++i) {
        const int left = i >= pixelBytes ? row[i - pixelBytes] : 0;
        const int up = previous ? previous[i] : 0;
        const int corner = previous && i >= pixelBytes ? previous[i - pixelBytes] : 0;
        const uchar values[4] = {uchar(row[i] - left), uchar(row[i] - up), uchar(row[i] - ((left + up) >> 1)),
                                 uchar(row[i] - paeth(left, up, corner))};
        for (int f = 0; f < 4; ++f) {
            trial[std::size_t(f)][std::size_t(i)] = values[f];
            sums[std::size_t(f)] += score(values[f]);
        }
    }
    std::uint64_t noneSum = 0;
    for (int i = 0; i < bytes; ++i) noneSum += score(row[i]);
    int best = -1; // None
    std::uint64_t bestSum = noneSum;
    for (int f = 0; f < 4; ++f)
        if (sums[std::size_t(f)] < bestSum) bestSum = sums[std::size_t(f)], best = f;
    out.push_back(uchar(best + 1)); // Sub 1, Up 2, Average 3, Paeth 4; None 0
    const uchar* kept = best < 0 ? row : trial[std::size_t(best)].data();
    out.insert(out.end(), kept, kept + bytes);
}

struct Band {
    int first = 0, end = 0; // rows
    QByteArray deflated;
    uLong adler = 1;
    std::size_t filteredBytes = 0;
    bool failed = false;
};

QImage::Format targetFormat(const QImage& image) {
    return image.hasAlphaChannel() ? QImage::Format_RGBA8888 : QImage::Format_RGB888;
}

void deflateBand(const QImage& image, Band& band, bool last) {
    const QImage::Format target = targetFormat(image);
    const int pixelBytes = target == QImage::Format_RGBA8888 ? 4 : 3;
    const int rowBytes = image.width() * pixelBytes;
    z_stream z{};
    if (deflateInit2(&z, level, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        band.failed = true;
        return;
    }
    std::vector<uchar> filtered, previousRow;
    std::array<std::vector<uchar>, 4> trial;
    filtered.reserve(std::size_t(rowsPerChunk) * (std::size_t(rowBytes) + 1));
    std::vector<uchar> out(std::size_t(1) << 20);
    // The row above the band, converted as the band's rows are, for the filters that look up.
    if (band.first > 0) {
        const QImage above = image.copy(0, band.first - 1, image.width(), 1).convertToFormat(target);
        if (above.isNull()) band.failed = true;
        else previousRow.assign(above.constScanLine(0), above.constScanLine(0) + rowBytes);
    }
    for (int y = band.first; y < band.end && !band.failed; y += rowsPerChunk) {
        const int rows = std::min(rowsPerChunk, band.end - y);
        const QImage chunk = image.copy(0, y, image.width(), rows).convertToFormat(target);
        if (chunk.isNull()) {
            band.failed = true;
            break;
        }
        filtered.clear();
        for (int r = 0; r < rows; ++r) {
            const uchar* row = chunk.constScanLine(r);
            filterRow(row, previousRow.empty() ? nullptr : previousRow.data(), rowBytes, pixelBytes, filtered, trial);
            previousRow.assign(row, row + rowBytes);
        }
        band.adler = adler32_z(band.adler, filtered.data(), filtered.size());
        band.filteredBytes += filtered.size();
        const bool final = y + rows >= band.end;
        z.next_in = filtered.data();
        z.avail_in = uInt(filtered.size());
        // A band other than the last ends on a byte boundary without a final block, so the next
        // band's stream continues it.
        const int flush = final ? (last ? Z_FINISH : Z_SYNC_FLUSH) : Z_NO_FLUSH;
        int status;
        do {
            z.next_out = out.data();
            z.avail_out = uInt(out.size());
            status = deflate(&z, flush);
            if (status == Z_STREAM_ERROR) {
                band.failed = true;
                break;
            }
            band.deflated.append(reinterpret_cast<const char*>(out.data()), qsizetype(out.size() - z.avail_out));
        } while (z.avail_out == 0 || (flush == Z_FINISH && status != Z_STREAM_END));
    }
    deflateEnd(&z);
}

} // namespace

bool takes(const QImage& image) {
    if (image.isNull() || !image.textKeys().isEmpty()) return false;
    const QColorSpace space = image.colorSpace();
    if (space.isValid() && space != QColorSpace(QColorSpace::SRgb)) return false;
    switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
    case QImage::Format_RGBX8888:
    case QImage::Format_RGBA8888:
    case QImage::Format_RGBA8888_Premultiplied:
    case QImage::Format_RGB888:
        return true;
    default:
        return false;
    }
}

std::optional<QByteArray> encode(const QImage& image, int threads) {
    if (!takes(image)) return std::nullopt;
    if (threads <= 0) threads = int(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
    const int height = image.height();
    const int count = std::clamp(height / fewestBandRows, 1, threads);
    std::vector<Band> bands(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        bands[std::size_t(i)].first = int(std::int64_t(height) * i / count);
        bands[std::size_t(i)].end = int(std::int64_t(height) * (i + 1) / count);
    }
    {
        std::vector<std::jthread> workers;
        for (int i = 1; i < count; ++i)
            workers.emplace_back([&image, &bands, i, count] { deflateBand(image, bands[std::size_t(i)], i == count - 1); });
        deflateBand(image, bands[0], count == 1);
    }
    qsizetype total = 0;
    for (const Band& band : bands) {
        if (band.failed) return std::nullopt;
        total += band.deflated.size();
    }

    QByteArray png;
    png.reserve(total + (total / largestChunk + qsizetype(bands.size()) + 3) * 12 + 256);
    png.append("\x89PNG\r\n\x1a\n", 8);
    QByteArray header;
    putBigEndian(header, std::uint32_t(image.width()));
    putBigEndian(header, std::uint32_t(image.height()));
    header.append(char(8));                                                   // bits per sample
    header.append(char(targetFormat(image) == QImage::Format_RGBA8888 ? 6 : 2)); // RGBA or RGB
    header.append(3, char(0));                                               // deflate, adaptive filters, no interlace
    putChunk(png, "IHDR", header.constData(), header.size());
    if (image.colorSpace().isValid()) putChunk(png, "sRGB", "\0", 1); // perceptual intent
    if (image.dotsPerMeterX() > 0 && image.dotsPerMeterY() > 0) {
        QByteArray physical;
        putBigEndian(physical, std::uint32_t(image.dotsPerMeterX()));
        putBigEndian(physical, std::uint32_t(image.dotsPerMeterY()));
        physical.append(char(1)); // per metre
        putChunk(png, "pHYs", physical.constData(), physical.size());
    }

    // One zlib stream over the IDAT chunks, which may split it anywhere: its header, the bands in
    // order, the Adler-32 of all that was deflated.
    putChunk(png, "IDAT", "\x78\x01", 2); // 32 KB window, fastest level; a multiple of 31 as zlib asks
    uLong adler = 1;
    for (Band& band : bands) {
        for (qsizetype at = 0; at < band.deflated.size(); at += largestChunk)
            putChunk(png, "IDAT", band.deflated.constData() + at, std::min(largestChunk, band.deflated.size() - at));
        band.deflated = QByteArray();
        adler = adler32_combine(adler, band.adler, z_off_t(band.filteredBytes));
    }
    QByteArray check;
    putBigEndian(check, std::uint32_t(adler));
    putChunk(png, "IDAT", check.constData(), check.size());
    putChunk(png, "IEND", nullptr, 0);
    return png;
}

std::optional<QByteArray> pngOf(const QImage& image) {
    if (takes(image)) return encode(image);
    if (image.isNull()) return std::nullopt;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!QImageWriter(&buffer, "png").write(image)) return std::nullopt;
    return bytes;
}

} // namespace orvane::BandedPng
