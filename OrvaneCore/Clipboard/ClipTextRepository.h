#pragma once
#include "OrvaneCore/Clipboard/ClipText.h"

#include <vector>

namespace orvane {

// Where the copied-text history is kept. Only the copied-text store calls it, one operation at a time;
// every requirement may throw, and a throwing write leaves the stored texts as they were.
class ClipTextRepository {
public:
    virtual ~ClipTextRepository() = default;
    // Every stored text, newest first.
    virtual std::vector<ClipText> all() = 0;
    // Deletes the texts with the given ids, then stores each text under its id (replacing one stored
    // under the same id), as one step.
    virtual void save(const std::vector<ClipText>& texts, const std::vector<Uuid>& removing) = 0;
    virtual void removeAll() = 0;
    // What the texts are kept in. Two repositories with the same storage read and write the same
    // texts, so switching between them must never empty the one left. By default every repository
    // is its own storage.
    virtual const void* storage() const { return this; }
};

} // namespace orvane
