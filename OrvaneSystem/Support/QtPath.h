#pragma once
#include <QString>

#include <filesystem>

namespace orvane {

// A file's path as Qt's file classes take it.
inline QString qtPath(const std::filesystem::path& file) {
    return QString::fromStdString(file.string());
}

} // namespace orvane
