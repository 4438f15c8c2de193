/*
 * Checks how animation states become visible movement: a unit's bob, lean and sway, and a cannon
 * barrel's recoil. The tests put the Animator at a chosen state and moment, then call LateUpdate
 * on the pose component, which reads the animator and writes a transform. Nothing runs on its own
 * here, so the result depends on that one moment. UnitPose moves a child object and leaves the
 * root alone, while CannonShotPose moves the barrel it sits on. The last test derives the moment
 * of the shot from a cannon's record.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "features/Unit/CannonLook.h"
#include "features/Unit/CannonShotPose.h"
#include "features/Unit/UnitPose.h"
#include "support/RecordFromJson.h"
#include "vosk/engine/Animator.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/Scene.h"

using namespace Vosk::Units::Runtime;
using Vosk::Engine::Animator;
using Vosk::Engine::GameObject;

namespace {

// A unit root with the animator the templates build and the pose object its meshes hang from.
struct UnitPoseFixture {
    UnitPoseFixture() {
        root = scene.CreateGameObject("Unit");
        // A root away from the origin makes it noticeable when a pose is written to the wrong
        // object.
        root->transform().SetPosition({2.0f, 0.0f, -3.0f});
        pose = scene.CreateGameObject("Pose", &root->transform());
        animator = root->AddComponent<Animator>();
        animator->AddState("Idle", 0.5f);
        animator->AddState("Running", 0.5f);
        animator->AddState("Pushing", 0.6f);
        view = root->AddComponent<UnitPose>();
        view->SetParts(animator, &pose->transform(), motion);
    }

    // Time is a fraction of the clip, not seconds: 0.25 is a quarter of the way through whatever
    // the state's length. Play must come first, since LateUpdate shows what the animator holds at
    // that moment.
    void ShowAt(const char* state, float normalizedTime) {
        animator->Play(state, 0, normalizedTime);
        view->LateUpdate();
    }
    float Bob() const { return pose->transform().LocalPosition().y; }
    // Where the head points once the pose is applied. The angles below are read from this
    // direction, so the tests do not depend on how the rotation was put together.
    glm::vec3 Up() const { return pose->transform().LocalRotation() * glm::vec3(0.0f, 1.0f, 0.0f); }
    // Forward lean: the head towards +z; sway: the head towards -x.
    float LeanDegrees() const { return glm::degrees(std::atan2(Up().z, Up().y)); }
    // A sway of 6 degrees moves the head to x = -sin(6), about -0.105, which reads back as +6.
    float SwayDegrees() const { return glm::degrees(std::asin(-Up().x)); }

    Vosk::Engine::Scene scene;
    // As the cases below show, the order is running bob, running sway, running lean, pushing lean
    // and pushing swing, with the angles in degrees.
    UnitPose::Motion motion{0.2f, 6.0f, 10.0f, 24.0f, 8.0f};
    GameObject* root = nullptr;
    GameObject* pose = nullptr;
    Animator* animator = nullptr;
    UnitPose* view = nullptr;
};

// Expected values: bob is a height in local units, while lean and sway are in degrees.
struct PoseCase {
    const char* state;
    float normalizedTime;
    float bob;
    float lean;
    float sway;
};

class UnitPoses : public testing::TestWithParam<PoseCase> {};

}  // namespace

// Running bobs twice per clip but sways once, so 0.25 and 0.75 share a bob of 0.2 and differ in
// sway, 6 and -6. A time of 1.25 wraps round to 0.25. Pushing swings around its lean: 24 + 8 = 32
// at a quarter and 24 - 8 = 16 at three quarters.
TEST_P(UnitPoses, ShowTheAnimatorStateOnThePoseObjectOnly) {
    const PoseCase c = GetParam();
    UnitPoseFixture f;
    f.ShowAt(c.state, c.normalizedTime);
    EXPECT_NEAR(f.Bob(), c.bob, 1e-4f);
    EXPECT_NEAR(f.LeanDegrees(), c.lean, 1e-3f);
    EXPECT_NEAR(f.SwayDegrees(), c.sway, 1e-3f);
    EXPECT_EQ(f.root->transform().Position(), glm::vec3(2.0f, 0.0f, -3.0f)) << "the physics body stays put";
}

// A running clip is two strides: up at its quarters, feet down at its start and middle.
INSTANTIATE_TEST_SUITE_P(UnitPose, UnitPoses,
                         testing::Values(PoseCase{"Running", 0.0f, 0.0f, 10.0f, 0.0f},
                                         PoseCase{"Running", 0.25f, 0.2f, 10.0f, 6.0f},
                                         PoseCase{"Running", 0.75f, 0.2f, 10.0f, -6.0f},
                                         PoseCase{"Running", 1.25f, 0.2f, 10.0f, 6.0f},
                                         PoseCase{"Pushing", 0.0f, 0.0f, 24.0f, 0.0f},
                                         PoseCase{"Pushing", 0.25f, 0.0f, 32.0f, 0.0f},
                                         PoseCase{"Pushing", 0.75f, 0.0f, 16.0f, 0.0f},
                                         PoseCase{"Idle", 0.25f, 0.0f, 0.0f, 0.0f}),
                         [](const testing::TestParamInfo<PoseCase>& info) {
                             // Test names must be unique and may not contain a decimal point, so
                             // the time is given in hundredths: 1.25 in Running becomes
                             // RunningAt125.
                             return std::string(info.param.state) + "At" +
                                    std::to_string(static_cast<int>(info.param.normalizedTime * 100.0f));
                         });

TEST(UnitPose, StandsUpAgainWhenTheUnitStopsPushing) {
    UnitPoseFixture f;
    f.ShowAt("Pushing", 0.25f);
    // The pose has to be written back to exactly neutral. Leaving it untouched in Idle would keep
    // the unit leaning at 32 degrees.
    f.ShowAt("Idle", 0.0f);
    EXPECT_EQ(f.pose->transform().LocalRotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(f.pose->transform().LocalPosition(), glm::vec3(0.0f));
}

namespace {

// A barrel with its shot clip, as the cannon template builds it.
struct BarrelFixture {
    BarrelFixture() {
        barrel = scene.CreateGameObject("Barrel");
        // The barrel must stand at its rest before the pose runs, because SetParts is not told
        // where that is.
        barrel->transform().SetLocalPosition(rest);
        animator = barrel->AddComponent<Animator>();
        animator->AddState("Animation", 0.6f, false);
        animator->AddState("Idle", 0.6f);
        pose = barrel->AddComponent<CannonShotPose>();
        // In order: how far the barrel kicks back, how much it grows, and the moment of the shot
        // as a fraction of the clip.
        pose->SetParts(animator, {0.4f, 0.3f, 0.5f});
        pose->Awake();
    }

    void ShowAt(float clipTime) {
        animator->Play("Animation", 0, clipTime);
        pose->LateUpdate();
    }
    // Positive when the barrel is behind its rest, towards -z.
    float Kick() const { return rest.z - barrel->transform().LocalPosition().z; }
    float Size() const { return barrel->transform().LocalScale().x; }

    Vosk::Engine::Scene scene;
    const glm::vec3 rest{0.0f, 1.0f, 0.2f};
    GameObject* barrel = nullptr;
    Animator* animator = nullptr;
    CannonShotPose* pose = nullptr;
};

}  // namespace

TEST(CannonShotPose, TheBarrelKicksBackAndPopsAtTheShotAndRestsAtTheClipsEnds) {
    BarrelFixture f;
    f.ShowAt(0.0f);
    EXPECT_FLOAT_EQ(f.Kick(), 0.0f);
    EXPECT_FLOAT_EQ(f.Size(), 1.0f);
    float before = 0.0f;
    float biggestKick = 0.0f;
    // Walks through the clip in hundredths. Step 50 lands on the shot, so the largest kick found
    // must be the full 0.4 and no other step may exceed it.
    for (int i = 0; i <= 100; ++i) {
        f.ShowAt(static_cast<float>(i) / 100.0f);
        EXPECT_GE(f.Kick(), 0.0f) << "never forward of its rest, at " << i;
        EXPECT_GE(f.Size(), 1.0f) << "never smaller than at rest, at " << i;
        // The last step before the shot. Less than 0.2 here and 0.4 one step later means that over
        // half the recoil comes within a hundredth of the clip.
        if (i == 49) before = f.Kick();
        biggestKick = std::max(biggestKick, f.Kick());
    }
    f.ShowAt(0.5f);
    EXPECT_FLOAT_EQ(f.Kick(), 0.4f) << "the full recoil at the shot";
    EXPECT_FLOAT_EQ(f.Size(), 1.3f);
    EXPECT_FLOAT_EQ(biggestKick, 0.4f);
    EXPECT_LT(before, 0.2f) << "the charge draws back a little; the shot snaps";
    f.ShowAt(1.0f);
    EXPECT_FLOAT_EQ(f.Kick(), 0.0f);
    EXPECT_FLOAT_EQ(f.Size(), 1.0f);
}

TEST(CannonShotPose, AStoppedOrIdleAnimatorLeavesTheBarrelAtRest) {
    BarrelFixture f;
    // Starts from full recoil, so the checks prove a return to rest and not merely that nothing
    // ever moved.
    f.ShowAt(0.5f);
    f.animator->SetEnabled(false);
    f.pose->LateUpdate();
    EXPECT_EQ(f.barrel->transform().LocalPosition(), f.rest);
    f.animator->SetEnabled(true);
    // The animator is switched on again first, so this time the Idle state is what keeps the
    // barrel at rest.
    f.animator->Play("Idle", 0, 0.1f);
    f.pose->LateUpdate();
    EXPECT_EQ(f.barrel->transform().LocalPosition(), f.rest);
    EXPECT_EQ(f.barrel->transform().LocalScale(), glm::vec3(1.0f));
}

// The clip starts the lead time before the shot, so the shot sits that far into it.
TEST(CannonLook, TheShotComesTheLeadTimeIntoTheClipAndNeverPastItsEnd) {
    CannonLook look;
    Vosk::Tests::ReadRecord(look, R"({"_template": "PFB_Cannon", "_animationDuration": 0.3, "_shotClipLength": 0.6})");
    // 0.3 seconds of lead in a clip of 0.6 puts the shot at half the clip. Below, 0.9 / 0.6 would
    // be 1.5 and is held at 1, the clip's end.
    EXPECT_FLOAT_EQ(look.ShotMotion().shotMoment, 0.5f);
    Vosk::Tests::ReadRecord(look, R"({"_template": "PFB_Cannon", "_animationDuration": 0.9, "_shotClipLength": 0.6})");
    EXPECT_FLOAT_EQ(look.ShotMotion().shotMoment, 1.0f);
}
