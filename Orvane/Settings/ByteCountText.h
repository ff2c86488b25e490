#pragma once
#include <QString>

#include <cstdint>

namespace orvane {

// A size on disk as the settings write it: in the user's locale, decimal units (1 kB = 1,000
// bytes), as file managers count file sizes.
QString byteCountText(std::int64_t bytes);

} // namespace orvane
