#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "unit/battle/BattleFixture.h"

using Vosk::Tests::BattleFixture;
using Vosk::Units::Runtime::Unit;

// 200 player units in a column walk into a wall that does not move. The bodies
// and the step limit must keep every one of them on its side of the wall,
// one behind the other, each within reach of the next so that all push.
TEST(QueueAtTheWall, TwoHundredUnitsQueueBehindAWallThatDoesNotMoveAndNoneRunsPastIt) {
    BattleFixture f;
    f.StartFight();
    f.service.HandleTutorialStepFinished(0);
    f.service.Cheats().SetWallSpeedCheat(0.0f);
    f.service.Cheats().SetUnitHealthCheat(1e6f);
    int deaths = 0;
    f.service.OnYourUnitDied() += [&](Unit*) { ++deaths; };
    std::vector<Unit*> units;
    for (int i = 0; i < 200; ++i) {
        // Lined up, though not perfectly: a little to either side, as a wandering cannon would place them.
        const float x = (i % 3 - 1) * 0.15f;
        Unit* unit = f.SpawnPlayer({x, 0.0f, -1.5f - 1.2f * static_cast<float>(i)});
        unit->AddHealth(1e6f);
        units.push_back(unit);
    }
    f.Frames(60 * 90);

    EXPECT_EQ(deaths, 0);
    ASSERT_EQ(f.service.PlayerUnits().size(), 200u);
    const float wallFront = f.WallZ() - 0.5f;
    float minGap = 1e9f, maxGap = 0.0f, maxSideways = 0.0f;
    std::vector<float> zs;
    for (Unit* unit : units) {
        const glm::vec3 p = f.Position(unit);
        EXPECT_LE(p.z, wallFront);
        maxSideways = std::max(maxSideways, std::abs(p.x));
        zs.push_back(p.z);
    }
    std::sort(zs.begin(), zs.end());
    for (std::size_t i = 1; i < zs.size(); ++i) {
        minGap = std::min(minGap, zs[i] - zs[i - 1]);
        maxGap = std::max(maxGap, zs[i] - zs[i - 1]);
    }
    // A queue, not a heap: one body behind the other along the lane, none squeezed aside or on top of another.
    EXPECT_LT(maxSideways, 0.25f);
    EXPECT_GT(minGap, 0.9f);
    EXPECT_LT(maxGap * maxGap, 1.1f);
    EXPECT_NEAR(f.Position(units.front()).z, wallFront - 0.5f, 0.1f);
    EXPECT_EQ(f.service.PushingCluster().size(), 200u);
}
