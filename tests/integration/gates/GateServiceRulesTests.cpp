/*
 * Checks the rules for gates in a running fight: which cells a gate may take, what it does to a
 * unit passing through, and what the end of a fight, the tutorial, the report and the hand do with
 * it. Each test builds its own GateFight, gives up if that did not start, and then steps frames
 * itself. Player gates come through BuyAndPlace or BuyGate and cost flow, while opponent gates
 * come straight from SpawnEnemyGate with their cells named by the caller. SetIsTaken shapes the
 * free space with no gate standing there. Results are read back from the cells, the views and
 * counters fed by event handlers.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/VoskRoutines/VoskRoutineRunner.h"
#include "features/Gates/GateView.h"
#include "features/Gates/GridRowView.h"
#include "features/Gates/GridView.h"
#include "features/Unit/Unit.h"
#include "features/Unit/UnitView.h"
#include "integration/gates/GateFight.h"
#include "support/RecordFromJson.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/Log.h"
#include "vosk/engine/Transform.h"

using Vosk::Gates::Runtime::Gate;
using Vosk::Gates::Runtime::GateType;
using Vosk::Gates::Runtime::GridCell;
using Vosk::Tests::Console;
using Vosk::Tests::GateFight;
using Vosk::Units::Runtime::Unit;
using Window = std::vector<GridCell*>;

namespace {

// Takes cells from the player's rows whoever owns the gate. The result holds addresses in the
// order of the indices, and vectors compare element by element, so a window has to be listed from
// its lowest cell up to equal what the service returns.
Window Cells(GateFight& f, int row, std::initializer_list<int> indices) {
    Window cells;
    for (int i : indices) cells.push_back(&f.PlayerRow(row)[static_cast<std::size_t>(i)]);
    return cells;
}

// A shot of a cannon, carried to just before the gate on its side.
Unit* SpawnBefore(GateFight& f, const Gate& gate, bool enemy) {
    // Stays null when the command spawns nothing, so a caller that needs the unit has to check for
    // it.
    Unit* unit = nullptr;
    auto& spawned = enemy ? f.Battle().OnEnemyUnitSpawned() : f.Battle().OnYourUnitSpawned();
    // The handler writes to a local through a reference, so it has to come off again before this
    // function returns; a later spawn would otherwise write to a variable that is gone. The token
    // is what += hands back, and -= takes it to find the handler.
    const auto token = spawned += [&unit](Unit* u) { unit = u; };
    Console(enemy ? "spawnEnemyUnits 1" : "spawnUnits 1");
    spawned -= token;
    const float behind = enemy ? 2.0f : -2.0f;
    // Own units walk towards larger z and the opponent's towards smaller z, so "before the gate"
    // is 2 below its z for the one and 2 above it for the other.
    if (unit) unit->View()->transform().SetPosition(gate.Position() + glm::vec3(0.0f, 0.0f, behind));
    return unit;
}

// Frames until the unit has walked through the gate, at most ten seconds.
void WalkThrough(GateFight& f, const Unit* unit, const Gate& gate) {
    const float z = gate.Position().z;
    // A unit can lose its view on the way, which ends the wait as well. Running out of frames is
    // not reported here, so the checks after the call have to show whether the unit got through.
    for (int i = 0; i < 600 && unit->View(); ++i) {
        const float at = unit->View()->transform().Position().z;
        // The limit lies 1.5 beyond the gate on the far side. With a gate at z = -5, an own unit
        // is through above -3.5 and an opponent's below -6.5, which from the spot SpawnBefore
        // chose makes 3.5 of walking.
        if (unit->IsEnemy() ? at < z - 1.5f : at > z + 1.5f) return;
        f.Frames(1);
    }
}

}  // namespace

// ---- Where a gate may go ----------------------------------------------------

namespace {
// All indices count within player row 1. The text in `what` is printed with a failed comparison,
// because the numbered parameter alone would not tell which case it was.
struct WindowCase {
    const char* what;
    int startCell;
    int size;
    std::vector<int> taken;
    std::vector<int> expected;  // empty: no window
};
class BestWindow : public testing::TestWithParam<WindowCase> {};
}  // namespace

TEST_P(BestWindow, HoldsTheStartCellAndTriesTheOneEndingAtItFirst) {
    GateFight f;
    ASSERT_TRUE(f.started);
    const WindowCase& c = GetParam();
    for (int i : c.taken) f.PlayerRow(1)[static_cast<std::size_t>(i)].SetIsTaken(true);
    Window expected;
    for (int i : c.expected) expected.push_back(&f.PlayerRow(1)[static_cast<std::size_t>(i)]);
    // The last argument names a gate whose own cells count as free; null means that every taken
    // cell blocks.
    EXPECT_EQ(f.Gates().FindBestPlacementCandidate(&f.PlayerRow(1)[static_cast<std::size_t>(c.startCell)], c.size,
                                                   nullptr),
              expected)
        << c.what;
}

// Rows of the shipped map hold eight cells.
INSTANTIATE_TEST_SUITE_P(
    GateService, BestWindow,
    testing::Values(WindowCase{"3 wide at the first cell", 0, 3, {}, {0, 1, 2}},
                    WindowCase{"3 wide at the last cell", 7, 3, {}, {5, 6, 7}},
                    WindowCase{"3 wide at a middle cell", 4, 3, {}, {2, 3, 4}},
                    WindowCase{"3 wide with the cells before taken", 4, 3, {2}, {3, 4, 5}},
                    WindowCase{"3 wide boxed in", 4, 3, {2, 5}, {}},
                    WindowCase{"3 wide second cell", 1, 3, {}, {0, 1, 2}},
                    WindowCase{"2 wide at the last cell", 7, 2, {}, {6, 7}},
                    WindowCase{"1 wide", 5, 1, {}, {5}}));

// The same search runs twice over the same cells and differs only in the gate it is told to
// overlook. With the gate given, its cells 3 and 4 count as free and the window ending at 4 is
// found. Without it the start cell itself is taken, so no window can hold it.
TEST(GateService, APlacedGateMayStandOnItsOwnCellsAgain) {
    GateFight f;
    ASSERT_TRUE(f.started);
    // The cells are passed in directly, so an opponent's gate can stand in a player row here and
    // no flow has to be set up.
    Gate* gate = f.Gates().SpawnEnemyGate(f.Model(GateType::MULTIPLY), Cells(f, 0, {3, 4}));
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(f.Gates().FindBestPlacementCandidate(&f.PlayerRow(0)[4], 2, gate), Cells(f, 0, {3, 4}));
    EXPECT_TRUE(f.Gates().FindBestPlacementCandidate(&f.PlayerRow(0)[4], 2, nullptr).empty());
}

// Made with the map, so that a gate built or moved in the fight makes no objects.
TEST(GateService, EveryCellHasItsMarkerFromTheStartShownOnlyWhileTaken) {
    GateFight f;
    ASSERT_TRUE(f.started);
    for (auto* row : f.Map().MapView()->GridView()->EnemyRows()) {
        for (const GridCell& cell : row->GridCells()) {
            ASSERT_NE(cell.TakenMarker(), nullptr);
            EXPECT_EQ(cell.TakenMarker()->ActiveSelf(), cell.IsTaken());
        }
    }
    GridCell& cell = f.EnemyRow(0)[0];
    Vosk::Engine::GameObject* marker = cell.TakenMarker();
    // Flipping the state, rather than setting it to true, forces a change whichever way the cell
    // started.
    cell.SetIsTaken(!cell.IsTaken());
    // The same object has to be there after the flip: taking a cell switches its marker on or off
    // and does not replace it.
    EXPECT_EQ(cell.TakenMarker(), marker);
    EXPECT_EQ(marker->ActiveSelf(), cell.IsTaken());
}

// The probe points lie halfway between two neighbours, once along a row and once across rows, so
// both distances are equal and only the tie rule decides. Cell 4 beats cell 3, and row 1 beats row
// 0.
TEST(GateService, TheNearestCellSearchGivesTiesToTheLaterCellAndIgnoresFarPoints) {
    GateFight f;
    ASSERT_TRUE(f.started);
    const glm::vec3 a = f.PlayerRow(0)[3].Position();
    const glm::vec3 b = f.PlayerRow(0)[4].Position();
    const glm::vec3 c = f.PlayerRow(1)[3].Position();
    EXPECT_EQ(f.Gates().GetGridCellClosestToPosition((a + b) * 0.5f), &f.PlayerRow(0)[4]) << "along a row";
    EXPECT_EQ(f.Gates().GetGridCellClosestToPosition((a + c) * 0.5f), &f.PlayerRow(1)[3]) << "across rows";
    // Slightly off a centre there is no tie, so the nearer cell wins even though a later one
    // exists.
    EXPECT_EQ(f.Gates().GetGridCellClosestToPosition(a + glm::vec3(0.1f, 0.0f, 0.0f)), &f.PlayerRow(0)[3]);
    EXPECT_EQ(f.Gates().GetGridCellClosestToPosition({0.0f, 0.0f, 0.0f}), nullptr) << "the middle of the lane";
    // The same halfway point now gives cell 3, because the search for free cells passes over the
    // taken cell 4 that would have won the tie.
    f.PlayerRow(0)[4].SetIsTaken(true);
    EXPECT_EQ(f.Gates().GetFreeGridCellClosestToPosition((a + b) * 0.5f), &f.PlayerRow(0)[3]);
}

TEST(GateService, WithNoFreeWindowOfThreeNoPlayerGateCanBeSpawnedEvenIfAOneWideWouldFit) {
    GateFight f;
    ASSERT_TRUE(f.started);
    EXPECT_TRUE(f.Gates().CanSpawnPlayerGate());
    const auto& rows = f.Map().MapView()->GridView()->PlayerRows();
    // Every third cell taken leaves pairs of free cells only.
    for (auto* row : rows) {
        // In a row of eight this takes cells 2 and 5 and leaves the pairs 0-1, 3-4 and 6-7, so no
        // three free cells lie side by side.
        for (std::size_t i = 2; i < row->GridCells().size(); i += 3) row->GridCells()[i].SetIsTaken(true);
    }
    EXPECT_FALSE(f.Gates().CanSpawnPlayerGate());
    // Only the player's rows were filled, and the opponent's check looks at its own side.
    EXPECT_TRUE(f.Gates().CanSpawnEnemyGate());
    // One vector serves all three calls. The exact count at the end holds only if each call drops
    // the windows left by the one before.
    std::vector<Vosk::Services::Runtime::GridWindow> windows;
    f.Gates().GetAvailableCellsForGate(3, rows, windows);
    EXPECT_TRUE(windows.empty());
    f.Gates().GetAvailableCellsForGate(1, rows, windows);
    EXPECT_FALSE(windows.empty());
    f.Gates().GetAvailableCellsForGate(2, rows, windows);
    // A pair holds exactly one window of two, so each row gives three: 0-1, 3-4 and 6-7.
    EXPECT_EQ(windows.size(), 3u * rows.size());
}

TEST(GateService, FreeWindowsGoRowByRowFromTheStartOfEachRow) {
    GateFight f;
    ASSERT_TRUE(f.started);
    const auto& rows = f.Map().MapView()->GridView()->EnemyRows();
    f.EnemyRow(0)[1].SetIsTaken(true);
    std::vector<Vosk::Services::Runtime::GridWindow> windows;
    f.Gates().GetAvailableCellsForGate(3, rows, windows);
    // Has to stop the test here, since front() on an empty vector is undefined.
    ASSERT_FALSE(windows.empty());
    // Row 0 loses the windows starting at 0 and 1; its first is 2..4.
    EXPECT_EQ(windows.front().data(), &f.EnemyRow(0)[2]);
    // The window begins at the address of the grid's own cell, so it is a view of neighbouring
    // cells in the row and not a copy of them.
    EXPECT_EQ(windows.front().size(), 3u);
    // A free row of eight has 8 - 3 + 1 = 6 windows of three. Row 0 has cell 1 taken, which rules
    // out the starts 0 and 1 and leaves 2 to 5, four windows.
    EXPECT_EQ(windows.size(), 4u + 6u * (rows.size() - 1));
}

// ---- What a gate does to a passing unit -----------------------------------

namespace {
// The name becomes the end of the test's name, so it must be unique and made of characters gtest
// allows there.
struct EffectCase {
    GateType type;
    const char* name;
};
class GateEffect : public testing::TestWithParam<EffectCase> {};
}  // namespace

// One body serves all five types: each effect is expected at its full size for its own type and at
// zero for the other four, so a gate that did a second thing on the side would fail here.
TEST_P(GateEffect, ChangesAnOwnUnitRunningThroughItOnceAndAnnouncesIt) {
    GateFight f;
    ASSERT_TRUE(f.started);
    const GateType type = GetParam().type;
    Console("setFlow 0");
    int rankUps = 0, heals = 0, entered = 0, copies = 0;
    float biggestFlowRise = 0.0f, lastFlow = 0.0f;
    f.Gates().OnUnitRankUp() += [&](Unit*) { ++rankUps; };
    f.Gates().OnGateUnitHeal() += [&](Unit*) { ++heals; };
    f.Gates().OnUnitEnteredGate() += [&](Unit*, Gate*) { ++entered; };
    f.Battle().OnUnitMultiplied() += [&](Unit*) { ++copies; };
    // Keeps the largest single step between two announcements, not the sum. A gate's gift arrives
    // in one step, while regeneration comes in many tiny ones that would add up over the walk.
    f.Cards().OnFlowChanged() += [&](float current, float) {
        biggestFlowRise = std::max(biggestFlowRise, current - lastFlow);
        lastFlow = current;
    };
    Console("setFlow 8");
    Gate* gate = f.BuyAndPlace(type, f.PlayerRow(1)[4]);
    ASSERT_NE(gate, nullptr);
    ASSERT_TRUE(gate->IsPlaced());
    // Lowering the flow after the purchase gives the measurement a known start.
    Console("setFlow 0");
    // Going to 8 for the purchase was itself a rise of up to 8. Without resetting both variables
    // that step would stay the largest and hide what the gate gives.
    lastFlow = f.Cards().Flow();
    biggestFlowRise = 0.0f;

    Unit* unit = SpawnBefore(f, *gate, false);
    ASSERT_NE(unit, nullptr);
    // Both values have to be read before the walk, as the gate changes them in place on the same
    // unit.
    const float speed = unit->MovementSpeed;
    const float health = unit->Health;
    WalkThrough(f, unit, *gate);

    // The unit overlaps the gate for many frames, yet the gate may enter the list only once; that
    // entry is what keeps the effect from repeating.
    EXPECT_EQ(std::count(unit->PassedGates.begin(), unit->PassedGates.end(), gate), 1);
    // A copy is made inside the gate and carries the gate in its list, so it is not changed again.
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(copies, type == GateType::MULTIPLY ? 1 : 0);
    EXPECT_FLOAT_EQ(unit->MovementSpeed, speed + (type == GateType::SPEED ? gate->ModifierValue() : 0.0f));
    EXPECT_EQ(unit->Tier, type == GateType::EVOLVE ? 1 : 0);
    EXPECT_EQ(rankUps, type == GateType::EVOLVE ? 1 : 0);
    // An evolved unit takes the next tier's health instead.
    if (type != GateType::EVOLVE) {
        EXPECT_NEAR(unit->Health, health + (type == GateType::HEALTH ? gate->ModifierValue() : 0.0f), 1e-4f);
    }
    EXPECT_EQ(heals, type == GateType::HEALTH ? 1 : 0);
    // The next line reads through the view, and WalkThrough also returns when the unit has lost
    // it.
    ASSERT_NE(unit->View(), nullptr);
    EXPECT_EQ(unit->View()->NumberOfPassedHealthGates(), type == GateType::HEALTH ? 1 : 0);
    if (type == GateType::FLOW) {
        // The tolerance leaves room for regeneration announced in the same step, which at half a
        // flow a second is about 0.008 for one frame.
        EXPECT_NEAR(biggestFlowRise, gate->ModifierValue(), 0.02f);
    } else {
        EXPECT_LT(biggestFlowRise, 0.1f) << "only regeneration";
    }
    // Counts one unit for the type. For MULTIPLY this also shows that the copy is not counted as
    // changed.
    EXPECT_EQ(f.Gates().UnitsChanged(type), 1);
}

INSTANTIATE_TEST_SUITE_P(GateService, GateEffect,
                         testing::Values(EffectCase{GateType::MULTIPLY, "MULTIPLY"}, EffectCase{GateType::SPEED, "SPEED"},
                                         EffectCase{GateType::EVOLVE, "EVOLVE"}, EffectCase{GateType::HEALTH, "HEALTH"},
                                         EffectCase{GateType::FLOW, "FLOW"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GateService, AnOpponentUnitRunsThroughAPlayerGateUnchangedAndTheGateDoesNotPulse) {
    GateFight f;
    ASSERT_TRUE(f.started);
    Console("setFlow 8");
    Gate* gate = f.BuyAndPlace(GateType::SPEED, f.PlayerRow(3)[4]);
    // The grow-in has to be over first. A gate that is still growing does not pulse for anyone, so
    // a missing pulse would prove nothing.
    f.Frames(30);
    ASSERT_FALSE(gate->View()->IsSpawnAnimationRunning());
    Unit* enemy = SpawnBefore(f, *gate, true);
    const float speed = enemy->MovementSpeed;
    // Stops at the first frame of a pulse, because a pulse that had already ended by the far side
    // would go unseen. Otherwise it runs until the unit is 1.5 past the gate or five seconds are
    // over.
    for (int i = 0; i < 300 && enemy->View() && !gate->View()->IsScaleAnimationRunning() &&
                    enemy->View()->transform().Position().z > gate->Position().z - 1.5f;
         ++i)
        f.Frames(1);
    EXPECT_FALSE(gate->View()->IsScaleAnimationRunning());
    // An opponent's unit is not even recorded, unlike an own unit past its grid, which is recorded
    // but left unchanged.
    EXPECT_TRUE(enemy->PassedGates.empty());
    EXPECT_FLOAT_EQ(enemy->MovementSpeed, speed);
}

TEST(GateService, AnOwnUnitPulsesTheGrownGateButNotOneStillGrowing) {
    GateFight f;
    ASSERT_TRUE(f.started);
    Console("setFlow 8");
    Gate* growing = f.BuyAndPlace(GateType::SPEED, f.PlayerRow(0)[0]);
    ASSERT_TRUE(growing->View()->IsSpawnAnimationRunning());
    // A unit already inside meets it while it grows.
    Unit* early = SpawnBefore(f, *growing, false);
    // Put right into the gate, because walking there from 2 away could take longer than the
    // grow-in lasts.
    early->View()->transform().SetPosition(growing->Position());
    f.Frames(2);
    EXPECT_EQ(early->PassedGates.size(), 1u) << "changed during the grow-in";
    EXPECT_FALSE(growing->View()->IsScaleAnimationRunning());

    f.Frames(30);
    ASSERT_FALSE(growing->View()->IsSpawnAnimationRunning());
    EXPECT_EQ(growing->View()->transform().LocalScale(), glm::vec3(1.0f));
    Unit* late = SpawnBefore(f, *growing, false);
    // Leaves the loop in the frame the gate records the unit, when the pulse has just begun and
    // cannot have run out yet.
    for (int i = 0; i < 300 && late->PassedGates.empty(); ++i) f.Frames(1);
    EXPECT_TRUE(growing->View()->IsScaleAnimationRunning());
}

TEST(GateService, AUnitPastItsGridIsRecordedButNotChanged) {
    GateFight f;
    ASSERT_TRUE(f.started);
    Console("setFlow 8");
    Gate* gate = f.BuyAndPlace(GateType::HEALTH, f.PlayerRow(2)[3]);
    int entered = 0;
    int heals = 0;
    f.Gates().OnUnitEnteredGate() += [&](Unit*, Gate*) { ++entered; };
    f.Gates().OnGateUnitHeal() += [&](Unit*) { ++heals; };
    Unit* unit = SpawnBefore(f, *gate, false);
    // Set by hand, so the unit meets the gate in the normal way and only this flag differs from a
    // unit that would be healed.
    unit->LeftGrid = true;
    const float health = unit->Health;
    WalkThrough(f, unit, *gate);
    // Recording and changing are separate steps: the gate enters the unit's list, but health, both
    // events and the counter for the type stay as they were.
    EXPECT_EQ(unit->PassedGates.size(), 1u);
    EXPECT_FLOAT_EQ(unit->Health, health);
    EXPECT_EQ(entered, 0);
    EXPECT_EQ(heals, 0);
    EXPECT_EQ(f.Gates().UnitsChanged(GateType::HEALTH), 0);
}

// ---- Ends of fights, tutorial and report -----------------------------------

TEST(GateService, DestroyingASidesGatesTakesEveryOneOfThemWhereverTheyStandInTheList) {
    GateFight f;
    ASSERT_TRUE(f.started);
    Console("setFlow 8");
    // The order matters: the player's gate ends up between the two of the opponent, so the sweep
    // has to step over one that stays and still reach the last.
    Gate* enemyFirst = f.Gates().SpawnEnemyGate(f.Model(GateType::SPEED), {&f.EnemyRow(0)[0]});
    Gate* player = f.BuyAndPlace(GateType::SPEED, f.PlayerRow(0)[0]);
    Gate* enemyLast = f.Gates().SpawnEnemyGate(f.Model(GateType::SPEED), {&f.EnemyRow(1)[0]});
    std::vector<Gate*> destroyed;
    f.Gates().OnGateDestroyed() += [&](Gate* gate) { destroyed.push_back(gate); };

    f.Gates().DestroyAllEnemyGates();
    // The events come in list order, one for each destroyed gate and none for the player's.
    EXPECT_EQ(destroyed, (std::vector<Gate*>{enemyFirst, enemyLast}));
    // The view and the cells are given up at once, while the list entry lasts some frames longer.
    // Code walking the list in between has to cope with a gate without a view.
    EXPECT_EQ(enemyFirst->View(), nullptr);
    EXPECT_EQ(enemyLast->View(), nullptr);
    EXPECT_FALSE(f.EnemyRow(1)[0].IsTaken());
    EXPECT_NE(player->View(), nullptr);
    EXPECT_EQ(f.Gates().All().size(), 3u) << "the destroyed gates leave the list a moment later";
    f.Frames(40);
    EXPECT_EQ(f.Gates().All(), std::vector<Gate*>{player});
    EXPECT_EQ(enemyFirst->Position(), glm::vec3(0.0f)) << "a gate without a view stands nowhere";
}

// A gone gate's record and view come back for the next gate of the template, only once it
// has left the gate list, on its new cells alone and new to the units that passed it.
TEST(GateService, AGoneGateServesTheNextGateOfItsTemplateAsANewOne) {
    GateFight f;
    ASSERT_TRUE(f.started);
    Gate* gone = f.Gates().SpawnEnemyGate(f.Model(GateType::SPEED), {&f.EnemyRow(0)[0]});
    f.Frames(30);
    Unit* unit = SpawnBefore(f, *gone, true);
    ASSERT_NE(unit, nullptr);
    WalkThrough(f, unit, *gone);
    ASSERT_EQ(unit->PassedGates, std::vector<Gate*>{gone});

    f.Gates().DestroyAllEnemyGates();
    // Asked for while the old gate is still listed, so a fresh record is needed; reusing the old
    // one now would put the same gate in the list twice.
    Gate* meanwhile = f.Gates().SpawnEnemyGate(f.Model(GateType::SPEED), {&f.EnemyRow(1)[7]});
    EXPECT_NE(meanwhile, gone) << "still in the gate list";
    f.Frames(40);
    Gate* again = f.Gates().SpawnEnemyGate(f.Model(GateType::SPEED), {&f.EnemyRow(2)[0]});
    // The same address comes back, so every trace of its first life has to be cleared: cells, view
    // state and the entries in the units' lists.
    ASSERT_EQ(again, gone);
    EXPECT_EQ(again->Cells(), std::vector<GridCell*>{&f.EnemyRow(2)[0]});
    EXPECT_FALSE(f.EnemyRow(0)[0].IsTaken());
    EXPECT_TRUE(f.EnemyRow(2)[0].IsTaken());
    ASSERT_NE(again->View(), nullptr);
    EXPECT_TRUE(again->View()->gameObject().ActiveInHierarchy());
    EXPECT_TRUE(again->View()->IsSpawnAnimationRunning());
    // Passed gates are remembered by address. If the old entry stayed, the unit would take the
    // reused record for a gate it had already met and run through it unchanged.
    EXPECT_TRUE(unit->PassedGates.empty());

    f.Frames(30);
    // The unit has walked on during the frames above, so it is carried back to 2 in front of the
    // gate, on the side an opponent's unit comes from.
    unit->View()->transform().SetPosition(again->Position() + glm::vec3(0.0f, 0.0f, 2.0f));
    WalkThrough(f, unit, *again);
    EXPECT_EQ(unit->PassedGates, std::vector<Gate*>{again}) << "the unit meets the new gate";
}

TEST(GateService, TheEndOfTheGameDropsTheCarriedGateWithoutARefund) {
    GateFight f;
    ASSERT_TRUE(f.started);
    Console("setFlow 8");
    // With time stopped nothing regenerates, so the flow can be compared exactly.
    Console("setTimeScale 0");
    int failed = 0;
    f.Gates().OnFailedToSpawnPlayerGate() += [&] { ++failed; };
    f.Gates().BuyGate(f.Model(GateType::SPEED));
    Gate* carried = f.Gates().MouseGate();
    // Read after the purchase: the flow has to stay at this lowered value, where a refund would
    // raise it by the price.
    const float paid = f.Cards().Flow();
    f.Gates().LetGoOfMouseGate();
    EXPECT_FALSE(f.Gates().IsPlacingAGate());
    EXPECT_EQ(carried->View(), nullptr);
    EXPECT_FLOAT_EQ(f.Cards().Flow(), paid);
    // The failure event still comes although nothing is paid back, so a listener must not take it
    // as proof of a refund.
    EXPECT_EQ(failed, 1);
}

TEST(GateService, UnloadingTakesEveryGateAndRaisesNothing) {
    GateFight f;
    ASSERT_TRUE(f.started);
    Console("setFlow 8");
    // The three gates cover the three states DestroyAll has to clear: placed by the player, placed
    // by the opponent and still carried.
    Gate* placed = f.BuyAndPlace(GateType::SPEED, f.PlayerRow(0)[5]);
    f.Gates().SpawnEnemyGate(f.Model(GateType::SPEED), {&f.EnemyRow(0)[5]});
    f.Gates().BuyGate(f.Model(GateType::SPEED));
    // The handlers go on after the gates are made, so whatever they count can only come from
    // DestroyAll.
    int events = 0;
    f.Gates().OnGateDestroyed() += [&](Gate*) { ++events; };
    f.Gates().OnFailedToSpawnPlayerGate() += [&] { ++events; };
    EXPECT_NE(placed->View(), nullptr);
    f.Gates().DestroyAll();
    EXPECT_TRUE(f.Gates().All().empty());
    EXPECT_FALSE(f.Gates().IsPlacingAGate());
    EXPECT_FALSE(f.PlayerRow(0)[5].IsTaken());
    EXPECT_EQ(events, 0);
}

TEST(GateService, TheTutorialMovesItsGatesAndLocksPickingUpBetweenTheMoves) {
    GateFight f;
    ASSERT_TRUE(f.started);
    Console("setFlow 8");
    Gate* wide = f.BuyAndPlace(GateType::EVOLVE, f.PlayerRow(0)[1]);
    // The first purchase used up part of the flow, so it is filled again before the second.
    Console("setFlow 8");
    Gate* narrow = f.BuyAndPlace(GateType::SPEED, f.PlayerRow(0)[6]);
    ASSERT_TRUE(wide->IsPlaced());
    ASSERT_TRUE(narrow->IsPlaced());

    f.Gates().MoveFirstTutorialGate();
    // Cell 30 of the flattened list is cell 6 of the fourth row; the 3-wide window ending there.
    EXPECT_EQ(wide->Cells(), Cells(f, 3, {4, 5, 6}));
    EXPECT_FLOAT_EQ(wide->Position().x, f.PlayerRow(3)[5].Position().x);
    EXPECT_FALSE(f.PlayerRow(0)[1].IsTaken());
    // The first move shuts off picking up and the second opens it again. Calling only the first
    // would leave the player unable to move a gate.
    EXPECT_FALSE(f.Gates().CanMoveMouseGate());
    f.Press(f.Over(f.PlayerRow(0)[6].Position()));
    EXPECT_EQ(f.Gates().MouseGate(), nullptr) << "picking up waits for the second move";
    // Ends the press before the next move, so that no finger is still down when picking up is
    // allowed again.
    f.Release(f.Over(f.PlayerRow(0)[6].Position()));

    f.Gates().MoveSecondTutorialGate();
    EXPECT_EQ(narrow->Cells(), Cells(f, 2, {1}));
    EXPECT_TRUE(f.Gates().CanMoveMouseGate());
}

TEST(GateService, TheReportListsThePlacedGatesTheCarriedOneAndTheUnitsEachTypeChanged) {
    GateFight f;
    ASSERT_TRUE(f.started);
    Console("setFlow 8");
    f.BuyAndPlace(GateType::MULTIPLY, f.PlayerRow(0)[1]);
    f.Gates().SpawnEnemyGate(f.Model(GateType::FLOW), {&f.EnemyRow(2)[7]});
    f.Gates().BuyGate(f.Model(GateType::SPEED));
    // A snapshot: letting go of the carried gate later does not change it, which is why the last
    // check asks for a new report.
    const auto report = f.game->Report();
    // The carried gate is left out of this list and has an entry of its own, so three gates give a
    // size of two.
    ASSERT_EQ(report["gates"].size(), 2u);
    const auto& first = report["gates"][0];
    EXPECT_EQ(first["type"], "MULTIPLY");
    EXPECT_EQ(first["isPlayer"], true);
    EXPECT_EQ(first["cells"], (nlohmann::ordered_json{"PlayerCell_0_0", "PlayerCell_0_1"}));
    EXPECT_FLOAT_EQ(first["position"][0].get<float>(), f.Gates().All()[0]->Position().x);
    EXPECT_EQ(report["gates"][1]["isPlayer"], false);
    EXPECT_EQ(report["gates"][1]["type"], "FLOW");
    EXPECT_EQ(report["mouseGate"]["type"], "SPEED");
    EXPECT_TRUE(report["mouseGate"]["cells"].empty());
    // No unit has passed, yet the key has to be there with a zero. The report is const here, and
    // reading a missing key through operator[] of a const JSON object is undefined.
    EXPECT_EQ(report["unitsChangedByGates"]["MULTIPLY"], 0);
    f.Gates().LetGoOfMouseGate();
    EXPECT_TRUE(f.game->Report()["mouseGate"].is_null());
}

// ---- The hand ----------------------------------------------------------------

TEST(GateService, GateCardsComeIntoTheHandOnlyWhileAGateFits) {
    GateFight f;
    ASSERT_TRUE(f.started);
    // Deals fifty times four cards against an empty hand and counts the gates among them. One deal
    // could lack gates by chance, while two hundred cards make a zero mean that they were left
    // out.
    auto drawGates = [&f] {
        int gates = 0;
        std::vector<Vosk::Cards::Runtime::CardModel*> hand(4, nullptr);
        for (int roll = 0; roll < 50; ++roll) {
            for (auto* card : f.Cards().RollCardModels(hand)) gates += card && card->IsGate() ? 1 : 0;
        }
        return gates;
    };
    EXPECT_GT(drawGates(), 0);
    for (auto* row : f.Map().MapView()->GridView()->PlayerRows()) {
        // Cells 2 and 5 of each row are taken, so no three free cells are left side by side and a
        // player gate no longer fits anywhere.
        for (std::size_t i = 2; i < row->GridCells().size(); i += 3) row->GridCells()[i].SetIsTaken(true);
    }
    // The next card was announced while gates still fitted; every later draw leaves gates out.
    std::vector<Vosk::Cards::Runtime::CardModel*> flush(4, nullptr);
    f.Cards().RollCardModels(flush);
    EXPECT_EQ(drawGates(), 0);
}

TEST(GateService, AGateCardWhoseTemplateIsMissingIsNeitherBoughtNorPaidFor) {
    GateFight f;
    ASSERT_TRUE(f.started);
    Vosk::Gates::Runtime::GateModel broken;
    // The record is complete except that its template names nothing that exists, so the purchase
    // can fail only when the gate is to be made.
    Vosk::Tests::ReadRecord(broken, R"({"_id": 90, "_price": 3, "_template": "PFB_Gate_Missing", "_type": "SPEED"})");
    Console("setFlow 8");
    Console("setTimeScale 0");
    f.Gates().BuyGate(&broken);
    EXPECT_FALSE(f.Gates().IsPlacingAGate());
    // The flow is untouched even though the card has a price of 3 and could be paid, so a gate
    // that cannot be made costs nothing.
    EXPECT_FLOAT_EQ(f.Cards().Flow(), 8.0f);
    // The opponent's route meets the same missing template and has to return null without marking
    // the cell, or the cell would stay blocked with no gate on it.
    EXPECT_EQ(f.Gates().SpawnEnemyGate(&broken, {&f.EnemyRow(0)[0]}), nullptr);
    EXPECT_FALSE(f.EnemyRow(0)[0].IsTaken());
    const auto& lines = Vosk::Engine::Log::Lines();
    // The log has to name the missing template, which is the only hint at which record needs
    // correcting.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const auto& line) {
        return line.text.find("PFB_Gate_Missing") != std::string::npos;
    }));
}
