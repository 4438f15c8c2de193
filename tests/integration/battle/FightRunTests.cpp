/*
 * Plays fights from start to result in separate runs of the game and checks what the report says
 * of them: the ending, the unit counts, the wall score and the console's effect. Most tests go
 * through one helper that fixes the seed and the time limit, and each run has a folder of its own,
 * so nothing saved by one can change another. The exit code is checked before the report is read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/TestSupport.h"

using Json = nlohmann::ordered_json;
using Vosk::Tests::GameRun;
using Vosk::Tests::ReadFile;
using Vosk::Tests::RunWallrush;
using Vosk::Tests::TempDir;

namespace {
// Without a script nobody plays a card for the player. The 400 s limit only stops a fight that
// would not end by itself.
GameRun Fight(const TempDir& dir, int seed, const std::string& script = "") {
    return RunWallrush(dir, {"--seed", std::to_string(seed), "--fight", "--max-time", "400"}, script);
}
}  // namespace

TEST(FightRun, ACannonOnlyFightEndsByTheWallWithOneResultAndCountedUnits) {
    TempDir dir;
    const GameRun run = Fight(dir, 1);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_EQ(run.report["fights"].size(), 1u) << run.report["fights"].dump();
    const Json& fight = run.report["fights"][0];
    EXPECT_FALSE(fight["wasSurrendered"].get<bool>());
    // The bounds rule out a fight that is over as soon as it starts and one that lasts as long as
    // the time limit.
    EXPECT_GT(fight["time"].get<double>(), 20.0);
    EXPECT_LT(fight["time"].get<double>(), 400.0);
    const Json& units = run.report["units"];
    // The fight was unloaded: nobody is left on the field, and every unit object is back in its pool.
    EXPECT_EQ(units["player"], 0);
    EXPECT_EQ(units["enemy"], 0);
    EXPECT_GT(units["spawned"]["player"].get<int>(), 10);
    EXPECT_GT(units["spawned"]["enemy"].get<int>(), 10);
    EXPECT_LE(units["died"]["player"].get<int>(), units["spawned"]["player"].get<int>());
    EXPECT_EQ(units["pools"]["units"], units["pools"]["unitObjects"]);
}

// A sample a second from the start until the decision (the result comes 2.2 s later), each
// a score between the two finish lines, leaning towards the side that won.
TEST(FightRun, TheResultKeepsTheWallScoreEverySecondUntilTheFightWasDecided) {
    TempDir dir;
    const GameRun run = Fight(dir, 1);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_EQ(run.report["fights"].size(), 1u);
    const Json& fight = run.report["fights"][0];
    const Json& wall = fight["wallScore"];
    EXPECT_EQ(wall["interval"], 1.0);
    const auto& scores = wall["scores"];
    // A result at 62.7 s was decided at 60.5 s, which gives samples at 0, 1, ... 60: floor(60.5) +
    // 1 = 61. One sample more or less is allowed, as the decision may fall right beside a sample.
    const double decided = fight["time"].get<double>() - 2.2;
    EXPECT_NEAR(static_cast<double>(scores.size()), std::floor(decided) + 1, 1.0) << wall.dump();
    // The first and last scores are read below, which an empty list does not have.
    ASSERT_FALSE(scores.empty());
    EXPECT_EQ(scores[0], 0.5) << "the wall starts in the middle";
    for (const auto& score : scores) {
        EXPECT_GE(score.get<double>(), 0.0);
        EXPECT_LE(score.get<double>(), 1.0);
    }
    // Two truths are compared, so this checks both outcomes: a win needs a last score above 0.5, a
    // defeat one of 0.5 or less.
    EXPECT_EQ(scores.back().get<double>() > 0.5, fight["youWon"].get<bool>()) << wall.dump();
}

// The player plays cards too: one who plays none loses to an opponent who does.
TEST(FightRun, TwentySeedsGiveBothWinnersAndEveryFightEndsByTheWall) {
    int won = 0, lost = 0;
    for (int seed = 1; seed <= 20; ++seed) {
        TempDir dir;
        const GameRun run =
            RunWallrush(dir, {"--seed", std::to_string(seed), "--fight", "--max-time", "400", "--bot", "greedy"});
        ASSERT_EQ(run.exitCode, 0) << run.output;
        // Exactly one result must be there before its winner is read; a fight without one stops
        // the test and names its seed.
        ASSERT_EQ(run.report["fights"].size(), 1u) << "seed " << seed;
        (run.report["fights"][0]["youWon"].get<bool>() ? won : lost)++;
    }
    // Only that each side wins at least once is asked, not a balance: 19 to 1 passes, 20 to 0
    // fails.
    EXPECT_GT(won, 0);
    EXPECT_GT(lost, 0);
}

TEST(FightRun, TwoRunsWithTheSameSeedWriteTheSameReport) {
    TempDir first, second;
    const GameRun a = Fight(first, 7);
    const GameRun b = Fight(second, 7);
    ASSERT_EQ(a.exitCode, 0) << a.output;
    ASSERT_EQ(b.exitCode, 0) << b.output;
    // The dumped texts are compared whole, so a difference in any field of the report fails the
    // test.
    EXPECT_EQ(a.report.dump(), b.report.dump());
}

TEST(FightRun, WithoutTheFightOptionNoFightIsFought) {
    TempDir dir;
    const GameRun run = RunWallrush(dir, {"--max-time", "5"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.report["fights"], Json::array());
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(run.report["units"]["spawned"], (Json{{"player", 0}, {"enemy", 0}}));
}

TEST(FightRun, TheUnitCommandsAreListedInTheirOrderAndDriveTheFight) {
    TempDir dir;
    const GameRun run = RunWallrush(dir, {"--fight", "--max-time", "3"},
                                    "at 0.5 console help\n"
                                    "at 1 console spawnUnits 3\n"
                                    "at 1 console spawnGrandeEnemyUnits 2\n"
                                    "at 1.5 console addHealthToUnits 10 0\n"
                                    "at 1.5 console setGrandeSpawnerTime 0 0\n"
                                    "at 2 console setGrandeSpawnerTime 2 1\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<std::string> expected{
        "unitSpawnerTier",   "setWallSpeed",     "spawnUnits",          "spawnEnemyUnits",
        "spawnGrandeUnits",  "spawnGrandeEnemyUnits", "setUnitSpeed",   "speedUpUnits",
        "resetUnitSpeed",    "setUnitHealth",    "addHealthToUnits",    "resetUnitHealth",
        "setUnitPushPower",  "resetUnitPushPower", "addPushPowerToUnits", "setSpawnerTime",
        "setGrandeSpawnerTime"};
    std::vector<std::string> listed;
    for (const auto& line : run.report["console"]["history"]) {
        // The history holds other lines too; only those equal to a command's name are kept, in the
        // order they were printed. A name missing, listed twice or out of place makes the lists
        // differ.
        for (const auto& name : expected) {
            if (line == name) listed.push_back(name);
        }
    }
    EXPECT_EQ(listed, expected);
    // Both cannons fired on the first frame and about every few seconds since; the console added 3 and 2.
    EXPECT_GE(run.report["units"]["spawned"]["player"].get<int>(), 4);
    // At least one unit from the cannon and the 2 from the console; for the player above it is 1 +
    // 3.
    EXPECT_GE(run.report["units"]["spawned"]["enemy"].get<int>(), 3);
    const std::string log = run.report["log"].dump();
    // The call with zeros has to leave this message in the log, and the run still exits with 0.
    EXPECT_NE(log.find("the grande frequency must be at least 1"), std::string::npos);
}
