#include "Orvane/Settings/ByteCountText.h"

#include <QLocale>

namespace orvane {

QString byteCountText(std::int64_t bytes) {
    return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
}

} // namespace orvane
