/*
 * Checks that AnimationHelper scales a transform over time, driven by hand through
 * VoskRoutineRunner::Tick, and that the timer it returns can be stopped by its owner.
 */
#include <gtest/gtest.h>

#include "core/Helpers/AnimationHelper.h"
#include "core/VoskRoutines/VoskRoutineRunner.h"
#include "vosk/engine/Scene.h"

using Vosk::Core::Runtime::AnimationHelper;
using Vosk::Core::Runtime::VoskRoutineRunner;

namespace {
class AnimationHelperTest : public testing::Test {
protected:
    Vosk::Engine::Scene scene;
    Vosk::Engine::Transform& transform = scene.CreateGameObject("Scaled")->transform();
};
}  // namespace

TEST_F(AnimationHelperTest, ScalesLinearlyAndEndsExactlyOnTheTarget) {
    // The scale starts at 5, unlike the animation's starting value of 1, so a write made before
    // the first tick would be noticed.
    transform.SetLocalScale(glm::vec3(5.0f));
    AnimationHelper::ScaleTransformOverTime(transform, glm::vec3(1.0f), glm::vec3(1.2f), 0.2f);
    EXPECT_EQ(transform.LocalScale(), glm::vec3(5.0f)) << "untouched before the first tick";

    VoskRoutineRunner::Tick(0.1f);
    EXPECT_NEAR(transform.LocalScale().y, 1.1f, 1e-6f);
    VoskRoutineRunner::Tick(0.15f);  // progress 1.25 is clamped
    EXPECT_NEAR(transform.LocalScale().x, 1.2f, 1e-6f);
    // The exact comparison comes one tick after the end has been reached; before that the scale
    // need only be within 1e-6 of 1.2.
    VoskRoutineRunner::Tick(0.1f);
    EXPECT_EQ(transform.LocalScale(), glm::vec3(1.2f));
}

TEST_F(AnimationHelperTest, TimerIsOwnedByTheTransform) {
    auto* timer = AnimationHelper::ScaleTransformOverTime(transform, glm::vec3(1.0f), glm::vec3(2.0f), 1.0f);
    ASSERT_TRUE(timer);
    EXPECT_EQ(timer->Owner(), &transform);
    // Stop is given the owner. Had the timer gone on, half of the second would have brought the
    // scale to 1.5.
    timer->Stop(&transform);
    VoskRoutineRunner::Tick(0.5f);
    EXPECT_EQ(transform.LocalScale(), glm::vec3(1.0f));
}
