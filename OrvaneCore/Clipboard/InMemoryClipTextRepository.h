#pragma once
#include "OrvaneCore/Clipboard/ClipTextRepository.h"

#include <mutex>
#include <unordered_map>

namespace orvane {

// Keeps the history for the life of the process only: the one store that holds texts unsealed,
// and never on disk. Never throws; safe from any thread.
class InMemoryClipTextRepository final : public ClipTextRepository {
public:
    std::vector<ClipText> all() override;
    void save(const std::vector<ClipText>& texts, const std::vector<Uuid>& removing) override;
    void removeAll() override;

private:
    std::mutex lock_;
    std::unordered_map<Uuid, ClipText> items_;
};

} // namespace orvane
