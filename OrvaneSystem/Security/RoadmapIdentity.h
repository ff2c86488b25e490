#pragma once
#include <functional>
#include <optional>
#include <string>

namespace orvane {

class SecretKeyStore;

// The identity key the roadmap service knows this installation by: 256 random bits, made once
// and kept in the Secret Service, beside the copied-text key. It goes only into request bodies;
// it is never logged nor shown. Main thread only.
class RoadmapIdentity {
public:
    explicit RoadmapIdentity(SecretKeyStore& keys, std::function<void(const std::string&)> logNotice = {});

    // The key as 64 hexadecimal digits. When the Secret Service cannot give or keep one (none
    // answers, the keyring stayed locked), a key for this run alone stands in and the store is
    // asked again next time; a key the store holds is never replaced.
    std::string currentKey();

private:
    SecretKeyStore& keys_;
    std::function<void(const std::string&)> logNotice_;
    std::optional<std::string> stored_;
    std::optional<std::string> runOnly_;
};

} // namespace orvane
