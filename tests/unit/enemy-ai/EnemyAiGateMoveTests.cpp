/*
 * Checks when the opponent moves a gate, which gate it picks and where the gate may go.
 * BuildGates() brings a fight to the point where the wanted gates stand and no more will follow;
 * the tests then run frames and compare the cells of the gates before and after. The numbers of
 * frames come from the wait divided by the frame time, so they have to change along with either.
 */
#include <gtest/gtest.h>

#include <map>

#include "features/Gates/Gate.h"
#include "features/Gates/GridCell.h"
#include "unit/enemy-ai/EnemyAiFixture.h"

using Vosk::Gates::Runtime::Gate;
using Vosk::Tests::EnemyAi::CardModel;
using Vosk::Tests::EnemyAi::EnemyAiFixture;
using Vosk::Tests::EnemyAi::Window;

namespace {
// A quarter is exact in binary, so twenty frames add up to 5 s without rounding.
constexpr float DT = 0.25f;

// The opponent with the flow to build the lined-up gates on its first frames, and only a
// magic card to play afterwards.
void BuildGates(EnemyAiFixture& f, const std::vector<std::string>& gates) {
    // Enough for the largest line-up used here, 3 + 4 + 3 = 10, and the gain of 100 per second
    // adds 25 in each frame. The maximum is raised as well, because it would otherwise hold the
    // flow at 10.
    f.records["CFG_EnemyAiServiceSettings"]["_initialFlow"] = 10.0;
    f.records["CFG_EnemyAiServiceSettings"]["_flowRegenerationPerSecond"] = 100.0;
    f.records["CFG_ArenaModel_T"]["_maxEnemyFlow"] = 100.0;
    f.records["CFG_EnemyAiCharacterModel_A"]["_cardModels"] = {"CFG_MGC_H"};
    f.Start();
    // The cards can be looked up only after Start() has loaded them. Each name must be a gate's,
    // since the loop below waits until the service holds that many gates.
    for (const auto& name : gates) f.cards.lineUp.push_back(f.Get<CardModel>(name));
    while (f.service.Gates().size() < gates.size()) f.Frame(DT);
}
}  // namespace

TEST(EnemyAiGateMoves, TheFirstFrameSetsTheWaitAndEachRunOutMovesAGateToAnotherFreeWindow) {
    EnemyAiFixture f;
    f.Start();
    f.Frame(DT);
    EXPECT_FLOAT_EQ(f.service.MoveGateTimer(), 5.0f) << "drawn from [5, 5] on the first frame";

    EnemyAiFixture g;
    BuildGates(g, {"CFG_GATE_M"});
    Gate* gate = g.service.Gates()[0];
    const Window before = gate->Cells();
    const int movesBefore = g.service.RunCounts().gateMoves;
    // 5 / 0.25 + 2 = 22 frames: enough for one wait to run out, too few for a second.
    g.Frames(static_cast<int>(5.0f / DT) + 2, DT);
    EXPECT_EQ(g.service.RunCounts().gateMoves, movesBefore + 1);
    EXPECT_NE(gate->Cells(), before) << "its own cells are taken, so it goes elsewhere";
    // No old cell can be part of the new window, because the gate still occupies its cells while
    // the free windows are searched.
    for (auto* cell : before) EXPECT_FALSE(cell->IsTaken());
    for (auto* cell : gate->Cells()) EXPECT_TRUE(cell->IsTaken());
    EXPECT_EQ(gate->Position(), g.gates.GetAveragePosition(gate->Cells()));
}

TEST(EnemyAiGateMoves, WithNoFreeWindowTheGateStays) {
    EnemyAiFixture f;
    BuildGates(f, {"CFG_GATE_S"});
    const Window cells = f.service.Gates()[0]->Cells();
    // Set after the building, which needs free windows itself. The 40 frames last 10 s, long
    // enough for a wait of 5 s to run out.
    f.gates.full = true;
    f.Frames(40, DT);
    EXPECT_EQ(f.service.Gates()[0]->Cells(), cells);
}

TEST(EnemyAiGateMoves, TheConsoleWaitTakesOverWhenTheRunningWaitEndsAndZeroSwitchesItOff) {
    EnemyAiFixture f;
    f.Start();
    f.Frame(DT);
    f.service.SetEnemyGateMoveTime(1.0f);
    EXPECT_FLOAT_EQ(f.service.MoveGateTimer(), 5.0f) << "the running wait is kept";
    // Twenty frames use up the 5 s and one more draws the next wait, so the timer is read before
    // anything is taken off it.
    f.Frames(static_cast<int>(5.0f / DT) + 1, DT);
    EXPECT_FLOAT_EQ(f.service.MoveGateTimer(), 1.0f);
    f.service.SetEnemyGateMoveTime(0.0f);
    f.Frames(static_cast<int>(1.0f / DT) + 1, DT);
    EXPECT_FLOAT_EQ(f.service.MoveGateTimer(), 5.0f) << "back to the settings' range";
}

TEST(EnemyAiGateMoves, OneMultiplyGateIsMovedSevenTimesInTenAndEachOfTwoOthersAboutOnceInSeven) {
    EnemyAiFixture f;
    BuildGates(f, {"CFG_GATE_S", "CFG_GATE_M", "CFG_GATE_S"});
    f.service.SetEnemyGateMoveTime(0.001f);  // a move every other frame
    std::map<const Gate*, int> moved;
    // A move every other frame gives about 3000 moves, well above the 2500 demanded below. At that
    // number the tolerances are more than four standard deviations wide, so chance hardly ever
    // fails the test.
    const int frames = 6000;
    for (int i = 0; i < frames; ++i) {
        std::map<const Gate*, Window> before;
        for (const Gate* gate : f.service.Gates()) before[gate] = gate->Cells();
        f.Frame(DT);
        // Adds 1 when the cells differ from those noted before this frame, otherwise 0.
        for (const Gate* gate : f.service.Gates()) moved[gate] += gate->Cells() != before[gate];
    }
    const auto& gates = f.service.Gates();
    // The list follows the order of building, so index 1 is the multiply gate. Its weight is 0.7,
    // and the two others share the remaining 0.3.
    const double total = moved[gates[0]] + moved[gates[1]] + moved[gates[2]];
    ASSERT_GT(total, 2500.0);
    EXPECT_NEAR(moved[gates[1]] / total, 0.7, 0.04) << "the multiply gate";
    EXPECT_NEAR(moved[gates[0]] / total, 0.15, 0.03);
    EXPECT_NEAR(moved[gates[2]] / total, 0.15, 0.03);
}

TEST(EnemyAiGateMoves, AGateOfAnEarlierFightOrOneDestroyedInThisFightIsNeverMoved) {
    EnemyAiFixture f;
    BuildGates(f, {"CFG_GATE_S", "CFG_GATE_M"});
    Gate* destroyed = f.service.Gates()[1];
    const Window destroyedCells = destroyed->Cells();
    destroyed->Destroy();
    // The event is raised by hand, and it is what takes the gate off the service's list. The
    // pointer stays usable because the fake gate service owns the gate.
    f.gates.OnGateDestroyed()(destroyed);
    ASSERT_EQ(f.service.Gates().size(), 1u);
    f.Frames(40, DT);
    EXPECT_EQ(destroyed->Cells(), destroyedCells);

    Gate* earlier = f.service.Gates()[0];
    // A new map load empties the list but leaves the old gate object and its cells alone, so a
    // move of it would still show.
    f.service.HandleMapLoaded(f.Grid());
    EXPECT_TRUE(f.service.Gates().empty());
    const Window earlierCells = earlier->Cells();
    f.Frames(40, DT);
    EXPECT_EQ(earlier->Cells(), earlierCells);
}
