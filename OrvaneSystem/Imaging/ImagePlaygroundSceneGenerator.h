#pragma once
#include "OrvaneSystem/Imaging/SceneGenerating.h"

namespace orvane {

// The on-device scene generator. This platform has no on-device image generator, so it is never
// available and every stream ends at once with `unavailable`; nothing is sent anywhere.
class ImagePlaygroundSceneGenerator final : public SceneGenerating {
public:
    bool isAvailable() override;
    AsyncStream<SceneResult> scenes(const std::string& description, int limit) override;
};

} // namespace orvane
