/*
 * Answers every request with a stream whose one result is an `unavailable` error; the stream is
 * subscribed before anything is published to it.
 */
#include "OrvaneSystem/Imaging/ImagePlaygroundSceneGenerator.h"

namespace orvane {

bool ImagePlaygroundSceneGenerator::isAvailable() { return false; }

AsyncStream<SceneResult> ImagePlaygroundSceneGenerator::scenes(const std::string&, int) {
    AsyncStreamPublisher<SceneResult> publisher;
    auto stream = publisher.subscribe();
    publisher.publish(SceneGeneratorError(SceneGeneratorError::Kind::unavailable));
    publisher.finish();
    return stream;
}

} // namespace orvane
