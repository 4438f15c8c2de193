/*
 * Starts the game with --arena and checks the report, the exit code and the stored arena file. An
 * accepted arena has the progress of the earlier ones written before the fight, and a refused one
 * ends the run with exit code 2 and a message. The last test records such a fight in one folder
 * and plays it back in another.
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
std::string ArenaFile(const TempDir& dir) { return dir.File("data/saveData/arenaService.txt"); }
}  // namespace

// As a player who has passed the first two arenas: their wins stored, their cards unlocked,
// the guided fight behind them, and the fight on the clock of Crystal Caves.
TEST(ArenaOption, AFightInALaterArenaStartsWithTheEarlierArenasPassed) {
    TempDir dir;
    const GameRun run = RunWallrush(dir, {"--fight", "--arena", "2", "--max-time", "2"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.report["arena"],
              (Json{{"id", 2}, {"name", "Crystal Caves"}, {"wins", 0}, {"neededWins", 4}, {"isFirstFight", false}}));
    // The maximum flow grows with the arena: 8 in arena 0, 9 in arena 1, so 10 here.
    EXPECT_EQ(run.report["flow"]["max"], 10.0);
    EXPECT_EQ(run.report["screen"], "fight");
    EXPECT_TRUE(run.report["timer"]["running"]) << "a fight after the guided one has its clock";
    // Cards 3 and 12 come from arena 0, 2 and 15 from arena 1.
    for (int unlocked : {3, 12, 2, 15}) EXPECT_FALSE(IsLocked(run, unlocked)) << "card " << unlocked;
    EXPECT_TRUE(IsLocked(run, 4)) << "Crystal Caves' own card comes when it is passed";
    const Json arenas = Json::parse(ReadFile(ArenaFile(dir)));
    // The passed arenas are stored with exactly the wins they need, 1 and 3, and the chosen one
    // starts at 0.
    EXPECT_EQ(arenas["_arenaSaveData"][0], (Json{{"Id", 0}, {"Wins", 1}}));
    EXPECT_EQ(arenas["_arenaSaveData"][1], (Json{{"Id", 1}, {"Wins", 3}}));
    EXPECT_EQ(arenas["_arenaSaveData"][2], (Json{{"Id", 2}, {"Wins", 0}}));
}

TEST(ArenaOption, BadArenasAreRefusedWithAMessage) {
    // 7 is a number but lies one past the last arena, so its message names the range 0 to 6. The
    // other values share the general message.
    const struct {
        const char* value;
        const char* message;
    } cases[] = {
        {"7", "--arena: there is no arena 7: the records define arenas 0 to 6"},
        {"-1", "--arena needs an arena number, 0 for the first"},
        {"two", "--arena needs an arena number, 0 for the first"},
        {"", "--arena needs an arena number, 0 for the first"},
    };
    for (const auto& c : cases) {
        // A folder for each case, so that no case meets progress left by another.
        TempDir dir;
        const GameRun run = RunWallrush(dir, {"--fight", "--arena", c.value, "--max-time", "1"});
        EXPECT_EQ(run.exitCode, 2) << c.value << ": " << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.value << ": " << run.output;
    }
}

// Going back would cost the player progress: the folder is left as it is.
TEST(ArenaOption, AnArenaThePlayerHasPassedIsRefusedAndTheProgressKept) {
    TempDir dir;
    // The first run starts in arena 1 and passes it from the console, which makes arena 2 the
    // current one.
    ASSERT_EQ(RunWallrush(dir, {"--arena", "1", "--max-time", "1"}, "at 0.5 console arenaProgress 100\n").exitCode, 0);
    // Taken before the refused start and compared as plain text after it, so even a rewrite with
    // other formatting would show.
    const std::string stored = ReadFile(ArenaFile(dir));
    const GameRun back = RunWallrush(dir, {"--fight", "--arena", "1", "--max-time", "1"});
    EXPECT_EQ(back.exitCode, 2) << back.output;
    EXPECT_NE(back.output.find("arena 1 (Goblin Woods) is already passed"), std::string::npos) << back.output;
    EXPECT_EQ(ReadFile(ArenaFile(dir)), stored);
    // The same folder still accepts the current arena, so the refusal depended on the arena asked
    // for.
    const GameRun on = RunWallrush(dir, {"--fight", "--arena", "2", "--max-time", "1"});
    ASSERT_EQ(on.exitCode, 0) << on.output;
    EXPECT_EQ(on.report["arena"]["id"], 2);
}

// The recording carries the arena, so its playback stores the same progress first.
TEST(ArenaOption, AFightInALaterArenaReplaysToTheSameState) {
    TempDir dir;
    const std::string file = dir.File("arena.replay");
    const GameRun run =
        RunWallrush(dir, {"--fight", "--arena", "3", "--bot", "greedy", "--seed", "5", "--max-time", "8", "--record", file});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Without a played card the replay would have no card use to reproduce, and a match would
    // prove little.
    ASSERT_GT(run.report["hand"]["used"].get<int>(), 0) << "the bot played";
    // An empty folder and no --arena or --seed: the playback can take the arena only from the
    // recording, not from progress saved by the first run.
    TempDir fresh;
    const GameRun back = RunWallrush(fresh, {"--replay", file});
    EXPECT_EQ(back.exitCode, 0) << back.output;
    EXPECT_NE(back.output.find("replay matches"), std::string::npos) << back.output;
    EXPECT_EQ(back.report["arena"]["id"], 3);
}
