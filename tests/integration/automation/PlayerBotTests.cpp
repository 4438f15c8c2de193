/*
 * Lets the bot play the hand in whole runs of the game and judges each by its exit code, output
 * and report. The runs share no state but the recording, which the replay reads from the first
 * run's folder.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/TestSupport.h"

using Vosk::Tests::GameRun;
using Vosk::Tests::RunWallrush;
using Vosk::Tests::TempDir;

namespace {
// The casts are kept by effect, then by side, so the player's counts are added over the effects
// and the opponent's are left out.
int PlayerCasts(const GameRun& run) {
    int casts = 0;
    for (const auto& [effect, sides] : run.report["magic"]["casts"].items()) casts += sides["player"].get<int>();
    return casts;
}
}  // namespace

// The bot touches the hand as a finger would; the cards it plays show as gates it placed
// or magic it cast, and the presses went through the engine's input.
TEST(PlayerBot, EachStrategyPlaysCardsThroughTheTouchOfTheHand) {
    for (const char* strategy : {"greedy", "random"}) {
        TempDir dir;
        const GameRun run = RunWallrush(dir, {"--fight", "--seed", "3", "--max-time", "30", "--bot", strategy});
        ASSERT_EQ(run.exitCode, 0) << strategy << ": " << run.output;
        const int used = run.report["hand"]["used"].get<int>();
        EXPECT_GE(used, 3) << strategy << ": " << run.report["hand"].dump();
        int gates = 0;
        for (const auto& gate : run.report["gates"]) gates += gate["isPlayer"].get<bool>() ? 1 : 0;
        // The sum is tested because a strategy may happen to play gates alone or magic alone.
        EXPECT_GE(gates + PlayerCasts(run), 1) << strategy << ": " << run.report["magic"].dump();
        EXPECT_GE(run.report["input"]["presses"].get<int>(), used) << strategy;
    }
}

TEST(PlayerBot, ABotFightRecordsAndPlaysBackToTheSameState) {
    TempDir dir;
    const GameRun recorded = RunWallrush(
        dir, {"--fight", "--seed", "4", "--max-time", "20", "--bot", "greedy", "--record", dir.File("bot.replay")});
    ASSERT_EQ(recorded.exitCode, 0) << recorded.output;
    TempDir other;
    // No seed, limit or strategy is given here: the fight has to come from the recording.
    const GameRun back = RunWallrush(other, {"--replay", dir.File("bot.replay")});
    EXPECT_EQ(back.exitCode, 0) << back.output;
    // 20 s of play in 1200 frames is 60 frames a second.
    EXPECT_NE(back.output.find("replay matches: 1200 frames"), std::string::npos) << back.output;
    EXPECT_EQ(back.report["hand"], recorded.report["hand"]);
}

TEST(PlayerBot, AnUnknownStrategyIsExitTwo) {
    TempDir dir;
    const GameRun run = RunWallrush(dir, {"--fight", "--bot", "clever"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("--bot needs greedy or random"), std::string::npos) << run.output;
}
