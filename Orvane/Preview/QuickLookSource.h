#pragma once
#include <QObject>

#include <filesystem>
#include <vector>

namespace orvane {

// The files the preview panel pages through, set by whoever takes the panel over (the river
// window) before it shows it. One source serves the whole run. Main thread only.
class QuickLookSource final : public QObject {
public:
    using QObject::QObject;

    const std::vector<std::filesystem::path>& urls() const { return urls_; }
    void setUrls(std::vector<std::filesystem::path> urls) { urls_ = std::move(urls); }

private:
    std::vector<std::filesystem::path> urls_;
};

} // namespace orvane
