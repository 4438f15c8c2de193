/*
 * Follows a gate through the player's finger: bought, carried, dropped, picked up again, moved or
 * sold. Every test works on a fight of its own and sends Press, Move and Release in that order,
 * mostly through BuyAndPlace when only a standing gate is needed. Where the finger lets go decides
 * the outcome: a free window places the gate, the card area pays its price back, and a spot off
 * the grid refunds a new gate but returns a placed one to its old cells. The tests read this from
 * the flow, the taken cells, the gate list and the events.
 */
#include <gtest/gtest.h>

#include "features/Unit/Unit.h"
#include "features/Unit/UnitView.h"
#include "integration/gates/GateFight.h"
#include "vosk/engine/Transform.h"

using Vosk::Gates::Runtime::Gate;
using Vosk::Gates::Runtime::GateType;
using Vosk::Gates::Runtime::GridCell;
using Vosk::Tests::Console;
using Vosk::Tests::GateFight;
using Vosk::Units::Runtime::Unit;

namespace {

// Runs frames until the unit has walked `distance` past `z`, at most ten seconds.
void WalkPast(GateFight& f, const Unit* unit, float z, float distance = 1.5f) {
    // Only fits units walking towards larger z, the player's. A unit that loses its view ends the
    // wait too, and a timeout is not reported.
    for (int i = 0; i < 600 && unit->View() && unit->View()->transform().Position().z < z + distance; ++i) f.Frames(1);
}

// A shot of the player's cannon, carried to just before the gate.
Unit* SpawnPlayerBefore(GateFight& f, const Gate& gate) {
    Unit* unit = nullptr;
    // The handler refers to a local variable and is removed two lines down, before that variable
    // goes out of scope.
    const auto token = f.Battle().OnYourUnitSpawned() += [&unit](Unit* spawned) { unit = spawned; };
    Console("spawnUnits 1");
    f.Battle().OnYourUnitSpawned() -= token;
    if (unit) unit->View()->transform().SetPosition(gate.Position() + glm::vec3(0.0f, 0.0f, -2.0f));
    return unit;
}

}  // namespace

TEST(GateThumbPath, ABoughtGateDroppedOnAWindowStandsThereIsPaidForAndMultipliesAPassingUnitOnce) {
    GateFight f;
    ASSERT_TRUE(f.started);
    Console("setFlow 10");
    float spent = 0.0f;
    int reallySpent = 0;
    int copies = 0;
    // Two different events: this one carries an amount, the other comes once the gate has really
    // been placed and does not come for a refunded gate.
    f.Cards().OnFlowSpent() += [&](float amount) { spent += amount; };
    f.Cards().OnFlowReallySpent() += [&] { ++reallySpent; };
    f.Battle().OnUnitMultiplied() += [&](Unit*) { ++copies; };

    GridCell& target = f.PlayerRow(0)[3];
    Gate* gate = f.BuyAndPlace(GateType::MULTIPLY, target);
    ASSERT_NE(gate, nullptr);

    EXPECT_EQ(f.Gates().MouseGate(), nullptr);
    ASSERT_EQ(f.Gates().All().size(), 1u);
    EXPECT_EQ(f.Gates().All()[0], gate);
    // A 2-wide gate tries the window that ends at the cell under the finger first.
    const std::vector<GridCell*> expected{&f.PlayerRow(0)[2], &f.PlayerRow(0)[3]};
    EXPECT_EQ(gate->Cells(), expected);
    EXPECT_TRUE(f.PlayerRow(0)[2].IsTaken());
    EXPECT_TRUE(f.PlayerRow(0)[3].IsTaken());
    EXPECT_FALSE(f.PlayerRow(0)[4].IsTaken());
    EXPECT_FLOAT_EQ(gate->Position().x, (expected[0]->Position().x + expected[1]->Position().x) * 0.5f);
    // The sum over the whole way equals one price, so buying charges and placing does not charge a
    // second time.
    EXPECT_FLOAT_EQ(spent, static_cast<float>(gate->Price()));
    EXPECT_EQ(reallySpent, 1);

    Unit* unit = SpawnPlayerBefore(f, *gate);
    WalkPast(f, unit, gate->Position().z);
    EXPECT_EQ(copies, 1);
    ASSERT_EQ(unit->PassedGates.size(), 1u);
    EXPECT_EQ(unit->PassedGates[0], gate);
}

TEST(GateThumbPath, ABoughtGateDroppedOnTheCardAreaRefundsExactlyItsPrice) {
    GateFight f;
    ASSERT_TRUE(f.started);
    Console("setFlow 10");
    // Without time the flow does not regenerate, so every change is the gate's.
    Console("setTimeScale 0");
    int reallySpent = 0;
    int failed = 0;
    f.Cards().OnFlowReallySpent() += [&] { ++reallySpent; };
    f.Gates().OnFailedToSpawnPlayerGate() += [&] { ++failed; };
    // Taken before the purchase, so the final comparison covers both the payment and the refund.
    const float before = f.Cards().Flow();

    f.Gates().BuyGate(f.Model(GateType::SPEED));
    const float price = static_cast<float>(f.Gates().MouseGate()->Price());
    // The price is due when the gate is bought, not when it is dropped; every way of giving the
    // gate up has to pay it back for that reason.
    EXPECT_FLOAT_EQ(f.Cards().Flow(), before - price);
    f.Press(GateFight::OverCardArea());
    // The gate is first carried over a free cell and then back, so the test also shows that
    // hovering leaves no cell taken.
    f.Move(f.FingerFor(f.PlayerRow(1)[4].Position()));
    EXPECT_TRUE(f.Gates().IsPlacingAGate());
    f.Move(GateFight::OverCardArea());
    f.Release(GateFight::OverCardArea());

    EXPECT_FLOAT_EQ(f.Cards().Flow(), before);
    EXPECT_EQ(reallySpent, 0);
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(f.Gates().IsPlacingAGate());
    EXPECT_TRUE(f.Gates().All().empty());
    EXPECT_FALSE(f.PlayerRow(1)[4].IsTaken());
}

TEST(GateThumbPath, HoldingSnapsToTheBestWindowOrFollowsTheFingerAboveIt) {
    GateFight f;
    ASSERT_TRUE(f.started);
    Console("setFlow 10");
    f.Gates().BuyGate(f.Model(GateType::SPEED));
    Gate* gate = f.Gates().MouseGate();
    f.Press(GateFight::OverCardArea());
    const GridCell& cell = f.PlayerRow(2)[5];
    // The aim is 0.3 and 0.2 off the cell's centre, yet the gate has to sit exactly on the centre.
    f.Move(f.FingerFor(cell.Position() + glm::vec3(0.3f, 0.0f, 0.2f)));
    EXPECT_FLOAT_EQ(gate->Position().x, cell.Position().x);
    EXPECT_FLOAT_EQ(gate->Position().z, cell.Position().z);

    // Off the grid it rides the point 120 px above the finger.
    const glm::vec3 offGrid(0.0f, 0.0f, -1.5f);
    f.Move(f.FingerFor(offGrid));
    // Going from the world to the screen and back loses a little precision, hence the tolerance
    // that the snapped position above does not need.
    EXPECT_NEAR(gate->Position().x, offGrid.x, 0.05f);
    EXPECT_NEAR(gate->Position().z, offGrid.z, 0.05f);
}

TEST(GateThumbPath, ABoughtGateLetGoOffTheGridIsRefunded) {
    GateFight f;
    ASSERT_TRUE(f.started);
    Console("setFlow 10");
    // Stopped time keeps regeneration out, so the refund can be compared exactly.
    Console("setTimeScale 0");
    int released = 0;
    f.Gates().OnGateReleased() += [&] { ++released; };
    const float before = f.Cards().Flow();
    f.Gates().BuyGate(f.Model(GateType::HEALTH));
    f.Press(GateFight::OverCardArea());
    f.Move(f.FingerFor({0.0f, 0.0f, -1.0f}));
    f.Release(f.FingerFor({0.0f, 0.0f, -1.0f}));
    EXPECT_FLOAT_EQ(f.Cards().Flow(), before);
    EXPECT_TRUE(f.Gates().All().empty());
    // The release event comes for a gate that found no place as well, so it says only that the
    // finger let go.
    EXPECT_EQ(released, 1);
}

TEST(GateThumbPath, APlacedGateIsPickedUpAndMovedToAnotherWindow) {
    GateFight f;
    ASSERT_TRUE(f.started);
    Console("setFlow 10");
    Gate* gate = f.BuyAndPlace(GateType::SPEED, f.PlayerRow(0)[1]);
    // The handlers go on after BuyAndPlace, so the gate's own first placing is not counted.
    int clicked = 0;
    int spawned = 0;
    f.Gates().OnGateClicked() += [&] { ++clicked; };
    f.Gates().OnGateSpawned() += [&](Gate*) { ++spawned; };

    // Picking up aims the finger itself at the gate, hence Over. While carried the gate rides
    // above the finger, so the drop uses FingerFor to bring the gate, and not the finger, over the
    // cell.
    f.Press(f.Over(f.PlayerRow(0)[1].Position()));
    EXPECT_EQ(f.Gates().MouseGate(), gate);
    EXPECT_EQ(clicked, 1);
    // The old cells are freed as soon as the gate is lifted, so it could also be dropped on a
    // window that overlaps them.
    EXPECT_FALSE(f.PlayerRow(0)[1].IsTaken());
    const glm::vec2 finger = f.FingerFor(f.PlayerRow(3)[6].Position());
    f.Move(finger);
    f.Release(finger);

    EXPECT_EQ(gate->Cells(), std::vector<GridCell*>{&f.PlayerRow(3)[6]});
    EXPECT_TRUE(f.PlayerRow(3)[6].IsTaken());
    EXPECT_FALSE(f.PlayerRow(0)[1].IsTaken());
    EXPECT_EQ(f.Gates().All().size(), 1u);
    EXPECT_EQ(spawned, 0) << "a moved gate is not a new one";
}

TEST(GateThumbPath, APickedUpGateLetGoOffTheGridGoesBackWhereItStood) {
    GateFight f;
    ASSERT_TRUE(f.started);
    Console("setFlow 10");
    Gate* gate = f.BuyAndPlace(GateType::MULTIPLY, f.PlayerRow(1)[5]);
    // Position and cells are copied before the press, since lifting the gate gives up its cells
    // and carrying it changes its position.
    const glm::vec3 stood = gate->Position();
    const std::vector<GridCell*> cells = gate->Cells();
    f.Press(f.Over(f.PlayerRow(1)[5].Position()));
    ASSERT_EQ(f.Gates().MouseGate(), gate);
    f.Move(f.FingerFor({2.0f, 0.0f, -1.0f}));
    f.Release(f.FingerFor({2.0f, 0.0f, -1.0f}));

    EXPECT_EQ(f.Gates().MouseGate(), nullptr);
    // Compared without tolerance: the gate has to come back to the very same spot, with its cells
    // in the same order and taken again.
    EXPECT_EQ(gate->Position(), stood);
    EXPECT_EQ(gate->Cells(), cells);
    for (const GridCell* cell : cells) EXPECT_TRUE(cell->IsTaken());
}

TEST(GateThumbPath, APickedUpGateDroppedOnTheCardAreaIsSoldBackAndLeavesTheField) {
    GateFight f;
    ASSERT_TRUE(f.started);
    Console("setFlow 5");
    Gate* gate = f.BuyAndPlace(GateType::SPEED, f.PlayerRow(2)[2]);
    // Time stops only after the gate stands, and the flow is read after that, so the difference
    // below is the sale alone.
    Console("setTimeScale 0");
    const float before = f.Cards().Flow();
    f.Press(f.Over(f.PlayerRow(2)[2].Position()));
    ASSERT_EQ(f.Gates().MouseGate(), gate);
    f.Move(GateFight::OverCardArea());
    f.Release(GateFight::OverCardArea());

    // Lifting a placed gate costs nothing and selling it returns the full price, not a part of it.
    EXPECT_FLOAT_EQ(f.Cards().Flow(), before + static_cast<float>(gate->Price()));
    EXPECT_TRUE(f.Gates().All().empty());
    EXPECT_EQ(gate->View(), nullptr);
    EXPECT_FALSE(f.PlayerRow(2)[2].IsTaken());
}

namespace {
// At most one flag is set in a case; with neither the press goes to a free cell. The text only
// labels failures.
struct BadPress {
    const char* what;
    bool overCardArea;
    bool onEnemyGate;
};
class BadPresses : public testing::TestWithParam<BadPress> {};
}  // namespace

// Presses over the interface, on free cells and on the opponent's gates pick nothing up.
TEST_P(BadPresses, PickNothingUp) {
    GateFight f;
    ASSERT_TRUE(f.started);
    Console("setFlow 10");
    // A player's gate stands elsewhere in each case, so there is something that could be picked up
    // by mistake.
    f.BuyAndPlace(GateType::SPEED, f.PlayerRow(3)[3]);
    std::vector<GridCell*> enemyCells{&f.EnemyRow(3)[3]};
    f.Gates().SpawnEnemyGate(f.Model(GateType::SPEED), enemyCells);
    int clicked = 0;
    f.Gates().OnGateClicked() += [&] { ++clicked; };
    glm::vec2 at = f.Over(f.PlayerRow(0)[6].Position());
    if (GetParam().overCardArea) at = GateFight::OverCardArea();
    if (GetParam().onEnemyGate) at = f.Over(f.EnemyRow(3)[3].Position());
    f.Press(at);
    // A press on a gate card of the hand may buy a new gate; no placed gate is picked up.
    const auto* carried = f.Gates().MouseGate();
    // A carried gate alone is no fault here, as it may be a newly bought one. Only a gate that is
    // already placed would mean that the press lifted something.
    EXPECT_FALSE(carried && carried->IsPlaced()) << GetParam().what;
    EXPECT_EQ(clicked, 0) << GetParam().what;
    // Letting go at the same spot ends whatever the press began, so a gate bought by accident does
    // not join the two in the list.
    f.Release(at);
    EXPECT_EQ(f.Gates().All().size(), 2u) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(GateThumbPath, BadPresses,
                         testing::Values(BadPress{"a free cell", false, false},
                                         BadPress{"the card area", true, false},
                                         BadPress{"the opponent's gate", false, true}));
