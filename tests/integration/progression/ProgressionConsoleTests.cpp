/*
 * Sends console commands to the running game through timed scripts and compares the report, and
 * for lasting progress the save files, with the expected state. Arena and currency tests then
 * start the game again on the same folder to show that the state was read back. The flow test
 * looks only at the report, since it checks how values are limited while the game runs.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "support/TestSupport.h"

using Json = nlohmann::ordered_json;
using Vosk::Tests::GameRun;
using Vosk::Tests::IsLocked;
using Vosk::Tests::ReadFile;
using Vosk::Tests::RunWallrush;
using Vosk::Tests::TempDir;

namespace {
// Json::parse throws on text that is not valid JSON, so a damaged save file fails the test at
// once.
Json ReadSave(const TempDir& dir, const std::string& name) {
    return Json::parse(ReadFile(dir.File("data/saveData/" + name + ".txt")));
}
}  // namespace

TEST(ProgressionConsole, ArenaProgressPassesTheFirstArenaAndTheNextOneStaysCurrentAfterARestart) {
    TempDir dir;
    // Training Grounds needs one win. The command passes it, and nothing is carried over: Goblin
    // Woods begins with 0 of its 3 wins.
    const GameRun run = RunWallrush(dir, {"--max-time", "2"}, "at 1 console arenaProgress 100\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.report["arena"],
              (Json{{"id", 1}, {"name", "Goblin Woods"}, {"wins", 0}, {"neededWins", 3}, {"isFirstFight", false}}));
    // Training Grounds gives Medic and Mana Surge.
    EXPECT_FALSE(IsLocked(run, 3));
    EXPECT_FALSE(IsLocked(run, 12));
    // Card 2 belongs to Goblin Woods, so it has to wait until that arena is passed.
    EXPECT_TRUE(IsLocked(run, 2));
    EXPECT_EQ(run.report["flow"]["max"], 9.0);

    const Json arenas = ReadSave(dir, "arenaService");
    EXPECT_EQ(arenas["_arenaSaveData"][0], (Json{{"Id", 0}, {"Wins", 1}}));
    EXPECT_EQ(arenas["_arenaSaveData"][1], (Json{{"Id", 1}, {"Wins", 0}}));
    EXPECT_EQ(arenas["_predefinedCounter"], 0);

    const GameRun again = RunWallrush(dir, {"--max-time", "1"});
    ASSERT_EQ(again.exitCode, 0) << again.output;
    // No command is given in this run, so an equal arena object, name and win counts included,
    // must come from the folder.
    EXPECT_EQ(again.report["arena"], run.report["arena"]);
    EXPECT_FALSE(IsLocked(again, 3));
    EXPECT_FALSE(IsLocked(again, 12));
}

TEST(ProgressionConsole, GoldAndDiamondsFromTheConsoleSurviveARestart) {
    TempDir dir;
    // Gold goes from 0 to 100. Diamonds are set to 40 at second 1 and raised by 2 half a second
    // later, which gives 42; the later time keeps the add behind the set.
    const GameRun run = RunWallrush(dir, {"--max-time", "2"},
                                    "at 1 console addGold 100\nat 1 console setDiamonds 40\nat 1.5 console addDiamonds 2\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.report["currencies"], (Json{{"gold", 100}, {"diamonds", 42}}));
    EXPECT_EQ(ReadSave(dir, "currencyService"), (Json{{"_gold", 100}, {"_diamonds", 42}}));

    // Setting replaces the stored 100 with 7 instead of adding to it, and the diamonds keep the 42
    // of the first run.
    const GameRun again = RunWallrush(dir, {"--max-time", "1"}, "at 0.5 console setGold 7\n");
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_EQ(again.report["currencies"], (Json{{"gold", 7}, {"diamonds", 42}}));
}

TEST(ProgressionConsole, FlowCommandsGoThroughTheSetter) {
    TempDir dir;
    {
        // 3 + 2.5 = 5.5. The run ends 0.1 seconds after the commands, so the flow that comes back
        // stays within the 0.1 allowed above that.
        const GameRun run = RunWallrush(dir, {"--max-time", "0.6"},
                                        "at 0.5 console setFlow 3\nat 0.5 console addFlow 2.5\n");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        // Flow may come back for a frame or two after the commands.
        EXPECT_GE(run.report["flow"]["current"].get<double>(), 5.5);
        EXPECT_LE(run.report["flow"]["current"].get<double>(), 5.6);
    }
    {
        const GameRun run = RunWallrush(dir, {"--max-time", "1"},
                                        "at 0.5 console setFlow 50\n");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        // 50 is cut to 8, the maximum in the first arena.
        EXPECT_EQ(run.report["flow"]["current"], 8.0);
    }
    {
        // All free keeps the flow full whatever is set.
        const GameRun run = RunWallrush(dir, {"--max-time", "1"},
                                        "at 0.5 console allFree\nat 0.5 console setFlow 1\n");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(run.report["flow"]["current"], 8.0);
    }
}
