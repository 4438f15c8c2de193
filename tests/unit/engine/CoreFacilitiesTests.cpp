/*
 * Tests the engine's basic services: random numbers, the clock, atomic file writes, camera
 * projection and routines. Random, Time, Screen and Routines are global, so tests seed, reset or
 * size what they rely on first. Routines advance only when Time::Advance() has moved the clock and
 * Routines::Step() is then called.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "support/TestSupport.h"
#include "vosk/engine/Camera.h"
#include "vosk/engine/Files.h"
#include "vosk/engine/Random.h"
#include "vosk/engine/Routines.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/Screen.h"
#include "vosk/engine/Time.h"

using namespace Vosk::Engine;

TEST(Random, IntegerRangesExcludeTheTopAndFloatRangesIncludeBothEnds) {
    // The fixed seed makes the long search for both ends repeatable.
    Random::InitState(7);
    bool sawTop = false, sawBottom = false;
    for (int i = 0; i < 20000; ++i) {
        const int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        const float f = Random::Range(0.0f, 1.0f);
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 1.0f);
    }
    // Both ends of a float range are reachable: the unit draw has 2^24 steps.
    for (int i = 0; i < 1 << 26 && !(sawTop && sawBottom); ++i) {
        // Up to 2^26 draws over 2^24 steps meet each end about four times on average; the loop
        // leaves as soon as both were seen.
        const float f = Random::Value();
        sawTop |= f == 1.0f;
        sawBottom |= f == 0.0f;
    }
    EXPECT_TRUE(sawTop);
    EXPECT_TRUE(sawBottom);
    // An empty integer range gives its lower bound, although the top is normally excluded.
    EXPECT_EQ(Random::Range(5, 5), 5);
}

TEST(Random, SameSeedSameSequence) {
    Random::InitState(42);
    const int a = Random::Range(0, 1000000);
    Random::InitState(42);
    EXPECT_EQ(Random::Range(0, 1000000), a);
}

TEST(Time, ScaleSlowsScaledTimeOnly) {
    Time::Reset();
    Time::SetTimeScale(0.5f);
    Time::Advance(0.1f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.1f);
    Time::SetTimeScale(0);
    Time::Advance(0.1f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.0f);
    // Both advances count in unscaled time, 0.1 + 0.1, although the second ran at scale 0; that
    // frame is counted too.
    EXPECT_NEAR(Time::UnscaledTime(), 0.2, 1e-6);
    EXPECT_EQ(Time::FrameCount(), 2);
}

TEST(Files, AtomicWriteReplacesWholeFileAndLeavesNoTemporary) {
    Vosk::Tests::TempDir dir;
    const std::string path = dir.File("save.txt");
    ASSERT_TRUE(Files::WriteAllBytesAtomic(path, "first"));
    // The second text is shorter than the first, so bytes left from an overwrite in place would
    // show.
    ASSERT_TRUE(Files::WriteAllBytesAtomic(path, "2nd"));
    EXPECT_EQ(Files::ReadAllBytes(path).value(), "2nd");
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.Path())) ++entries;
    // A temporary file left beside the target would make this two.
    EXPECT_EQ(entries, 1);
    std::string error;
    // The folder in this path does not exist, and the write reports failure instead of creating
    // it.
    EXPECT_FALSE(Files::WriteAllBytesAtomic(dir.File("missing/x.txt"), "x", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(Files::ReadAllBytes(dir.File("nope.txt")).has_value());
}

TEST(Camera, ScreenCentreRayLooksForwardAndWorldToScreenInvertsIt) {
    Scene scene;
    Screen::SetSize(540, 960);
    GameObject* object = scene.CreateGameObject("Main Camera");
    auto* camera = object->AddComponent<Camera>();
    camera->SetMain(true);
    object->transform().SetPosition({0, 10, -10});
    // Turning by 45 degrees about +x tips the forward direction from +z towards the ground, to (0,
    // -√½, √½).
    object->transform().SetRotation(glm::angleAxis(glm::radians(45.0f), glm::vec3(1, 0, 0)));
    EXPECT_EQ(Camera::Main(), camera);
    const Ray centre = camera->ScreenPointToRay({270, 480});
    EXPECT_NEAR(centre.direction.y, -std::sqrt(0.5f), 1e-4);
    EXPECT_NEAR(centre.direction.z, std::sqrt(0.5f), 1e-4);
    const glm::vec3 ground(3, 0, 2);
    const glm::vec3 screen = camera->WorldToScreenPoint(ground);
    const Ray back = camera->ScreenPointToRay({screen.x, screen.y});
    // The distance along the ray at which its height reaches y = 0, the plane the original point
    // lies on.
    const float k = -back.origin.y / back.direction.y;
    const glm::vec3 hit = back.GetPoint(k);
    EXPECT_NEAR(hit.x, 3, 1e-3);
    EXPECT_NEAR(hit.z, 2, 1e-3);
}

namespace {
class Host : public Component {};

// The coroutine keeps a reference to the counter, so the counter must live as long as the routine
// can still be stepped.
Routine CountFrames(int& counter, float waitSeconds) {
    ++counter;
    co_yield NextFrame{};
    ++counter;
    co_yield WaitForSeconds{waitSeconds};
    ++counter;
}
}  // namespace

TEST(Routines, StepPerFrameWaitSecondsAndStopWithTheirHost) {
    Time::Reset();
    Scene scene;
    auto* host = scene.CreateGameObject("host")->AddComponent<Host>();
    int counter = 0;
    const RoutineHandle handle = Routines::Start(*host, CountFrames(counter, 0.05f));
    EXPECT_EQ(counter, 1);  // the first step runs at once
    Time::Advance(1.0f / 60);
    Routines::Step();
    EXPECT_EQ(counter, 2);
    for (int i = 0; i < 2; ++i) {
        Time::Advance(1.0f / 60);
        Routines::Step();
    }
    EXPECT_EQ(counter, 2);  // 2/60 s < 0.05 s
    // The third frame since the wait began brings it to 3/60 = 0.05 s. The last step runs and the
    // routine ends, so its handle no longer counts as running.
    Time::Advance(1.0f / 60);
    Routines::Step();
    EXPECT_EQ(counter, 3);
    EXPECT_FALSE(Routines::IsRunning(handle));

    int other = 0;
    Routines::Start(*host, CountFrames(other, 1));
    // The host is switched off before the next step is due, so the counter stays at 1; the routine
    // is removed and not paused, as the count of zero shows.
    host->gameObject().SetActive(false);
    Time::Advance(1.0f / 60);
    Routines::Step();
    EXPECT_EQ(other, 1);
    EXPECT_EQ(Routines::Count(), 0);
}
