/*
 * Runs the game headless for a few seconds and checks what it reports about start-up, time,
 * console commands and bad input. The runs get their options on the command line and, where
 * needed, a script of timed lines, and the checks read the JSON report or the printed output. Bad
 * input must end in exit code 2 with a message that points at the cause.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/TestSupport.h"

using Vosk::Tests::GameRun;
using Vosk::Tests::RunWallrush;
using Vosk::Tests::TempDir;

namespace {
// Compares whole entries, so a line that merely contains the text does not count.
bool HistoryHas(const GameRun& run, const std::string& line) {
    for (const auto& entry : run.report["console"]["history"]) {
        if (entry == line) return true;
    }
    return false;
}
}  // namespace

TEST(Startup, TwoSecondsHeadlessGiveTheStartUpReport) {
    TempDir dir;
    Vosk::Tests::WriteCompletedTutorial(dir);
    const GameRun run = RunWallrush(dir, {"--seed", "7", "--max-time", "2"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto& report = run.report;
    // 2 seconds at 60 frames a second.
    EXPECT_EQ(report["frames"], 120);
    EXPECT_NEAR(report["unscaledTime"].get<double>(), 2.0, 1e-6);
    EXPECT_EQ(report["seed"], 7);
    // Stops here on a wrong count, because the loop below indexes 16 entries and reading past the
    // end of a const JSON array is undefined.
    ASSERT_EQ(report["services"].size(), 16u);
    // The order matters: an interface's position here is the slot it must have in the report.
    const char* interfaces[] = {"IArenaService",    "IAudioService",     "ICameraService",  "ICardService",
                                "ICurrencyService", "IEnemyAiService",   "IGameTimerService", "IGateService",
                                "IHUDUIService",    "IInputService",     "IMagicService",   "IMapService",
                                "ITutorialService", "IUnitService",      "IUserService",    "IVfxService"};
    for (int slot = 0; slot < 16; ++slot) {
        EXPECT_EQ(report["services"][slot]["slot"], slot);
        EXPECT_EQ(report["services"][slot]["interface"], interfaces[slot]);
    }
    // A timer may be idle or in use when the run ends, so only the sum is fixed.
    EXPECT_EQ(report["timers"]["pooled"].get<int>() + report["timers"]["running"].get<int>(), 50);
    ASSERT_FALSE(report["analytics"].empty());
    EXPECT_EQ(report["analytics"][0]["event"], "gameStart");
}

TEST(Startup, TimeScaleCommandHalvesTheScaledTimeThatFollows) {
    TempDir dir;
    const GameRun run = RunWallrush(dir, {"--seed", "1", "--max-time", "1.5"}, "at 0.5 console setTimeScale 0.5\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // 0.5 s at full speed, then 1 s at half speed.
    EXPECT_NEAR(run.report["time"].get<double>(), 1.0, 0.02);
    // The time limit counts unscaled seconds. If it counted scaled ones, the run would need 0.5 s
    // plus 2 s at half speed and end at 2.5.
    EXPECT_NEAR(run.report["unscaledTime"].get<double>(), 1.5, 1e-6);
    EXPECT_TRUE(HistoryHas(run, "setTimeScale 0.5"));
}

TEST(Startup, ConsoleHelpListsTheCommandsAndUnknownCommandsAreReported) {
    TempDir dir;
    // Both lines are due at the same moment and run in the order written, so the reply to foo is
    // the last entry.
    const GameRun run = RunWallrush(dir, {"--max-time", "1"}, "at 0.5 console help\nat 0.5 console foo\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto& history = run.report["console"]["history"];
    ASSERT_GE(history.size(), 5u);
    EXPECT_EQ(history[0], "Available commands:");
    EXPECT_EQ(history[1], "clear");
    EXPECT_EQ(history[2], "help");
    EXPECT_EQ(history[3], "setTimeScale");
    EXPECT_TRUE(HistoryHas(run, "help"));
    EXPECT_EQ(history.back(), "Invalid command: foo");
}

TEST(Startup, BrokenInputStopsTheRunWithAClearMessage) {
    TempDir dir;
    {
        const GameRun run = RunWallrush(dir, {"--max-time", "1"}, "at 0.5 quit\nat x console help\n");
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.output.find("scenario.txt:2:"), std::string::npos) << run.output;
        EXPECT_TRUE(run.report.empty());
    }
    {
        const GameRun run = RunWallrush(dir, {"--bogus"});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.output.find("unknown option '--bogus'"), std::string::npos) << run.output;
    }
    {
        // This folder holds just one record, cut off in the middle of its object, and the message
        // has to name that file.
        Vosk::Tests::WriteFile(dir.File("assets/config/CFG_Demo_00.json"), "{ \"$type\": \"AppConfig\", ");
        const GameRun run = RunWallrush(dir, {"--assets", dir.File("assets"), "--max-time", "1"});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.output.find("CFG_Demo_00.json"), std::string::npos) << run.output;
    }
}

TEST(Startup, QuitLineEndsTheRunAndTheReportSaysWhen) {
    TempDir dir;
    const GameRun run = RunWallrush(dir, {"--max-time", "10"}, "at 1 quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The quit line ends the run well before the 10 second limit; the tolerance leaves room for
    // one frame, about 0.017 s.
    EXPECT_NEAR(run.report["unscaledTime"].get<double>(), 1.0, 0.02);
}

TEST(Startup, SameSeedSameReport) {
    // Separate folders keep the second run from starting with the saves the first one left.
    TempDir a, b;
    const GameRun first = RunWallrush(a, {"--seed", "5", "--max-time", "3"});
    const GameRun second = RunWallrush(b, {"--seed", "5", "--max-time", "3"});
    ASSERT_EQ(first.exitCode, 0);
    // Takes the report by value, so the erasing works on a copy. The analytics times are the one
    // thing allowed to differ; the rest must match as text, key order included.
    auto strip = [](nlohmann::ordered_json r) {
        for (auto& e : r["analytics"]) e.erase("time");
        return r;
    };
    EXPECT_EQ(strip(first.report).dump(), strip(second.report).dump());
}

// The bytes 0xff and 0xfe cannot occur in UTF-8, and by default nlohmann's dump throws on such a
// string, so the history entry must be made valid before the report is written.
TEST(Startup, AConsoleLineThatIsNotUtf8StillGivesAReport) {
    TempDir dir;
    const GameRun run = RunWallrush(dir, {"--max-time", "1"}, "at 0.5 console foo\xff\xfe bar\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_FALSE(run.report.empty());
    // Searching backwards from position 0 can match only at the start, so this checks the prefix
    // and leaves open how the bad bytes are shown.
    EXPECT_EQ(run.report["console"]["history"].back().get<std::string>().rfind("Invalid command: foo", 0), 0u);
}
