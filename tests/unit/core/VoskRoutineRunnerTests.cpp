/*
 * Steps VoskRoutineRunner by hand, one Tick per frame, and checks when timers report progress,
 * end, stop and return to the pool. Run takes a timer from the pool; a Tick walks the running ones
 * from newest to oldest, and one that has ended or been stopped goes back when a walk reaches it.
 * Runner and pool are static and outlast a test, so most cases hold an IdleRunner and compare with
 * the pool count they started from. The last test drives the same timers through a scene
 * component.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/VoskRoutines/VoskRoutineRunner.h"
#include "core/VoskRoutines/VoskRoutineTicker.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/Time.h"

using Vosk::Core::Runtime::VoskRoutineRunner;
using Vosk::Core::Runtime::VoskTimer;

namespace {
// endFrame counts from 1, so a timer that ends on the very first tick has 1.
struct TimerCase {
    const char* name;
    float duration;
    float currentTime;
    std::vector<float> progress;  // one per frame before the end
    int endFrame;
};

std::ostream& operator<<(std::ostream& out, const TimerCase& c) { return out << c.name; }

class TimerProgress : public testing::TestWithParam<TimerCase> {};

// The runner's pool outlives every case. Each case starts with nothing running, so it
// ticks no timer an earlier case left behind, and leaves nothing running that holds
// its own locals; it counts the pool from what it finds, not from a fresh process.
struct IdleRunner {
    IdleRunner() { Drain(); }
    ~IdleRunner() { Drain(); }
    static void Drain() {
        // Stopping only marks the timers; the tick after it puts them back in the pool. In the
        // opposite order the tick could still call their actions.
        VoskRoutineRunner::ForceStopAll();
        VoskRoutineRunner::Tick(0.0f);
    }
};
}  // namespace

TEST_P(TimerProgress, ReportsUnclampedProgressThenEndsOneFrameAfterTheLastCall) {
    const TimerCase& c = GetParam();
    std::vector<float> progress;
    int frame = 0;
    int endedAt = 0;
    // An owner is told apart by its address, so the value plays no part.
    const int owner = 0;
    const IdleRunner idle;
    VoskRoutineRunner::Init();
    VoskRoutineRunner::Run(&owner, c.duration, [&](float p) { progress.push_back(p); }, [&] { endedAt = frame; },
                           c.currentTime);
    // Eight frames go past the latest expected end, frame 5, so a second run of the end action
    // would overwrite endedAt and be noticed.
    for (frame = 1; frame <= 8; ++frame) VoskRoutineRunner::Tick(0.3f);

    // Stops the test on a different length, since the loop below indexes both lists by the same
    // count.
    ASSERT_EQ(progress.size(), c.progress.size());
    for (std::size_t i = 0; i < progress.size(); ++i) EXPECT_NEAR(progress[i], c.progress[i], 1e-5f) << i;
    EXPECT_EQ(endedAt, c.endFrame);
}

// With a duration of 1 and steps of 0.3, frame 4 still reports because only 0.9 had passed before
// it; it gives 1.2, and frame 5 ends the timer. Starting at 0.5 gives 0.8 and 1.1, with the end in
// frame 3. A zero duration is already over at the first tick, so it ends there without reporting.
INSTANTIATE_TEST_SUITE_P(VoskTimer, TimerProgress,
                         testing::Values(TimerCase{"OneSecond", 1.0f, 0.0f, {0.3f, 0.6f, 0.9f, 1.2f}, 5},
                                         TimerCase{"HalfElapsedAtStart", 1.0f, 0.5f, {0.8f, 1.1f}, 3},
                                         TimerCase{"ZeroDuration", 0.0f, 0.0f, {}, 1}),
                         [](const testing::TestParamInfo<TimerCase>& info) { return info.param.name; });

TEST(VoskRoutineRunner, StopOnlyWorksForTheOwnerAndNeverRunsTheEndAction) {
    const int owner = 0, other = 0;
    int ends = 0;
    const IdleRunner idle;
    VoskRoutineRunner::Init();
    VoskTimer* timer = VoskRoutineRunner::Run(&owner, 1.0f, nullptr, [&] { ++ends; });

    // Both ints are 0 but have different addresses, so this call comes from a stranger and must
    // change nothing.
    timer->Stop(&other);
    EXPECT_TRUE(timer->IsRunning());
    timer->Stop(&owner);
    EXPECT_FALSE(timer->IsRunning());
    // Ten steps of 0.3 go well past the one-second duration, so an end action that was still
    // pending would have run.
    for (int i = 0; i < 10; ++i) VoskRoutineRunner::Tick(0.3f);
    EXPECT_EQ(ends, 0);
}

TEST(VoskRoutineRunner, ForceStopAllRunsNoEndActionAndRecyclesEveryTimerOnTheNextTick) {
    const int owner = 0;
    int ends = 0;
    const IdleRunner idle;
    VoskRoutineRunner::Init();
    const int pooled = VoskRoutineRunner::PooledCount();
    for (int i = 0; i < 5; ++i) VoskRoutineRunner::Run(&owner, 0.1f, nullptr, [&] { ++ends; });
    // Takes the timers past their 0.1 duration without ending them, as the end comes one frame
    // later. ForceStopAll must therefore cancel ends that are already due.
    VoskRoutineRunner::Tick(0.3f);
    EXPECT_EQ(VoskRoutineRunner::PooledCount(), pooled - 5);

    VoskRoutineRunner::ForceStopAll();
    EXPECT_EQ(VoskRoutineRunner::RunningCount(), 0);
    EXPECT_EQ(VoskRoutineRunner::PooledCount(), pooled - 5) << "recycling waits for the next tick";
    VoskRoutineRunner::Tick(0.3f);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(VoskRoutineRunner::PooledCount(), pooled);
}

TEST(VoskRoutineRunner, PoolGrowsByABatchWhenEmpty) {
    const int owner = 0;
    const IdleRunner idle;
    VoskRoutineRunner::Init();
    const int pooled = VoskRoutineRunner::PooledCount();
    // At least, not exactly, because an earlier case may have made the pool grow.
    EXPECT_GE(pooled, VoskRoutineRunner::INITIAL_POOL_SIZE);
    // The last of these calls finds the pool empty, adds one batch and takes a timer from it,
    // which leaves the batch size minus one.
    for (int i = 0; i < pooled + 1; ++i) VoskRoutineRunner::Run(&owner, 1.0f, nullptr, nullptr);
    EXPECT_EQ(VoskRoutineRunner::PooledCount(), VoskRoutineRunner::POOL_BATCH_SIZE - 1);
    EXPECT_EQ(VoskRoutineRunner::RunningCount(), pooled + 1);
}

TEST(VoskRoutineRunner, RunBeforeInitMakesOneBatch) {
    const int owner = 0;
    // Any timer, free or running, means the pool exists already, and the first-use path can no
    // longer be seen.
    if (VoskRoutineRunner::PooledCount() + VoskRoutineRunner::RunningCount() > 0) {
        GTEST_SKIP() << "an earlier case in this process has made the pool";
    }
    VoskRoutineRunner::Run(&owner, 1.0f, nullptr, nullptr);
    EXPECT_EQ(VoskRoutineRunner::PooledCount(), VoskRoutineRunner::POOL_BATCH_SIZE - 1);
}

TEST(VoskRoutineRunner, AdvancesNewestFirstAndTimersStartedDuringTheWalkWaitAFrame) {
    const int owner = 0;
    std::vector<std::string> calls;
    const IdleRunner idle;
    VoskRoutineRunner::Init();
    VoskRoutineRunner::Run(&owner, 1.0f, [&](float) {
        calls.push_back("old");
        // In the first frame "old" is the second call, so it starts "late". In the next frame it
        // is the third call after the clear, so no other timer is started.
        if (calls.size() == 2) VoskRoutineRunner::Run(&owner, 1.0f, [&](float) { calls.push_back("late"); }, nullptr);
    }, nullptr);
    VoskRoutineRunner::Run(&owner, 1.0f, [&](float) { calls.push_back("new"); }, nullptr);

    VoskRoutineRunner::Tick(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"new", "old"}));
    calls.clear();
    VoskRoutineRunner::Tick(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"late", "new", "old"}));
}

// A blast stops many timers at once, between ones that go on: one walk takes
// them all back and the rest keep their newest-first order.
TEST(VoskRoutineRunner, TimersStoppedBetweenRunningOnesAllGoBackInOneWalkAndTheRestKeepTheirOrder) {
    const int owners[6] = {};
    std::vector<int> calls;
    const IdleRunner idle;
    VoskRoutineRunner::Init();
    const int pooled = VoskRoutineRunner::PooledCount();
    std::vector<VoskTimer*> timers;
    for (int i = 0; i < 6; ++i) {
        timers.push_back(VoskRoutineRunner::Run(&owners[i], 1.0f, [&calls, i](float) { calls.push_back(i); }, nullptr));
    }
    // Leaves 1, 4 and 5 running, which newest first gives 5, 4, 1.
    for (int i : {0, 2, 3}) timers[static_cast<std::size_t>(i)]->Stop(&owners[i]);
    VoskRoutineRunner::Tick(0.1f);
    EXPECT_EQ(calls, (std::vector<int>{5, 4, 1}));
    EXPECT_EQ(VoskRoutineRunner::PooledCount(), pooled - 3);
    EXPECT_EQ(VoskRoutineRunner::RunningCount(), 3);
    calls.clear();
    VoskRoutineRunner::Tick(0.1f);
    EXPECT_EQ(calls, (std::vector<int>{5, 4, 1}));
}

// A callback that stops every timer (a fight's end unloading it) runs in a walk
// that has already taken one back; it stops the others, each going back once.
TEST(VoskRoutineRunner, StoppingEveryTimerFromACallbackDuringTheWalkStopsTheRestOnce) {
    const int owner = 0;
    int running = -1;
    const IdleRunner idle;
    VoskRoutineRunner::Init();
    const int pooled = VoskRoutineRunner::PooledCount();
    VoskRoutineRunner::Run(&owner, 1.0f, nullptr, nullptr);
    VoskRoutineRunner::Run(&owner, 1.0f, [&](float) {
        running = VoskRoutineRunner::RunningCount();
        VoskRoutineRunner::ForceStopAll();
    }, nullptr);
    // As the newest, this stopped timer is met first and goes back before the callback runs, which
    // is why the callback counts two running timers instead of three.
    VoskRoutineRunner::Run(&owner, 1.0f, nullptr, nullptr)->Stop(&owner);
    VoskRoutineRunner::Tick(0.1f);
    EXPECT_EQ(running, 2);
    EXPECT_EQ(VoskRoutineRunner::RunningCount(), 0);
    // The oldest, stopped before the walk reached it, went back in the same walk.
    EXPECT_EQ(VoskRoutineRunner::PooledCount(), pooled - 1);
    // The timer whose callback stopped everything had already been passed by that walk, so it goes
    // back only now.
    VoskRoutineRunner::Tick(0.1f);
    EXPECT_EQ(VoskRoutineRunner::PooledCount(), pooled);
}

TEST(VoskRoutineRunner, FinishedTimerIsNotReissuedBeforeItIsRecycledAndThenGoesToTheBackOfThePool) {
    const int owner = 0;
    const IdleRunner idle;
    VoskRoutineRunner::Init();
    VoskTimer* first = VoskRoutineRunner::Run(&owner, 0.0f, nullptr, nullptr);
    VoskRoutineRunner::Tick(0.1f);  // ends
    // The ended timer waits outside the pool until the next tick, so this call must hand out a
    // different one.
    EXPECT_NE(VoskRoutineRunner::Run(&owner, 1.0f, nullptr, nullptr), first);
    VoskRoutineRunner::Tick(0.1f);  // recycled behind those still free
    // The count includes the recycled timer. Taking all the others first shows that it stands last
    // in line.
    const int stillFree = VoskRoutineRunner::PooledCount() - 1;
    for (int i = 0; i < stillFree; ++i) EXPECT_NE(VoskRoutineRunner::Run(&owner, 1.0f, nullptr, nullptr), first);
    EXPECT_EQ(VoskRoutineRunner::Run(&owner, 1.0f, nullptr, nullptr), first);
}

// A scene's ticker advances timers once a frame, by the scaled frame time.
TEST(VoskRoutineTicker, AdvancesTheTimersByTheScaledFrameTimeOnceAFrame) {
    Vosk::Engine::Scene scene;
    scene.CreateGameObject("Ticker")->AddComponent<Vosk::Core::Runtime::VoskRoutineTicker>();
    const IdleRunner idle;
    VoskRoutineRunner::Init();
    std::vector<float> progress;
    const int owner = 0;
    VoskRoutineRunner::Run(&owner, 1.0f, [&](float p) { progress.push_back(p); }, nullptr);
    Vosk::Engine::Time::SetTimeScale(0.5f);
    for (int frame = 0; frame < 2; ++frame) {
        // Advance sets the frame time that the ticker reads during Update, so it comes first. 0.2
        // at half scale is 0.1 a frame, which gives progress of 0.1 and then 0.2.
        Vosk::Engine::Time::Advance(0.2f);
        scene.Update();
    }
    // The scale is static too, so it is put back before the ASSERT, which could leave the test
    // early.
    Vosk::Engine::Time::SetTimeScale(1.0f);
    ASSERT_EQ(progress.size(), 2u);
    EXPECT_NEAR(progress[0], 0.1f, 1e-5f);
    EXPECT_NEAR(progress[1], 0.2f, 1e-5f);
}
