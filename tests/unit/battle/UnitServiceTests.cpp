/*
 * Drives the battle service through whole fights, frame by frame, and checks units, wall, cannons,
 * endings and team operations by what the service reports. Each test builds its own fixture, puts
 * units at chosen places, subscribes to the events it needs and then runs frames or calls the
 * service directly. Handlers have to be added before the step that raises their event, because
 * they record only what comes after. Unit objects come from a shared pool that outlives a fight,
 * so a pointer kept after a death may later stand for a different unit.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <string>
#include <vector>

#include <glm/gtx/norm.hpp>

#include "features/Unit/UnitSpawnerView.h"
#include "unit/battle/BattleFixture.h"
#include "vosk/engine/Log.h"

using Vosk::Core::Runtime::TickService;
using Vosk::Tests::BattleFixture;
using Vosk::Units::Runtime::FightEndedParams;
using Vosk::Units::Runtime::Unit;
using Vosk::Units::Runtime::UnitView;

namespace {

// Length of a frame run without an argument. Expected values built on it fit f.Frame() and
// f.Frames(n); a test that passes its own step has to calculate with that step instead.
constexpr float DT = 1.0f / 60.0f;

// A fight on the test lane with its cannons silent, so only the test's units are on the field.
struct FightFixture : BattleFixture {
    // The fight has to be running before tutorial step 0 is reported, as that step then holds the
    // cannons before their first tick. Without it both would fire in the first frame and add units
    // the tests did not place.
    FightFixture() {
        StartFight();
        service.HandleTutorialStepFinished(0);
        // The handler keeps a pointer to this fixture, so the results land in this very object.
        // Build the fixture in place and do not copy or move it.
        service.OnFightEnded() += [this](FightEndedParams p) { ended.push_back(p); };
    }
    // A unit that stays where it is put.
    Unit* Still(Unit* unit) {
        // Adding the negative of the unit's own speed brings it to 0. The unit still takes part in
        // the battle: it can push, lose health, be carried by the wall and die. Call this before
        // the first frame, or the unit will already have walked.
        unit->AddSpeed(-unit->MovementSpeed);
        return unit;
    }
    // One entry for each announced end, in order, so a size of 1 also proves that a fight did not
    // end twice.
    std::vector<FightEndedParams> ended;
};

}  // namespace

TEST(UnitService, StartUpLeavesTwoFreeUnitsPerPoolSlotAndViewsOfSeveralTiers) {
    BattleFixture f;
    // The expected pool size comes from the settings rather than a fixed number, so a change of
    // the settings does not break the test.
    const int size = f.records.settings->InitialPoolSize();
    // The pool outlives a game, so an earlier one may have left more in it.
    EXPECT_GE(Unit::PoolCount(), static_cast<std::size_t>(2 * size));
    EXPECT_TRUE(f.service.All().empty());
    EXPECT_TRUE(f.service.PlayerUnits().empty());
    EXPECT_TRUE(f.service.EnemyUnits().empty());
    // Player units stand at even places of the field list and evolve once or twice; opponent units at odd places.
    for (int tier : {0, 1, 2, 3, 4, 5}) EXPECT_GT(UnitView::PoolCount(f.records.Player(tier).Template()), 0u) << tier;
    for (int tier : {0, 1, 3, 4}) EXPECT_GT(UnitView::PoolCount(f.records.Enemy(tier).Template()), 0u) << tier;
    // Filling the pools must not count as spawning. Later tests compare this counter with exact
    // numbers of shots and rely on it starting at 0.
    EXPECT_EQ(f.service.PlayerCounts().spawned, 0);
}

TEST(UnitService, AFightStartTicksTheBattleOnAFreshMapAndStartsTheClock) {
    BattleFixture f;
    std::vector<float> scores;
    // Subscribed before the start, because the opening score is announced while the fight is being
    // set up. The single 0.5 expected below is the wall in the middle.
    f.service.OnWallMoved() += [&](Vosk::Maps::Runtime::WallView*, float score) { scores.push_back(score); };
    f.StartFight();
    EXPECT_EQ(f.mapService.loads, 1);
    EXPECT_EQ(f.timer.starts, 1);
    EXPECT_EQ(scores, (std::vector<float>{0.5f}));
    ASSERT_NE(f.service.PlayerUnitSpawner(), nullptr);
    f.Frame();
    // Both cannons fire on their first tick.
    EXPECT_EQ(f.service.PlayerUnits().size(), 1u);
    EXPECT_EQ(f.service.EnemyUnits().size(), 1u);
    EXPECT_EQ(f.service.All().size(), 2u);
}

TEST(UnitService, ASecondStartDuringAFightIsRefusedAndTheBattleStillTicksOnceAFrame) {
    FightFixture f;
    Unit* unit = f.SpawnPlayer({0, 0, -8});
    // Were this start accepted, the battle would be ticked twice in each frame and the unit would
    // cover 0.2 seconds of walking in the 0.1 second frame below. The load and timer counts show
    // that the refused start touches neither.
    f.StartFight();
    EXPECT_EQ(f.mapService.loads, 1);
    EXPECT_EQ(f.timer.starts, 1);
    f.Frame(0.1f);
    EXPECT_NEAR(f.Position(unit).z, -8.0f + unit->MovementSpeed * 0.1f, 1e-5f);
    // Surrendering ends the fight within the call, so the next start is accepted without a frame
    // in between and loads a second map.
    f.service.Surrender();
    f.StartFight();
    EXPECT_EQ(f.mapService.loads, 2);
}

TEST(UnitService, AShotIsAnnouncedBeforeItsUnitAndEveryFifthIsAGrande) {
    BattleFixture f;
    f.StartFight();
    std::vector<std::string> events;
    // The handler also compares the cannon with the map's player cannon, so a shot announced for
    // the other side would show up as a wrong entry in the list.
    f.service.OnYourCannonShoot() += [&](Vosk::Units::Runtime::UnitSpawnerView* v) {
        events.push_back(v == f.map->map->UnitSpawnerView() ? "shoot" : "wrong cannon");
    };
    f.service.OnYourUnitSpawned() += [&](Unit* u) { events.push_back("spawned tier " + std::to_string(u->Tier)); };
    // One call gives one shot however far the timer is overrun: five calls of 100 seconds make
    // five shots, not a burst. Shots one to four are tier 0 and the fifth is tier 3.
    for (int i = 0; i < 5; ++i) f.service.PlayerUnitSpawner()->DecreaseSpawnTimer(100.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"shoot", "spawned tier 0", "shoot", "spawned tier 0", "shoot",
                                                "spawned tier 0", "shoot", "spawned tier 0", "shoot", "spawned tier 3"}));
    EXPECT_EQ(f.service.PlayerCounts().spawned, 5);
}

TEST(UnitService, OverridesShapeLaterPlayerShotsOnlyAndNeverTheSharedModels) {
    FightFixture f;
    // Read before the overrides are set, so the later comparison would notice if an override had
    // been written into the shared row.
    const float sharedHealth = f.records.Player(0).Health();
    f.service.Cheats().SetUnitHealthCheat(50.0f);
    f.service.Cheats().SetUnitPushPowerCheat(7.0f);
    f.service.PlayerUnitSpawner()->DecreaseSpawnTimer(100.0f);
    f.service.EnemyUnitSpawner()->DecreaseSpawnTimer(100.0f);
    // New units are added at the end of the lists, so back() is the one just fired.
    Unit* player = f.service.PlayerUnits().back();
    Unit* enemy = f.service.EnemyUnits().back();
    EXPECT_FLOAT_EQ(player->Health, 50.0f);
    EXPECT_FLOAT_EQ(player->PushPower, 7.0f);
    EXPECT_FLOAT_EQ(enemy->Health, f.records.Enemy(0).Health());
    EXPECT_FLOAT_EQ(f.records.Player(0).Health(), sharedHealth);
    // An overridden unit gets a model of its own. Changing the shared row instead would also alter
    // every other unit that reads it.
    EXPECT_NE(player->Model(), &f.records.Player(0));
    // Evolving switches to the shared row: the override's gain is kept as a bonus, its model is gone.
    player->TierUp();
    EXPECT_EQ(player->Model(), &f.records.Player(1));
    // Both overrides have to be reset before a shot uses the shared row again. Resetting does not
    // reach back to units already fired.
    f.service.Cheats().ResetUnitHealthCheat();
    f.service.Cheats().ResetUnitPushPower();
    f.service.PlayerUnitSpawner()->DecreaseSpawnTimer(100.0f);
    EXPECT_EQ(f.service.PlayerUnits().back()->Model(), &f.records.Player(0));
}

TEST(UnitService, TheTierOverrideTakesAValidTierAndANegativeIndexRestoresTheNormalChoice) {
    FightFixture f;
    f.service.Cheats().SetUnitSpawnerTierCheat(2);
    f.service.PlayerUnitSpawner()->DecreaseSpawnTimer(100.0f);
    EXPECT_EQ(f.service.PlayerUnits().back()->Tier, 2);
    // There is no tier 99, so the call is refused: the earlier choice of 2 stays in force and a
    // log line names the setting.
    f.service.Cheats().SetUnitSpawnerTierCheat(99);
    f.service.PlayerUnitSpawner()->DecreaseSpawnTimer(100.0f);
    EXPECT_EQ(f.service.PlayerUnits().back()->Tier, 2);
    EXPECT_NE(Vosk::Engine::Log::Lines().back().text.find("unitSpawnerTier"), std::string::npos);
    f.service.Cheats().SetUnitSpawnerTierCheat(-1);
    f.service.PlayerUnitSpawner()->DecreaseSpawnTimer(100.0f);
    EXPECT_EQ(f.service.PlayerUnits().back()->Tier, 0);
}

TEST(UnitService, UnitsWalkTowardsTheWallAndALongStepIsCutToTheLimit) {
    FightFixture f;
    Unit* player = f.SpawnPlayer({0, 0, -8});
    Unit* enemy = f.SpawnEnemy({2, 0, 8});
    const float speed = player->MovementSpeed;
    // Players walk towards higher z and opponents towards lower z, so the same 0.1 seconds is
    // added for one and subtracted for the other.
    f.Frame(0.1f);
    EXPECT_NEAR(f.Position(player).z, -8.0f + speed * 0.1f, 1e-5f);
    EXPECT_NEAR(f.Position(enemy).z, 8.0f - enemy->MovementSpeed * 0.1f, 1e-5f);
    EXPECT_TRUE(player->View()->IsRunning());
    // The squared step is compared with the limit, and the step is cut to the limit's length.
    const float limit = f.records.settings->MaxPerFramePositionDelta();
    // At more than 100 units a second the 0.1 second frame would carry the unit over 10 units. The
    // limit replaces that distance and keeps the direction.
    player->AddSpeed(100.0f);
    const float before = f.Position(player).z;
    f.Frame(0.1f);
    EXPECT_NEAR(f.Position(player).z - before, limit, 1e-5f);
}

TEST(UnitService, AStunnedUnitStandsWhileItsStunLastsAndWalksInTheFirstFrameAfter) {
    FightFixture f;
    Unit* unit = f.SpawnPlayer({0, 0, -8});
    // Four frames of 0.125 use up the 0.5 exactly, since both numbers are exact in binary. No
    // rounding rest is left that could hold the unit for one more frame, so it walks in the fifth.
    unit->StunTime = 0.5f;
    for (int frame = 0; frame < 4; ++frame) {
        f.Frame(0.125f);
        EXPECT_FLOAT_EQ(f.Position(unit).z, -8.0f) << frame;
    }
    f.Frame(0.125f);
    EXPECT_GT(f.Position(unit).z, -8.0f);
}

TEST(UnitService, AUnitThatRanMoreThanOnePastTheWallDiesButNotWhileStillInItsGrid) {
    FightFixture f;
    std::vector<Unit*> deaths;
    f.service.OnYourUnitDied() += [&](Unit* u) { deaths.push_back(u); };
    f.service.OnEnemyUnitDied() += [&](Unit* u) { deaths.push_back(u); };
    // Beside the wall (it is 10 wide), past it by more than 1.
    Unit* ran = f.Still(f.SpawnPlayer({7, 0, 1.2f}));
    // For an opponent, past the wall means a lower z, so this is the mirrored case: it stands 1.2
    // beyond the wall on the players' side.
    Unit* enemyRan = f.Still(f.SpawnEnemy({-7, 0, -1.2f}));
    Unit* justPast = f.Still(f.SpawnPlayer({-7, 0, 0.9f}));
    // Dying takes two frames: the first sets LeftGrid, and the next one sees the flag and kills
    // the unit. A single frame would find no deaths at all.
    f.Frame();  // leaving the grid is noticed in this frame
    EXPECT_TRUE(deaths.empty());
    EXPECT_TRUE(ran->LeftGrid);
    f.Frame();
    // The unit spawned last dies first. The player unit at 0.9 is less than 1 past the wall and
    // lives.
    EXPECT_EQ(deaths, (std::vector<Unit*>{enemyRan, ran}));
    EXPECT_TRUE(justPast->View());

    // With the wall deep in the player's grid, a player unit past it but still in its grid lives on.
    f.Wall().transform().SetPosition({0, 1, -8.0f});
    // It stands 2.5 past the wall, well over the distance of 1, so only the grid keeps it alive.
    // Both conditions have to hold before a unit is taken off.
    Unit* inGrid = f.Still(f.SpawnPlayer({7, 0, -5.5f}));
    f.Frames(2);
    EXPECT_FALSE(inGrid->LeftGrid);
    EXPECT_TRUE(inGrid->View());
}

TEST(UnitService, UnitsChainedToTheWallAllPushAndTheFirstOneOutOfReachDoesNot) {
    FightFixture f;
    // The wall face is at -0.5, so the front unit touches it at a distance of 0.5. The next two
    // follow at gaps of 1.0 and join the chain; the last is 1.1 behind the third and stays out.
    Unit* front = f.Still(f.SpawnPlayer({0, 0, -1.0f}));
    Unit* second = f.Still(f.SpawnPlayer({0, 0, -2.0f}));
    Unit* third = f.Still(f.SpawnPlayer({0, 0, -3.0f}));
    Unit* loose = f.Still(f.SpawnPlayer({0, 0, -4.1f}));
    const float z = f.WallZ();
    f.Frame();
    // Pushing costs one health per second, which is DT in one frame. The unit that is not chained
    // pays nothing.
    for (Unit* u : {front, second, third}) {
        EXPECT_TRUE(u->View()->IsPushing());
        EXPECT_FLOAT_EQ(u->Health, u->MaxHealth - DT);
    }
    EXPECT_FALSE(loose->View()->IsPushing());
    EXPECT_FLOAT_EQ(loose->Health, loose->MaxHealth);
    EXPECT_EQ(f.service.PushingCluster(), (std::vector<Unit*>{front, second, third}));
    // 3 units of push power p against none: the wall moves by 3p × dt × speed.
    const float expected = 3.0f * front->PushPower * DT * Vosk::Maps::Runtime::WallView::Speed();
    EXPECT_NEAR(f.WallZ() - z, expected, 1e-6f);
}

// The wall face is at z -0.5; contact is a squared distance to it below 0.5.
TEST(UnitService, AUnitJustInsideTheWallContactDistancePushesAndOneJustOutsideDoesNot) {
    FightFixture f;
    const float face = -0.5f;
    // The square roots turn squared distances into depths: 0.49 gives z -1.2 and 0.51 gives about
    // -1.214. The units stand 6 apart across the lane, so the outer one cannot get in by chaining
    // to the inner one.
    Unit* inside = f.Still(f.SpawnPlayer({-3.0f, 0, face - std::sqrt(0.49f)}));
    Unit* outside = f.Still(f.SpawnPlayer({3.0f, 0, face - std::sqrt(0.51f)}));
    f.Frame();
    EXPECT_TRUE(inside->View()->IsPushing());
    EXPECT_FALSE(outside->View()->IsPushing());
    EXPECT_EQ(f.service.PushingCluster(), (std::vector<Unit*>{inside}));
}

// Seven depths one float apart, from nearer the wall face to farther from it,
// around where the squared distance to the face crosses `sqrLimit`.
std::vector<float> DepthsAroundTheLimit(float face, float sqrLimit) {
    // For a limit of 0.5 this starts near -1.2071. Three float steps go towards the face, then
    // seven depths are taken outwards, so the calculated limit is the fourth of them and rounding
    // has room on either side.
    float z = face - std::sqrt(sqrLimit);
    for (int i = 0; i < 3; ++i) z = std::nextafter(z, face);
    std::vector<float> depths;
    for (int i = 0; i < 7; ++i, z = std::nextafter(z, -100.0f)) depths.push_back(z);
    return depths;
}

// Seven places along the wall's width, too far apart to chain or to touch.
float Across(int i) { return -4.5f + 1.5f * static_cast<float>(i); }

// The reference answer, worked out the direct way from the wall's closest point. It reads the
// positions as they are now, so it has to be called while unit and wall stand where the battle
// judged them.
float SqrDistanceToWall(FightFixture& f, Unit* unit) {
    const glm::vec3 p = f.Position(unit);
    return glm::distance2(p, f.Wall().GetClosestPoint(p));
}

// The battle may rule out far units before asking for the wall's closest
// point, but never one the closest point would have taken, nor the other way round.
TEST(UnitService, WallContactAndFollowAgreeWithTheClosestPointOneFloatStepEitherSideOfTheLimit) {
    const float face = -0.5f;
    {
        // Each half has its own block, so the first fight is destroyed before the second is built.
        FightFixture f;
        // A wall that stays put, so the distances after the frame are those the frame saw.
        f.service.Cheats().SetWallSpeedCheat(0.0f);
        std::vector<Unit*> units;
        for (float z : DepthsAroundTheLimit(face, 0.5f)) {
            // The index is the number of units placed so far, giving x from -4.5 to 4.5. That
            // keeps all seven in front of the wall, which reaches from -5 to 5, and each has to
            // earn contact by its own depth.
            units.push_back(f.Still(f.SpawnPlayer({Across(static_cast<int>(units.size())), 0, z})));
        }
        f.Frame();
        int pushing = 0;
        for (Unit* unit : units) {
            // Exactly 0.5 counts as contact here, while following the wall below requires strictly
            // less than 1. One of the seven depths may fall on the limit itself, so swapping the
            // two comparisons could change the result.
            const bool contact = SqrDistanceToWall(f, unit) <= 0.5f;
            EXPECT_EQ(unit->View()->IsPushing(), contact) << f.Position(unit).z;
            pushing += contact;
        }
        // Both sides of the limit are there.
        EXPECT_GT(pushing, 0);
        EXPECT_LT(pushing, 7);
    }
    {
        FightFixture f;
        std::vector<Unit*> units;
        for (float z : DepthsAroundTheLimit(face, 1.0f)) {
            // These units keep their speed, but no frame runs in this half, so the call below is
            // the only thing that can move them.
            units.push_back(f.SpawnPlayer({Across(static_cast<int>(units.size())), 0, z}));
        }
        std::vector<bool> follows;
        // Decided before the wall's move is handled, because carrying a unit changes the distance
        // being judged.
        for (Unit* unit : units) follows.push_back(SqrDistanceToWall(f, unit) < 1.0f);
        std::vector<float> before;
        for (Unit* unit : units) before.push_back(f.Position(unit).z);
        // A negative z moves towards the players, the side these units belong to. A step of 0.25
        // is far above float rounding here, so an exact comparison is enough to tell who was
        // carried.
        f.service.HandleWallMoved({0, 0, -0.25f});
        int carried = 0;
        for (std::size_t i = 0; i < units.size(); ++i) {
            const bool moved = f.Position(units[i]).z != before[i];
            EXPECT_EQ(moved, follows[i]) << before[i];
            carried += moved;
        }
        EXPECT_GT(carried, 0);
        EXPECT_LT(carried, 7);
    }
}

TEST(UnitService, TheClusterIgnoresSidesAndAUnitThatDiesPushingAddsNothing) {
    FightFixture f;
    Unit* front = f.Still(f.SpawnPlayer({0, 0, -1.0f}));
    // An opponent unit deep on the players' side, 1.0 behind the front unit. It is chained in
    // regardless of its side, but its power counts against the players.
    Unit* intruder = f.Still(f.SpawnEnemy({0, 0, -2.0f}));
    Unit* dying = f.Still(f.SpawnPlayer({1, 0, -1.0f}));
    // Leaves about one frame's worth of health, so the cost of pushing kills the unit in the same
    // frame in which it touches the wall.
    dying->AddHealth(DT - dying->Health);
    int enemyDeaths = 0;
    f.service.OnEnemyUnitDied() += [&](Unit*) { ++enemyDeaths; };
    const float z = f.WallZ();
    f.Frame();
    EXPECT_TRUE(intruder->View()->IsPushing());
    EXPECT_FLOAT_EQ(intruder->Health, intruder->MaxHealth - DT);
    EXPECT_FALSE(dying->View());
    const float net = front->PushPower - intruder->PushPower;
    // A net power below 0.5 in either direction leaves the wall still: 0.4 moves nothing, while 2
    // moves it by 2 × DT × speed. The dying unit appears in neither sum.
    EXPECT_NEAR(f.WallZ() - z, std::abs(net) < 0.5f ? 0.0f : net * DT * Vosk::Maps::Runtime::WallView::Speed(), 1e-6f);
    EXPECT_EQ(enemyDeaths, 0);
}

TEST(UnitService, TheWallCarriesTheFrontUnitsOfTheSideItMovesTowards) {
    FightFixture f;
    // From the face at -0.5 this unit is 0.9 away, squared 0.81, and is carried. The one behind it
    // is 1.1 away, squared 1.21, and is left alone although it is on the same side.
    Unit* front = f.SpawnPlayer({0, 0, -1.4f});
    Unit* behind = f.SpawnPlayer({0, 0, -1.6f});
    Unit* enemyFront = f.SpawnEnemy({0, 0, 1.4f});
    std::vector<float> scores;
    f.service.OnWallMoved() += [&](Vosk::Maps::Runtime::WallView*, float score) { scores.push_back(score); };
    f.service.HandleWallMoved({0, 0, -0.1f});
    EXPECT_FLOAT_EQ(f.Position(front).z, -1.5f);
    EXPECT_FLOAT_EQ(f.Position(behind).z, -1.6f);
    EXPECT_FLOAT_EQ(f.Position(enemyFront).z, 1.4f);
    EXPECT_EQ(scores.size(), 1u);
    // Moving the other way takes the opponent's front unit along, from 1.4 to 1.5. The player unit
    // keeps the -1.5 it got from the first call: the wall shoves units ahead of it but does not
    // drag them after it.
    f.service.HandleWallMoved({0, 0, 0.1f});
    EXPECT_FLOAT_EQ(f.Position(enemyFront).z, 1.5f);
    EXPECT_FLOAT_EQ(f.Position(front).z, -1.5f);
}

struct OvertimeCase {
    const char* name;
    float wallZ;
    bool won;
};

// Each case becomes a test of its own with a fresh fight, so one wall position cannot influence
// the next.
class OvertimeEnd : public testing::TestWithParam<OvertimeCase> {};

// A draw is a loss: only a score above a half wins.
TEST_P(OvertimeEnd, DecidesTheFightByTheWallsScore) {
    const OvertimeCase& c = GetParam();
    FightFixture f;
    // The wall has to be in place before overtime ends, since its score at that moment decides the
    // fight.
    f.Wall().transform().SetPosition({0, 1, c.wallZ});
    // The first pair of brackets fetches the timer's event and the second raises it, so the test
    // need not wait for a real clock.
    f.timer.OnOvertimeEnded()();
    // The ending is staged for 2.2 seconds before the result is announced; 140 frames are about
    // 2.33.
    f.Frames(140);
    ASSERT_EQ(f.ended.size(), 1u);
    EXPECT_EQ(f.ended[0].YouWon, c.won);
    EXPECT_FALSE(f.ended[0].WasSurrendered);
}

INSTANTIATE_TEST_SUITE_P(UnitService, OvertimeEnd,
                         testing::Values(OvertimeCase{"WallInTheMiddle", 0.0f, false},
                                         OvertimeCase{"WallOnTheOpponentsSide", 1.0f, true},
                                         OvertimeCase{"WallOnThePlayersSide", -1.0f, false}),
                         [](const testing::TestParamInfo<OvertimeCase>& info) { return info.param.name; });

TEST(UnitService, AWinIsStagedThenTheFightUnloadsAndEndsOnceAfterTwoPointTwoSeconds) {
    FightFixture f;
    // Step 2 lets the cannons fire again. Otherwise they would be off already, and the two checks
    // for inactive cannons would say nothing about the win.
    f.service.HandleTutorialStepFinished(2);
    int bombs = 0;
    // Adds 1 only when the event carries this fight's wall, so a wrong argument fails the count as
    // well.
    f.service.OnBombExplode() += [&](Vosk::Maps::Runtime::WallView* w) { bombs += w == &f.Wall(); };
    Unit* unit = f.SpawnPlayer({0, 0, -8});
    f.service.HandleWon();
    EXPECT_EQ(bombs, 1);
    EXPECT_EQ(f.gates.calls, (std::vector<std::string>{"DestroyAllEnemyGates", "LetGoOfMouseGate"}));
    EXPECT_EQ(f.hud.endings, 1);
    EXPECT_FALSE(f.service.PlayerUnitSpawner()->IsActive());
    EXPECT_FALSE(f.service.EnemyUnitSpawner()->IsActive());
    float furthest = 0.0f;
    // 131 frames are about 2.18 seconds, just short of the 2.2 second ending, so the fight must
    // still be open afterwards. The five frames that follow bring it to about 2.27 and past the
    // end.
    for (int frame = 0; frame < 131; ++frame) {
        f.Frame();
        furthest = std::max(furthest, f.WallZ());
    }
    // The battle ran on while the wall slid to the opponent, and on its way it met the
    // finish line, which staged the win again.
    EXPECT_GT(f.Position(unit).z, -8.0f);
    EXPECT_NEAR(furthest, 13.0f, 1e-4f);
    EXPECT_GE(bombs, 2);
    EXPECT_TRUE(f.ended.empty());
    f.Frames(5);
    ASSERT_EQ(f.ended.size(), 1u);
    EXPECT_TRUE(f.ended[0].YouWon);
    EXPECT_FALSE(f.ended[0].WasSurrendered);
    EXPECT_EQ(f.mapService.unloads, 1);
    EXPECT_EQ(std::count(f.gates.calls.begin(), f.gates.calls.end(), "DestroyAll"), 1);
    EXPECT_TRUE(f.service.All().empty());
    EXPECT_FALSE(unit->View());
    EXPECT_FALSE(f.service.IsFighting());
    ASSERT_EQ(f.service.FightResults().size(), 1u);
    EXPECT_NEAR(f.service.FightResults()[0].time, 2.2f, 0.05f);
    // The finish line staged the win a second time on the way. More than three further seconds
    // show that this repeat does not end the fight again.
    f.Frames(200);
    EXPECT_EQ(f.ended.size(), 1u);
}

TEST(UnitService, ALossDestroysThePlayersGatesAndSlidesTheWallToThePlayer) {
    FightFixture f;
    f.service.HandleLost();
    EXPECT_EQ(f.gates.calls, (std::vector<std::string>{"DestroyAllPlayerGates", "LetGoOfMouseGate"}));
    float nearest = 0.0f;
    for (int frame = 0; frame < 136; ++frame) {
        f.Frame();
        // The map is unloaded when the fight ends, so the wall is read only while no end has been
        // recorded.
        if (f.ended.empty()) nearest = std::min(nearest, f.WallZ());
    }
    EXPECT_NEAR(nearest, -13.0f, 1e-4f);
    ASSERT_EQ(f.ended.size(), 1u);
    EXPECT_FALSE(f.ended[0].YouWon);
    EXPECT_FALSE(f.ended[0].WasSurrendered);
}

TEST(UnitService, SurrenderEndsTheFightAtOnceEvenDuringTheEnding) {
    FightFixture f;
    int bombs = 0;
    f.service.OnBombExplode() += [&](Vosk::Maps::Runtime::WallView*) { ++bombs; };
    f.SpawnEnemy({0, 0, 8});
    f.service.HandleWon();
    f.Frames(10);
    // Called about 0.17 seconds into a staged win. The surrender replaces it: the result is a loss
    // even though HandleWon came first.
    f.service.Surrender();
    ASSERT_EQ(f.ended.size(), 1u);
    EXPECT_FALSE(f.ended[0].YouWon);
    EXPECT_TRUE(f.ended[0].WasSurrendered);
    EXPECT_TRUE(f.service.All().empty());
    EXPECT_EQ(f.mapService.unloads, 1);
    // Long enough for the staged win to have run out. If surrendering left it pending, a second
    // end would arrive here.
    f.Frames(200);
    EXPECT_EQ(f.ended.size(), 1u);
    EXPECT_EQ(bombs, 1);
}

TEST(UnitService, TutorialStepsHoldAndReleaseTheCannons) {
    BattleFixture f;
    f.StartFight();
    // Step 0 holds the cannons from the start; step 2 lets them fire but not move, step 5 still
    // keeps them in place, and step 7 sets them moving. Reading x this early gives the resting
    // place for all the later comparisons.
    f.service.HandleTutorialStepFinished(0);
    auto* cannon = f.map->map->UnitSpawnerView();
    const float x = cannon->transform().Position().x;
    f.Frames(30);
    EXPECT_TRUE(f.service.All().empty());
    f.service.HandleTutorialStepFinished(2);
    f.Frames(30);
    EXPECT_FALSE(f.service.All().empty());
    EXPECT_FLOAT_EQ(cannon->transform().Position().x, x);
    f.service.HandleTutorialStepFinished(5);
    f.Frames(5);
    EXPECT_FLOAT_EQ(cannon->transform().Position().x, x);
    f.service.HandleTutorialStepFinished(7);
    f.Frames(5);
    EXPECT_NE(cannon->transform().Position().x, x);
}

// ---- Team operations -------------------------------------------------

TEST(UnitService, HealingMoreUnitsThanThereAreHealsEachOnceOnThePerformersSide) {
    FightFixture f;
    std::vector<Unit*> healed;
    f.service.OnUnitHealedUp() += [&](Unit* u) { healed.push_back(u); };
    std::vector<Unit*> players{f.SpawnPlayer({0, 0, -8}), f.SpawnPlayer({1, 0, -8}), f.SpawnPlayer({2, 0, -8})};
    Unit* enemy = f.SpawnEnemy({0, 0, 8});
    // Five are asked for and three exist, so each is healed once and none is picked twice. The
    // last argument names the performer's side, and healing stays on that side.
    f.service.AddHealthToRandomUnits(5, 4.0f, true);
    EXPECT_EQ(healed.size(), 3u);
    for (Unit* u : players) EXPECT_FLOAT_EQ(u->Health, f.records.Player(0).Health() + 4.0f);
    EXPECT_FLOAT_EQ(enemy->Health, f.records.Enemy(0).Health());
    f.service.AddHealthToRandomUnits(1, 4.0f, false);
    EXPECT_FLOAT_EQ(enemy->Health, f.records.Enemy(0).Health() + 4.0f);
}

TEST(UnitService, TheSniperHitsTheHighestTierFirstThenTheHealthiest) {
    FightFixture f;
    std::vector<Unit*> enemies;
    const int tiers[] = {0, 3, 3, 1};
    const float healths[] = {9, 4, 7, 8};
    for (int i = 0; i < 4; ++i) {
        Unit* u = f.SpawnEnemy({static_cast<float>(i), 0, 8}, tiers[i]);
        // Healths are set by adding the difference. The order is then index 2 (tier 3, health 7)
        // and index 1 (tier 3, health 4); index 0 has the most health, 9, but only tier 0, so it
        // is spared.
        u->AddHealth(healths[i] - u->Health);
        u->MaxHealth = 100.0f;
        enemies.push_back(u);
    }
    std::vector<std::pair<Unit*, float>> shots;
    // The health is copied inside the handler because the event comes before the damage: 7 is
    // recorded, and 6 is left afterwards.
    f.service.OnSniperShoot() += [&](Unit* u) { shots.push_back({u, u->Health}); };
    f.service.DamageStrongestUnits(2, 1.0f, true);
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0], (std::pair<Unit*, float>{enemies[2], 7.0f}));
    EXPECT_EQ(shots[1], (std::pair<Unit*, float>{enemies[1], 4.0f}));
    EXPECT_FLOAT_EQ(enemies[2]->Health, 6.0f);
    EXPECT_FLOAT_EQ(enemies[0]->Health, 9.0f);
}

// Units alike in tier and health are shot in the order they stand in the field's
// list (enough of them that a sort which does not keep equals in order shows it).
TEST(UnitService, TheSniperTakesEqualUnitsInFieldOrder) {
    FightFixture f;
    std::vector<Unit*> enemies;
    for (int i = 0; i < 40; ++i) {
        // Rows of eight at z 6 to 10, all of tier 1 and untouched, so only their place in the list
        // can tell them apart.
        enemies.push_back(f.SpawnEnemy({static_cast<float>(i % 8) - 4.0f, 0, 6.0f + static_cast<float>(i / 8)}, 1));
    }
    std::vector<Unit*> shots;
    f.service.OnSniperShoot() += [&](Unit* u) { shots.push_back(u); };
    f.service.DamageStrongestUnits(10, 1.0f, true);
    EXPECT_EQ(shots, std::vector<Unit*>(enemies.begin(), enemies.begin() + 10));
}

TEST(UnitService, FindingAPointWithNUnitsCountsTheUnitItselfAndGivesZeroWhenNoneHasEnough) {
    FightFixture f;
    EXPECT_EQ(f.service.FindPointWithNPlayerUnits(1, 4.0f), glm::vec3(0.0f));
    Unit* first = f.SpawnPlayer({3, 0, -8});
    f.SpawnPlayer({4, 0, -8});
    f.SpawnPlayer({-4, 0, -8});
    // Asking for 0 is met by the first unit in the list. For 2 with a range of 1 the neighbour
    // exactly 1 away counts, and the unit itself makes up the number. No unit has two others near
    // enough for 3.
    EXPECT_EQ(f.service.FindPointWithNPlayerUnits(0, 4.0f), f.Position(first));
    EXPECT_EQ(f.service.FindPointWithNPlayerUnits(2, 1.0f), f.Position(first));
    EXPECT_EQ(f.service.FindPointWithNPlayerUnits(3, 4.0f), glm::vec3(0.0f));
}

TEST(UnitService, ATornadoPushesAndHurtsFullyAtItsCentreAndNotAtAllAtItsEdge) {
    FightFixture f;
    Unit* centre = f.SpawnEnemy({0, 0, 6});
    Unit* edge = f.SpawnEnemy({2, 0, 6});
    Unit* outside = f.SpawnEnemy({3, 0, 6});
    Unit* own = f.SpawnPlayer({-4, 0, 6});
    // Runs one frame first so that the engine has a frame time to scale by. The positions are read
    // after it because the units have walked, and the tornado is centred on the new z.
    f.Frame();
    const glm::vec3 centreAt = f.Position(centre), edgeAt = f.Position(edge);
    const float dt = Vosk::Engine::Time::DeltaTime();
    f.service.MoveUnitsWithinSqrRangeBack({0, 0, centreAt.z}, 4.0f, 3.0f, 6.0f, true);
    EXPECT_FLOAT_EQ(centre->StunTime, 0.5f);
    EXPECT_NEAR(f.Position(centre).z, centreAt.z + 3.0f * dt, 1e-5f);
    EXPECT_FLOAT_EQ(centre->Health, centre->MaxHealth - 6.0f * dt);
    // At x 2 the squared distance equals the range of 4: the unit is still in range and gets the
    // full stun, but the strength of push and damage has fallen to zero there. At x 3 it is 9, and
    // nothing happens.
    EXPECT_FLOAT_EQ(edge->StunTime, 0.5f);
    EXPECT_EQ(f.Position(edge), edgeAt);
    EXPECT_FLOAT_EQ(edge->Health, edge->MaxHealth);
    EXPECT_FLOAT_EQ(outside->StunTime, 0.0f);
    EXPECT_FLOAT_EQ(own->StunTime, 0.0f);
}

TEST(UnitService, AMeteorKillsTheOtherSidesUnitsInRangeAndNothingElse) {
    FightFixture f;
    std::vector<Unit*> deaths;
    f.service.OnEnemyUnitDied() += [&](Unit* u) { deaths.push_back(u); };
    f.service.OnYourUnitDied() += [&](Unit* u) { deaths.push_back(u); };
    Unit* near = f.SpawnEnemy({0, 0, 6});
    Unit* onEdge = f.SpawnEnemy({0, 0, 8});
    f.SpawnEnemy({0, 0, 8.5f});
    f.SpawnPlayer({0, 0, 6});
    // A blast that reaches nobody has to leave the lists untouched and announce no death.
    f.service.KillAllWithinSqrRange({0, 0, 20}, 1.0f, true);
    EXPECT_TRUE(deaths.empty());
    EXPECT_EQ(f.service.All().size(), 4u);
    f.service.KillAllWithinSqrRange({0, 0, 6}, 4.0f, true);
    // The unit at z 8 has a squared distance of exactly 4 and still dies; at 8.5 it is 6.25 and
    // out of range. Deaths are announced from the last spawned to the first.
    EXPECT_EQ(deaths, (std::vector<Unit*>{onEdge, near}));
    EXPECT_EQ(f.service.EnemyUnits().size(), 1u);
    EXPECT_EQ(f.service.PlayerUnits().size(), 1u);
}

// The victims of a blast leave the field lists together; a unit spawned while
// they die may reuse the object of one of them and is listed once.
TEST(UnitService, ABlastsVictimsLeaveTogetherAndAUnitSpawnedMeanwhileIsListedOnce) {
    FightFixture f;
    Unit* first = f.SpawnEnemy({0, 0, 6});
    Unit* survivor = f.SpawnEnemy({0, 0, 30});
    Unit* second = f.SpawnEnemy({0, 0, 7});
    // An empty pool, so the spawn below takes the object of the victim that died first.
    const std::size_t drained = Unit::PoolCount();
    for (std::size_t i = 0; i < drained; ++i) f.SpawnPlayer({0, 0, -40});
    Unit* reborn = nullptr;
    f.service.OnEnemyUnitDied() += [&](Unit* u) {
        if (u == first) reborn = f.SpawnEnemy({0, 0, 40});
    };
    f.service.KillAllWithinSqrRange({0, 0, 6}, 4.0f, true);
    // The victims die last to first, so by the time the first one's death is announced the second
    // is already back in the pool, and the new spawn receives its object. Removing the dead one by
    // one by pointer could then take off the new unit.
    ASSERT_EQ(reborn, second);
    EXPECT_EQ(f.service.EnemyUnits(), (std::vector<Unit*>{survivor, reborn}));
    EXPECT_EQ(f.service.All().size(), drained + 2);
    EXPECT_EQ(std::count(f.service.All().begin(), f.service.All().end(), reborn), 1);
}

// Blasts over all, some or none of a side, each on a fresh lane of five enemies
// at z 6 to 10 and two player units: the other side's list and the order of
// the survivors come through whatever share of the side dies.
struct BlastCase {
    const char* name;
    float centreZ;
    float sqrRange;
    std::vector<int> survivors;  // indices of the enemies, in field order
};

class BlastOverASide : public testing::TestWithParam<BlastCase> {};

TEST_P(BlastOverASide, LeavesTheSurvivorsInOrderAndTheOtherSideWhole) {
    FightFixture f;
    std::vector<Unit*> enemies;
    // Opponents are spawned before the players, which fixes the order of the common list:
    // survivors first, then both players.
    for (int i = 0; i < 5; ++i) enemies.push_back(f.SpawnEnemy({0, 0, 6.0f + static_cast<float>(i)}));
    const std::vector<Unit*> players{f.SpawnPlayer({0, 0, -8}), f.SpawnPlayer({1, 0, -8})};
    f.service.KillAllWithinSqrRange({0, 0, GetParam().centreZ}, GetParam().sqrRange, true);
    std::vector<Unit*> expected;
    for (int i : GetParam().survivors) expected.push_back(enemies[static_cast<std::size_t>(i)]);
    EXPECT_EQ(f.service.EnemyUnits(), expected);
    EXPECT_EQ(f.service.PlayerUnits(), players);
    expected.insert(expected.end(), players.begin(), players.end());
    EXPECT_EQ(f.service.All(), expected);
}

// In the near end case the unit at z 7 has a squared distance of exactly 1 and dies along with the
// one at 6, so the survivors start at index 2.
INSTANTIATE_TEST_SUITE_P(UnitService, BlastOverASide,
                         testing::Values(BlastCase{"Everyone", 8.0f, 100.0f, {}},
                                         BlastCase{"TheMiddleOne", 8.0f, 0.5f, {0, 1, 3, 4}},
                                         BlastCase{"TheNearEnd", 6.0f, 1.0f, {2, 3, 4}},
                                         BlastCase{"Nobody", 30.0f, 1.0f, {0, 1, 2, 3, 4}}),
                         [](const testing::TestParamInfo<BlastCase>& info) { return std::string(info.param.name); });

// A unit object kept past its death sits in the pool, where it can still be
// hurt; dying again inside a blast it must not count as one of the field's
// dead, or the last living unit of its side would be taken off with them.
TEST(UnitService, AUnitHurtAgainFromThePoolDuringABlastTakesNoLivingUnitOffTheField) {
    FightFixture f;
    Unit* ghost = f.SpawnEnemy({0, 0, 20});
    Unit* victim = f.SpawnEnemy({0, 0, 6});
    Unit* survivor = f.SpawnEnemy({0, 0, 12});
    f.service.KillAllWithinSqrRange({0, 0, 20}, 1.0f, true);
    // A unit without a view is off the field. This confirms that the object is back in the pool
    // before it is hurt again.
    ASSERT_EQ(ghost->View(), nullptr);
    int deaths = 0;
    f.service.OnEnemyUnitDied() += [&](Unit* u) {
        ++deaths;
        if (u == victim) ghost->TakeDamage(1000.0f);
    };
    f.service.KillAllWithinSqrRange({0, 0, 6}, 1.0f, true);
    // The pooled unit announces a death too, so two deaths come from a blast that took one unit
    // off the field. The lists cannot be shortened by the number of announced deaths.
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(f.service.EnemyUnits(), (std::vector<Unit*>{survivor}));
    EXPECT_EQ(f.service.All(), (std::vector<Unit*>{survivor}));
}

// The sniper's victims that die leave the lists; the rest keep their order.
TEST(UnitService, TheSnipersKillsLeaveTheFieldAndTheOthersKeepTheirOrder) {
    FightFixture f;
    std::vector<Unit*> enemies;
    // Only indices 1 and 3 are tier 1, so they are the two strongest. They stand between the
    // others, which makes the list close two gaps rather than drop its end.
    for (int i = 0; i < 5; ++i) enemies.push_back(f.SpawnEnemy({static_cast<float>(i) - 2.0f, 0, 8}, i == 1 || i == 3 ? 1 : 0));
    Unit* own = f.SpawnPlayer({0, 0, -8});
    std::vector<Unit*> died;
    f.service.OnEnemyUnitDied() += [&](Unit* u) { died.push_back(u); };
    f.service.DamageStrongestUnits(2, 1000.0f, true);
    EXPECT_EQ(died, (std::vector<Unit*>{enemies[1], enemies[3]}));
    EXPECT_EQ(f.service.EnemyUnits(), (std::vector<Unit*>{enemies[0], enemies[2], enemies[4]}));
    EXPECT_EQ(f.service.All(), (std::vector<Unit*>{enemies[0], enemies[2], enemies[4], own}));
}

TEST(UnitService, ConsoleSelectorsPickTeamsAndUnitTypes) {
    FightFixture f;
    Unit* player = f.SpawnPlayer({0, 0, -8});
    Unit* playerGrande = f.SpawnPlayer({1, 0, -8}, 3);
    Unit* enemyGrande = f.SpawnEnemy({1, 0, 8}, 4);
    const float speed = player->MovementSpeed;
    // Team 5 does not exist, so no unit changes speed. In the calls below the second argument
    // picks the team (0 both, 2 the opponent) and the third the unit type (2 only grandes, 0 does
    // not leave them out).
    f.service.Cheats().SpeedUpUnitsCheat(2.0f, 5);
    EXPECT_FLOAT_EQ(player->MovementSpeed, speed);
    f.service.Cheats().AddHealthToUnitsCheat(10.0f, 0, 2);
    EXPECT_FLOAT_EQ(player->Health, f.records.Player(0).Health());
    EXPECT_FLOAT_EQ(playerGrande->Health, f.records.Player(3).Health() + 10.0f);
    EXPECT_FLOAT_EQ(enemyGrande->Health, f.records.Enemy(4).Health() + 10.0f);
    f.service.Cheats().AddPushPowerToUnitsCheat(1.0f, 2, 0);
    EXPECT_FLOAT_EQ(enemyGrande->PushPower, f.records.Enemy(4).PushPower() + 1.0f);
    EXPECT_FLOAT_EQ(playerGrande->PushPower, f.records.Player(3).PushPower());
    std::vector<Unit*> spedUp;
    f.service.OnUnitSpedUp() += [&](Unit* u) { spedUp.push_back(u); };
    f.service.Cheats().SetUnitSpeedCheat(1.5f);
    for (Unit* u : {player, playerGrande, enemyGrande}) EXPECT_FLOAT_EQ(u->MovementSpeed, 1.5f);
    EXPECT_EQ(spedUp.size(), 3u);
    // Ends the override for later units only; those already on the field keep 1.5.
    f.service.Cheats().ResetUnitSpeedCheat();
    EXPECT_FLOAT_EQ(player->MovementSpeed, 1.5f);
}

TEST(UnitService, APushBoostEndsOnItsOwnUnitsOnlyEvenWhenAnObjectWasReused) {
    FightFixture f;
    Unit* keeps = f.SpawnPlayer({0, 0, -8});
    Unit* dies = f.SpawnPlayer({1, 0, -8});
    const float power = keeps->PushPower;
    f.service.TemporarilyIncreasePushPowerOfUnits(5.0f, 1.0f, true);
    EXPECT_FLOAT_EQ(keeps->PushPower, power + 5.0f);
    // Spawned after the boost began, so it gets no extra power, and none may be taken from it at
    // the end.
    Unit* late = f.SpawnPlayer({2, 0, -8});
    EXPECT_FLOAT_EQ(late->PushPower, power);
    dies->TakeDamage(1e6f);
    // Every free unit object is taken, so the dead unit's object comes back as a new unit.
    std::vector<Unit*> fresh;
    while (std::find(fresh.begin(), fresh.end(), dies) == fresh.end()) fresh.push_back(f.SpawnPlayer({3, 0, -8}));
    // 70 frames are about 1.17 seconds, past the boost's one second. Ending it by pointer alone
    // would take 5 from the reborn unit and leave it below its normal power.
    f.Frames(70);
    EXPECT_FLOAT_EQ(keeps->PushPower, power);
    EXPECT_FLOAT_EQ(dies->PushPower, power);
    EXPECT_FLOAT_EQ(late->PushPower, power);
}

TEST(UnitService, OverlappingPushBoostsEachEndAtTheirOwnTime) {
    FightFixture f;
    Unit* unit = f.SpawnPlayer({0, 0, -8});
    const float power = unit->PushPower;
    f.service.TemporarilyIncreasePushPowerOfUnits(5.0f, 2.0f, true);
    f.Frames(30);
    // Starts at 0.5 seconds and ends at 1.0, while the first boost runs until 2.0. The checks fall
    // at about 1.17 and 2.33 seconds, so each boost has to take back its own amount: 8, then 5,
    // then 0.
    f.service.TemporarilyIncreasePushPowerOfUnits(3.0f, 0.5f, true);
    EXPECT_FLOAT_EQ(unit->PushPower, power + 8.0f);
    f.Frames(40);
    EXPECT_FLOAT_EQ(unit->PushPower, power + 5.0f);
    f.Frames(70);
    EXPECT_FLOAT_EQ(unit->PushPower, power);
}

TEST(UnitService, AnOverclockedCannonFiresFasterAndEvenWhileSwitchedOff) {
    FightFixture f;
    f.service.HandleTutorialStepFinished(2);
    std::vector<Vosk::Units::Runtime::UnitSpawner*> overclocked;
    f.service.OnUnitSpawnerOverclock() += [&](Vosk::Units::Runtime::UnitSpawner* s) { overclocked.push_back(s); };
    // One shot a second for both cannons. The next frame fires the first shot of each, so the
    // counts below start from 1.
    f.service.Cheats().SetSpawnerTimeCheat(1.0f, 0);
    f.Frame();
    ASSERT_EQ(f.service.PlayerUnits().size(), 1u);
    f.service.SpeedUpUnitSpawner(2.0f, 3.0f, true);
    EXPECT_EQ(overclocked, (std::vector<Vosk::Units::Runtime::UnitSpawner*>{f.service.PlayerUnitSpawner()}));
    // 110 frames are about 1.83 seconds. At three times the rate that is 5.5 intervals, five more
    // shots, while the opponent's cannon fits in one.
    f.Frames(110);
    // Almost two seconds at three times the rate: five more player shots, one opponent one.
    EXPECT_GE(f.service.PlayerCounts().spawned, 6);
    EXPECT_EQ(f.service.EnemyCounts().spawned, 2);
    f.service.SpeedUpUnitSpawner(1.0f, 3.0f, true);
    // Switching the cannon off does not stop an overclock that is running, so at least one more
    // shot has to come in the next second.
    f.service.PlayerUnitSpawner()->SetActive(false);
    const auto before = f.service.PlayerCounts().spawned;
    f.Frames(60);
    EXPECT_GE(f.service.PlayerCounts().spawned, before + 1);
}

TEST(UnitService, AClonedUnitAppearsOneBehindItsOriginal) {
    FightFixture f;
    Unit* player = f.SpawnPlayer({1, 0, -8});
    Unit* enemy = f.SpawnEnemy({-1, 0, 8});
    std::vector<Unit*> copies;
    f.service.OnUnitMultiplied() += [&](Unit* u) { copies.push_back(u); };
    // Three copies are asked for but only one player unit exists, so one is made. Behind means
    // away from the wall: z -9 for the player and 9 for the opponent.
    f.service.CloneRandomUnits(3, true);
    f.service.CloneRandomUnits(1, false);
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(f.Position(copies[0]), glm::vec3(1, 0, -9));
    EXPECT_EQ(f.Position(copies[1]), glm::vec3(-1, 0, 9));
    EXPECT_EQ(copies[0]->Model(), player->Model());
    EXPECT_EQ(copies[1]->Model(), enemy->Model());
}

TEST(UnitService, ConsoleSpawnsShootFromTheNamedCannonAcrossTheLane) {
    FightFixture f;
    int shots = 0;
    f.service.OnEnemyCannonShoot() += [&](Vosk::Units::Runtime::UnitSpawnerView*) { ++shots; };
    f.service.Cheats().SpawnGrandeEnemyUnitsCheat(4);
    ASSERT_EQ(f.service.EnemyUnits().size(), 4u);
    EXPECT_EQ(shots, 4);
    const float z = f.map->map->EnemyUnitSpawnerView()->transform().Position().z;
    for (Unit* u : f.service.EnemyUnits()) {
        EXPECT_EQ(u->Tier, 3);
        // No frame has run since the shots, so the units are still exactly at the cannon's depth;
        // only x varies, within the lane's half width of 5.
        EXPECT_FLOAT_EQ(f.Position(u).z, z);
        EXPECT_LE(std::abs(f.Position(u).x), 5.0f);
    }
}

TEST(UnitService, ABadGrandeFrequencyFromTheConsoleIsRefusedAndAnUnknownTeamChangesNothing) {
    FightFixture f;
    // Read first, because the two calls that must change nothing are measured against whatever the
    // settings hold.
    const int frequency = f.records.settings->UnitSpawnerSettings()->GrandeUnitFrequency();
    f.service.Cheats().SetGrandeSpawnerTimeCheat(0, 0);
    EXPECT_EQ(f.records.settings->UnitSpawnerSettings()->GrandeUnitFrequency(), frequency);
    EXPECT_NE(Vosk::Engine::Log::Lines().back().text.find("at least 1"), std::string::npos);
    // Neither team 3 nor team -1 exists. The frequency of 3 is a valid value, so only the unknown
    // team can be the reason that it is not taken.
    f.service.Cheats().SetGrandeSpawnerTimeCheat(3, 3);
    f.service.Cheats().SetSpawnerTimeCheat(9.0f, -1);
    EXPECT_EQ(f.records.settings->UnitSpawnerSettings()->GrandeUnitFrequency(), frequency);
    f.service.Cheats().SetGrandeSpawnerTimeCheat(4, 2);
    EXPECT_EQ(f.records.settings->UnitSpawnerSettings()->GrandeUnitFrequency(), 4);
}
