/*
 * Checks that the ImagePlayground generator reports itself unavailable, and that its stream gives
 * one `unavailable` error and then ends, for an empty description as for an ordinary one.
 */
#include "OrvaneSystem/Imaging/ImagePlaygroundSceneGenerator.h"

#include <gtest/gtest.h>

using namespace orvane;

TEST(SceneGenerator, IsUnavailableAndEveryStreamEndsAtOnceWithThatError) {
    ImagePlaygroundSceneGenerator generator;
    EXPECT_FALSE(generator.isAvailable());
    for (const char* description : {"a quiet harbour at dawn", ""}) {
        auto scenes = generator.scenes(description, 4);
        // Taken without waiting, so the error has to be in the stream already.
        const auto first = scenes.tryNext();
        ASSERT_TRUE(first) << description;
        ASSERT_TRUE(std::holds_alternative<SceneGeneratorError>(*first));
        EXPECT_EQ(std::get<SceneGeneratorError>(*first).kind(), SceneGeneratorError::Kind::unavailable);
        EXPECT_TRUE(scenes.isFinished()) << "no image follows";
    }
}
