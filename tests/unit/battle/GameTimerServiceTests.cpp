/*
 * Runs the fight clock in fixed steps through TickService and records the events it raises.
 * StartTimer begins a countdown from the total time, provided the tutorial mock says it is
 * completed. Updates report the time left until overtime, and after that the time left in
 * overtime, along with a flag that tells the two apart. The clock stops when it runs out or when
 * the unit mock raises its fight-end event.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DependencyInjection/TickService.h"
#include "services/GameTimer/GameTimerService.h"
#include "services/Tutorials/MockTutorialService.h"
#include "services/Unit/MockUnitService.h"
#include "support/RecordFromJson.h"

using namespace Vosk::Services::Runtime;
using Vosk::Core::Runtime::TickService;

namespace {

// The flag can be flipped in the middle of a test, to play through both sides of the tutorial's
// end.
class FinishedTutorial : public MockTutorialService {
public:
    bool completed = true;
    bool TutorialCompleted() const override { return completed; }
};

// A timer wired to a finished tutorial and a battle whose fight-end event the test raises.
struct TimerFixture {
    // With these defaults the clock runs 120 seconds of normal play, then 60 of overtime.
    explicit TimerFixture(const char* settingsJson = R"({"_gameTotalTime": 180, "_gameOvertimeStart": 60,
                                                         "_playerOvertimeMultiplier": 2.5,
                                                         "_enemyOvertimeMultiplier": 1.5})") {
        Vosk::Tests::ReadRecord(settings, settingsJson);
        Vosk::Core::Runtime::InjectedFields fields;
        timer.DeclareInjectedFields(fields);
        fields.Fields()[0].setRaw(static_cast<IUnitService*>(&unit));
        fields.Fields()[1].setRaw(static_cast<ITutorialService*>(&tutorial));
        fields.Fields()[2].setRaw(&settings);
        timer.HandleDependenciesInjected();
        // The handlers capture this fixture's address, so it must stay where it was built. One
        // update adds to both value lists, so equal indices in them belong to the same event.
        timer.OnGameTimeUpdated() += [this](float t, bool overtime) {
            updates.push_back(t);
            overtimeFlags.push_back(overtime);
            events.push_back("update");
        };
        timer.OnOvertimeStarted() += [this] { events.push_back("overtimeStarted"); };
        timer.OnOvertimeEnded() += [this] { events.push_back("overtimeEnded"); };
    }

    void Run(int frames, float dt) {
        // The same step is passed for both of the tick's time arguments, so no time scale comes
        // into play.
        for (int i = 0; i < frames; ++i) TickService::Tick(dt, dt);
    }

    MockUnitService unit;
    FinishedTutorial tutorial;
    GameTimerServiceSettings settings;
    GameTimerService timer;
    std::vector<float> updates;
    std::vector<bool> overtimeFlags;
    std::vector<std::string> events;
};

}  // namespace

TEST(GameTimerService, ClockCountsToOvertimeThenCountsTheOvertimeDown) {
    TimerFixture f;
    f.timer.StartTimer();

    // Four quarter seconds leave 179 on the clock; less the 60 of overtime, the update shows 119.
    f.Run(4, 0.25f);
    EXPECT_FLOAT_EQ(f.updates.back(), 119.0f);
    EXPECT_FALSE(f.overtimeFlags.back());
    EXPECT_FLOAT_EQ(f.timer.PlayerGameTimerMultiplier(), 1.0f);

    // Another 129 seconds make 130 in all. The 50 left are inside overtime, so they are shown as
    // they are and the multipliers apply.
    f.Run(129 * 4, 0.25f);
    EXPECT_FLOAT_EQ(f.updates.back(), 50.0f);
    EXPECT_TRUE(f.overtimeFlags.back());
    EXPECT_FLOAT_EQ(f.timer.PlayerGameTimerMultiplier(), 2.5f);
    EXPECT_FLOAT_EQ(f.timer.EnemyGameTimerMultiplier(), 1.5f);
}

TEST(GameTimerService, OvertimeStartsOnceAndTheLastTickRaisesOnlyTheEnd) {
    TimerFixture f(R"({"_gameTotalTime": 1.0, "_gameOvertimeStart": 0.5})");
    f.timer.StartTimer();
    // The clock passes 0.75, 0.5, 0.25 and 0. Exactly 0.5 left already counts as overtime, whose
    // start is raised before that tick's update. Reaching 0 raises the end in place of an update,
    // and the four remaining ticks do nothing.
    f.Run(8, 0.25f);

    const std::vector<std::string> expected = {"update", "overtimeStarted", "update", "update", "overtimeEnded"};
    EXPECT_EQ(f.events, expected);
    EXPECT_FALSE(f.timer.IsRunning());
    EXPECT_FLOAT_EQ(f.timer.GameTime(), 0.0f);
}

TEST(GameTimerService, OvertimeAtLeastAsLongAsTheFightBeginsInTheFirstTick) {
    TimerFixture f(R"({"_gameTotalTime": 30, "_gameOvertimeStart": 30})");
    f.timer.StartTimer();
    // After one tick 29.5 seconds are left, which is below the overtime start of 30, so there is
    // no normal play at all.
    f.Run(1, 0.5f);

    ASSERT_EQ(f.events.size(), 2u);
    EXPECT_EQ(f.events[0], "overtimeStarted");
    EXPECT_FLOAT_EQ(f.updates[0], 29.5f);
    EXPECT_TRUE(f.overtimeFlags[0]);
}

TEST(GameTimerService, NoClockRunsDuringTheTutorialAndFinishingItStartsAFullClock) {
    TimerFixture f;
    f.tutorial.completed = false;
    f.timer.StartTimer();
    f.Run(100, 0.5f);
    EXPECT_TRUE(f.events.empty());
    EXPECT_FLOAT_EQ(f.timer.PlayerGameTimerMultiplier(), 1.0f);
    EXPECT_FLOAT_EQ(f.timer.EnemyGameTimerMultiplier(), 1.0f);

    f.tutorial.completed = true;
    // The clock has to be started again once the tutorial is done. The 50 seconds ticked before do
    // not count: one second later the update shows 119, as in a fresh fight.
    f.timer.StartTimer();
    f.Run(2, 0.5f);
    EXPECT_FLOAT_EQ(f.updates.back(), 119.0f);
}

TEST(GameTimerService, FightEndStopsTheClockAndKeepsTheOvertimeFlagUntilTheNextStart) {
    TimerFixture f(R"({"_gameTotalTime": 10, "_gameOvertimeStart": 10, "_playerOvertimeMultiplier": 3})");
    f.timer.StartTimer();
    // Total and overtime start are equal, so this single tick puts the clock in overtime with the
    // multiplier at 3.
    f.Run(1, 1.0f);
    f.unit.OnFightEnded()({true, false});
    // Counted after the fight has ended, so events raised by the ending itself are allowed; only
    // later ones would fail the test.
    const std::size_t seen = f.events.size();
    f.Run(5, 1.0f);

    EXPECT_EQ(f.events.size(), seen);
    EXPECT_FLOAT_EQ(f.timer.GameTime(), 0.0f);
    EXPECT_FLOAT_EQ(f.timer.PlayerGameTimerMultiplier(), 3.0f);

    f.timer.StartTimer();
    EXPECT_FLOAT_EQ(f.timer.PlayerGameTimerMultiplier(), 1.0f);
}

TEST(GameTimerService, StartingAgainWhileRunningRestartsTheClockWithoutDoubleTicks) {
    TimerFixture f;
    f.timer.StartTimer();
    f.Run(10, 1.0f);
    f.timer.StartTimer();
    f.Run(1, 1.0f);
    // One second off a full 180. A clock that was not reset would show 169, and one ticking twice
    // per frame 178.
    EXPECT_FLOAT_EQ(f.timer.GameTime(), 179.0f);
}
