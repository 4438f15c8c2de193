/*
 * Steps particle systems by hand and checks how many particles live, where the cycle stands and
 * how a particle ages. The fixture hands out a quiet system; a test gives it bursts, a rate or a
 * duration, calls Play and moves it on with Simulate or the Run loop. The last test goes through
 * the scene and the global clock instead, so there the time scale counts.
 */
#include <gtest/gtest.h>

#include "vosk/engine/ParticleSystem.h"
#include "vosk/engine/Random.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/Time.h"

using namespace Vosk::Engine;

namespace {
class Particles : public ::testing::Test {
protected:
    // The object is off during set-up, so playOnAwake has its value before the object first turns
    // on. With no rate and a ten second lifetime, a short run holds just what the bursts released.
    ParticleSystem* Add(bool playOnAwake = false) {
        GameObject* object = scene.CreateGameObject("Effect");
        object->SetActive(false);
        auto* system = object->AddComponent<ParticleSystem>();
        system->playOnAwake = playOnAwake;
        system->emissionRate = 0.0f;
        system->startLifetime = {10.0f, 10.0f};
        object->SetActive(true);
        return system;
    }
    static void Run(ParticleSystem& system, float seconds, float step = 1.0f / 60.0f) {
        // Sixtieths add up inexactly in a float; the margin keeps a sum just under `seconds` from
        // buying an extra step.
        for (float t = 0.0f; t < seconds - 1e-5f; t += step) system.Simulate(step);
    }
    Scene scene;
};
}  // namespace

TEST_F(Particles, BurstsFireAtTheirTimeAndTheRateSpreadsOverTheCycle) {
    ParticleSystem* system = Add();
    system->bursts = {{0.0f, 5}, {0.5f, 3}};
    system->emissionRate = 10.0f;
    system->duration = 2.0f;
    system->Play();
    // A step of no length still fires the burst due at time zero.
    system->Simulate(0.0f);
    EXPECT_EQ(system->ParticleCount(), 5);
    Run(*system, 0.45f);
    // Ten a second for 0.45 s makes 4.5, and only whole particles count.
    EXPECT_EQ(system->ParticleCount(), 5 + 4);
    Run(*system, 0.55f);
    EXPECT_EQ(system->ParticleCount(), 5 + 3 + 10);
}

TEST_F(Particles, AOneShotStopsAfterItsDurationAndDiesOutWithItsParticles) {
    ParticleSystem* system = Add();
    system->duration = 1.0f;
    system->bursts = {{0.0f, 4}};
    // Longer than the cycle, so the burst is still alive at the stop after 1 s and gone by 1.6 s.
    system->startLifetime = {1.5f, 1.5f};
    system->Play();
    EXPECT_FLOAT_EQ(system->Duration(), 1.0f);
    Run(*system, 1.0f);
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_TRUE(system->IsAlive());
    Run(*system, 0.6f);
    EXPECT_EQ(system->ParticleCount(), 0);
    EXPECT_FALSE(system->IsAlive());
}

TEST_F(Particles, ALoopingSystemRestartsItsCycleEvenWithinOneLongFrame) {
    ParticleSystem* system = Add();
    system->looping = true;
    system->duration = 0.5f;
    system->bursts = {{0.0f, 2}};
    system->Play();
    system->Simulate(1.25f);  // the cycles that start at 0, 0.5 and 1.0
    EXPECT_TRUE(system->IsPlaying());
    EXPECT_EQ(system->ParticleCount(), 6);
    EXPECT_NEAR(system->Time(), 0.25f, 1e-5f);
}

TEST_F(Particles, StopKeepsTheLivingParticlesAndPlayWhilePlayingChangesNothing) {
    ParticleSystem* system = Add();
    system->duration = 5.0f;
    system->bursts = {{0.0f, 3}};
    system->Play();
    Run(*system, 1.0f);
    // A restart here would set the time back to zero and fire the burst again.
    system->Play();
    EXPECT_NEAR(system->Time(), 1.0f, 1e-3f);
    system->Stop();
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_EQ(system->ParticleCount(), 3);
    system->Clear();
    EXPECT_EQ(system->ParticleCount(), 0);
}

TEST_F(Particles, TheParticleLimitHolds) {
    ParticleSystem* system = Add();
    system->maxParticles = 10;
    system->bursts = {{0.0f, 50}};
    system->Play();
    system->Simulate(0.1f);
    EXPECT_EQ(system->ParticleCount(), 10);
}

TEST_F(Particles, TheSameSeedGivesTheSameParticles) {
    auto positions = [this] {
        // Seeding inside the lambda gives both runs the same random sequence.
        Random::InitState(42);
        ParticleSystem* system = Add();
        system->bursts = {{0.0f, 8}};
        system->shapeRadius = 1.0f;
        system->Play();
        Run(*system, 0.5f);
        std::vector<glm::vec3> out;
        for (const Particle& p : system->Particles()) out.push_back(p.position);
        return out;
    };
    EXPECT_EQ(positions(), positions());
}

TEST_F(Particles, GravityPullsDownAndColourAndSizeFollowTheLife) {
    ParticleSystem* system = Add();
    system->bursts = {{0.0f, 1}};
    system->startSpeed = {0.0f, 0.0f};
    system->startSize = {1.0f, 1.0f};
    system->startLifetime = {2.0f, 2.0f};
    system->gravityModifier = 1.0f;
    system->endSizeMultiplier = 3.0f;
    system->startColor = {1, 1, 1, 1};
    system->endColor = {1, 1, 1, 0};
    system->Play();
    // Gives birth to the particle first, so the run below ages it by a full second of its two.
    system->Simulate(0.0f);
    Run(*system, 1.0f);
    const Particle& p = system->Particles().at(0);
    EXPECT_LT(p.position.y, -4.0f);
    // Half way through life, alpha from 1 to 0 is 0.5 and a size growing from 1 to 3 is 2.
    EXPECT_NEAR(system->ColorAt(p).w, 0.5f, 0.02f);
    EXPECT_NEAR(system->SizeAt(p), 2.0f, 0.05f);
}

TEST_F(Particles, PlayOnAwakeStartsWhenTheObjectTurnsOnAndUpdateUsesScaledTime) {
    ParticleSystem* system = Add(true);
    system->duration = 1.0f;
    EXPECT_TRUE(system->IsPlaying());
    Time::SetTimeScale(0.0f);
    Time::Advance(0.5f);
    scene.Update();
    EXPECT_FLOAT_EQ(system->Time(), 0.0f);
    Time::SetTimeScale(1.0f);
    Time::Advance(0.25f);
    scene.Update();
    EXPECT_FLOAT_EQ(system->Time(), 0.25f);
    // Turning the object off and on starts a new cycle, so the time falls from 0.25 back to zero.
    system->gameObject().SetActive(false);
    system->gameObject().SetActive(true);
    EXPECT_FLOAT_EQ(system->Time(), 0.0f);
    EXPECT_TRUE(system->IsPlaying());
}
