#pragma once
#include <stdexcept>
#include <string>

namespace orvane {

// What the shared-strip service tells its callers apart: no cloud in this build, no usable
// account, and a share that is over. Every other failure reaches them as the cloud's own error.
class SharedStripError : public std::runtime_error {
public:
    enum class Kind { unavailable, noAccount, shareEnded };

    explicit SharedStripError(Kind kind, const std::string& detail = {});
    Kind kind() const { return kind_; }

    friend bool operator==(const SharedStripError& a, const SharedStripError& b) { return a.kind_ == b.kind_; }

private:
    Kind kind_;
};

} // namespace orvane
