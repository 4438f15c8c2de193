#include <gtest/gtest.h>

#include <string>

#include "support/TestSupport.h"

using Vosk::Tests::GameRun;
using Vosk::Tests::RunWallrush;
using Vosk::Tests::TempDir;

// Each line once asked for more than the game could give: a hundred thousand
// units (out of memory), a push power whose sum overflows (a wall that is not
// a number, a fight without end) and a time scale that stalls every frame.
TEST(ConsoleBounds, OversizedRequestsAreRefusedWithAWarningAndTheFightStillEnds) {
    TempDir dir;
    const GameRun run = RunWallrush(dir, {"--seed", "3", "--fight", "--max-time", "30"},
                                    "at 0.6 console spawnGrandeUnits 3\n"
                                    "at 0.6 console spawnGrandeEnemyUnits 3\n"
                                    "at 0.7 console setUnitPushPower -1e38\n"
                                    "at 0.8 console spawnUnits 100000\n"
                                    "at 0.9 console setTimeScale 1e38\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const char* warning : {"setUnitPushPower: values go from -1000000 to 1000000, not -1e+38",
                                "spawnUnits: the field holds at most 10000 units;",
                                "setTimeScale: the time scale goes up to 100, not 1e+38"}) {
        EXPECT_NE(run.output.find(warning), std::string::npos) << warning;
    }
    EXPECT_EQ(run.report["timeScale"], 1.0);
    ASSERT_EQ(run.report["fights"].size(), 1u) << run.report["fights"].dump();
    EXPECT_LE(run.report["units"]["spawned"]["player"].get<int>(), 10000 + 200);
}

TEST(ConsoleBounds, AFrameTimeTooShortToEverEndIsRefused) {
    TempDir dir;
    const GameRun run = RunWallrush(dir, {"--dt", "1e-320", "--max-time", "1"});
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("--dt needs seconds in [0.0001, 1]"), std::string::npos) << run.output;
}
