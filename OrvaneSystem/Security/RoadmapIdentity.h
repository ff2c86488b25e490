#pragma once
#include <functional>
#include <mutex>
#include <optional>
#include <string>

namespace orvane {

class SecretKeyStore;

// The identity key the roadmap service knows this installation by: 256 random bits, made once
// and kept in the Secret Service, beside the copied-text key. It goes only into request bodies;
// it is never logged nor shown. The store may prompt and wait, so it is asked on a worker; one
// ask runs at a time.
class RoadmapIdentity {
public:
    explicit RoadmapIdentity(SecretKeyStore& keys, std::function<void(const std::string&)> logNotice = {});

    // The key as 64 hexadecimal digits; none when the Secret Service cannot give or keep one (none
    // answers, its prompt was cancelled or never answered, the keyring stayed locked), which is
    // logged with the reason. The store is asked again next time; a key it holds is never replaced.
    std::optional<std::string> currentKey();

private:
    SecretKeyStore& keys_;
    std::function<void(const std::string&)> logNotice_;
    std::mutex asking_;
    std::optional<std::string> stored_; // guarded by asking_
};

} // namespace orvane
