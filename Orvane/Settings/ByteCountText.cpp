#include "Orvane/Settings/ByteCountText.h"

#include <QCoreApplication>
#include <QLocale>

namespace orvane {

QString byteCountText(std::int64_t bytes) {
    const QLocale locale;
    // Qt writes a count of bytes with its plural word whatever the count ("1 bytes", "1 octets"):
    // under a kilobyte the interface's own plural forms write it, where its language has them.
    if (bytes > -1000 && bytes < 1000) {
        const QString counted = QCoreApplication::translate("orvane::ByteCountText", "%Ln bytes",
                                                            "A size under a kilobyte", int(bytes));
        if (counted != locale.toString(qlonglong(bytes)) + QStringLiteral(" bytes")) return counted;
    }
    return locale.formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
}

} // namespace orvane
