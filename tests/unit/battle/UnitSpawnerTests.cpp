/*
 * Checks how a cannon times its shots, picks the grande ones, moves sideways and plays its shot
 * animation. Each case builds a CannonFixture, which reads settings from JSON, hands them to the
 * static setup of the spawner and its view, builds a small scene and collects shots through the
 * spawner's callback. The case then advances time by hand and reads the outcome from the shot
 * list, the timers, the transform, the slider or the player. The default view settings rule out
 * random turns, but cases read the starting direction instead of assuming it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/Components/AnimatorPlayerUIView.h"
#include "core/Components/SliderUIView.h"
#include "core/VoskRoutines/VoskRoutineRunner.h"
#include "features/Unit/UnitSpawner.h"
#include "features/Unit/UnitSpawnerSettings.h"
#include "features/Unit/UnitSpawnerView.h"
#include "features/Unit/UnitSpawnerViewSettings.h"
#include "support/RecordFromJson.h"
#include "vosk/engine/Animator.h"
#include "vosk/engine/BoxCollider.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/Random.h"
#include "vosk/engine/Scene.h"

using namespace Vosk::Units::Runtime;
using Vosk::Core::Runtime::AnimatorPlayerUIView;
using Vosk::Core::Runtime::SliderUIView;
using Vosk::Core::Runtime::VoskRoutineRunner;

namespace {

// A cannon with a slider and an animator player, firing into a list of shots.
struct CannonFixture {
    // The defaults give round numbers: one shot per 2 seconds, every fifth one grande, and 0.5
    // seconds off the interval for 10 flow. An equal minimum and maximum delay makes the no-turn
    // time exactly 1.
    explicit CannonFixture(const char* spawnerJson = R"({"_spawnTime": 2, "_grandeUnitFrequency": 5,
                                                         "_everyXFlowSpentDecreasesSpawnTimeByY": [10, 0.5]})",
                           const char* viewJson = R"({"_movementSpeed": 2, "_perFrameTurnChance": 0,
                                                      "_afterTurnMinMaxDelay": [1, 1], "_maxXPosition": 4})") {
        Vosk::Tests::ReadRecord(settings, spawnerJson);
        Vosk::Tests::ReadRecord(viewSettings, viewJson);
        // The static setup receives the addresses of this fixture's own records, so each new
        // fixture must run it again before it creates a spawner or view.
        UnitSpawner::InitStatic(&settings);
        UnitSpawnerView::InitStatic(&viewSettings);
        VoskRoutineRunner::Init();
        scene.BeginBuild();
        Vosk::Engine::GameObject* root = scene.CreateGameObject("PFB_UnitSpawner_Player");
        Vosk::Engine::GameObject* muzzle = scene.CreateGameObject("SpawnPoint", &root->transform());
        // One unit ahead of the root, so a shot from the muzzle can be told from one at the root's
        // position.
        muzzle->transform().SetLocalPosition({0, 0, 1});
        slider = scene.CreateGameObject("Slider", &root->transform())->AddComponent<SliderUIView>();
        Vosk::Engine::GameObject* barrel = scene.CreateGameObject("Barrel", &root->transform());
        animator = barrel->AddComponent<Vosk::Engine::Animator>();
        animator->AddState("Animation", 0.3f, false);
        animator->AddState("Idle", 1.0f);
        player = barrel->AddComponent<AnimatorPlayerUIView>();
        player->SetAnimator(animator);
        view = root->AddComponent<UnitSpawnerView>();
        view->SetParts({&muzzle->transform(), slider, player, 0.25f});
        scene.EndBuild();
        // The callback captures this, so the fixture must stay where it was constructed for as
        // long as the spawner can fire.
        spawner = std::make_unique<UnitSpawner>(view, [this](glm::vec3 p, bool grande) {
            shots.push_back(grande);
            positions.push_back(p);
        });
    }

    Vosk::Engine::Scene scene;
    UnitSpawnerSettings settings;
    UnitSpawnerViewSettings viewSettings;
    SliderUIView* slider = nullptr;
    Vosk::Engine::Animator* animator = nullptr;
    AnimatorPlayerUIView* player = nullptr;
    UnitSpawnerView* view = nullptr;
    // Members are destroyed in reverse order, so the spawner goes before the scene and the
    // settings it works with.
    std::unique_ptr<UnitSpawner> spawner;
    std::vector<bool> shots;
    std::vector<glm::vec3> positions;
};

}  // namespace

TEST(UnitSpawner, AFreshCannonFiresOnItsFirstActiveTickFromTheMuzzle) {
    CannonFixture f;
    // A single 0.016 second tick is enough because a new spawner does not wait out the 2 second
    // interval first; the shot then sets the timer to the full interval.
    f.spawner->Tick(0.016f, false);
    ASSERT_EQ(f.shots.size(), 1u);
    EXPECT_EQ(f.positions[0], glm::vec3(0, 0, 1));
    EXPECT_FLOAT_EQ(f.spawner->SpawnTimer(), 2.0f);
}

TEST(UnitSpawner, EveryNthShotIsGrandeAndTheSliderShowsTheWayToTheNext) {
    CannonFixture f;
    // Each step equals the whole interval, so each call fires exactly once and ten calls give ten
    // shots.
    for (int shot = 0; shot < 10; ++shot) f.spawner->DecreaseSpawnTimer(2.0f);
    EXPECT_EQ(f.shots, (std::vector<bool>{false, false, false, false, true, false, false, false, false, true}));
    // The eleventh shot is the first of a new group of five, so the slider shows 1 / 5 = 0.2 once
    // UpdateGrandeUnitSpawnTime has run.
    f.spawner->DecreaseSpawnTimer(2.0f);
    f.spawner->UpdateGrandeUnitSpawnTime();
    EXPECT_FLOAT_EQ(f.slider->Value(), 0.2f);
    EXPECT_FLOAT_EQ(f.slider->FillAmount(), 0.2f);
}

TEST(UnitSpawner, AFrequencyOfOneMakesEveryShotGrande) {
    CannonFixture f(R"({"_spawnTime": 2, "_grandeUnitFrequency": 1, "_everyXFlowSpentDecreasesSpawnTimeByY": [10, 0.5]})");
    for (int shot = 0; shot < 3; ++shot) f.spawner->DecreaseSpawnTimer(2.0f);
    EXPECT_EQ(f.shots, (std::vector<bool>{true, true, true}));
}

TEST(UnitSpawner, ALongFrameFiresOnceAndDropsTheOvershoot) {
    CannonFixture f;
    // The first call only uses up the immediate first shot and sets the timer to 2; the next
    // leaves 2 - 1.9 = 0.1.
    f.spawner->DecreaseSpawnTimer(0.1f);
    f.spawner->DecreaseSpawnTimer(1.9f);
    ASSERT_NEAR(f.spawner->SpawnTimer(), 0.1f, 1e-6f);
    // This goes 0.2 past the due time. The timer restarts at 2, not 1.8, so lost time is never
    // carried into the next interval.
    f.spawner->DecreaseSpawnTimer(0.3f);
    EXPECT_EQ(f.shots.size(), 2u);
    EXPECT_FLOAT_EQ(f.spawner->SpawnTimer(), 2.0f);
}

TEST(UnitSpawner, FlowSpentShortensTheIntervalOneStepPerPayment) {
    CannonFixture f;
    // 25 flow would pay for two steps of 10, but a call takes one: the interval falls from 2 to
    // 1.5 and 15 flow stays banked.
    f.spawner->HandleFlowSpent(25.0f);
    EXPECT_FLOAT_EQ(f.spawner->SpawnTime(), 1.5f);
    EXPECT_FLOAT_EQ(f.spawner->FlowSpent(), 15.0f);
    // The banked flow pays for this step: 15 + 0.5 - 10 = 5.5. The next call brings only 6.5,
    // below 10, so the interval stays at 1.
    f.spawner->HandleFlowSpent(0.5f);
    EXPECT_FLOAT_EQ(f.spawner->SpawnTime(), 1.0f);
    EXPECT_FLOAT_EQ(f.spawner->FlowSpent(), 5.5f);
    f.spawner->HandleFlowSpent(1.0f);
    EXPECT_FLOAT_EQ(f.spawner->SpawnTime(), 1.0f);
}

TEST(UnitSpawner, AnIntervalOfZeroOrLessFiresOnEveryActiveTick) {
    CannonFixture f;
    // Five steps of 0.5 take the interval from 2 to -0.5; it is not clamped at zero, and each
    // later tick fires once.
    for (int i = 0; i < 5; ++i) f.spawner->HandleFlowSpent(10.0f);
    ASSERT_LE(f.spawner->SpawnTime(), 0.0f);
    for (int i = 0; i < 4; ++i) f.spawner->Tick(0.016f, false);
    EXPECT_EQ(f.shots.size(), 4u);
}

TEST(UnitSpawner, AnInactiveCannonStillWandersButDoesNotFire) {
    CannonFixture f;
    f.spawner->SetActive(false);
    const float x = f.view->transform().Position().x;
    // The second argument lets the view move: speed 2 for 0.5 seconds covers 1 unit, to either
    // side. With false below, the position stays as it was.
    f.spawner->Tick(0.5f, true);
    EXPECT_TRUE(f.shots.empty());
    EXPECT_FLOAT_EQ(std::abs(f.view->transform().Position().x - x), 1.0f);
    f.spawner->Tick(0.5f, false);
    EXPECT_FLOAT_EQ(std::abs(f.view->transform().Position().x - x), 1.0f);
}

TEST(UnitSpawner, SettingsChangesReachBothCannonsThroughTheSharedRecord) {
    CannonFixture f;
    // This spawner is never ticked, so its null callback is not needed. It sees the new interval
    // because the setters write to the record both spawners read.
    UnitSpawner other(f.view, nullptr);
    f.spawner->SetSpawnTime(3.0f);
    f.spawner->SetGrandeUnitFrequency(2);
    EXPECT_FLOAT_EQ(other.SpawnTime(), 3.0f);
    EXPECT_EQ(f.settings.GrandeUnitFrequency(), 2);
}

TEST(UnitSpawnerView, WandersWithinTheLimitAndStopsThereUntilItTurns) {
    CannonFixture f;
    const float direction = f.view->CurrentDirection().x;
    // Ten ticks would cover 10 units at speed 2, so the view must be held at the limit of 4. It
    // keeps its direction there until something turns it.
    for (int i = 0; i < 10; ++i) f.view->Tick(0.5f);
    EXPECT_FLOAT_EQ(f.view->transform().Position().x, 4.0f * direction);
    EXPECT_FLOAT_EQ(f.view->transform().Position().z, 0.0f);
    f.view->SwitchDirection();
    EXPECT_FLOAT_EQ(f.view->CurrentDirection().x, -direction);
    EXPECT_FLOAT_EQ(f.view->NoTurnTimer(), 1.0f);
}

TEST(UnitSpawnerView, TurnsAtRandomOnlyAfterTheNoTurnDelay) {
    // A turn chance of 1 makes the delay the only thing that holds a turn back, and zero speed
    // keeps the position limit out of the case.
    CannonFixture f(R"({"_spawnTime": 2, "_grandeUnitFrequency": 5, "_everyXFlowSpentDecreasesSpawnTimeByY": [10, 0.5]})",
                    R"({"_movementSpeed": 0, "_perFrameTurnChance": 1, "_afterTurnMinMaxDelay": [0.25, 0.25], "_maxXPosition": 4})");
    const float start = f.view->CurrentDirection().x;
    f.view->Tick(0.1f);
    EXPECT_FLOAT_EQ(f.view->CurrentDirection().x, -start);
    // These ticks add up to 0.3, past the 0.25 delay, yet no turn follows: the tick that runs the
    // timer out does not turn as well. The next one does.
    for (int i = 0; i < 3; ++i) f.view->Tick(0.1f);
    EXPECT_FLOAT_EQ(f.view->CurrentDirection().x, -start);
    f.view->Tick(0.1f);
    EXPECT_FLOAT_EQ(f.view->CurrentDirection().x, start);
}

TEST(UnitSpawnerView, BumpingIntoSomethingSolidTurnsTheCannon) {
    CannonFixture f;
    const float start = f.view->CurrentDirection().x;
    Vosk::Engine::GameObject* post = f.scene.CreateGameObject("Post");
    auto* collider = post->AddComponent<Vosk::Engine::BoxCollider>();
    // The collision is reported by hand, so no physics step is needed.
    f.view->OnCollisionEnter(*collider);
    EXPECT_FLOAT_EQ(f.view->CurrentDirection().x, -start);
}

TEST(UnitSpawnerView, TheShotAnimationLeadsIntoTheShotAndPlaysOnceAtATime) {
    CannonFixture f;
    f.spawner->DecreaseSpawnTimer(0.1f);
    // The earlier call fired and set the timer to 2. With 1 second left the animation has not
    // begun; with 0.2 left it has, ahead of the shot.
    f.spawner->DecreaseSpawnTimer(1.0f);
    EXPECT_FALSE(f.player->IsPlaying());
    f.spawner->DecreaseSpawnTimer(0.8f);
    ASSERT_TRUE(f.player->IsPlaying());
    EXPECT_EQ(f.animator->CurrentStateName(), "Animation");
    EXPECT_TRUE(f.animator->Enabled());
    EXPECT_FLOAT_EQ(f.player->AnimationDuration(), 0.4f);
    // 30 ticks of 0.016 make 0.48 seconds, longer than the 0.4 second animation, so the routine
    // ends and leaves the animator disabled.
    for (int i = 0; i < 30; ++i) VoskRoutineRunner::Tick(0.016f);
    EXPECT_FALSE(f.player->IsPlaying());
    EXPECT_FALSE(f.animator->Enabled());
}
