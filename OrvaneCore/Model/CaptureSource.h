#pragma once
#include "OrvaneCore/Model/CaptureEvent.h"
#include "OrvaneCore/Support/AsyncStream.h"
#include "OrvaneCore/Support/Date.h"

#include <filesystem>
#include <optional>

namespace orvane {

// What every capture source offers the application: a stream of the captures it finds, in the
// order found, read by one consumer per source.
class CaptureSource {
public:
    virtual ~CaptureSource() = default;
    virtual AsyncStream<CaptureEvent> events() = 0;
    // The files of captures it reported that their tool wrote again since (made empty first and
    // filled a moment later, say): their pictures and their reading are to be made anew.
    virtual AsyncStream<std::filesystem::path> rewrites() = 0;
    // Whether the place it watches is there: once it first knows, then at each change. It keeps
    // waiting for a missing place to come back.
    virtual AsyncStream<bool> presence() = 0;
    // Begins watching.
    virtual void start() = 0;
    // Stops watching and ends the event stream, so the consumer reading it finishes.
    virtual void stop() = 0;
    // Once stopped: the earliest creation time of a file it may have left unreported (changes
    // still to look at, a file still being written); none when it reported all it saw. A later
    // run that looks back to it loses nothing this one was about to find.
    virtual std::optional<Date> unreportedSince() const { return std::nullopt; }
};

} // namespace orvane
