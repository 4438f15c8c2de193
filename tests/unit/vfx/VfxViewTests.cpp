/*
 * Checks how effects are spawned, timed, reused and made to follow a target. A template built in
 * code is registered under a name, and the controller turns a filled parameter struct into a live
 * view. No time passes by itself: an effect ages, follows and ends only as the tests call
 * TickService::Tick. Ticks, templates and pool records are reached through static calls, while the
 * scene and controller belong to the fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "core/DependencyInjection/TickService.h"
#include "vfx/VfxController.h"
#include "vfx/VfxView.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/ParticleSystem.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/Templates.h"

using namespace Vosk::Vfx::Runtime;
using Vosk::Core::Runtime::TickService;
using Vosk::Engine::GameObject;
using Vosk::Engine::ParticleSystem;

namespace {

constexpr const char* SPARKS = "TestSparks";

// A main system of 1.2 s with a child of 2.5 s.
GameObject* BuildSparks(Vosk::Engine::Scene& scene) {
    GameObject* root = scene.CreateGameObject(SPARKS);
    auto* main = root->AddComponent<ParticleSystem>();
    // The two lengths differ so that a test can tell which one set the lifetime: at 0.1 s a frame,
    // 1.2 s gives 12 frames and 2.5 s gives 25.
    main->duration = 1.2f;
    scene.CreateGameObject("Trail", &root->transform())->AddComponent<ParticleSystem>()->duration = 2.5f;
    root->AddComponent<VfxView>()->SetParticleSystem(main);
    return root;
}

struct Effects : ::testing::Test {
    // The template must be registered before the first Spawn, which refers to it only by name.
    Effects() { Vosk::Engine::Templates::Register(SPARKS, BuildSparks); }

    // The zero default for scale stands for "unset" and comes out as a scale of one.
    VfxView* Spawn(VfxDurationOption option, float duration = 0.0f, glm::vec3 scale = glm::vec3(0.0f)) {
        VfxViewParams params;
        params.Template = SPARKS;
        params.DurationOption = option;
        params.Duration = duration;
        params.TargetScale = scale;
        return controller.SpawnVfx(params);
    }

    // The frames until the effect has gone back to its pool.
    static int FramesLived(VfxView* view, float step = 0.1f) {
        int frames = 0;
        // The cap ends the loop for an effect that never expires; the 1000 it then returns is far
        // from any expected count.
        while (view->IsLive() && frames < 1000) {
            TickService::Tick(step, step);
            ++frames;
        }
        return frames;
    }

    // Members are destroyed in reverse order, so the controller goes before the scene that holds
    // its effects.
    Vosk::Engine::Scene scene;
    VfxController controller;
};

}  // namespace

TEST_F(Effects, TheFirstSpawnMakesThePoolContainerAndAnEndedEffectIsReused) {
    VfxView* first = Spawn(VfxDurationOption::FIXED_DURATION, 0.1f);
    ASSERT_NE(first, nullptr);
    Vosk::Engine::Transform* container = scene.Find("Vfx")->transform().Find("Pool_TestSparks");
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(first->transform().Parent(), container);
    FramesLived(first);
    EXPECT_FALSE(first->gameObject().ActiveSelf());
    // This spawn makes the first view live again, so the next one finds no idle view and must make
    // another.
    EXPECT_EQ(Spawn(VfxDurationOption::FIXED_DURATION, 0.1f), first);
    EXPECT_NE(Spawn(VfxDurationOption::FIXED_DURATION, 0.1f), first) << "a live effect is never handed out twice";
    const std::vector<VfxView::PoolInfo> pools = VfxView::Pools();
    const auto sparks = std::find_if(pools.begin(), pools.end(),
                                     [](const VfxView::PoolInfo& pool) { return pool.templateName == SPARKS; });
    ASSERT_NE(sparks, pools.end());
    // Three spawns, two objects: one made, the same one reused, then a second made.
    EXPECT_EQ(sparks->created, 2);
}

TEST_F(Effects, TheLifetimeFollowsTheDurationOption) {
    struct Case {
        VfxDurationOption option;
        float duration;
        int frames;  // of 0.1 s
    };
    // Expected frames are the lifetime divided by the 0.1 s step, except that a zero duration
    // still gets about one frame.
    for (const Case& c : {Case{VfxDurationOption::FIXED_DURATION, 0.0f, 1}, Case{VfxDurationOption::FIXED_DURATION, 0.5f, 5},
                          Case{VfxDurationOption::PARTICLE_SYSTEM_DURATION, 0.0f, 12},
                          Case{VfxDurationOption::LONGEST_CHILD_PARTICLE_SYSTEM_DURATION, 0.0f, 25}}) {
        VfxView* view = Spawn(c.option, c.duration);
        EXPECT_TRUE(view->IsRegisteredTickable());
        // One frame of slack, because repeated float steps of 0.1 may add up to just under or just
        // over the duration.
        EXPECT_NEAR(FramesLived(view), c.frames, 1) << static_cast<int>(c.option);
    }
    VfxView* lasting = Spawn(VfxDurationOption::FOREVER);
    EXPECT_FALSE(lasting->IsRegisteredTickable()) << "a lasting effect that follows nothing is never ticked";
    EXPECT_TRUE(lasting->gameObject().ActiveSelf());
    lasting->Hide();
    lasting->Hide();
    // Had the second Hide queued the view again, both spawns would return the same pointer.
    EXPECT_NE(Spawn(VfxDurationOption::FOREVER), Spawn(VfxDurationOption::FOREVER)) << "hidden twice, queued once";
}

TEST_F(Effects, AnUnsetScaleIsOneAndAnyOtherIsKept) {
    EXPECT_EQ(Spawn(VfxDurationOption::FOREVER)->transform().LocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(Spawn(VfxDurationOption::FOREVER, 0.0f, glm::vec3(0.5f))->transform().LocalScale(), glm::vec3(0.5f));
}

TEST_F(Effects, ADurationOptionOutsideTheFourIsRejected) {
    EXPECT_THROW(Spawn(static_cast<VfxDurationOption>(7)), std::out_of_range);
}

TEST_F(Effects, AFollowingEffectKeepsItsOffsetAndEndsWhenItsTargetIsGone) {
    GameObject* unit = scene.CreateGameObject("Unit");
    unit->transform().SetPosition({1.0f, 0.0f, 2.0f});
    // A quarter turn about Y carries +z onto +x, so the offset (0, 0.5, 1) becomes (1, 0.5, 0) for
    // the effect that turns with its target.
    unit->transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    VfxViewParams params;
    params.Template = SPARKS;
    params.FollowTarget = &unit->transform();
    params.FollowTargetOffset = {0.0f, 0.5f, 1.0f};
    params.DurationOption = VfxDurationOption::FOREVER;
    VfxView* plain = controller.SpawnVfx(params);
    params.IsFollowTargetOffsetRotationRelative = true;
    VfxView* turned = controller.SpawnVfx(params);
    EXPECT_TRUE(plain->IsRegisteredTickable());

    // Moved after spawning, so the positions below can only come from the tick: (3, 0, 2) plus
    // each offset gives z = 3 for the plain one and x = 4 for the turned one.
    unit->transform().SetPosition({3.0f, 0.0f, 2.0f});
    TickService::Tick(0.1f, 0.1f);
    const glm::vec3 p = plain->transform().Position();
    const glm::vec3 t = turned->transform().Position();
    EXPECT_NEAR(p.x, 3.0f, 1e-4f);
    EXPECT_NEAR(p.z, 3.0f, 1e-4f);
    EXPECT_NEAR(t.x, 4.0f, 1e-4f) << "the offset turned with the target";
    EXPECT_NEAR(t.z, 2.0f, 1e-4f);

    // Deactivating the target is enough to count as gone; it is not destroyed here.
    unit->SetActive(false);
    // One that leaves the tick list during its tick makes the next one wait a frame.
    TickService::Tick(0.1f, 0.1f);
    TickService::Tick(0.1f, 0.1f);
    EXPECT_FALSE(plain->IsLive());
    EXPECT_FALSE(turned->IsLive());
}
