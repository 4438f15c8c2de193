#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "support/TestSupport.h"

using Vosk::Tests::GameRun;
using Vosk::Tests::RunWallrush;
using Vosk::Tests::TempDir;

namespace {
// The shipped records with an opponent that never has flow to play a card, so that only the
// cannons fight.
std::string CannonOnlyAssets(const TempDir& dir) {
    const std::string assets = dir.File("assets");
    std::filesystem::copy(WALLRUSH_SOURCE_ASSETS, assets, std::filesystem::copy_options::recursive);
    const std::string arena = assets + "/config/CFG_ArenaModel_00.json";
    nlohmann::ordered_json record = nlohmann::ordered_json::parse(Vosk::Tests::ReadFile(arena));
    record["_maxEnemyFlow"] = 0.0;
    Vosk::Tests::WriteFile(arena, record.dump(2));
    return assets;
}

GameRun CannonOnlyFight(int seed) {
    TempDir dir;
    return RunWallrush(dir, {"--fight", "--seed", std::to_string(seed), "--max-time", "240", "--assets",
                             CannonOnlyAssets(dir)});
}
}  // namespace

// With no tutorial there is no fight clock, so only the wall can end these fights. Cannons
// alone give fights of half a minute to three minutes, a fair share of them one minute or more.
TEST(CannonOnlyFight, EndsByTheWallInOneToThreeMinutesAndEitherSideCanWin) {
    int inTime = 0;
    int wins = 0;
    int losses = 0;
    for (int seed = 1; seed <= 12; ++seed) {
        const GameRun run = CannonOnlyFight(seed);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const auto& fights = run.report["fights"];
        ASSERT_EQ(fights.size(), 1u) << "seed " << seed << " did not end within four minutes";
        EXPECT_FALSE(fights[0]["wasSurrendered"].get<bool>());
        const double time = fights[0]["time"].get<double>();
        if (time >= 60.0 && time <= 180.0) ++inTime;
        (fights[0]["youWon"].get<bool>() ? wins : losses) += 1;
        EXPECT_TRUE(run.report["wall"].is_null()) << "the fight's map is unloaded at its end";
    }
    EXPECT_GE(inTime, 4);
    EXPECT_GE(wins, 1);
    EXPECT_GE(losses, 1);
}

TEST(CannonOnlyFight, TheSameSeedWritesTheSameReport) {
    TempDir first;
    TempDir second;
    const std::vector<std::string> args = {"--fight", "--seed", "9", "--max-time", "30"};
    const GameRun a = RunWallrush(first, args);
    const GameRun b = RunWallrush(second, args);
    ASSERT_EQ(a.exitCode, 0) << a.output;
    ASSERT_FALSE(a.report["wall"].is_null()) << "still fighting at 30 s";
    EXPECT_EQ(a.report.dump(), b.report.dump());
}
