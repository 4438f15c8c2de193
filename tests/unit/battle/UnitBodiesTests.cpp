#include <gtest/gtest.h>

#include <algorithm>

#include "unit/battle/BattleFixture.h"

using Vosk::Tests::BattleFixture;
using Vosk::Units::Runtime::Unit;

namespace {

// A fight on the test lane (wall 10 wide, from x -5 to 5) with silent cannons and a still wall.
struct StillWallFight : BattleFixture {
    StillWallFight() {
        StartFight();
        service.HandleTutorialStepFinished(0);
        service.Cheats().SetWallSpeedCheat(0.0f);
        service.OnYourUnitDied() += [this](Unit*) { ++playerDeaths; };
        service.OnEnemyUnitDied() += [this](Unit*) { ++enemyDeaths; };
    }
    bool Pushes(const Unit* unit) const {
        const auto& cluster = service.PushingCluster();
        return std::find(cluster.begin(), cluster.end(), unit) != cluster.end();
    }
    int playerDeaths = 0;
    int enemyDeaths = 0;
};

}  // namespace

// Beside the wall nothing stops them: each runs on past the wall and dies there,
// instead of the two standing nose to nose for the rest of the fight.
TEST(UnitBodies, OpposingUnitsBesideTheWallPassThroughEachOtherAndBothDiePastIt) {
    StillWallFight f;
    f.SpawnPlayer({6.5f, 0.0f, -4.0f});
    f.SpawnEnemy({6.5f, 0.0f, 4.0f});
    f.Frames(60 * 5);

    EXPECT_EQ(f.playerDeaths, 1);
    EXPECT_EQ(f.enemyDeaths, 1);
    EXPECT_TRUE(f.service.All().empty());
}

TEST(UnitBodies, UnitsOfOneSideStillKeepApart) {
    StillWallFight f;
    Unit* front = f.SpawnPlayer({6.5f, 0.0f, -4.0f});
    Unit* back = f.SpawnPlayer({6.5f, 0.0f, -5.5f});
    front->AddSpeed(-front->MovementSpeed);
    f.Frames(60);

    EXPECT_GT(f.Position(front).z - f.Position(back).z, 0.9f);
}

// As the console's setUnitHealth 0 leaves it: still listed, but no longer in the way.
TEST(UnitBodies, AUnitWithNoHealthStaysListedButUnitsBehindItReachTheWallAndPush) {
    StillWallFight f;
    Unit* fallen = f.SpawnPlayer({0.0f, 0.0f, -2.0f});
    fallen->AddHealth(-fallen->Health);
    Unit* behind = f.SpawnPlayer({0.0f, 0.0f, -4.0f});
    f.Frames(60 * 3);

    ASSERT_EQ(f.service.PlayerUnits().size(), 2u);
    EXPECT_FALSE(f.Pushes(fallen));
    EXPECT_TRUE(f.Pushes(behind));
    EXPECT_GT(f.Position(behind).z, f.Position(fallen).z);
}

TEST(UnitBodies, AUnitGivenHealthAgainBlocksAgain) {
    StillWallFight f;
    Unit* front = f.SpawnPlayer({6.5f, 0.0f, -4.0f});
    front->AddSpeed(-front->MovementSpeed);
    front->AddHealth(-front->Health);
    front->AddHealth(10.0f);
    Unit* back = f.SpawnPlayer({6.5f, 0.0f, -5.5f});
    f.Frames(60);

    EXPECT_GT(f.Position(front).z - f.Position(back).z, 0.9f);
}
